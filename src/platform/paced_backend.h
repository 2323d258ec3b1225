// What the two window back ends share, the SDL window and the browser's
// canvas: polls paced by InputPace, tones that hold the program while the
// window keeps up with input, a device's wait that keeps the window painted,
// the mouse with its held button repeating like a key, and the local time.
// A back end supplies its clock, its event pump, its
// waits, its key queue and its sound.
#pragma once

#include <ctime>
#include <deque>
#include <string>

#include "platform/backend.h"
#include "platform/button_repeat.h"
#include "platform/input_pace.h"

namespace kestravo::platform {

class PacedBackend : public Backend {
    // Stands in the key queue where Print Screen was pressed; never a key text.
    static inline const std::string kScreenDumpMark{"\0\xFF", 2};

public:
    explicit PacedBackend(double frameSeconds = InputPace::kFrameSeconds) : pace_(frameSeconds) {}

    std::string pollKey() override;
    void tone(double hertz, double duration, const Surface& surface, const PointerImage& pointer) override;
    // A device keeps a job waiting: the window repaints and a close is
    // obeyed; keys stay queued for afterwards.
    void whileDeviceWaits(const Surface& surface, const PointerImage& pointer) override;
    std::tm localTime() override;
    // The mouse as the events seen so far left it; every caller has just
    // read the keyboard, which pumped the events.
    MouseReading readMouse() override;
    MouseReading pointerPosition() override;
    void endButtonRepeat() override { buttons_.endRepeat(); }

protected:
    virtual double now() const = 0;  // seconds on the back end's steady clock
    // Handles every event that has come in, without waiting.
    virtual void pumpEvents() = 0;
    // Sleeps until an event comes in or the deadline (seconds on now()).
    virtual void waitForEvents(double deadline) = 0;
    // Waits until a key or a button press comes in or the deadline.
    virtual void waitForInput(double deadline) = 0;
    // Saves the screen as the user's Print Screen asked, in turn with the keys.
    virtual void saveScreenDump() = 0;
    // Sounds an audible square wave; the caller holds the program for it.
    virtual void soundSquareWave(double hertz, double duration) = 0;
    // The program has taken a key or a click.
    void takeInput() { pace_.inputTaken(); }

    // A key not yet taken, or a press since the last poll.
    bool inputWaiting() const { return !keys_.empty() || pressArrived_; }
    void queueKey(std::string key);
    // Print Screen, queued with the keys so the dump shows what they led to.
    void queueScreenDump() { keys_.push_back(kScreenDumpMark); }
    // The next key text, "" when none is waiting; takes the dumps before it.
    std::string popKey();

    InputPace pace_;
    std::deque<std::string> keys_;
    bool pressArrived_ = false;  // a button went down since the last poll
    MouseReading mouse_;         // surface pixels; buttons as last seen
    ButtonRepeat buttons_;
};

}  // namespace kestravo::platform
