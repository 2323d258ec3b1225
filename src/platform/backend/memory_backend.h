// The in-memory back end, for tests and benchmarks: a script of keys and
// mouse states instead of a keyboard and a mouse, a virtual clock that tones
// and empty polls advance without taking real time (a poll that finds no
// input takes a frame), recorded tones and window titles, and captured print
// jobs. Buttons repeat and input ends silent pauses as in the window. When the script runs out, the next key read ends the
// program the way closing the window does, so a run can never hang.
#pragma once

#include <ctime>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/input/button_repeat.h"
#include "platform/input/input_pace.h"

namespace kestravo::platform {

struct ScriptStep {
    enum class Kind { Key, Mouse, Idle, Wait } kind = Kind::Idle;
    std::string key;  // Key
    MouseReading mouse;  // Mouse
    int polls = 1;       // Idle: empty key reads before the next step
    double seconds = 0;  // Wait: virtual time of empty key reads before the next step
    double until = -1;   // Wait: its end on the clock, once reached
};

struct RecordedTone {
    double hertz;
    double seconds;
};

class MemoryBackend : public Backend {
public:
    // ---- Building the script ----
    MemoryBackend& key(const std::string& keyText);
    MemoryBackend& keys(std::initializer_list<std::string> keyTexts);
    MemoryBackend& type(const std::string& text);  // one key per character
    MemoryBackend& mouse(int x, int y, int buttons);
    MemoryBackend& idle(int polls = 1);
    // Empty key reads, a frame each, until the virtual clock has moved on by
    // the seconds (a button held that long, say).
    MemoryBackend& wait(double seconds);
    // Press at (x, y), one poll with the button down, release.
    MemoryBackend& click(int x, int y, int buttons = 1);

    // ---- What happened ----
    std::vector<RecordedTone> tones;
    std::vector<std::string> printJobs;  // every job, captured or passed on
    std::vector<PrintDocument> printDocuments;  // printed screens, while capturing
    std::vector<std::string> titles;  // every title set, in order, the restored "Kestravo" too
    int keyReads = 0;
    double clockSeconds = 0;  // advanced by tones and empty polls
    bool windowHidden = false;
    bool capturePrinting = true;  // false: jobs also go to the printer destination
    // Called when the script has run out, before the run is ended; it may
    // add steps (a generator that looks at the screen, as a monkey test does).
    std::function<void(MemoryBackend&)> refill;
    std::tm now{};                // the local time the clock reports
    int deviceWaits = 0;          // steps a device kept a print job waiting
    // Called at each of those steps (a test may close the window there, or
    // move the clock on: the steps themselves take no time on it).
    std::function<void(MemoryBackend&)> onDeviceWait;
    std::size_t stepsLeft() const { return script_.size(); }

    // ---- Backend ----
    KeyPoll pollKey() override;
    KeyPoll waitKey(const Surface& surface, const PointerImage& pointer) override;
    MouseReading readMouse() override;
    MouseReading pointerPosition() override;
    void endButtonRepeat() override;
    void warpMouse(int x, int y) override;
    void present(const Surface& surface, const PointerImage& pointer) override;
    void tone(double hertz, double seconds, const Surface& surface, const PointerImage& pointer) override;
    void whileDeviceWaits(const Surface& surface, const PointerImage& pointer) override;
    std::tm localTime() override;
    double clockNow() override { return clockSeconds; }
    void setTitle(const std::string& title, double secondsShown) override;
    void hideWindow() override;
    void showWindow() override;
    bool capturePrintJob(const std::string& bytes) override;
    bool capturePrintDocument(const PrintDocument& document) override;

    MemoryBackend();

private:
    void restoreTitleWhenDue();
    void applyMouse(const MouseReading& m);
    bool inputWaiting() const;

    std::deque<ScriptStep> script_;
    double titleRestoreAt_ = -1;  // clock time the title goes back, or below 0
    MouseReading mouse_;  // position and held buttons
    ButtonRepeat buttons_;
    bool pressArrived_ = false;  // a press since the last poll
    InputPace pace_;
};

}  // namespace kestravo::platform
