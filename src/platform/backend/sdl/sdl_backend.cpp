#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <errno.h>  // program_invocation_short_name
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/paced_backend.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/window_icon.h"
#include "platform/backend/sdl/x11_display.h"
#include "platform/backend/sdl/x11_presenter.h"
#include "platform/backend/window_scale.h"
#include "platform/input/button_repeat.h"
#include "platform/os/ending_signals.h"
#include "platform/os/program_end.h"
#include "platform/os/program_name.h"
#include "platform/raster/tile_tracker.h"

namespace kestravo::platform {

namespace {

constexpr char kWindowClass[] = "Kestravo";
class SdlBackend final : public PacedBackend {
public:
    explicit SdlBackend(double frameSeconds) : PacedBackend(frameSeconds) {
        // The window is drawn in software, tile by tile, straight into the
        // native frame buffer; a GPU texture path costs more than it saves
        // for a 640 × 480 screen that changes in small places.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Ending signals are the program's own: it ends cleanly with 128 +
        // the signal's number, not as SDL's quit event (status 0).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        catchEndingSignals();
        // Without a display named, SDL may still find one of its own (the
        // console's): it is asked at once, as it always was.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) openWindow();
    }

    ~SdlBackend() override {
        audio_.close();
        if (frame_) SDL_FreeSurface(frame_);
        presenter_.reset();
        if (window_) SDL_DestroyWindow(window_);
        // SDL puts Xlib's exiting error handler back before it closes the
        // display.
        if (x11_) x11_->release();
        SDL_Quit();
    }

    void warpMouse(int x, int y) override {
        movePointer(x, y);
        warpPending_ = !window_;
        if (warpPending_) return;
        SDL_WarpMouseInWindow(window_, viewport_.x + x * viewScale_ + viewScale_ / 2,
                              viewport_.y + y * viewScale_ + viewScale_ / 2);
    }

    // While another program has the screen it gets the sound device too.
    void hideWindow() override {
        openWindow();
        SDL_HideWindow(window_);
        SDL_PumpEvents();
        audio_.close();
    }

    void showWindow() override {
        openWindow();
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
        SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
        dropQueuedKeys();
        exposed_ = true;
        audio_.allowRetry();
    }

private:
    // The window opens when the program first waits, presents or reads
    // events, not when the back end is made: the designer's first screen
    // starts with a tone that holds the program, and the display's start
    // (SDL's video, the window, its map) takes place during that hold
    // instead of before it. Until then the title and the pointer's place
    // are kept for it.
    void openWindow() {
        if (window_) return;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
        refuseInvisibleDriver();
        const int scale = chooseScale();
        // Made hidden: its class and icon are on it before the window
        // manager first sees it.
        window_ = SDL_CreateWindow("Kestravo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                   kScreenHeight * scale, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
        showIcon();
        x11_ = std::make_unique<X11Display>(window_);
        presenter_ = std::make_unique<X11Presenter>(*x11_);
        xFd_ = x11_->fd();
        // Both programs' windows are of the class the desktop entry names
        // (StartupWMClass), so a dock shows them under its icon.
        x11_->setClass(program_invocation_short_name, kWindowClass);
        showTitle(title_);
        SDL_ShowWindow(window_);
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();
        updateViewport();
        prepareImage();
        if (warpPending_) warpMouse(pointerPosition().x, pointerPosition().y);
    }

    // The shared image the first picture goes into, made and written black
    // once (its memory taken from the system page by page) while the
    // program is held anyway, rather than at the first present.
    void prepareImage() {
        if (!windowSurface_) return;
        if (XImage* shared = presenter_->image(windowSurface_))
            std::memset(shared->data, 0, static_cast<std::size_t>(shared->bytes_per_line) * shared->height);
        imageBlack_ = true;
    }

    // 640 × 480 in true colour, the tiles before scaling: only for a window
    // whose pixels are not 32-bit.
    SDL_Surface* trueColourFrame() {
        if (frame_) return frame_;
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!frame_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);
        return frame_;
    }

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
        if (!choice.warning.empty()) std::fprintf(stderr, "%s: %s\n", programName(), choice.warning.c_str());
        return choice.scale;
    }

    void showIcon() {
        const WindowIcon icon = windowIcon();
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(icon.pixels), icon.size, icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!picture) return;
        SDL_SetWindowIcon(window_, picture);  // copied: _NET_WM_ICON on X11
        SDL_FreeSurface(picture);
    }

