// The machine's own price of waking up: a program that does nothing but
// sleep until the next of RATE ticks a second, for SECONDS, and reports its
// processor time as a share of one core. The idle figures of the programs
// are read against it: what a screen costs above it is its own work.
//
//   wake_floor RATE SECONDS
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void advance(timespec& t, long nanoseconds) {
    t.tv_nsec += nanoseconds;
    t.tv_sec += t.tv_nsec / 1000000000L;
    t.tv_nsec %= 1000000000L;
}

}  // namespace

int main(int argc, char** argv) {
    const int rate = argc > 2 ? std::atoi(argv[1]) : 0;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 0;
    if (rate <= 0 || seconds <= 0) {
        std::fprintf(stderr, "usage: wake_floor RATE SECONDS\n");
        return 2;
    }
    const long tick = 1000000000L / rate;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    const double start = processorSeconds();
    for (long i = 0; i < static_cast<long>(rate) * seconds; ++i) {
        advance(next, tick);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
    std::printf("%d wake-ups a second: %.3f %% of one core\n", rate,
                100 * (processorSeconds() - start) / seconds);
}
