#include "splash/splash.h"

#include <cctype>

#include "platform/screen.h"

namespace kestravo::splash {

namespace pf = platform;

void runSplash() {
    pf::setGraphicsMode(60);
    pf::placeCursor(32, 50);
    pf::printText(" ║ CONTINUE Y/N   ║ ");
    while (true) {
        const std::string key = pf::readKey();
        if (key.size() != 1) continue;
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        if (c == 'Y') pf::runCommand("kestravo");
        if (c == 'Y' || c == 'N') break;
    }
    pf::setTextColour(7);
    pf::clearScreen();
    pf::returnToTextMode();
    pf::endProgram(0);
}

}  // namespace kestravo::splash
