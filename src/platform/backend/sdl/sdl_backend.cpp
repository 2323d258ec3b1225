#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/input/button_repeat.h"
#include "platform/os/ending_signals.h"
#include "platform/input/input_pace.h"
#include "platform/backend/paced_backend.h"
#include "platform/os/program_end.h"
#include "platform/backend/sdl/sdl_keys.h"
#include "platform/raster/tile_tracker.h"
#include "platform/backend/window_scale.h"

namespace kestravo::platform {

namespace {

constexpr int kAudioRate = 44100;
constexpr std::int16_t kToneAmplitude = 4000;
// The sound device is opened for a tone and closed this long after the
// last one has played: an open device keeps a thread waking for every
// buffer of silence.
constexpr double kAudioLingerSeconds = 5.0;

// The X server dropped the connection: nothing more can be sent to it, so
// the program ends at once, without a word to the display on the way out.
int endOnLostDisplay(Display*) {
    constexpr char kMessage[] = "kestravo: lost the connection to the display\n";
    if (::write(STDERR_FILENO, kMessage, sizeof kMessage - 1) < 0) {
    }
    _exit(1);
}

// A window destroyed by another client: the X server answers every later
// request on it with an error, which Xlib's default handler turns into an
// exit with status 1. Errors about our window are noted and dropped; every
// other one goes to the handler that was there before.
// While gTrapErrors is set (reading another client's window, which may be
// gone) every error is dropped and counted instead.
Window gOwnWindow = 0;
bool gOwnWindowGone = false;
bool gTrapErrors = false;
int gTrappedErrors = 0;
XErrorHandler gPreviousErrorHandler = nullptr;

int dropErrorsAboutOwnWindow(Display* display, XErrorEvent* error) {
    if (gTrapErrors) {
        ++gTrappedErrors;
        return 0;
    }
    if (gOwnWindow != 0 && error->resourceid == gOwnWindow) {
        gOwnWindowGone = true;
        return 0;
    }
    return gPreviousErrorHandler ? gPreviousErrorHandler(display, error) : 0;
}

// The values of a window's property of 32-bit items (atoms, window ids);
// empty when it is missing or the window is gone.
std::vector<unsigned long> windowProperty(Display* display, Window window, const char* name, Atom type) {
    std::vector<unsigned long> values;
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return values;
    XSync(display, False);
    gTrapErrors = true;
    gTrappedErrors = 0;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format,
                                          &count, &after, &data);
    XSync(display, False);
    gTrapErrors = false;
    if (status == Success && gTrappedErrors == 0 && data && format == 32 && actualType == type) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
        values.assign(items, items + count);
    }
    if (data) XFree(data);
    return values;
}

// A window manager that says it can make a window full screen (its check
// window names itself, and it lists _NET_WM_STATE_FULLSCREEN as supported).
bool windowManagerDoesFullScreen(Display* display) {
    const Window root = DefaultRootWindow(display);
    const auto check = windowProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty() || windowProperty(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check)
        return false;
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    const auto supported = windowProperty(display, root, "_NET_SUPPORTED", XA_ATOM);
    return fullScreen != None && std::find(supported.begin(), supported.end(), fullScreen) != supported.end();
}

