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

#include "platform/backend/backend.h"
#include "platform/input/button_repeat.h"
#include "platform/input/input_pace.h"

namespace kestravo::platform {

class PacedBackend : public Backend {
public:
    explicit PacedBackend(double frameSeconds = InputPace::kFrameSeconds) : pace_(frameSeconds) {}

    KeyPoll pollKey() override;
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
    // Sounds an audible square wave; the caller holds the program for it.
    virtual void soundSquareWave(double hertz, double duration) = 0;
    // The program has taken a key or a click.
    void takeInput() { pace_.inputTaken(); }

    // A key not yet taken, or a press since the last poll.
    bool inputWaiting() const { return !keys_.empty() || pressArrived_; }
    void queueKey(std::string key);
    // Print Screen, queued with the keys so the dump shows what they led to.
    void queueScreenDump() { keys_.push_back(QueuedKey{"", true}); }
    // The next key text ("" when none is waiting) with the dumps before it.
    KeyPoll popKey();
    // A key text, or a Print Screen in its turn among the keys.
    struct QueuedKey {
        std::string text;
        bool screenDump = false;
    };

    InputPace pace_;
    std::deque<QueuedKey> keys_;
    bool pressArrived_ = false;  // a button went down since the last poll
    MouseReading mouse_;         // surface pixels; buttons as last seen
    ButtonRepeat buttons_;
};

}  // namespace kestravo::platform
