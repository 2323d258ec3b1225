// Measures how long a window takes to show what a key changes: presses a
// key through the XTest extension, then reads a region of the window back
// from the X server every half millisecond until it differs from before the
// press. Alternates two keys (Down and Up) with random gaps between them.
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

constexpr auto kGrabInterval = std::chrono::microseconds(500);
constexpr auto kGiveUpAfter = std::chrono::milliseconds(500);

// A shared-memory image the size of the region, read back with XShmGetImage.
class RegionGrabber {
public:
    RegionGrabber(Display* display, Window window, int x, int y, int w, int h)
        : display_(display), window_(window), x_(x), y_(y) {
        XWindowAttributes attrs{};
        XGetWindowAttributes(display, window, &attrs);
        image_ = XShmCreateImage(display, attrs.visual, static_cast<unsigned>(attrs.depth), ZPixmap, nullptr, &info_,
                                 static_cast<unsigned>(w), static_cast<unsigned>(h));
        info_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * h, IPC_CREAT | 0600);
        info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        info_.readOnly = False;
        XShmAttach(display, &info_);
        XSync(display, False);
        shmctl(info_.shmid, IPC_RMID, nullptr);
    }
    ~RegionGrabber() {
        XShmDetach(display_, &info_);
        image_->data = nullptr;
        XDestroyImage(image_);
        shmdt(info_.shmaddr);
    }
    std::string grab() {
        XShmGetImage(display_, window_, image_, x_, y_, AllPlanes);
        return std::string(image_->data, static_cast<std::size_t>(image_->bytes_per_line) * image_->height);
    }

private:
    Display* display_;
    Window window_;
    int x_, y_;
    XImage* image_ = nullptr;
    XShmSegmentInfo info_{};
};

void press(Display* display, KeyCode code) {
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 0);
    XFlush(display);
}

// Milliseconds from the press until the region changes; below 0 when it
// does not change within the time allowed.
double timeOnePress(Display* display, RegionGrabber& region, KeyCode code) {
    const std::string before = region.grab();
    press(display, code);
    const auto pressed = Clock::now();
    auto next = pressed;
    while (Clock::now() - pressed < kGiveUpAfter) {
        if (region.grab() != before) return std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
        next += kGrabInterval;
        std::this_thread::sleep_until(next);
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
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor) || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "latency_probe: the display lacks XTest or MIT-SHM\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]), x1 = std::atoi(argv[4]), y1 = std::atoi(argv[5]);
    const int presses = std::atoi(argv[6]);
    const KeyCode keys[2] = {XKeysymToKeycode(display, XStringToKeysym(argc == 9 ? argv[7] : "Down")),
                             XKeysymToKeycode(display, XStringToKeysym(argc == 9 ? argv[8] : "Up"))};
    std::vector<double> times;
    {
        RegionGrabber region(display, window, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<int> gapMs(150, 450);
        for (int i = 0; i < presses; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs(random)));
            const double ms = timeOnePress(display, region, keys[i % 2]);
            if (ms < 0)
                std::printf("press %d: no change\n", i + 1);
            else
                std::printf("press %d: %.2f ms\n", i + 1, ms);
            if (ms >= 0) times.push_back(ms);
        }
    }
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    std::printf("median %.2f ms, maximum %.2f ms over %zu presses (%d without a change)\n", median, times.back(), n,
                presses - static_cast<int>(n));
    XCloseDisplay(display);
    return static_cast<int>(n) == presses ? 0 : 1;
}