class SdlBackend final : public PacedBackend {
public:
    SdlBackend() {
        // The window is drawn in software, tile by tile, straight into the
        // native frame buffer; a GPU texture path costs more than it saves
        // for a 640 × 480 screen that changes in small places.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Ending signals are the program's own: it ends cleanly with 128 +
        // the signal's number, not as SDL's quit event (status 0).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        catchEndingSignals();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
        refuseInvisibleDriver();
        const int scale = chooseScale();
        window_ = SDL_CreateWindow("Kestravo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                   kScreenHeight * scale, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!frame_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);
        findDisplayConnection();
        showTitle(std::string(kWindowTitle));
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();
        updateViewport();
    }

    ~SdlBackend() override {
        closeAudio();
        if (frame_) SDL_FreeSurface(frame_);
        if (xDisplay_) releaseSharedImage();
        if (xGc_) XFreeGC(xDisplay_, xGc_);
        if (window_) SDL_DestroyWindow(window_);
        // The errors about a window destroyed from outside must come in
        // while they are still dropped: SDL puts Xlib's exiting handler
        // back before it closes the display.
        if (gOwnWindowGone && xDisplay_) XSync(xDisplay_, False);
        SDL_Quit();
        gOwnWindow = 0;
    }

    void warpMouse(int x, int y) override {
        mouse_.x = x;
        mouse_.y = y;
        SDL_WarpMouseInWindow(window_, viewport_.x + x * viewScale_ + viewScale_ / 2,
                              viewport_.y + y * viewScale_ + viewScale_ / 2);
    }

    // While another program has the screen it gets the sound device too.
    void hideWindow() override {
        SDL_HideWindow(window_);
        SDL_PumpEvents();
        closeAudio();
    }

    void showWindow() override {
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
        SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
        keys_.clear();
        exposed_ = true;
        audioMissing_ = false;
    }

    bool capturePrintJob(const std::string&) override { return false; }

private:
    static double seconds() {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }

    // Without a display SDL falls back to a driver that shows nothing; a
    // program nobody can see would wait for keys for ever. Such a driver is
    // used only when the user asked for it by name.
    static void refuseInvisibleDriver() {
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (asked && *asked) return;
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return;
        SDL_Quit();
        throw std::runtime_error("cannot open a window: no display (is DISPLAY set?)");
    }

    static int chooseScale() {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
        const ScaleChoice choice = chooseWindowScale(std::getenv("KESTRAVO_SCALE"), usable.w, usable.h);
        if (!choice.warning.empty()) std::fprintf(stderr, "kestravo: %s\n", choice.warning.c_str());
        return choice.scale;
    }

    // SDL writes WM_NAME in the locale's encoding as Latin-1 text, and leaves
    // _NET_WM_NAME as it was when the conversion fails; on X11 both are
    // written here as UTF-8, which is what window managers and tools read.
    void showTitle(const std::string& title) override {
        SDL_SetWindowTitle(window_, title.c_str());
        if (!xDisplay_) return;
        const Atom utf8 = XInternAtom(xDisplay_, "UTF8_STRING", False);
        const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
        const int length = static_cast<int>(title.size());
        for (const Atom property : {XA_WM_NAME, XInternAtom(xDisplay_, "_NET_WM_NAME", False)})
            XChangeProperty(xDisplay_, xWindow_, property, utf8, 8, PropModeReplace, bytes, length);
        flushDisplay();
    }

    void openAudio() {
        finishClosingAudio();
        if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            audioMissing_ = true;  // no sound: tones are silent
            return;
        }
        SDL_AudioSpec want{}, have{};
        want.freq = kAudioRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        audioMissing_ = audio_ == 0;  // tried again once the window comes back
        if (audio_) SDL_PauseAudioDevice(audio_, 0);
        tonePhase_ = 0.0;
    }

    void closeAudio() {
        finishClosingAudio();
        if (audio_) SDL_CloseAudioDevice(audio_);
        audio_ = 0;
    }

    // Closing waits for the device's thread to finish its buffer, 50 ms and
    // more: done on a thread of its own, so a key meanwhile is not held up.
    void closeAudioWhenSilent() {
        if (!audio_ || seconds() < audioIdleAt_) return;
        if (SDL_GetQueuedAudioSize(audio_) != 0) {
            audioIdleAt_ = seconds() + 0.1;  // still playing: looked at again shortly
            return;
        }
        finishClosingAudio();
        audioClosing_ = std::thread([device = audio_] { SDL_CloseAudioDevice(device); });
        audio_ = 0;
    }

    void finishClosingAudio() {
        if (audioClosing_.joinable()) audioClosing_.join();
    }

