// kestravo-splash: shows the maker's logo and launches the designer.
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/runtime/program_run.h"
#include "platform/runtime/screen.h"
#include "splash/splash.h"

namespace pf = kestravo::platform;

int main() {
    const int status = pf::runWithBackend(pf::makeSdlBackend, kestravo::splash::runSplash);
    pf::installBackend(nullptr);  // closes the window before the process exits
    return status;
}
