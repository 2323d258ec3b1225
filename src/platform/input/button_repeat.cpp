#include "platform/input/button_repeat.h"

namespace kestravo::platform {

void ButtonRepeat::press(int button, double now) {
    held_ |= button;
    pressed_ |= button;
    if (button == kLeft) leftPressedAt_ = now;
}

void ButtonRepeat::release(int button) { held_ &= ~button; }

int ButtonRepeat::read(double now) {
    int word = (held_ | pressed_) & kRight;
    if (pressed_ & kLeft) {
        word |= kLeft;
        repeating_ = true;
        nextRepeat_ = leftPressedAt_ + kDelaySeconds;
    } else if ((held_ & kLeft) && repeating_ && now >= nextRepeat_) {
        word |= kLeft;
        // Readings that come late catch up on at most one interval: a slow
        // poll never releases a burst of repeats.
        nextRepeat_ = now >= nextRepeat_ + kIntervalSeconds ? now + kIntervalSeconds : nextRepeat_ + kIntervalSeconds;
    }
    pressed_ = 0;
    return word;
}

}  // namespace kestravo::platform