    void showTitle(const std::string& title) override {
        title_ = title;
        if (!window_) return;
        SDL_SetWindowTitle(window_, title.c_str());
        x11_->setTitle(title);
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
        movePointer(static_cast<int>(std::floor((px - viewport_.x) / viewScale_)),
                    static_cast<int>(std::floor((py - viewport_.y) / viewScale_)));
    }

    // One row of surface pixels into the window's 32-bit pixels, each
    // repeated viewScale_ times; the usual scales have loops of their own,
    // whose repeats the compiler unrolls.
    void scaleRow(std::uint32_t* out, const std::uint8_t* in, int width) const {
        switch (viewScale_) {
            case 1: return scaleRowBy<1>(out, in, width);
            case 2: return scaleRowBy<2>(out, in, width);
            case 3: return scaleRowBy<3>(out, in, width);
            default:
                for (int x = 0; x < width; ++x)
                    for (int k = 0; k < viewScale_; ++k) out[x * viewScale_ + k] = windowColours_[in[x] & 15];
        }
    }

    template <int kScale>
    void scaleRowBy(std::uint32_t* out, const std::uint8_t* in, int width) const {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = windowColours_[in[x] & 15];
            for (int k = 0; k < kScale; ++k) out[x * kScale + k] = colour;
        }
    }

    // Puts the changed box of one tile, scaled, into the window's frame
    // buffer (the shared image on X11): written directly when it has 32-bit
    // pixels, else converted through frame_.
    SDL_Rect drawTile(const TileTracker& tiles, const TileTracker::ChangedTile& box) {
        const std::uint8_t* picture = &tiles.shown()[box.y * kScreenWidth + box.x];
        const SDL_Rect dst{viewport_.x + box.x * viewScale_, viewport_.y + box.y * viewScale_, box.width * viewScale_,
                           box.height * viewScale_};
        if (windowSurface_->format->BytesPerPixel == 4) {
            XImage* shared = presenter_->image(windowSurface_);
            if (!shared) SDL_LockSurface(windowSurface_);
            auto* base = shared ? reinterpret_cast<std::uint8_t*>(shared->data) : static_cast<std::uint8_t*>(windowSurface_->pixels);
            const int rowBytes = shared ? shared->bytes_per_line : windowSurface_->pitch;
            auto windowRow = [&](int y) { return reinterpret_cast<std::uint32_t*>(base + y * rowBytes) + dst.x; };
            // Each surface row is scaled once and copied for the rows below it.
            for (int y = 0; y < box.height; ++y) {
                std::uint32_t* out = windowRow(dst.y + y * viewScale_);
                scaleRow(out, &picture[y * kScreenWidth], box.width);
                for (int k = 1; k < viewScale_; ++k)
                    std::memcpy(windowRow(dst.y + y * viewScale_ + k), out, sizeof(std::uint32_t) * dst.w);
            }
            if (!shared) SDL_UnlockSurface(windowSurface_);
            return dst;
        }
        SDL_Surface* frameSurface = trueColourFrame();
        auto* frame = static_cast<std::uint32_t*>(frameSurface->pixels);
        const int pitch = frameSurface->pitch / 4;
        for (int y = 0; y < box.height; ++y) {
            std::uint32_t* out = &frame[(box.y + y) * pitch + box.x];
            for (int x = 0; x < box.width; ++x) out[x] = 0xFF000000u | kPalette[picture[y * kScreenWidth + x] & 15];
        }
        SDL_Rect src{box.x, box.y, box.width, box.height};
        SDL_Rect to = dst;
        SDL_BlitScaled(trueColourFrame(), &src, windowSurface_, &to);
        return dst;
    }

    // Sends the tiles whose pixels, with the pointer over them, differ from
    // what the window shows; everything after the window lost its picture.
    bool sendChangedTiles(const Surface& surface, TileTracker& tiles) override {
        openWindow();
        if (!windowSurface_) updateViewport();
        if (!windowSurface_) return false;
        const bool everything = exposed_;
        // The picture covers the viewport; what lies around it (a window
        // larger than the scaled screen) is black.
        const bool border = viewport_.x > 0 || viewport_.y > 0 || viewport_.w < windowSurface_->w ||
                            viewport_.h < windowSurface_->h;
        if (everything && border && !imageBlack_) {
            if (XImage* shared = presenter_->image(windowSurface_))
                std::memset(shared->data, 0, static_cast<std::size_t>(shared->bytes_per_line) * shared->height);
            else
                SDL_FillRect(windowSurface_, nullptr, SDL_MapRGB(windowSurface_->format, 0, 0, 0));
        }
        if (everything) tiles.markWindowLost();
        imageBlack_ = false;
        std::vector<SDL_Rect>& rects = sentRects_;
        rects.clear();
        for (const auto& box : tiles.takeTilesToSend(surface)) rects.push_back(drawTile(tiles, box));
        exposed_ = false;
        if (everything) rects.assign(1, SDL_Rect{0, 0, windowSurface_->w, windowSurface_->h});
        if (rects.empty()) return false;
        if (!presenter_->put(rects, windowSurface_)) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        return true;
    }

    bool pictureLost() const override { return exposed_; }
    bool pointerOverWindow() const override { return window_ && SDL_GetMouseFocus() == window_; }
    void firstPictureShown() override { reportFirstPresent(); }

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
        if (x11_->managerDoesFullScreen()) {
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
        fullScreen_ = x11_->windowCovers(display);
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

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                endProgram(0);
            case SDL_SYSWMEVENT:
                // Gone from the desktop: ends as a close of the window does.
                if (x11_->destroysWindow(e.syswm.msg)) {
                    x11_->noteWindowGone();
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
                } else if (const Key k = keyForKeyDown(e.key); !k.isNone()) {
                    queueKey(k);
                }
                break;
            case SDL_TEXTINPUT:
                if (const Key k = keyForTextInput(e.text, static_cast<Uint16>(SDL_GetModState())); !k.isNone())
                    queueKey(k);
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

    double clockNow() const override { return seconds(); }

    void soundSquareWave(double hertz, double duration) override {
        audio_.play(hertz, duration, seconds());
    }

    // The sound device closes once it has been silent for a while.
    double deviceDeadline() const override { return audio_.open() ? audio_.idleAt() : kNoDeadline; }
    void actOnDeviceDeadline() override { audio_.closeWhenSilent(seconds()); }

    // One pump of SDL's sources, then its queue taken an event at a time
    // (a window-manager event's message lasts until the next take): a poll
    // per event would read the display connection again for each.
    void pumpEvents() override {
        endOnPendingSignal();
        openWindow();
        if (x11_->windowGone()) endProgram(0);
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) handle(e);
    }

    // Events SDL holds, events Xlib has read, or bytes on the connection;
    // one poll of the connection at most.
    bool eventsMayWait() const override {
        if (!window_ || xFd_ < 0) return true;
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || x11_->eventsQueued()) return true;
        pollfd p = {xFd_, POLLIN, 0};
        return ::poll(&p, 1, 0) != 0;
    }

    void waitForEvents(double deadline) override {
        openWindow();
        const double left = deadline - seconds();
        if (xFd_ < 0) {
            // Without the display's connection an ending signal taken by
            // another thread is seen within a second even with no deadline.
            SDL_Event e;
            if (left > 0 &&
                SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::ceil(std::min(left, 1.0) * 1000)))))
                handle(e);
            pumpEvents();
            return;
        }
        // On X11 the sleep is on the display connection itself and on the
        // ending signals' wake-up pipe: one system call per wait. Events
        // already read off the connection would not wake it, so those are
        // handled first; flushing may read some too. A deadline already
        // past looks without waiting, and SDL's event pump (several reads
        // of the connection) runs only when something came.
        x11_->flushIfNeeded();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || x11_->eventsQueued()) {
            pumpEvents();
            return;
        }
        pollfd p[2] = {{xFd_, POLLIN, 0}, {endingSignalWakeFd(), POLLIN, 0}};
        const int count = p[1].fd < 0 ? 1 : 2;
        timespec t{};
        if (deadline != kNoDeadline && left > 0) {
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
    std::string title_{kWindowTitle};       // shown on the window, or to be once it opens
    bool warpPending_ = false;              // the pointer is to be put where pointerPosition says
    SDL_Surface* frame_ = nullptr;          // trueColourFrame's
    SDL_Surface* windowSurface_ = nullptr;  // owned by the window
    SdlAudio audio_;
    int viewScale_ = 1;
    std::array<std::uint32_t, 16> windowColours_{};  // the palette in the window surface's format
    std::vector<SDL_Rect> sentRects_;                // kept between presents, so a present allocates nothing
    double pixelRatio_ = 1.0;
    SDL_Rect viewport_{};
    bool fullScreen_ = false;
    bool fullScreenByManager_ = false;  // made full screen by the window manager, not by moving the window
    SDL_Rect windowed_{};               // where the window was before it covered the display
    bool exposed_ = true;
    bool imageBlack_ = false;  // the shared image holds nothing but black (prepareImage)
    std::unique_ptr<X11Display> x11_;
    std::unique_ptr<X11Presenter> presenter_;
    int xFd_ = -1;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(double frameSeconds) {
    return std::make_unique<SdlBackend>(frameSeconds);
}

}  // namespace kestravo::platform
