#include "ui/menu_loop.h"

#include "platform/runtime/screen.h"
#include "ui/dispatcher.h"

namespace kestravo {

namespace pf = platform;

namespace {

// Every menu starts with this short, high tone (Hz, ticks).
constexpr float kMenuToneHertz = 10000;
constexpr float kMenuToneTicks = 0.5f;

void wrapAndRedraw(const MenuSteps& menu) {
    auto& d = design();
    d.*menu.running = wrapPosition(d.*menu.running, menu.length);
    menu.redraw();
}

}  // namespace

float wrapPosition(float position, int length) {
    if (position >= static_cast<float>(length) + 1) return 1;
    if (position < 1) return static_cast<float>(length);
    return position;
}

MenuAnswer runMenu(const MenuSteps& menu) {
    auto& d = design();
    pf::tone(kMenuToneHertz, kMenuToneTicks);
    menu.enter();
    d.*menu.running = d.*menu.remembered;
    wrapAndRedraw(menu);
    while (true) {
        const Dispatch next = dispatchKey(pf::readKey(), d.*menu.running);
        d.*menu.running = next.position;
        if (leavesMenu(next.answer)) {
            d.*menu.remembered = d.*menu.running;
            return next.answer;
        }
        if (next.answer == MenuAnswer::Redraw)
            wrapAndRedraw(menu);
        else
            pf::showPointer();
    }
}

}  // namespace kestravo
