// The in-memory back end, for tests and benchmarks: a PacedBackend on a
// virtual clock, with a script of keys and mouse states instead of a
// keyboard and a mouse, recorded tones and window titles, and a print sink
// that records the print jobs (recordingSink, which installMemoryBackend
// hands the run). Polls, tones, presents, button repeat and the title's return are the
// window's own. The clock moves only in waits, which take no real time:
// a wait ends at its deadline unless the script's next step comes in first
// (keys and mouse states come in at once; an idle step is one poll that
// finds nothing; a wait step lets its time pass). Silent pauses the window
// would owe to the next poll are paid at once, so the clock reads every
// pause as soon as it is asked. When the script runs out, the next key read
// ends the program the way closing the window does, so a run can never hang.
#pragma once

#include <ctime>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/paced_backend.h"
#include "platform/backend/sound_linger.h"
#include "platform/runtime/print_sink.h"

namespace kestravo::platform {

struct ScriptStep {
    enum class Kind { Key, PrintScreen, Mouse, Idle, Wait } kind = Kind::Idle;
    Key key;  // Key
    MouseReading mouse;  // Mouse
    int polls = 1;       // Idle: empty key reads before the next step
    double seconds = 0;  // Wait: virtual time of empty key reads before the next step
    double until = -1;   // Wait: its end on the clock, once reached
};

struct RecordedTone {
    double hertz;
    double seconds;
};

// The keys a screen offered and its name (the offers point into the
// screens' constant tables).
struct RecordedOffer {
    std::string screen;
    std::vector<KeyOffer> offers;
};

class MemoryBackend : public PacedBackend {
public:
    // ---- Building the script ----
    MemoryBackend& key(Key key);
    MemoryBackend& keys(std::initializer_list<Key> keys);
    MemoryBackend& type(std::string_view text);  // one plain key per character
    // Print Screen, in its turn among the keys.
    MemoryBackend& printScreen();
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
    std::vector<PrintDocument> printDocuments;  // jobs' and printed screens' pages, while capturing
    std::vector<std::string> titles;  // every title set, in order, the restored "Kestravo" too
    std::vector<double> picturesSent;  // the clock at each present that sent a changed picture
    std::vector<RecordedOffer> offers;  // every offer of keys, in order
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
    // A sound device like the window's: opened by an audible tone, closed
    // once silent for SoundLinger's time and when the window is hidden.
    // Its close is a deadline the back end keeps, as the window's is; off
    // unless a test asks, so other tests' polls stay as their scripts count.
    bool soundDevice = false;
    std::vector<double> soundDeviceOpened;  // the clock at each open
    double soundDeviceOpenSeconds = 0;      // what an open takes, on the clock
    std::vector<double> soundDeviceClosed;  // the clock at each close

    // ---- Backend ----
    KeyPoll pollKey() override;
    KeyPoll waitKey(const Surface& surface, const PointerImage& pointer) override;
    void warpMouse(int x, int y) override;
    void tone(double hertz, double seconds, const Surface& surface, const PointerImage& pointer) override;
    void whileDeviceWaits(const Surface& surface, const PointerImage& pointer) override;
    void hideWindow() override;
    void showWindow() override;
    void offerKeys(std::string_view screen, std::span<const KeyOffer> offered) override {
        offers.push_back({std::string(screen), {offered.begin(), offered.end()}});
    }

    // A sink for the run that records every print job and, while capturing,
    // keeps the jobs and their documents from the printer destination.
    // Print Screen's pictures go to PNG files as on the desktop.
    PrintSink recordingSink();

    // frameSeconds: the window's frame to pace by (InputPace's own unless
    // a test takes a window's).
    explicit MemoryBackend(double frameSeconds = InputPace::kFrameSeconds);

private:
    // ---- PacedBackend ----
    double clockNow() const override { return clockSeconds; }
    void pumpEvents() override;
    void waitForEvents(double deadline) override;
    void soundSquareWave(double hertz, double seconds) override;
    double deviceDeadline() const override { return soundDevice ? sound_.closeAt() : kNoDeadline; }
    void actOnDeviceDeadline() override;
    void showTitle(const std::string& title) override { titles.push_back(title); }
    bool sendChangedTiles(const Surface& surface, TileTracker& tiles) override;
    void pauseOwed(double until) override;
    std::tm readLocalTime() override { return now; }

    // Takes the steps that have come in: mouse states, and a key when none
    // is queued. Tells whether it took any.
    bool takeArrivedSteps();
    // A poll's wait that nothing ends early: an idle step's poll, or the
    // time of a wait step passing.
    void passPollWait(double deadline);
    // A rest without a deadline: until the next step that comes in.
    void restUntilNextStep();
    // Ends the run when nothing is left to come, after asking refill.
    void endWhenScriptDone();
    void applyMouse(const MouseReading& m);

    std::deque<ScriptStep> script_;
    int scriptButtons_ = 0;  // the buttons of the last mouse step taken
    bool polling_ = false;  // the wait being made is a poll's, not a tone's
    SoundLinger sound_;
};

}  // namespace kestravo::platform
