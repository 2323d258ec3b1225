#include "info/button_release.h"

#include "platform/screen.h"

namespace kestravo {

void waitForLeftButtonRelease() {
    while (platform::readMouseState().buttons & 1) platform::readKey();
}

}  // namespace kestravo
