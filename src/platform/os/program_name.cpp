#include "platform/os/program_name.h"

#include <algorithm>
#include <cstring>

namespace kestravo::platform {

namespace {

char gName[64] = "kestravo";

}  // namespace

const char* programName() { return gName; }

void setProgramName(std::string_view name) {
    const std::size_t n = std::min(name.size(), sizeof gName - 1);
    std::memcpy(gName, name.data(), n);
    gName[n] = '\0';
}

}  // namespace kestravo::platform