    void queueSquareWave(double hertz, double duration) {
        // Drop sound that lags far behind, so tones never drift from the program.
        if (SDL_GetQueuedAudioSize(audio_) > kAudioRate * 2 / 2) SDL_ClearQueuedAudio(audio_);
        const int samples = static_cast<int>(duration * kAudioRate);
        std::vector<std::int16_t> wave(static_cast<std::size_t>(samples));
        const double period = kAudioRate / hertz;
        for (int i = 0; i < samples; ++i)
            wave[i] = std::fmod(i + tonePhase_, period) < period / 2 ? kToneAmplitude : -kToneAmplitude;
        tonePhase_ = std::fmod(tonePhase_ + samples, period);
        SDL_QueueAudio(audio_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(std::int16_t)));
    }

    void updateViewport() {
        windowSurface_ = SDL_GetWindowSurface(window_);
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        const int pw = windowSurface_ ? windowSurface_->w : w, ph = windowSurface_ ? windowSurface_->h : h;
        // Surface pixels per window coordinate (above 1 on high-density screens).
        pixelRatio_ = w > 0 ? static_cast<double>(pw) / w : 1.0;
        viewScale_ = std::max(1, std::min(pw / kScreenWidth, ph / kScreenHeight));
        viewport_ = {(pw - kScreenWidth * viewScale_) / 2, (ph - kScreenHeight * viewScale_) / 2,
                     kScreenWidth * viewScale_, kScreenHeight * viewScale_};
        if (windowSurface_)
            for (int c = 0; c < 16; ++c)
                windowColours_[c] = SDL_MapRGB(windowSurface_->format, kPalette[c] >> 16, (kPalette[c] >> 8) & 255,
                                               kPalette[c] & 255);
        exposed_ = true;
    }

    void mapPointer(int windowX, int windowY) {
        const double px = windowX * pixelRatio_, py = windowY * pixelRatio_;
        mouse_.x = static_cast<int>(std::floor((px - viewport_.x) / viewScale_));
        mouse_.y = static_cast<int>(std::floor((py - viewport_.y) / viewScale_));
    }

    // Puts the changed box of one tile, scaled, into the window's frame
    // buffer (the shared image on X11): written directly when it has 32-bit
    // pixels, else converted through frame_.
    SDL_Rect drawTile(const TileTracker& tiles, const TileTracker::ChangedTile& box, std::uint32_t* frame, int pitch) {
        const std::uint8_t* picture = &tiles.shown()[box.y * kScreenWidth + box.x];
        const SDL_Rect dst{viewport_.x + box.x * viewScale_, viewport_.y + box.y * viewScale_, box.width * viewScale_,
                           box.height * viewScale_};
        if (windowSurface_->format->BytesPerPixel == 4) {
            XImage* shared = displayImage();
            if (!shared) SDL_LockSurface(windowSurface_);
            auto* base = shared ? reinterpret_cast<std::uint8_t*>(shared->data) : static_cast<std::uint8_t*>(windowSurface_->pixels);
            const int rowBytes = shared ? shared->bytes_per_line : windowSurface_->pitch;
            auto windowRow = [&](int y) { return reinterpret_cast<std::uint32_t*>(base + y * rowBytes) + dst.x; };
            // Each surface row is scaled once and copied for the rows below it.
            for (int y = 0; y < box.height; ++y) {
                std::uint32_t* out = windowRow(dst.y + y * viewScale_);
                const std::uint8_t* in = &picture[y * kScreenWidth];
                for (int x = 0; x < box.width; ++x)
                    for (int k = 0; k < viewScale_; ++k) out[x * viewScale_ + k] = windowColours_[in[x] & 15];
                for (int k = 1; k < viewScale_; ++k)
                    std::memcpy(windowRow(dst.y + y * viewScale_ + k), out, sizeof(std::uint32_t) * dst.w);
            }
            if (!shared) SDL_UnlockSurface(windowSurface_);
            return dst;
        }
        for (int y = 0; y < box.height; ++y) {
            std::uint32_t* out = &frame[(box.y + y) * pitch + box.x];
            for (int x = 0; x < box.width; ++x) out[x] = 0xFF000000u | kPalette[picture[y * kScreenWidth + x] & 15];
        }
        SDL_Rect src{box.x, box.y, box.width, box.height};
        SDL_Rect to = dst;
        SDL_BlitScaled(frame_, &src, windowSurface_, &to);
        return dst;
    }

    // Sends the tiles whose pixels, with the pointer over them, differ from
    // what the window shows; everything after the window lost its picture.
    bool sendChangedTiles(const Surface& surface, TileTracker& tiles) override {
        if (!windowSurface_) updateViewport();
        if (!windowSurface_) return false;
        const bool everything = exposed_;
        if (everything) {
            if (XImage* shared = displayImage())
                std::memset(shared->data, 0, static_cast<std::size_t>(shared->bytes_per_line) * shared->height);
            else
                SDL_FillRect(windowSurface_, nullptr, SDL_MapRGB(windowSurface_->format, 0, 0, 0));
            tiles.markWindowLost();
        }
        std::vector<SDL_Rect>& rects = sentRects_;
        rects.clear();
        auto* frame = static_cast<std::uint32_t*>(frame_->pixels);
        const int pitch = frame_->pitch / 4;
        for (const auto& box : tiles.takeTilesToSend(surface)) rects.push_back(drawTile(tiles, box, frame, pitch));
        exposed_ = false;
        if (everything) rects.assign(1, SDL_Rect{0, 0, windowSurface_->w, windowSurface_->h});
        if (rects.empty()) return false;
        if (!putRectsOnDisplay(rects)) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        return true;
    }

    bool pictureLost() const override { return exposed_; }
    bool pointerOverWindow() const override { return SDL_GetMouseFocus() == window_; }
    void firstPictureShown() override { reportFirstPresent(); }

    // On X11 the rectangles go to the window from shared memory where the
    // display is local (else through the connection), flushed but not
    // waited for: SDL would wait for the server's answer after each
    // present, and a scaled tile's pixels through the connection fill it.
    // Either way costs one more wake-up a frame.
    bool putRectsOnDisplay(const std::vector<SDL_Rect>& rects) {
        if (!drawsOnDisplay()) return false;
        if (XImage* shared = displayImage()) {
            for (const SDL_Rect& r : rects)
                XShmPutImage(xDisplay_, xWindow_, xGc_, shared, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
                             static_cast<unsigned>(r.h), False);
            flushDisplay();
            return true;
        }
        XImage* image = XCreateImage(xDisplay_, xVisual_, 24, ZPixmap, 0, static_cast<char*>(windowSurface_->pixels),
                                     static_cast<unsigned>(windowSurface_->w), static_cast<unsigned>(windowSurface_->h),
                                     32, windowSurface_->pitch);
        if (!image) return false;
        for (const SDL_Rect& r : rects)
            XPutImage(xDisplay_, xWindow_, xGc_, image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
                      static_cast<unsigned>(r.h));
        image->data = nullptr;  // the pixels stay the window surface's
        XDestroyImage(image);
        flushDisplay();
        return true;
    }

    // Sends the requests Xlib holds. A flush also reads what the server has
    // sent, a system call or two even when there is nothing: a wait flushes
    // only when a request was made since the last flush (by us or by SDL).
    void flushDisplay() {
        XFlush(xDisplay_);
        flushedBefore_ = XNextRequest(xDisplay_);
    }

    // Whether presents go to the X11 window by Xlib rather than by SDL.
    bool drawsOnDisplay() {
        if (!xDisplay_ || !xWindow_ || !windowSurface_ || windowSurface_->format->BytesPerPixel != 4) return false;
        if (!xGc_) {
            XWindowAttributes attrs{};
            if (!XGetWindowAttributes(xDisplay_, xWindow_, &attrs) || attrs.depth != 24) return false;
            xVisual_ = attrs.visual;
            xGc_ = XCreateGC(xDisplay_, xWindow_, 0, nullptr);
        }
        return true;
    }

    // The shared image presents draw into, when there is one.
    XImage* displayImage() { return drawsOnDisplay() ? sharedImage() : nullptr; }

    // A shared-memory image the size of the window surface, made anew when
    // that changes; none for a display that is not on this machine.
    XImage* sharedImage() {
        if (shm_.image && shm_.image->width == windowSurface_->w && shm_.image->height == windowSurface_->h)
            return shm_.image;
        releaseSharedImage();
        const char* name = DisplayString(xDisplay_);
        if (!name || name[0] != ':' || !XShmQueryExtension(xDisplay_)) return nullptr;
        XImage* image = XShmCreateImage(xDisplay_, xVisual_, 24, ZPixmap, nullptr, &shm_.info,
                                        static_cast<unsigned>(windowSurface_->w), static_cast<unsigned>(windowSurface_->h));
        if (!image) return nullptr;
        shm_.info.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
        void* memory = shm_.info.shmid < 0 ? nullptr : shmat(shm_.info.shmid, nullptr, 0);
        if (memory == nullptr || memory == reinterpret_cast<void*>(-1)) {
            if (shm_.info.shmid >= 0) shmctl(shm_.info.shmid, IPC_RMID, nullptr);
            XDestroyImage(image);
            return nullptr;
        }
        shm_.info.shmaddr = image->data = static_cast<char*>(memory);
        shm_.info.readOnly = False;
        XShmAttach(xDisplay_, &shm_.info);
        XSync(xDisplay_, False);
        shmctl(shm_.info.shmid, IPC_RMID, nullptr);  // freed once both sides let go
        shm_.image = image;
        return image;
    }

    void releaseSharedImage() {
        if (!shm_.image) return;
        XShmDetach(xDisplay_, &shm_.info);
        shm_.image->data = nullptr;
        XDestroyImage(shm_.image);
        shmdt(shm_.info.shmaddr);
        shm_.image = nullptr;
    }

    // For start-up measurements: the wall-clock time of the first present.
    static void reportFirstPresent() {
        if (!std::getenv("KESTRAVO_REPORT_FIRST_PRESENT")) return;
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        std::fprintf(stderr, "first present at %lld.%09ld\n", static_cast<long long>(t.tv_sec), t.tv_nsec);
    }

    // F11. A window manager makes the window full screen when asked; without
    // one the window is moved and sized over the whole display, which is the
    // same to the user. When neither takes, the window stays as it was.
    void toggleFullScreen() {
        if (fullScreen_)
            leaveFullScreen();
        else
            enterFullScreen();
        updateViewport();
    }

    void enterFullScreen() {
        if (!xDisplay_ || windowManagerDoesFullScreen(xDisplay_)) {
            fullScreen_ = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
            fullScreenByManager_ = true;
            return;
        }
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        placeWindow(display);
        fullScreenByManager_ = false;
        fullScreen_ = windowCovers(display);
        if (!fullScreen_) placeWindow(windowed_);
    }

    void leaveFullScreen() {
        if (fullScreenByManager_)
            SDL_SetWindowFullscreen(window_, 0);
        else
            placeWindow(windowed_);
        fullScreen_ = false;
    }

    void placeWindow(const SDL_Rect& area) {
        SDL_SetWindowSize(window_, area.w, area.h);
        SDL_SetWindowPosition(window_, area.x, area.y);
    }

    // Whether the X window itself has taken the area (a window manager
    // that does not say it does full screen may still move it, or not).
    bool windowCovers(const SDL_Rect& area) {
        for (int tries = 0; tries < 25; ++tries) {
            XSync(xDisplay_, False);
            XWindowAttributes attrs{};
            int x = 0, y = 0;
            Window child = 0;
            if (XGetWindowAttributes(xDisplay_, xWindow_, &attrs) &&
                XTranslateCoordinates(xDisplay_, xWindow_, attrs.root, 0, 0, &x, &y, &child) &&
                attrs.width == area.w && attrs.height == area.h && x == area.x && y == area.y)
                return true;
            SDL_Delay(10);
        }
        return false;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                endProgram(0);
            case SDL_SYSWMEVENT:
                // Gone from the desktop: ends as a close of the window does.
                if (destroysOwnWindow(e.syswm.msg)) {
                    gOwnWindowGone = true;
                    endProgram(0);
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) endProgram(0);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    updateViewport();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) exposed_ = true;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_PRINTSCREEN) {
                    // Queued with the keys, so the dump shows the screen once
                    // every key typed before it has been dealt with.
                    if (!e.key.repeat) queueScreenDump();
                } else if (e.key.keysym.sym == SDLK_F11) {
                    if (!e.key.repeat) toggleFullScreen();
                } else if (std::string k = keyTextForKeyDown(e.key); !k.empty()) {
                    queueKey(std::move(k));
                }
                break;
            case SDL_TEXTINPUT:
                if (std::string k = keyTextForTextInput(e.text, static_cast<Uint16>(SDL_GetModState())); !k.empty())
                    queueKey(std::move(k));
                break;
            case SDL_MOUSEMOTION:
                mapPointer(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                mapPointer(e.button.x, e.button.y);
                const int bit = e.button.button == SDL_BUTTON_LEFT    ? ButtonRepeat::kLeft
                                : e.button.button == SDL_BUTTON_RIGHT ? ButtonRepeat::kRight
                                                                      : 0;
                if (bit == 0) break;
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    pressButton(bit);
                else
                    releaseButton(bit);
                break;
            }
            default:
                break;
        }
    }

    // On X11 the wait for input sleeps on the display connection itself:
    // one system call per idle poll instead of SDL's several.
    void findDisplayConnection() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
            xDisplay_ = info.info.x11.display;
            xWindow_ = info.info.x11.window;
            watchForOutsideDestroy();
            xFd_ = ConnectionNumber(xDisplay_);
            XSetIOErrorHandler(endOnLostDisplay);
        }
    }

    // Seen as SDL's window-manager events: SDL itself ignores the
    // DestroyNotify of its own window.
    void watchForOutsideDestroy() {
        gOwnWindow = xWindow_;
        gOwnWindowGone = false;
        gPreviousErrorHandler = XSetErrorHandler(dropErrorsAboutOwnWindow);
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }

    bool destroysOwnWindow(const SDL_SysWMmsg* message) const {
        return message && message->subsystem == SDL_SYSWM_X11 && message->msg.x11.event.type == DestroyNotify &&
               message->msg.x11.event.xdestroywindow.window == xWindow_;
    }

    double clockNow() const override { return seconds(); }

    void soundSquareWave(double hertz, double duration) override {
        if (!audio_ && !audioMissing_) openAudio();
        if (!audio_) return;
        queueSquareWave(hertz, duration);
        audioIdleAt_ = seconds() + duration + kAudioLingerSeconds;
    }

    // The sound device closes once it has been silent for a while.
    double deviceDeadline() const override { return audio_ ? audioIdleAt_ : kNoDeadline; }
    void actOnDeviceDeadline() override { closeAudioWhenSilent(); }

    void pumpEvents() override {
        endOnPendingSignal();
        if (gOwnWindowGone) endProgram(0);
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
    }

    void waitForEvents(double deadline) override {
        const double left = deadline - seconds();
        if (left <= 0) {
            pumpEvents();
            return;
        }
        if (xFd_ < 0) {
            // Without the display's connection an ending signal taken by
            // another thread is seen within a second even with no deadline.
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::ceil(std::min(left, 1.0) * 1000)))))
                handle(e);
            pumpEvents();
            return;
        }
        // On X11 the sleep is on the display connection itself and on the
        // ending signals' wake-up pipe: one system call per wait. Events
        // already read off the connection would not wake it, so those are
        // handled first; flushing may read some too.
        if (XNextRequest(xDisplay_) != flushedBefore_) flushDisplay();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XEventsQueued(xDisplay_, QueuedAlready) > 0) {
            pumpEvents();
            return;
        }
        pollfd p[2] = {{xFd_, POLLIN, 0}, {endingSignalWakeFd(), POLLIN, 0}};
        const int count = p[1].fd < 0 ? 1 : 2;
        timespec t{};
        if (deadline != kNoDeadline) {
            const auto whole = static_cast<time_t>(left);
            t = {whole, static_cast<long>((left - static_cast<double>(whole)) * 1e9)};
        }
        if (::ppoll(p, count, deadline == kNoDeadline ? nullptr : &t, nullptr) == 0) {
            endOnPendingSignal();
            return;  // nothing came: SDL has nothing to do either
        }
        pumpEvents();
    }

    SDL_Window* window_ = nullptr;
    SDL_Surface* frame_ = nullptr;          // 640 × 480 in true colour, the tiles before scaling
    SDL_Surface* windowSurface_ = nullptr;  // owned by the window
    SDL_AudioDeviceID audio_ = 0;  // open only while tones play, and a little after
    bool audioMissing_ = false;     // the system has no sound
    double audioIdleAt_ = 0.0;      // when the device may be closed
    std::thread audioClosing_;      // closing the last device, when it is
    int viewScale_ = 1;
    std::array<std::uint32_t, 16> windowColours_{};  // the palette in the window surface's format
    std::vector<SDL_Rect> sentRects_;                // kept between presents, so a present allocates nothing
    double pixelRatio_ = 1.0;
    SDL_Rect viewport_{};
    bool fullScreen_ = false;
    bool fullScreenByManager_ = false;  // made full screen by the window manager, not by moving the window
    SDL_Rect windowed_{};               // where the window was before it covered the display
    bool exposed_ = true;
    double tonePhase_ = 0.0;
    bool presentedOnce_ = false;
    Display* xDisplay_ = nullptr;  // the X connection SDL opened, when on X11
    Window xWindow_ = 0;
    unsigned long flushedBefore_ = 0;  // the number of the first request not yet flushed
    GC xGc_ = nullptr;  // for putting the window surface's pixels on the window
    Visual* xVisual_ = nullptr;
    struct {
        XImage* image = nullptr;
        XShmSegmentInfo info{};
    } shm_;
    int xFd_ = -1;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace kestravo::platform
