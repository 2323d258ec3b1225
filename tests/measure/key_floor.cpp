// The floor of the key-to-window figures: the least a program pays on X11
// to answer a key press with a changed rectangle, through MIT-SHM as the
// designer's window does. It opens a window, takes the keyboard's focus
// once it shows, waits for events on the
// connection (XNextEvent), and at every key press fills the rectangle with
// the next colour in its shared image, puts it on the window and flushes.
// Esc ends it. Measured by the same probe (latency_probe) in the same run as
// the designer, the designer's figures read as multiples of this.
//
//   key_floor WIDTH HEIGHT X Y W H
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <X11/keysym.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Rect {
    int x, y, w, h;
};

void fill(XImage* image, const Rect& r, std::uint32_t colour) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image->data + static_cast<long>(y) * image->bytes_per_line);
        for (int x = r.x; x < r.x + r.w; ++x) row[x] = colour;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: key_floor WIDTH HEIGHT X Y W H\n");
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const Rect rect{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    if (width <= 0 || height <= 0 || rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 ||
        rect.x + rect.w > width || rect.y + rect.h > height) {
        std::fprintf(stderr, "key_floor: the rectangle must lie inside the window\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "key_floor: no display with MIT-SHM\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                                              static_cast<unsigned>(height), 0, 0, BlackPixel(display, screen));
    XStoreName(display, window, "key floor");
    XSelectInput(display, window, KeyPressMask | ExposureMask);
    XShmSegmentInfo shm{};
    XImage* image = XShmCreateImage(display, visual, static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                                    nullptr, &shm, static_cast<unsigned>(width), static_cast<unsigned>(height));
    shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(display, &shm);
    XSync(display, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);
    std::memset(image->data, 0, static_cast<std::size_t>(image->bytes_per_line) * image->height);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    XMapWindow(display, window);
    const std::uint32_t colours[2] = {0x0000AA, 0xAAAAAA};
    int next = 0;
    for (XEvent e;;) {
        XNextEvent(display, &e);
        if (e.type == Expose && e.xexpose.count == 0) {
            // The keys come to it without a window manager too.
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
            XShmPutImage(display, window, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
                         static_cast<unsigned>(height), False);
            XFlush(display);
        } else if (e.type == KeyPress) {
            if (XLookupKeysym(&e.xkey, 0) == XK_Escape) break;
            fill(image, rect, colours[next]);
            next ^= 1;
            XShmPutImage(display, window, gc, image, rect.x, rect.y, rect.x, rect.y, static_cast<unsigned>(rect.w),
                         static_cast<unsigned>(rect.h), False);
            XFlush(display);
        }
    }
    XShmDetach(display, &shm);
    shmdt(shm.shmaddr);
    XCloseDisplay(display);
    return 0;
}
