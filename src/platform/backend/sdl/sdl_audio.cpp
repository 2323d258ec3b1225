#include "platform/backend/sdl/sdl_audio.h"

#include <dlfcn.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kestravo::platform {

namespace {

constexpr int kAudioRate = 44100;
constexpr std::int16_t kToneAmplitude = 4000;
// A sound server's client maps a shared pool of this size as a file; below
// this file-size limit making it ends the process with SIGXFSZ.
constexpr rlim_t kSoundPoolBytes = 64ull << 20;

// Whether the process may make files as large as a sound device needs.
bool fileSizeLimitAllowsSound() {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return true;
    return limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kSoundPoolBytes;
}

// ALSA's library, which SDL's ALSA driver loads, prints every failure to
// find a card or its configuration on standard error itself. Its error
// handler is made a silent one in that same library (a process loads it
// once) before SDL opens it; the sound of a machine with a device is not
// touched. The library stays loaded for SDL.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    static const bool silenced = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        using SetHandler = int (*)(AlsaErrorHandler);
        auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(ignoreAlsaError) == 0;
    }();
    (void)silenced;
}

// Why there is no sound, in one line, for whoever asked with KESTRAVO_DEBUG.
void tellNoSound(const char* why) {
    const char* debug = std::getenv("KESTRAVO_DEBUG");
    if (debug && *debug) std::fprintf(stderr, "kestravo: no sound: %s\n", why);
}

}  // namespace

void SdlAudio::play(double hertz, double seconds, double now) {
    if (!device_ && !missing_) openDevice();
    if (!device_) return;
    queueSquareWave(hertz, seconds);
    linger_.tonePlayed(now, seconds);
}

void SdlAudio::openDevice() {
    finishClosing();
    if (!fileSizeLimitAllowsSound()) {
        tellNoSound("the file-size limit is below what a sound device maps");
        missing_ = true;  // no sound: tones are silent
        return;
    }
    silenceAlsa();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        tellNoSound(SDL_GetError());
        missing_ = true;
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    missing_ = device_ == 0;
    if (missing_) {
        tellNoSound(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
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
    if (!device_ || !linger_.closesNow(now, SDL_GetQueuedAudioSize(device_) != 0)) return;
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
    linger_.closed();
}

void SdlAudio::finishClosing() {
    if (closing_.joinable()) closing_.join();
}

}  // namespace kestravo::platform
