// Tones and pauses, date and time texts, random numbers.
#include <cmath>
#include <cstdio>

#include "platform/runtime/platform_state.h"
#include "platform/runtime/screen.h"

namespace kestravo::platform {

using detail::state;

constexpr double kTicksPerSecond = 18.2;

void tone(float hertz, float ticks) {
    auto& s = state();
    if (playingKeys()) return;
    const double seconds = std::max(0.0, static_cast<double>(ticks)) / kTicksPerSecond;
    detail::handOverScreenText();
    s.backend->tone(hertz, seconds, s.surface, detail::pointerImage());
}

void beep() { tone(800, 4); }

std::string dateText(const std::tm& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", (t.tm_mon + 1) % 100, t.tm_mday % 100, (t.tm_year + 1900) % 10000);
    return buf;
}

std::string timeText(const std::tm& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.tm_hour % 100, t.tm_min % 100, t.tm_sec % 100);
    return buf;
}

std::string dateText() { return dateText(backend().localTime()); }

std::string timeText() { return timeText(backend().localTime()); }

float randomNumber() {
    backend().randomNumberDrawn();
    const double u = std::generate_canonical<double, 53>(state().random);
    const float f = static_cast<float>(u);
    // Rounding to single precision must not reach 1.
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

}  // namespace kestravo::platform
