#include "platform/backend/memory_backend.h"

#include <memory>

#include "platform/os/ending_signals.h"
#include "platform/os/program_end.h"

namespace kestravo::platform {

MemoryBackend::MemoryBackend() {
    // A fixed local time keeps dated output reproducible: 12-23-2026 09:30:15.
    now.tm_year = 2026 - 1900;
    now.tm_mon = 11;
    now.tm_mday = 23;
    now.tm_hour = 9;
    now.tm_min = 30;
    now.tm_sec = 15;
}

MemoryBackend& MemoryBackend::key(const std::string& keyText) {
    ScriptStep s;
    s.kind = ScriptStep::Kind::Key;
    s.key = keyText;
    script_.push_back(s);
    return *this;
}

MemoryBackend& MemoryBackend::keys(std::initializer_list<std::string> keyTexts) {
    for (const auto& k : keyTexts) key(k);
    return *this;
}

MemoryBackend& MemoryBackend::type(const std::string& text) {
    for (char c : text) key(std::string(1, c));
    return *this;
}

MemoryBackend& MemoryBackend::mouse(int x, int y, int buttons) {
    ScriptStep s;
    s.kind = ScriptStep::Kind::Mouse;
    s.mouse = {x, y, buttons};
    script_.push_back(s);
    return *this;
}

MemoryBackend& MemoryBackend::idle(int polls) {
    ScriptStep s;
    s.kind = ScriptStep::Kind::Idle;
    s.polls = polls;
    script_.push_back(s);
    return *this;
}

MemoryBackend& MemoryBackend::wait(double seconds) {
    ScriptStep s;
    s.kind = ScriptStep::Kind::Wait;
    s.seconds = seconds;
    script_.push_back(s);
    return *this;
}

MemoryBackend& MemoryBackend::click(int x, int y, int buttons) {
    return mouse(x, y, buttons).idle(1).mouse(x, y, 0);
}

KeyPoll MemoryBackend::pollKey() {
    ++keyReads;
    endOnPendingSignal();
    restoreTitleWhenDue();
    while (true) {
        if (script_.empty() && refill) refill(*this);
        if (script_.empty()) endProgram(0);
        ScriptStep& step = script_.front();
        switch (step.kind) {
            case ScriptStep::Kind::Mouse:
                applyMouse(step.mouse);
                script_.pop_front();
                continue;
            case ScriptStep::Kind::Idle:
                if (--step.polls <= 0) script_.pop_front();
                break;
            case ScriptStep::Kind::Wait:
                if (step.until < 0) step.until = clockSeconds + step.seconds;
                // It ends with the frame that reaches its end: the poll of
                // that frame finds what comes after it (a button up, say).
                if (clockSeconds + InputPace::kFrameSeconds >= step.until - 1e-9) {
                    script_.pop_front();
                    continue;
                }
                break;
            case ScriptStep::Kind::Key: {
                std::string k = step.key;
                script_.pop_front();
                pace_.inputTaken();
                return {k};
            }
        }
        // An empty poll waits a frame, unless a press has just come in.
        if (pressArrived_) {
            pressArrived_ = false;
        } else {
            pace_.pollFoundNothing();
            clockSeconds += InputPace::kFrameSeconds;
        }
        return {};
    }
}

void MemoryBackend::applyMouse(const MouseReading& m) {
    for (const int bit : {ButtonRepeat::kLeft, ButtonRepeat::kRight}) {
        if ((m.buttons & bit) && !(mouse_.buttons & bit)) {
            buttons_.press(bit, clockSeconds);
            pressArrived_ = true;
        }
        if (!(m.buttons & bit) && (mouse_.buttons & bit)) buttons_.release(bit);
    }
    mouse_ = m;
}

// A key or a press next in the script has come in, as far as the program
// can tell: it ends silent pauses.
bool MemoryBackend::inputWaiting() const {
    if (pressArrived_) return true;
    if (script_.empty()) return false;
    const ScriptStep& next = script_.front();
    return next.kind == ScriptStep::Kind::Key ||
           (next.kind == ScriptStep::Kind::Mouse && (next.mouse.buttons & ~mouse_.buttons) != 0);
}

KeyPoll MemoryBackend::waitKey(const Surface& surface, const PointerImage& pointer) {
    present(surface, pointer);
    while (true) {
        KeyPoll k = pollKey();
        if (!k.key.empty()) return k;
    }
}

MouseReading MemoryBackend::readMouse() {
    MouseReading m = mouse_;
    m.buttons = buttons_.read(clockSeconds);
    if (m.buttons & ButtonRepeat::kLeft) pace_.inputTaken();
    return m;
}

MouseReading MemoryBackend::pointerPosition() { return mouse_; }

void MemoryBackend::endButtonRepeat() { buttons_.endRepeat(); }

void MemoryBackend::warpMouse(int x, int y) {
    mouse_.x = x;
    mouse_.y = y;
}

void MemoryBackend::present(const Surface&, const PointerImage&) { pace_.presented(clockSeconds); }

void MemoryBackend::tone(double hertz, double seconds, const Surface& surface, const PointerImage& pointer) {
    tones.push_back({hertz, seconds});
    const bool silent = hertz >= InputPace::kSilentHertz;
    if (silent && (pace_.hurrying() || inputWaiting())) return;
    if (pace_.presentBeforeTone()) present(surface, pointer);
    clockSeconds += seconds;
    restoreTitleWhenDue();
}

void MemoryBackend::whileDeviceWaits(const Surface&, const PointerImage&) {
    ++deviceWaits;
    if (onDeviceWait) onDeviceWait(*this);
}

std::tm MemoryBackend::localTime() { return now; }

void MemoryBackend::setTitle(const std::string& title, double secondsShown) {
    titles.push_back(title);
    titleRestoreAt_ = secondsShown > 0 ? clockSeconds + secondsShown : -1;
}

void MemoryBackend::restoreTitleWhenDue() {
    if (titleRestoreAt_ < 0 || clockSeconds < titleRestoreAt_) return;
    titleRestoreAt_ = -1;
    titles.emplace_back(kWindowTitle);
}
void MemoryBackend::hideWindow() { windowHidden = true; }
void MemoryBackend::showWindow() { windowHidden = false; }

bool MemoryBackend::capturePrintJob(const std::string& bytes) {
    printJobs.push_back(bytes);
    return capturePrinting;
}

bool MemoryBackend::capturePrintDocument(const PrintDocument& document) {
    if (!capturePrinting) return false;
    printDocuments.push_back(document);
    return true;
}

}  // namespace kestravo::platform
