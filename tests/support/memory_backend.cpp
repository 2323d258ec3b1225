#include "support/memory_backend.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/os/ending_signals.h"
#include "platform/os/program_end.h"

namespace kestravo::platform {

MemoryBackend::MemoryBackend(double frameSeconds) : PacedBackend(frameSeconds) {
    // A fixed local time keeps dated output reproducible: 12-23-2026 09:30:15.
    now.tm_year = 2026 - 1900;
    now.tm_mon = 11;
    now.tm_mday = 23;
    now.tm_hour = 9;
    now.tm_min = 30;
    now.tm_sec = 15;
}

MemoryBackend& MemoryBackend::key(Key key) {
    ScriptStep s;
    s.kind = ScriptStep::Kind::Key;
    s.key = key;
    script_.push_back(s);
    return *this;
}

MemoryBackend& MemoryBackend::keys(std::initializer_list<Key> keys) {
    for (const Key k : keys) key(k);
    return *this;
}

MemoryBackend& MemoryBackend::type(std::string_view text) {
    for (const char c : text) key(Key::plain(static_cast<unsigned char>(c)));
    return *this;
}

MemoryBackend& MemoryBackend::printScreen() {
    ScriptStep s;
    s.kind = ScriptStep::Kind::PrintScreen;
    script_.push_back(s);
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

namespace {

// Marks the wait being made as a poll's for as long as it lasts.
class PollScope {
public:
    explicit PollScope(bool& polling) : polling_(polling), was_(polling) { polling_ = true; }
    ~PollScope() { polling_ = was_; }
    PollScope(const PollScope&) = delete;
    PollScope& operator=(const PollScope&) = delete;

private:
    bool& polling_;
    bool was_;
};

}  // namespace

KeyPoll MemoryBackend::pollKey() {
    ++keyReads;
    endOnPendingSignal();
    if (!inputWaiting()) endWhenScriptDone();
    PollScope poll(polling_);
    return PacedBackend::pollKey();
}

KeyPoll MemoryBackend::waitKey(const Surface& surface, const PointerImage& pointer) {
    PollScope poll(polling_);
    return PacedBackend::waitKey(surface, pointer);
}

void MemoryBackend::endWhenScriptDone() {
    if (script_.empty() && refill) refill(*this);
    if (script_.empty()) endProgram(0);
}

bool MemoryBackend::takeArrivedSteps() {
    bool took = false;
    // A key queued is taken by the program before anything after it comes.
    while (!keyQueued() && !script_.empty()) {
        ScriptStep& step = script_.front();
        if (step.kind == ScriptStep::Kind::Mouse) {
            const bool pressed = (step.mouse.buttons & ~scriptButtons_) != 0;
            applyMouse(step.mouse);
            script_.pop_front();
            took = true;
            // The poll that sees a press is the next idle step's poll.
            if (pressed && polling_ && !script_.empty() && script_.front().kind == ScriptStep::Kind::Idle) {
                if (--script_.front().polls <= 0) script_.pop_front();
                break;
            }
            continue;
        } else if (step.kind == ScriptStep::Kind::Key) {
            queueKey(step.key);
        } else if (step.kind == ScriptStep::Kind::PrintScreen) {
            queueScreenDump();
        } else {
            break;
        }
        script_.pop_front();
        took = true;
    }
    return took;
}

void MemoryBackend::pumpEvents() { takeArrivedSteps(); }

void MemoryBackend::waitForEvents(double deadline) {
    if (takeArrivedSteps()) return;
    if (polling_) endWhenScriptDone();
    if (deadline == kNoDeadline) {
        restUntilNextStep();
    } else if (polling_) {
        passPollWait(deadline);
    } else {
        clockSeconds = std::max(clockSeconds, deadline);
    }
}

void MemoryBackend::passPollWait(double deadline) {
    while (!script_.empty()) {
        ScriptStep& step = script_.front();
        if (step.kind == ScriptStep::Kind::Idle) {
            if (--step.polls <= 0) script_.pop_front();
            break;
        }
        if (step.kind != ScriptStep::Kind::Wait) return;  // a step came in meanwhile
        if (step.until < 0) step.until = clockSeconds + step.seconds;
        // It ends with the wait that reaches its end: that wait finds what
        // comes after it (a button up, say).
        if (std::max(clockSeconds, deadline) < step.until - 1e-9) break;
        script_.pop_front();
        if (takeArrivedSteps()) return;
    }
    clockSeconds = std::max(clockSeconds, deadline);
}

void MemoryBackend::restUntilNextStep() {
    while (true) {
        if (takeArrivedSteps()) return;
        endWhenScriptDone();
        ScriptStep& step = script_.front();
        if (step.kind == ScriptStep::Kind::Idle) {
            // A poll that finds nothing: the program looks again.
            if (--step.polls <= 0) script_.pop_front();
            return;
        }
        if (step.kind == ScriptStep::Kind::Wait) {
            if (step.until < 0) step.until = clockSeconds + step.seconds;
            clockSeconds = std::max(clockSeconds, step.until);
            script_.pop_front();
            continue;
        }
        return;  // a key still queued: nothing comes after it yet
    }
}

void MemoryBackend::pauseOwed(double until) {
    takeArrivedSteps();
    if (inputWaiting()) return;  // input ends the pause
    clockSeconds = std::max(clockSeconds, until);
    owedPausesPaid();
}

void MemoryBackend::applyMouse(const MouseReading& m) {
    for (const int bit : {ButtonRepeat::kLeft, ButtonRepeat::kRight}) {
        if ((m.buttons & bit) && !(scriptButtons_ & bit)) pressButton(bit);
        if (!(m.buttons & bit) && (scriptButtons_ & bit)) releaseButton(bit);
    }
    movePointer(m.x, m.y);
    scriptButtons_ = m.buttons;
}

void MemoryBackend::warpMouse(int x, int y) {
    movePointer(x, y);
}

bool MemoryBackend::sendChangedTiles(const Surface& surface, TileTracker& tiles) {
    const bool sent = !tiles.takeTilesToSend(surface).empty();
    if (sent) picturesSent.push_back(clockSeconds);
    return sent;
}

void MemoryBackend::tone(double hertz, double seconds, const Surface& surface, const PointerImage& pointer) {
    tones.push_back({hertz, seconds});
    PacedBackend::tone(hertz, seconds, surface, pointer);
}

void MemoryBackend::whileDeviceWaits(const Surface&, const PointerImage&) {
    ++deviceWaits;
    if (onDeviceWait) onDeviceWait(*this);
}

void MemoryBackend::soundSquareWave(double, double seconds) {
    if (!soundDevice) return;
    if (!sound_.open()) {
        soundDeviceOpened.push_back(clockSeconds);
        clockSeconds += soundDeviceOpenSeconds;
    }
    sound_.tonePlayed(clockSeconds, seconds);
}

// The tone has played by then: the hold of a tone lasts as long as it does.
void MemoryBackend::actOnDeviceDeadline() {
    if (sound_.closesNow(clockSeconds, false)) soundDeviceClosed.push_back(clockSeconds);
}

void MemoryBackend::hideWindow() {
    windowHidden = true;
    if (!sound_.open()) return;
    sound_.closed();
    soundDeviceClosed.push_back(clockSeconds);
}
void MemoryBackend::showWindow() { windowHidden = false; }

PrintSink MemoryBackend::recordingSink() {
    PrintSink sink;
    sink.job = [this](const std::string& bytes) {
        printJobs.push_back(bytes);
        return capturePrinting;
    };
    sink.document = [this](const PrintDocument& document) {
        if (!capturePrinting) return false;
        printDocuments.push_back(document);
        return true;
    };
    return sink;
}

}  // namespace kestravo::platform
