// The mouse driver: show/hide count, ranges, position and button state.
#include <algorithm>

#include "platform/runtime/platform_state.h"
#include "platform/runtime/screen.h"

namespace kestravo::platform {

using detail::state;

namespace detail {

PointerImage pointerImage() {
    auto& s = state();
    if (!s.backend || s.mouse.showCount < 0) return {};
    const MouseReading m = s.backend->pointerPosition();
    return {true, std::clamp(m.x, s.mouse.minX, s.mouse.maxX), std::clamp(m.y, s.mouse.minY, s.mouse.maxY)};
}

}  // namespace detail

void showPointer() {
    auto& m = state().mouse;
    if (m.showCount < 0) ++m.showCount;
}

void hidePointer() { --state().mouse.showCount; }

bool pointerVisible() { return state().mouse.showCount >= 0; }

MouseState readMouseState() {
    auto& s = state();
    const MouseReading r = s.backend->readMouse();
    return {r.buttons & 3, std::clamp(r.x, s.mouse.minX, s.mouse.maxX), std::clamp(r.y, s.mouse.minY, s.mouse.maxY)};
}

bool leftButtonHeld() { return (state().backend->pointerPosition().buttons & 1) != 0; }

void setHorizontalRange(int minX, int maxX) {
    auto& m = state().mouse;
    m.minX = std::clamp(std::min(minX, maxX), 0, kScreenWidth - 1);
    m.maxX = std::clamp(std::max(minX, maxX), 0, kScreenWidth - 1);
}

void setVerticalRange(int minY, int maxY) {
    auto& m = state().mouse;
    m.minY = std::clamp(std::min(minY, maxY), 0, kScreenHeight - 1);
    m.maxY = std::clamp(std::max(minY, maxY), 0, kScreenHeight - 1);
}

void setMousePosition(int x, int y) {
    auto& s = state();
    s.backend->warpMouse(std::clamp(x, s.mouse.minX, s.mouse.maxX), std::clamp(y, s.mouse.minY, s.mouse.maxY));
}

}  // namespace kestravo::platform
