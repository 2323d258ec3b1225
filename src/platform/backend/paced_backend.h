// What every back end shares, the SDL window, the browser's canvas and the
// in-memory back end of the tests alike: polls paced by InputPace, tones
// that hold the program while the window keeps up with input, presents of
// the tiles that changed, a device's wait that keeps the window painted,
// the mouse with its held button repeating like a key, the title's return
// to "Kestravo", and the local time. A back end supplies its clock, its
// event pump, its wait, its key queue's events, its title, its sound and
// the way it sends tiles.
//
// A still screen rests: when a poll finds no input and, since the poll
// before, nothing shown has changed, no pause, tone, clock reading or random
// number was asked and no button is held, it waits for the next event or the next
// deadline the back end keeps (the title's return, the sound device's
// close), with no frame limit. The first change returns the pace to frames.
#pragma once

#include <ctime>
#include <deque>
#include <limits>
#include <string>

#include "platform/backend/backend.h"
#include "platform/input/button_repeat.h"
#include "platform/input/input_pace.h"
#include "platform/raster/tile_tracker.h"

namespace kestravo::platform {

class PacedBackend : public Backend {
public:
    // A wait without a deadline ends only on an event.
    static constexpr double kNoDeadline = std::numeric_limits<double>::infinity();

    explicit PacedBackend(double frameSeconds = InputPace::kFrameSeconds) : pace_(frameSeconds) {}

    KeyPoll pollKey() override;
    // Presents what changed and waits, a frame at a time while a picture
    // waits to be shown and without a limit while none does.
    KeyPoll waitKey(const Surface& surface, const PointerImage& pointer) override;
    // Puts what changed since the last present on the window: the surface
    // with the pointer over it is compared tile by tile with what the window
    // shows, and only the tiles that differ are sent, as InputPace paces it.
    void present(const Surface& surface, const PointerImage& pointer) override;
    void tone(double hertz, double duration, const Surface& surface, const PointerImage& pointer) override;
    // A device keeps a job waiting: the window repaints and a close is
    // obeyed; keys stay queued for afterwards.
    void whileDeviceWaits(const Surface& surface, const PointerImage& pointer) override;
    std::tm localTime() override;
    void randomNumberDrawn() override { timeAsked_ = true; }
    void setTitle(const std::string& title, double secondsShown) override;
    // The mouse as the events seen so far left it; every caller has just
    // read the keyboard, which pumped the events.
    MouseReading readMouse() override;
    MouseReading pointerPosition() override;
    void endButtonRepeat() override { buttons_.endRepeat(); }

protected:
    // Handles every event that has come in, without waiting.
    virtual void pumpEvents() = 0;
    // Whether events may have come in that are not handled yet: a back end
    // that can tell cheaply says no when none have, sparing a pump.
    virtual bool eventsMayWait() const { return true; }
    // Sleeps until an event comes in or the deadline (seconds on clockNow(), or
    // kNoDeadline), and handles what came.
    virtual void waitForEvents(double deadline) = 0;
    // Sounds an audible square wave; the caller holds the program for it.
    virtual void soundSquareWave(double hertz, double duration) = 0;
    // Shows a title (UTF-8) on the window.
    virtual void showTitle(const std::string& title) = 0;
    // Sends the tiles that differ from what the window shows (takeTilesToSend)
    // and tells whether any did.
    virtual bool sendChangedTiles(const Surface& surface, TileTracker& tiles) = 0;
    // Whether the window lost its picture (exposed, resized): the next
    // present sends it whole.
    virtual bool pictureLost() const { return false; }
    // Whether our pointer is drawn: the system's is over the window.
    virtual bool pointerOverWindow() const { return true; }
    // Called after the first present that sent a picture.
    virtual void firstPictureShown() {}
    // A time at which the back end has something of its own to do (the
    // sound device's close), or kNoDeadline; actOnDeviceDeadline does it.
    virtual double deviceDeadline() const { return kNoDeadline; }
    virtual void actOnDeviceDeadline() {}
    // A silent pause short enough to be owed to the next poll has been
    // asked; until is its end with every pause owed before it.
    virtual void pauseOwed(double until) { (void)until; }
    virtual std::tm readLocalTime();

    // Waits until a key or a button press comes in or the deadline.
    void waitForInput(double deadline);
    // Handles the events that have come in and what time alone brings.
    void pump();
    // The program has taken a key or a click.
    void takeInput() { pace_.inputTaken(); }

    // A key not yet taken, or a press since the last poll.
    bool inputWaiting() const { return keyQueued() || pressArrived_; }
    bool keyQueued() const { return !keys_.empty(); }
    void queueKey(Key key);
    // Print Screen, queued with the keys so the dump shows what they led to.
    void queueScreenDump() { keys_.push_back(QueuedKey{Key::none(), true}); }
    // The keys typed while another program had the screen are not ours.
    void dropQueuedKeys() { keys_.clear(); }
    // A button went down (ButtonRepeat's bit) or up.
    void pressButton(int bit);
    void releaseButton(int bit) { buttons_.release(bit); }
    // The buttons held now (ButtonRepeat's bits), repeat aside.
    int buttonsHeld() const { return buttons_.held(); }
    // The pointer is at (x, y), in surface pixels, not yet held inside the
    // program's ranges.
    void movePointer(int x, int y) {
        mouse_.x = x;
        mouse_.y = y;
    }
    // The silent pauses owed to the next poll have been waited out on the
    // back end's clock (a virtual one waits them at once).
    void owedPausesPaid() { pace_.owedPausesPaid(); }

private:
    // A key, or a Print Screen in its turn among the keys.
    struct QueuedKey {
        Key key;
        bool screenDump = false;
    };

    // The next key (none when none is waiting) with the dumps before it.
    KeyPoll popKey();
    // Sleeps as waitForEvents does, no later than the deadlines kept here,
    // and acts on those that are due.
    void sleepUntil(double deadline);
    void actOnDeadlines();
    double nextDeadline() const;
    // Whether more keys wait behind the picture to be shown, those the
    // device has but has not handed over yet too.
    bool moreInputComing();
    // Whether the poll being made finds a still screen.
    bool stillSincePoll() const;
    void notePollMade();

    InputPace pace_;
    std::deque<QueuedKey> keys_;
    bool pressArrived_ = false;  // a button went down since the last poll
    MouseReading mouse_;         // surface pixels; its buttons unused (buttons_ has them)
    ButtonRepeat buttons_;
    TileTracker tiles_;
    bool presentedOnce_ = false;
    double lastPump_ = -1;  // when the events were last handled (clockNow)
    double titleRestoreAt_ = kNoDeadline;  // when an outcome's title gives way to "Kestravo"
    // Since the last poll: a present sent or put off a changed picture; a
    // pause, a tone, a clock reading or a random number was asked.
    bool shownChanged_ = true;
    bool timeAsked_ = false;
};

}  // namespace kestravo::platform
