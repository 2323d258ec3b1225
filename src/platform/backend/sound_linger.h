// When a sound device opened for tones may close again, on a back end's
// clock (seconds): a device is open only while tones play and for
// kLingerSeconds after the last has played, since an open one keeps its
// driver's thread waking for every buffer of silence. The SDL window's sound
// and the in-memory back end's stand-in for it keep the same times.
#pragma once

#include <limits>

namespace kestravo::platform {

class SoundLinger {
public:
    // How long a device stays open after its last tone has played (s).
    static constexpr double kLingerSeconds = 5.0;
    // A device still playing when its time has come is looked at again
    // this much later (s).
    static constexpr double kRecheckSeconds = 0.1;

    // A tone of `seconds` was queued at `now`; the device is open.
    void tonePlayed(double now, double seconds) {
        open_ = true;
        closeAt_ = now + seconds + kLingerSeconds;
    }
    bool open() const { return open_; }
    // When the device may close, while it is open; infinity while it is not.
    double closeAt() const { return open_ ? closeAt_ : std::numeric_limits<double>::infinity(); }
    // Whether the device closes now: its time has come and it plays nothing
    // more. One still playing is looked at again kRecheckSeconds later.
    bool closesNow(double now, bool stillPlaying) {
        if (!open_ || now < closeAt_) return false;
        if (stillPlaying) {
            closeAt_ = now + kRecheckSeconds;
            return false;
        }
        open_ = false;
        return true;
    }
    // Closed for another reason (the window hidden, the program's end).
    void closed() { open_ = false; }

private:
    bool open_ = false;
    double closeAt_ = 0.0;
};

}  // namespace kestravo::platform
