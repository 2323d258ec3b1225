// Fuzz target: the number reader's grammar. Any text either reads as a
// finite single-precision number or is refused; nothing crashes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/input/number_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto v = kestravo::platform::parseNumber(text)) {
        if (!std::isfinite(*v)) std::abort();
    }
    return 0;
}
