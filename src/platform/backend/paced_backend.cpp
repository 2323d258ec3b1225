#include "platform/backend/paced_backend.h"

#include <utility>

namespace kestravo::platform {

KeyPoll PacedBackend::pollKey() {
    if (inputWaiting()) {
        pressArrived_ = false;  // the program reads it after this poll, or never
        pumpEvents();           // what came in meanwhile, a close of the window say
    } else {
        pace_.pollFoundNothing();
        waitForInput(pace_.pollDeadline(now()));
        pace_.pollWaitEnded(now());
    }
    return popKey();
}

void PacedBackend::tone(double hertz, double duration, const Surface& surface, const PointerImage& pointer) {
    if (hertz > 0 && hertz < InputPace::kSilentHertz && duration > 0) soundSquareWave(hertz, duration);
    const InputPace::Hold hold = pace_.holdFor(hertz, duration, now());
    if (hold.until <= now()) return;
    // What a key changed is shown for the length of the tone.
    if (pace_.presentBeforeTone()) present(surface, pointer);
    if (hold.endsOnInput) {
        waitForInput(hold.until);
    } else {
        while (now() < hold.until) waitForEvents(hold.until);
    }
}

void PacedBackend::whileDeviceWaits(const Surface& surface, const PointerImage& pointer) {
    pumpEvents();
    present(surface, pointer);
}

std::tm PacedBackend::localTime() {
    const std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void PacedBackend::queueKey(std::string key) {
    keys_.push_back(QueuedKey{std::move(key), false});
    pace_.inputArrived();
}

KeyPoll PacedBackend::popKey() {
    KeyPoll poll;
    while (!keys_.empty() && keys_.front().screenDump) {
        ++poll.screenDumps;
        keys_.pop_front();
    }
    if (keys_.empty()) return poll;
    poll.key = std::move(keys_.front().text);
    keys_.pop_front();
    takeInput();
    return poll;
}

MouseReading PacedBackend::readMouse() {
    MouseReading m = mouse_;
    m.buttons = buttons_.read(now());
    if (m.buttons & ButtonRepeat::kLeft) takeInput();
    return m;
}

MouseReading PacedBackend::pointerPosition() {
    MouseReading m = mouse_;
    m.buttons = buttons_.held();
    return m;
}

}  // namespace kestravo::platform
