#include "platform/backend/paced_backend.h"

#include <algorithm>
#include <utility>

namespace kestravo::platform {

KeyPoll PacedBackend::pollKey() {
    if (inputWaiting()) {
        pressArrived_ = false;  // the program reads it after this poll, or never
        // What came in meanwhile, a close of the window say: looked at
        // once a frame while keys wait their turn.
        if (!keyQueued() || clockNow() >= lastPump_ + InputPace::kFrameSeconds) pump();
    } else {
        pace_.pollFoundNothing();
        const double deadline = pace_.pollDeadline(clockNow());
        if (stillSincePoll()) {
            // Any event ends the rest: the pointer moved, the window was
            // uncovered, a key came.
            sleepUntil(kNoDeadline);
            if (inputWaiting()) pace_.pausesEnded();
        } else {
            waitForInput(deadline);
        }
        pace_.pollWaitEnded(clockNow());
    }
    notePollMade();
    return popKey();
}

KeyPoll PacedBackend::waitKey(const Surface& surface, const PointerImage& pointer) {
    int screenDumps = 0;
    while (true) {
        pump();
        KeyPoll k = popKey();
        screenDumps += k.screenDumps;
        if (!k.key.isNone() || screenDumps > 0) return {k.key, screenDumps};
        present(surface, pointer);
        pace_.pollFoundNothing();
        if (stillSincePoll()) {
            sleepUntil(kNoDeadline);
        } else {
            waitForInput(clockNow() + pace_.frameSeconds());
        }
        notePollMade();
    }
}

void PacedBackend::present(const Surface& surface, const PointerImage& pointer) {
    PointerImage shown = pointer;
    shown.visible = pointer.visible && pointerOverWindow();
    if (!tiles_.hasChanges(surface, shown) && !pictureLost()) return;
    const double t = clockNow();
    if (!pace_.presentDue(t, moreInputComing())) {
        shownChanged_ = true;  // a picture waits for its frame
        return;
    }
    tiles_.markDrawn(surface);
    tiles_.markPointer(shown);
    const bool sent = sendChangedTiles(surface, tiles_);
    pace_.presented(t);
    if (!sent) return;
    shownChanged_ = true;
    if (!presentedOnce_) firstPictureShown();
    presentedOnce_ = true;
}

void PacedBackend::tone(double hertz, double duration, const Surface& surface, const PointerImage& pointer) {
    timeAsked_ = true;
    const bool silent = hertz >= InputPace::kSilentHertz;
    // Input ends silent pauses at once: a drawing after a key reads no clock.
    if (silent && pace_.hurrying()) return;
    // The hold runs from the call: a sound device opened for the first tone
    // (a sound server may take milliseconds to answer) opens inside it, not
    // before it.
    const double asked = clockNow();
    // What a key changed is shown for the length of the tone, and an
    // audible tone always holds: its picture goes out before its sound is
    // made, which keeps the making of the wave off the key's way to the
    // window.
    const bool audible = hertz > 0 && !silent && duration > 0;
    const bool shownFirst = audible && pace_.presentBeforeTone();
    if (shownFirst) present(surface, pointer);
    if (audible) soundSquareWave(hertz, duration);
    const InputPace::Hold hold = pace_.holdFor(hertz, duration, asked);
    if (hold.until <= clockNow()) {
        if (silent) pauseOwed(pace_.owedUntil());
        return;
    }
    if (!shownFirst && pace_.presentBeforeTone()) present(surface, pointer);
    if (hold.endsOnInput) {
        waitForInput(hold.until);
    } else {
        while (clockNow() < hold.until) sleepUntil(hold.until);
    }
}

void PacedBackend::whileDeviceWaits(const Surface& surface, const PointerImage& pointer) {
    pump();
    present(surface, pointer);
}

std::tm PacedBackend::localTime() {
    timeAsked_ = true;
    return readLocalTime();
}

std::tm PacedBackend::readLocalTime() {
    const std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void PacedBackend::setTitle(const std::string& title, double secondsShown) {
    showTitle(title);
    titleRestoreAt_ = secondsShown > 0 ? clockNow() + secondsShown : kNoDeadline;
}

void PacedBackend::waitForInput(double deadline) {
    do sleepUntil(deadline);
    while (!inputWaiting() && clockNow() < deadline);
    if (inputWaiting()) pace_.pausesEnded();
}

void PacedBackend::pump() {
    pumpEvents();
    actOnDeadlines();
    lastPump_ = clockNow();
}

bool PacedBackend::moreInputComing() {
    if (keyQueued()) return true;
    if (!pace_.inputToShow()) return false;
    // Keys typed since the last poll are not queued yet; a picture about
    // to change again is not shown.
    if (eventsMayWait()) pumpEvents();
    return keyQueued();
}

void PacedBackend::sleepUntil(double deadline) {
    waitForEvents(std::min(deadline, nextDeadline()));
    actOnDeadlines();
}

double PacedBackend::nextDeadline() const { return std::min(titleRestoreAt_, deviceDeadline()); }

void PacedBackend::actOnDeadlines() {
    const double t = clockNow();
    if (t >= titleRestoreAt_) {
        titleRestoreAt_ = kNoDeadline;
        showTitle(std::string(kWindowTitle));
    }
    if (t >= deviceDeadline()) actOnDeviceDeadline();
}

bool PacedBackend::stillSincePoll() const {
    return !shownChanged_ && !timeAsked_ && !inputWaiting() && buttons_.held() == 0;
}

void PacedBackend::notePollMade() {
    shownChanged_ = false;
    timeAsked_ = false;
}

void PacedBackend::queueKey(Key key) {
    keys_.push_back(QueuedKey{key, false});
    pace_.inputArrived();
}

void PacedBackend::pressButton(int bit) {
    buttons_.press(bit, clockNow());
    pressArrived_ = true;
    pace_.inputArrived();
}

KeyPoll PacedBackend::popKey() {
    KeyPoll poll;
    while (!keys_.empty() && keys_.front().screenDump) {
        ++poll.screenDumps;
        keys_.pop_front();
    }
    if (keys_.empty()) return poll;
    poll.key = keys_.front().key;
    keys_.pop_front();
    takeInput();
    return poll;
}

MouseReading PacedBackend::readMouse() {
    MouseReading m = mouse_;
    m.buttons = buttons_.read(clockNow());
    if (m.buttons & ButtonRepeat::kLeft) takeInput();
    return m;
}

MouseReading PacedBackend::pointerPosition() {
    MouseReading m = mouse_;
    m.buttons = buttons_.held();
    return m;
}

}  // namespace kestravo::platform
