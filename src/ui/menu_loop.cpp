#include "ui/menu_loop.h"

#include "platform/runtime/screen.h"
#include "ui/dispatcher.h"

namespace kestravo {

namespace pf = platform;

namespace {

// Every menu starts with this short, high tone (Hz, ticks).
constexpr float kMenuToneHertz = 10000;
constexpr float kMenuToneTicks = 0.5f;

void wrapAndRedraw(DesignerState& designer, const MenuSteps& menu) {
    MenuPositions& m = designer.menus;
    m.*menu.running = wrapPosition(m.*menu.running, menu.length);
    menu.redraw(designer);
}

}  // namespace

float wrapPosition(float position, int length) {
    if (position >= static_cast<float>(length) + 1) return 1;
    if (position < 1) return static_cast<float>(length);
    return position;
}

MenuAnswer runMenu(DesignerState& designer, const MenuSteps& menu) {
    MenuPositions& m = designer.menus;
    pf::tone(kMenuToneHertz, kMenuToneTicks);
    menu.enter(designer);
    m.*menu.running = m.*menu.remembered;
    wrapAndRedraw(designer, menu);
    while (true) {
        // Offered anew each time: a screen opened from the menu offers its own.
        pf::offerKeys(menu.name, designerKeyOffers());
        const Dispatch next = dispatchKey(designer, pf::readKey(), m.*menu.running);
        m.*menu.running = next.position;
        if (leavesMenu(next.answer)) {
            m.*menu.remembered = m.*menu.running;
            return next.answer;
        }
        if (next.answer == MenuAnswer::Redraw)
            wrapAndRedraw(designer, menu);
        else
            pf::showPointer();
    }
}

}  // namespace kestravo
