#include "ui/main_loop.h"

#include "model/design_record.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace kestravo {

namespace pf = platform;

void runDesigner() {
    pf::setGraphicsMode(30);
    resetDesign(design());
    pf::setTextColour(8);
    pf::placeCursor(1, 23);
    pf::printText(" R@K ENGINEERING KESTRAVO ver 5.10 ");
    pf::setTextColour(15);
    while (true) {
        const std::string key = pf::readKey();
        if (pf::isExactlyEsc(key)) {
            pf::returnToTextMode();
            pf::endProgram(0);
        }
    }
}

}  // namespace kestravo
