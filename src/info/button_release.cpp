#include "info/button_release.h"

#include "platform/runtime/screen.h"

namespace kestravo {

void waitForLeftButtonRelease() {
    while (platform::leftButtonHeld()) platform::readKey();
}

}  // namespace kestravo
