// Puts the SDL window surface's changed rectangles on the X11 window by
// Xlib: from a shared-memory image where the display is on this machine,
// else through the connection, flushed but not waited for. SDL would wait
// for the server's answer after each present, and a scaled tile's pixels
// through the connection fill it; either way costs one more wake-up a frame.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <vector>

#include "platform/backend/sdl/x11_display.h"

namespace kestravo::platform {

class X11Presenter {
public:
    explicit X11Presenter(X11Display& display) : display_(display) {}
    X11Presenter(const X11Presenter&) = delete;
    X11Presenter& operator=(const X11Presenter&) = delete;
    ~X11Presenter();

    // The shared image presents draw into instead of the window surface,
    // when there is one for this window surface.
    XImage* image(SDL_Surface* windowSurface);
    // Puts the rectangles of the window surface (or of the shared image)
    // on the window; false when presents here cannot go by Xlib.
    bool put(const std::vector<SDL_Rect>& rects, SDL_Surface* windowSurface);

private:
    bool drawsOnDisplay(SDL_Surface* windowSurface);
    XImage* sharedImage(SDL_Surface* windowSurface);
    void releaseSharedImage();

    X11Display& display_;
    GC gc_ = nullptr;
    Visual* visual_ = nullptr;
    XImage* shared_ = nullptr;
    XShmSegmentInfo shm_{};
};

}  // namespace kestravo::platform
