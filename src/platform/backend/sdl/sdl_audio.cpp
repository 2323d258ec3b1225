#include "platform/backend/sdl/sdl_audio.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace kestravo::platform {

namespace {

constexpr int kAudioRate = 44100;
constexpr std::int16_t kToneAmplitude = 4000;
// How long the device stays open after the last tone has played (s).
constexpr double kLingerSeconds = 5.0;
// A sound server's client maps a shared pool of this size as a file; below
// this file-size limit making it ends the process with SIGXFSZ.
constexpr rlim_t kSoundPoolBytes = 64ull << 20;

// Whether the process may make files as large as a sound device needs.
bool fileSizeLimitAllowsSound() {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return true;
    return limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kSoundPoolBytes;
}

}  // namespace

void SdlAudio::play(double hertz, double seconds, double now) {
    if (!device_ && !missing_) openDevice();
    if (!device_) return;
    queueSquareWave(hertz, seconds);
    idleAt_ = now + seconds + kLingerSeconds;
}

void SdlAudio::openDevice() {
    finishClosing();
    if (!fileSizeLimitAllowsSound() || (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)) {
        missing_ = true;  // no sound: tones are silent
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    missing_ = device_ == 0;
    if (missing_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (device_) SDL_PauseAudioDevice(device_, 0);
    phase_ = 0.0;
}

void SdlAudio::queueSquareWave(double hertz, double seconds) {
    // Drop sound that lags far behind, so tones never drift from the program.
    if (SDL_GetQueuedAudioSize(device_) > kAudioRate * 2 / 2) SDL_ClearQueuedAudio(device_);
    const int samples = static_cast<int>(seconds * kAudioRate);
    std::vector<std::int16_t> wave(static_cast<std::size_t>(samples));
    const double period = kAudioRate / hertz;
    for (int i = 0; i < samples; ++i)
        wave[i] = std::fmod(i + phase_, period) < period / 2 ? kToneAmplitude : -kToneAmplitude;
    phase_ = std::fmod(phase_ + samples, period);
    SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(std::int16_t)));
}

// Closing waits for the device's thread to finish its buffer, 50 ms and
// more: done on a thread of its own, so a key meanwhile is not held up. The
// audio subsystem goes with the device: its driver keeps a thread of its own
// waking ten times a second to look for new devices.
void SdlAudio::closeWhenSilent(double now) {
    if (!device_ || now < idleAt_) return;
    if (SDL_GetQueuedAudioSize(device_) != 0) {
        idleAt_ = now + 0.1;  // still playing: looked at again shortly
        return;
    }
    finishClosing();
    closing_ = std::thread([device = device_] {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
    device_ = 0;
}

void SdlAudio::close() {
    finishClosing();
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void SdlAudio::finishClosing() {
    if (closing_.joinable()) closing_.join();
}

}  // namespace kestravo::platform
