// kestravo-splash: shows the maker's logo and launches the designer.
#include "platform/sdl_backend.h"
#include "splash/splash.h"

int main() { return kestravo::platform::runWithSdlBackend(kestravo::splash::runSplash); }
