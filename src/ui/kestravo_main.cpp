// kestravo: the toroid inductor designer.
#include "platform/sdl_backend.h"
#include "ui/main_loop.h"

int main() { return kestravo::platform::runWithSdlBackend(kestravo::runDesigner); }
