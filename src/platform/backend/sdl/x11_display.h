// The X11 side of the SDL window, when SDL runs on X11: the connection SDL
// opened, watched so that a lost display ends the program at once and a
// window destroyed by another client ends it as a close does; the window's
// properties written as UTF-8 (titles), its class and icon; what the window
// manager says it can do; and the requests' flushing, so a wait can sleep
// on the connection itself.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kestravo::platform {

class X11Display {
public:
    // Takes the window's connection when SDL runs on X11; otherwise
    // connected() is false and every call does nothing.
    explicit X11Display(SDL_Window* window);
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;
    // Before SDL closes the connection: the errors about a window destroyed
    // from outside must come in while they are still dropped.
    void release();

    bool connected() const { return display_ != nullptr; }
    Display* display() const { return display_; }
    ::Window window() const { return window_; }
    int fd() const { return fd_; }

    // SDL writes WM_NAME in the locale's encoding as Latin-1 text, and leaves
    // _NET_WM_NAME as it was when the conversion fails; both are written
    // here as UTF-8, which is what window managers and tools read.
    void setTitle(const std::string& title);
    // WM_CLASS: the instance's and the class's names.
    void setClass(const char* instance, const char* className);

    // Another client destroyed the window (its DestroyNotify, or errors
    // about it).
    bool windowGone() const;
    bool destroysWindow(const SDL_SysWMmsg* message) const;
    void noteWindowGone();

    // A window manager that says it can make a window full screen.
    bool managerDoesFullScreen() const;
    // Whether the window itself has taken the area (x, y, w, h on the root).
    bool windowCovers(const SDL_Rect& area) const;

    // Sends the requests Xlib holds. A flush also reads what the server has
    // sent, a system call or two even when there is nothing, so a wait
    // flushes only when a request was made since the last flush (by us or
    // by SDL): flushIfNeeded.
    void flush();
    void flushIfNeeded();
    // Events already read off the connection, which a sleep on it would
    // not see.
    bool eventsQueued() const;

private:
    Display* display_ = nullptr;
    ::Window window_ = 0;
    int fd_ = -1;
    unsigned long flushedBefore_ = 0;  // the number of the first request not yet flushed
};

}  // namespace kestravo::platform
