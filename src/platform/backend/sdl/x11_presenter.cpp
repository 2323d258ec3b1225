/*
 * Sends changed rectangles of the window's picture straight to the X server, through a shared
 * memory segment where the display is local and as ordinary image requests otherwise. Both public
 * calls pass drawsOnDisplay first, which sets up the visual and graphics context the rest needs; a
 * null image or a false result means this path did not serve. With a shared image, put sends what
 * the segment already holds and never reads the surface's pixels, so the picture must be drawn
 * into image() beforehand.
 */
#include "platform/backend/sdl/x11_presenter.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstddef>

namespace kestravo::platform {

X11Presenter::~X11Presenter() {
    if (!display_.connected()) return;
    releaseSharedImage();
    if (gc_) XFreeGC(display_.display(), gc_);
}

XImage* X11Presenter::image(SDL_Surface* windowSurface) {
    return drawsOnDisplay(windowSurface) ? sharedImage(windowSurface) : nullptr;
}

bool X11Presenter::put(const std::vector<SDL_Rect>& rects, SDL_Surface* windowSurface) {
    if (!drawsOnDisplay(windowSurface)) return false;
    Display* d = display_.display();
    const ::Window w = display_.window();
    if (XImage* shared = sharedImage(windowSurface)) {
        for (const SDL_Rect& r : rects)
            XShmPutImage(d, w, gc_, shared, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h),
                         False);
        display_.flush();
        return true;
    }
    XImage* picture = XCreateImage(d, visual_, 24, ZPixmap, 0, static_cast<char*>(windowSurface->pixels),
                                   static_cast<unsigned>(windowSurface->w), static_cast<unsigned>(windowSurface->h), 32,
                                   windowSurface->pitch);
    if (!picture) return false;
    for (const SDL_Rect& r : rects)
        XPutImage(d, w, gc_, picture, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h));
    // XDestroyImage would free the data with the structure, so the pointer is cleared first.
    picture->data = nullptr;  // the pixels stay the window surface's
    XDestroyImage(picture);
    display_.flush();
    return true;
}

bool X11Presenter::drawsOnDisplay(SDL_Surface* windowSurface) {
    if (!display_.connected() || !windowSurface || windowSurface->format->BytesPerPixel != 4) return false;
    // The context doubles as the mark that the window's depth was checked, so the server is asked
    // only until that succeeds.
    if (!gc_) {
        XWindowAttributes attrs{};
        if (!XGetWindowAttributes(display_.display(), display_.window(), &attrs) || attrs.depth != 24) return false;
        visual_ = attrs.visual;
        gc_ = XCreateGC(display_.display(), display_.window(), 0, nullptr);
    }
    return true;
}

// Made anew when the window surface's size changes; none for a display that
// is not on this machine.
XImage* X11Presenter::sharedImage(SDL_Surface* windowSurface) {
    if (shared_ && shared_->width == windowSurface->w && shared_->height == windowSurface->h) return shared_;
    releaseSharedImage();
    Display* d = display_.display();
    const char* name = DisplayString(d);
    // A name such as ":0" passes; "localhost:10.0" does not, and put falls back to XPutImage.
    if (!name || name[0] != ':' || !XShmQueryExtension(d)) return nullptr;
    XImage* image = XShmCreateImage(d, visual_, 24, ZPixmap, nullptr, &shm_, static_cast<unsigned>(windowSurface->w),
                                    static_cast<unsigned>(windowSurface->h));
    if (!image) return nullptr;
    shm_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    void* memory = shm_.shmid < 0 ? nullptr : shmat(shm_.shmid, nullptr, 0);
    if (memory == nullptr || memory == reinterpret_cast<void*>(-1)) {
        if (shm_.shmid >= 0) shmctl(shm_.shmid, IPC_RMID, nullptr);
        XDestroyImage(image);
        return nullptr;
    }
    shm_.shmaddr = image->data = static_cast<char*>(memory);
    shm_.readOnly = False;
    XShmAttach(d, &shm_);
    // The server must have attached before the segment is marked for removal. Once marked, it
    // cannot outlive the program, even after an abrupt exit.
    XSync(d, False);
    shmctl(shm_.shmid, IPC_RMID, nullptr);  // freed once both sides let go
    shared_ = image;
    return image;
}

// Pointers from image() are dead after this, also when a new size brings it about. The address for
// shmdt comes from shm_, as the image is gone by then.
void X11Presenter::releaseSharedImage() {
    if (!shared_) return;
    XShmDetach(display_.display(), &shm_);
    shared_->data = nullptr;
    XDestroyImage(shared_);
    shmdt(shm_.shmaddr);
    shared_ = nullptr;
}

}  // namespace kestravo::platform
