// kestravo: the toroid inductor designer.
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/runtime/program_run.h"
#include "platform/runtime/screen.h"
#include "ui/main_loop.h"

namespace pf = kestravo::platform;

int main() {
    const int status = pf::runWithBackend(pf::makeSdlBackend, kestravo::runDesigner);
    pf::installBackend(nullptr);  // closes the window before the process exits
    return status;
}
