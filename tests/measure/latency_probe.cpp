// Measures how long a window takes to show what a key changes: presses a
// key through the XTest extension and waits for the X server's report
// (DAMAGE) that a rectangle of the window inside a region was drawn, then
// reads the region back to make sure it changed. The time is the press's to
// the report's arrival, both on this program's clock: the key's way to the
// program, the program's answer and the server's drawing of it, and one
// wake-up of this program. Damage elsewhere (an animation beside the
// region) is let pass. Alternates two keys (Down and Up) with random gaps
// between them.
//
//   latency_probe WINDOW-ID X0 Y0 X1 Y1 PRESSES [KEY-A KEY-B]
//
// The region is in window pixels, both corners included. Prints one line per
// press ("press N: T ms", or "press N: no change") and then the median and
// the maximum.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUpAfter = std::chrono::milliseconds(500);

struct WatchedArea {
    int x, y, w, h;
    bool meets(const XRectangle& r) const {
        return r.x < x + w && x < r.x + r.width && r.y < y + h && y < r.y + r.height;
    }
};

// A shared-memory image the size of the region, read back with XShmGetImage.
class AreaGrabber {
public:
    AreaGrabber(Display* display, Window window, const WatchedArea& area) : display_(display), window_(window), area_(area) {
        XWindowAttributes attrs{};
        XGetWindowAttributes(display, window, &attrs);
        image_ = XShmCreateImage(display, attrs.visual, static_cast<unsigned>(attrs.depth), ZPixmap, nullptr, &info_,
                                 static_cast<unsigned>(area.w), static_cast<unsigned>(area.h));
        info_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * area.h, IPC_CREAT | 0600);
        info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        info_.readOnly = False;
        XShmAttach(display, &info_);
        XSync(display, False);
        shmctl(info_.shmid, IPC_RMID, nullptr);
    }
    ~AreaGrabber() {
        XShmDetach(display_, &info_);
        image_->data = nullptr;
        XDestroyImage(image_);
        shmdt(info_.shmaddr);
    }
    std::string grab() {
        XShmGetImage(display_, window_, image_, area_.x, area_.y, AllPlanes);
        return std::string(image_->data, static_cast<std::size_t>(image_->bytes_per_line) * image_->height);
    }

private:
    Display* display_;
    Window window_;
    WatchedArea area_;
    XImage* image_ = nullptr;
    XShmSegmentInfo info_{};
};

class DamageWatch {
public:
    DamageWatch(Display* display, Window window, const WatchedArea& region, int damageEvent)
        : display_(display), region_(region), event_(damageEvent + XDamageNotify) {
        damage_ = XDamageCreate(display, window, XDamageReportRawRectangles);
        XSync(display, False);
    }
    ~DamageWatch() { XDamageDestroy(display_, damage_); }

    // Drops the reports that came so far (an animation's).
    void forget() {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent e;
            XNextEvent(display_, &e);
        }
    }
    // Waits until a report meets the region, or the deadline; false then.
    bool awaitDrawnUntil(Clock::time_point deadline) {
        while (true) {
            while (XPending(display_)) {
                XEvent e;
                XNextEvent(display_, &e);
                if (e.type == event_ && region_.meets(reinterpret_cast<XDamageNotifyEvent&>(e).area)) return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{ConnectionNumber(display_), POLLIN, 0};
            poll(&p, 1, static_cast<int>(left));
        }
    }

private:
    Display* display_;
    WatchedArea region_;
    int event_;
    Damage damage_ = 0;
};

void press(Display* display, KeyCode code) {
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 0);
    XFlush(display);
}

// Milliseconds from the press until the server says the region was drawn
// and it differs; below 0 when it does not change within the time allowed.
double timeOnePress(Display* display, AreaGrabber& grabber, DamageWatch& damage, KeyCode code) {
    const std::string before = grabber.grab();
    damage.forget();
    const auto pressed = Clock::now();
    press(display, code);
    const auto deadline = pressed + kGiveUpAfter;
    while (damage.awaitDrawnUntil(deadline)) {
        const auto drawn = Clock::now();
        if (grabber.grab() != before) return std::chrono::duration<double, std::milli>(drawn - pressed).count();
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7 && argc != 9) {
        std::fprintf(stderr, "usage: latency_probe WINDOW-ID X0 Y0 X1 Y1 PRESSES [KEY-A KEY-B]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "latency_probe: cannot open the display\n");
        return 2;
    }
    int event = 0, error = 0, major = 0, minor = 0, damageEvent = 0, damageError = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor) || !XShmQueryExtension(display) ||
        !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "latency_probe: the display lacks XTest, MIT-SHM or DAMAGE\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]), x1 = std::atoi(argv[4]), y1 = std::atoi(argv[5]);
    const WatchedArea region{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    const int presses = std::atoi(argv[6]);
    const KeyCode keys[2] = {XKeysymToKeycode(display, XStringToKeysym(argc == 9 ? argv[7] : "Down")),
                             XKeysymToKeycode(display, XStringToKeysym(argc == 9 ? argv[8] : "Up"))};
    std::vector<double> times;
    {
        AreaGrabber grabber(display, window, region);
        DamageWatch damage(display, window, region, damageEvent);
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<int> gapMs(150, 450);
        for (int i = 0; i < presses; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs(random)));
            const double ms = timeOnePress(display, grabber, damage, keys[i % 2]);
            if (ms < 0)
                std::printf("press %d: no change\n", i + 1);
            else
                std::printf("press %d: %.3f ms\n", i + 1, ms);
            if (ms >= 0) times.push_back(ms);
        }
    }
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    std::printf("median %.3f ms, maximum %.3f ms over %zu presses (%d without a change)\n", median, times.back(), n,
                presses - static_cast<int>(n));
    XCloseDisplay(display);
    return static_cast<int>(n) == presses ? 0 : 1;
}
