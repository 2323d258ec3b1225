#include "platform/input_pace.h"

#include <algorithm>

namespace kestravo::platform {

namespace {

// Polls woken at the frame find the last present a hair less than a frame
// ago; they still show the next frame.
constexpr double kFrameSlack = 0.002;

}  // namespace

void InputPace::inputArrived() {
    hurry_ = true;
    owedUntil_ = 0;
}

void InputPace::inputTaken() {
    inputTaken_ = true;
    hurry_ = true;
}

InputPace::Hold InputPace::holdFor(double hertz, double seconds, double now) {
    const bool silent = hertz >= kSilentHertz;
    if (silent && hurry_) return {now, true};
    owedUntil_ = std::max(owedUntil_, now) + std::max(0.0, seconds);
    if (!silent) return {owedUntil_, false};
    if (owedUntil_ - now <= kOwedPauseSeconds) return {now, true};
    return {owedUntil_, true};
}

double InputPace::pollDeadline() const { return std::max(lastPollWake_ + kFrameSeconds, owedUntil_); }

bool InputPace::presentDue(double now, bool moreInputWaiting) const {
    if (inputTaken_ && !moreInputWaiting) return true;
    return now >= lastPresent_ + kFrameSeconds - kFrameSlack;
}

void InputPace::presented(double now) {
    lastPresent_ = now;
    inputTaken_ = false;
}

}  // namespace kestravo::platform
