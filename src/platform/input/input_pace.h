// When a back end holds the program and when it shows the picture: the rules
// every back end shares, on its own clock (seconds).
//
// - A key or a button press ends the silent pauses (tones of 20000 Hz and
//   above): the one running and every further one until a poll finds no
//   input left, so the screen that took the input finishes its drawing at
//   once. Audible tones always take their time.
// - Short silent pauses are owed rather than waited out one by one; a poll
//   that finds no input pays what is owed, or waits one frame, whichever is
//   longer, and wakes early for input. A wait that outlasted what was owed
//   is made up: the pauses run on from where they had reached, and polls
//   after them do not wait until they have caught up with the clock (never
//   from more than two frames back), so an animation keeps its pace however
//   long the frame.
// - A picture changed by input is shown at once; one changed only by
//   animation at most once a frame. While more input waits (a flood of
//   queued keys), each key is drawn and the picture shown when the input
//   runs out or kFrameSeconds have passed since the last picture. Tones show
//   nothing that input did not change, so the first picture shown is a
//   whole screen.
//
// The frame is 1/60 s unless a back end asks for a longer one (a browser,
// where every picture costs a painted frame of the page).
//
// A back end tells it: inputArrived when a key or a press comes in,
// inputTaken when the program reads a key or a click, pollFoundNothing
// before a poll that found no input waits (until pollDeadline, then
// pollWaitEnded), pausesEnded when input ends a wait early, presented after
// each present; it asks holdFor in a tone, presentBeforeTone before one
// holds, and presentDue before a present.
#pragma once

namespace kestravo::platform {

class InputPace {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kSilentHertz = 20000;
    // Silent pauses owed up to this long wait for the next poll.
    static constexpr double kOwedPauseSeconds = 2 * kFrameSeconds;

    explicit InputPace(double frameSeconds = kFrameSeconds) : frame_(frameSeconds) {}
    double frameSeconds() const { return frame_; }

    // ---- Input ----
    void inputArrived();  // a key or a button press came in
    void inputTaken();    // the program read a key or a click
    void pollFoundNothing() { hurry_ = false; }
    bool hurrying() const { return hurry_; }

    // ---- Holding the program ----
    struct Hold {
        double until;       // hold until then (not at all when not later than now)
        bool endsOnInput;   // a silent pause, which input ends
    };
    Hold holdFor(double hertz, double seconds, double now);
    // The end of the silent pauses owed so far (0: none since input).
    double owedUntil() const { return owedUntil_; }
    // Input ended the pauses that were owed.
    void pausesEnded() {
        owedUntil_ = 0;
        pausedSinceWake_ = false;
    }
    // The end of the wait of a poll that found no input: now while the
    // pauses are making up for a wait that outlasted them.
    double pollDeadline(double now);
    void pollWaitEnded(double now) {
        if (pollWaits_) lastPollWake_ = now;
        pausedSinceWake_ = false;
        pausesPaid_ = false;
    }
    // A back end whose clock held the owed pauses at once (a virtual clock,
    // where drawing takes no time) says so: the poll after them still keeps
    // to the frame, as the window's does, instead of making up.
    void owedPausesPaid() { pausesPaid_ = true; }

    // ---- Showing the picture ----
    // Whether a changed picture goes to the window now; more input waiting
    // means the picture is about to change again anyway.
    bool presentDue(double now, bool moreInputWaiting) const;
    // Whether the picture waiting is one changed by input, shown at once
    // unless more input waits.
    bool inputToShow() const { return inputTaken_; }
    // Whether a tone should show the picture before it holds the program.
    bool presentBeforeTone() const { return inputTaken_; }
    void presented(double now);

private:
    double frame_;
    bool pausedSinceWake_ = false;  // silent pauses owed since the last poll
    bool pollWaits_ = true;         // the poll being made waits (is not making up)
    bool pausesPaid_ = false;       // the owed pauses were held by the back end
    bool hurry_ = false;
    bool inputTaken_ = false;
    double owedUntil_ = 0;
    double lastPollWake_ = 0;
    double lastPresent_ = -1;
};

}  // namespace kestravo::platform
