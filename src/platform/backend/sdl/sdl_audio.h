// The square-wave tones of the SDL window. The sound device is opened for
// a tone and closed once it has been silent for a while: an open device
// keeps SDL's audio thread waking for every buffer of silence. A device that
// cannot be opened is not tried again until allowRetry (the window comes
// back), so a machine without sound does not pay for a failed open at every
// tone.
#pragma once

#include <SDL.h>

#include <thread>

#include "platform/backend/sound_linger.h"

namespace kestravo::platform {

class SdlAudio {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() { close(); }

    // Queues an audible square wave (seconds), opening the device if need
    // be; now is the caller's steady clock (seconds).
    void play(double hertz, double seconds, double now);
    // When the device may be closed (the caller's clock), while it is open.
    bool open() const { return device_ != 0; }
    double idleAt() const { return linger_.closeAt(); }
    // Closes the device once it has played everything and idleAt has come.
    void closeWhenSilent(double now);
    // Closes the device now (the window is hidden, or the program ends).
    void close();
    // The next tone tries to open a device again.
    void allowRetry() { missing_ = false; }

private:
    void openDevice();
    void queueSquareWave(double hertz, double seconds);
    void finishClosing();

    SDL_AudioDeviceID device_ = 0;  // open only while tones play, and a little after
    bool missing_ = false;          // no device could be had
    SoundLinger linger_;
    double phase_ = 0.0;            // samples into the wave's period where the next tone starts
    std::thread closing_;           // closing the last device, when it is
};

}  // namespace kestravo::platform
