// The mouse buttons as the program reads them: a press of the left button
// reads once, then, while it is still held, again after a repeat delay and
// from then on once per repeat interval, as a keyboard repeats a held key. A
// press and release between two readings still reads once. The right button
// reads as held (or pressed since the last reading), so with it the button
// word is never the left button alone. Times are seconds on the back end's
// clock. No window code: every back end feeds it its own events.
#pragma once

namespace kestravo::platform {

class ButtonRepeat {
public:
    static constexpr int kLeft = 1, kRight = 2;
    // Typematic figures: there is no desktop setting for a mouse button.
    static constexpr double kDelaySeconds = 0.5;
    static constexpr double kIntervalSeconds = 0.1;

    void press(int button, double now);
    void release(int button);
    // The button word for one reading (bit 0 left, bit 1 right).
    int read(double now);
    // The buttons as they are now, repeat aside.
    int held() const { return held_; }
    // The held left button reads nothing more until it is pressed again.
    void endRepeat() { repeating_ = false; }

private:
    int held_ = 0;
    int pressed_ = 0;  // pressed since the last reading
    double leftPressedAt_ = 0;
    bool repeating_ = false;
    double nextRepeat_ = 0;
};

}  // namespace kestravo::platform
