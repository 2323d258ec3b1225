#include "platform/input/input_pace.h"

#include <algorithm>

namespace kestravo::platform {

namespace {

// Polls woken at the frame find the last present a hair less than a frame
// ago; they still show the next frame.
constexpr double kFrameSlack = 0.002;

}  // namespace

void InputPace::inputArrived() {
    hurry_ = true;
    pausesEnded();
}

void InputPace::inputTaken() {
    inputTaken_ = true;
    hurry_ = true;
}

InputPace::Hold InputPace::holdFor(double hertz, double seconds, double now) {
    const bool silent = hertz >= kSilentHertz;
    if (silent && hurry_) return {now, true};
    // Audible tones take their whole time from now; silent pauses run on
    // from where the last one ended, unless that is further back than the
    // longest a poll's wait can outlast them (a frame and a little more).
    const double from = silent && owedUntil_ >= now - 2 * frame_ ? owedUntil_ : std::max(owedUntil_, now);
    owedUntil_ = from + std::max(0.0, seconds);
    if (!silent) return {owedUntil_, false};
    pausedSinceWake_ = true;
    if (owedUntil_ - now <= kOwedPauseSeconds) return {now, true};
    return {owedUntil_, true};
}

double InputPace::pollDeadline(double now) {
    pollWaits_ = pausesPaid_ || !(pausedSinceWake_ && owedUntil_ <= now);
    return pollWaits_ ? std::max(lastPollWake_ + frame_, owedUntil_) : now;
}

bool InputPace::presentDue(double now, bool moreInputWaiting) const {
    if (inputTaken_ && !moreInputWaiting) return true;
    // A flood of input is shown at the shortest frame, animation alone at
    // the back end's.
    const double frame = inputTaken_ ? std::min(frame_, kFrameSeconds) : frame_;
    return now >= lastPresent_ + frame - kFrameSlack;
}

void InputPace::presented(double now) {
    lastPresent_ = now;
    inputTaken_ = false;
}

}  // namespace kestravo::platform
