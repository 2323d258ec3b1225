// A web page starts no processes: every start fails as the system's would
// without the call, and there is never a child to wait for or to end.
#include <cerrno>

#include "platform/os/child_process.h"

namespace kestravo::platform {

ChildProcess::~ChildProcess() = default;

int ChildProcess::start(const ChildCommand&) { return ENOSYS; }

bool ChildProcess::ended() { return true; }

void ChildProcess::waitStep(int) const {}

void ChildProcess::signalGroup(int) const {}

void ChildProcess::forget() {}

void endRunningChildren() {}

}  // namespace kestravo::platform
