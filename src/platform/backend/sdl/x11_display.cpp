#include "platform/backend/sdl/x11_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "platform/os/child_process.h"
#include "platform/os/program_name.h"

namespace kestravo::platform {

namespace {

// The X server dropped the connection: nothing more can be sent to it, so
// the program ends at once, without a word to the display on the way out,
// and a print command it was waiting for ends with it.
int endOnLostDisplay(Display*) {
    constexpr char kMessage[] = ": lost the connection to the display\n";
    const char* name = programName();
    if (::write(STDERR_FILENO, name, std::strlen(name)) < 0 || ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1) < 0) {
    }
    endRunningChildren();
    _exit(1);
}

// A window destroyed by another client: the X server answers every later
// request on it with an error, which Xlib's default handler turns into an
// exit with status 1. Errors about our window are noted and dropped; every
// other one goes to the handler that was there before.
// While gTrapErrors is set (reading another client's window, which may be
// gone) every error is dropped and counted instead.
::Window gOwnWindow = 0;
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
std::vector<unsigned long> windowProperty(Display* display, ::Window window, const char* name, Atom type) {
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

}  // namespace

X11Display::X11Display(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
    // Seen as SDL's window-manager events: SDL itself ignores the
    // DestroyNotify of its own window.
    gOwnWindow = window_;
    gOwnWindowGone = false;
    gPreviousErrorHandler = XSetErrorHandler(dropErrorsAboutOwnWindow);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    fd_ = ConnectionNumber(display_);
    XSetIOErrorHandler(endOnLostDisplay);
    // A write to a display that went away fails with EPIPE, which Xlib
    // reports to the handler above, instead of ending the program by
    // SIGPIPE (status 141). Print commands start with the default again.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);
}

void X11Display::release() {
    if (gOwnWindowGone && display_) XSync(display_, False);
    gOwnWindow = 0;
}

void X11Display::setTitle(const std::string& title) {
    if (!display_) return;
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
    const int length = static_cast<int>(title.size());
    for (const Atom property : {XA_WM_NAME, XInternAtom(display_, "_NET_WM_NAME", False)})
        XChangeProperty(display_, window_, property, utf8, 8, PropModeReplace, bytes, length);
    flush();
}

void X11Display::setClass(const char* instance, const char* className) {
    if (!display_) return;
    XClassHint hint;
    std::string i(instance), c(className);
    hint.res_name = i.data();
    hint.res_class = c.data();
    XSetClassHint(display_, window_, &hint);
    flush();
}

bool X11Display::windowGone() const { return gOwnWindowGone; }

void X11Display::noteWindowGone() { gOwnWindowGone = true; }

bool X11Display::destroysWindow(const SDL_SysWMmsg* message) const {
    return display_ && message && message->subsystem == SDL_SYSWM_X11 &&
           message->msg.x11.event.type == DestroyNotify && message->msg.x11.event.xdestroywindow.window == window_;
}

// Its check window names itself, and it lists _NET_WM_STATE_FULLSCREEN as
// supported.
bool X11Display::managerDoesFullScreen() const {
    if (!display_) return true;  // another system's windows: SDL asks its manager
    const ::Window root = DefaultRootWindow(display_);
    const auto check = windowProperty(display_, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty() || windowProperty(display_, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check)
        return false;
    const Atom fullScreen = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", True);
    const auto supported = windowProperty(display_, root, "_NET_SUPPORTED", XA_ATOM);
    return fullScreen != None && std::find(supported.begin(), supported.end(), fullScreen) != supported.end();
}

// A window manager that does not say it does full screen may still move
// the window, or not: asked a few times over a quarter of a second.
bool X11Display::windowCovers(const SDL_Rect& area) const {
    if (!display_) return false;
    for (int tries = 0; tries < 25; ++tries) {
        XSync(display_, False);
        XWindowAttributes attrs{};
        int x = 0, y = 0;
        ::Window child = 0;
        if (XGetWindowAttributes(display_, window_, &attrs) &&
            XTranslateCoordinates(display_, window_, attrs.root, 0, 0, &x, &y, &child) && attrs.width == area.w &&
            attrs.height == area.h && x == area.x && y == area.y)
            return true;
        SDL_Delay(10);
    }
    return false;
}

void X11Display::flush() {
    XFlush(display_);
    flushedBefore_ = XNextRequest(display_);
}

void X11Display::flushIfNeeded() {
    if (display_ && XNextRequest(display_) != flushedBefore_) flush();
}

bool X11Display::eventsQueued() const { return display_ && XEventsQueued(display_, QueuedAlready) > 0; }

}  // namespace kestravo::platform
