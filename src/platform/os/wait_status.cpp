// How a child ended, in words for a message.
#include <sys/wait.h>

#include "platform/os/child_process.h"

namespace kestravo::platform {

std::string waitStatusText(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "";
}

}  // namespace kestravo::platform
