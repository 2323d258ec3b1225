// Running a command line through the command interpreter and waiting for it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform_state.h"
#include "platform/screen.h"

extern char** environ;

namespace kestravo::platform {

using detail::state;

void setCommandInterpreter(const std::string& path) { state().interpreter = path; }

namespace {

std::string ownDirectory() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    std::string path(buf, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The environment of the child: ours, with our own directory first on PATH,
// so the designer built or installed beside this program is the one found.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> env;
    const std::string dir = ownDirectory();
    const char* path = std::getenv("PATH");
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "PATH=", 5) != 0) env.emplace_back(*e);
    // Without a PATH of its own the shell would search only our directory;
    // keep the usual system directories after it.
    const std::string rest = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    const std::string newPath = dir.empty() ? rest : dir + ":" + rest;
    env.push_back("PATH=" + newPath);
    return env;
}

}  // namespace

CommandResult runCommand(const std::string& commandLine) {
    auto& s = state();
    std::vector<std::string> env = childEnvironment();
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string shell = s.interpreter, dashC = "-c", cmd = commandLine;
    char* argv[] = {shell.data(), dashC.data(), cmd.data(), nullptr};

    s.backend->hideWindow();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, shell.c_str(), nullptr, nullptr, argv, envp.data());
    CommandResult result;
    if (rc != 0) {
        result.failure = (rc == ENOMEM || rc == EAGAIN) ? "Out of memory" : "Illegal function call";
    } else {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && access(shell.c_str(), X_OK) != 0) {
            // posix_spawn may report a missing interpreter only through the child.
            result.failure = "Illegal function call";
        } else {
            result.started = true;
            result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
    s.backend->showWindow();
    return result;
}

}  // namespace kestravo::platform
