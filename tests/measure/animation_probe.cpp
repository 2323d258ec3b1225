// Watches a window for the X server's reports (DAMAGE) that it was drawn,
// for a while, and tells how the drawing went on: the number of reports in
// each slice of time and the longest time without one. An animating screen
// that stops presenting shows as a gap that lasts to the end.
//
//   animation_probe WINDOW-ID SECONDS [SLICE-SECONDS]
//
// Prints "slice N: COUNT" for each slice (1 s unless told), then
// "longest gap G ms, last report T ms before the end, REPORTS reports".
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Waits for the next damage report until the deadline; false when none came.
bool awaitReport(Display* display, int damageNotify, Clock::time_point deadline) {
    while (true) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == damageNotify) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{ConnectionNumber(display), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: animation_probe WINDOW-ID SECONDS [SLICE-SECONDS]\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const double seconds = std::atof(argv[2]);
    const double slice = argc > 3 ? std::atof(argv[3]) : 1.0;
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError) || seconds <= 0 || slice <= 0) {
        std::fprintf(stderr, "animation_probe: no display with the DAMAGE extension, or no time to watch\n");
        return 1;
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<int> counts(static_cast<std::size_t>(std::ceil(seconds / slice)), 0);
    auto last = start;
    double longestGap = 0;
    int reports = 0;
    while (awaitReport(display, damageEvent + XDamageNotify, end)) {
        const auto now = Clock::now();
        const auto at = static_cast<std::size_t>(millisecondsBetween(start, now) / 1000.0 / slice);
        if (at < counts.size()) ++counts[at];
        longestGap = std::max(longestGap, millisecondsBetween(last, now));
        last = now;
        ++reports;
    }
    const double sinceLast = millisecondsBetween(last, end);
    longestGap = std::max(longestGap, sinceLast);
    for (std::size_t i = 0; i < counts.size(); ++i) std::printf("slice %zu: %d\n", i + 1, counts[i]);
    std::printf("longest gap %.0f ms, last report %.0f ms before the end, %d reports\n", longestGap, sinceLast, reports);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}
