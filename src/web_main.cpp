// The web page's program: the splash screen, whose Y starts the designer in
// the same page.
#include "platform/browser_backend.h"
#include "platform/browser_programs.h"
#include "splash/splash.h"
#include "ui/main_loop.h"

int main() {
    kestravo::platform::registerInProcessProgram("kestravo", kestravo::runDesigner);
    kestravo::platform::runWithBrowserBackend(kestravo::splash::runSplash);
}
