// A program's entry: installs a back end, runs the program on a fresh
// screen state and returns its exit status once it ends, through
// endProgram, the window closing or an error it could not handle.
#pragma once

#include <functional>
#include <memory>

#include "platform/backend/backend.h"

namespace kestravo::platform {

int runWithBackend(const std::function<std::unique_ptr<Backend>()>& makeBackend, const std::function<void()>& program);

}  // namespace kestravo::platform
