#include "platform/printer_destination.h"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kestravo::platform {

PrinterDestination printerDestinationFrom(const char* setting) {
    if (!setting || !*setting) return {false, "kestravo.prn"};
    if (setting[0] == '|') return {true, setting + 1};
    return {false, setting};
}

PrinterDestination printerDestinationFromEnvironment() {
    return printerDestinationFrom(std::getenv("KESTRAVO_PRINTER"));
}

namespace {

std::string appendToFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return path + ": " + std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int writeErrno = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written) return path + ": " + std::strerror(writeErrno);
    if (!closed) return path + ": " + std::strerror(errno);
    return "";
}

// The command is the user's own printer setting: running it is the job.
std::string pipeToCommand(const std::string& command, const std::string& bytes) {
    // A spooler that exits early must not kill the program with SIGPIPE.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    std::string failure;
    if (std::FILE* p = popen(command.c_str(), "w")) {
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), p) == bytes.size();
        const int status = pclose(p);
        if (status == -1)
            failure = command + ": " + std::strerror(errno);
        else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            failure = command + ": exited with status " + std::to_string(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            failure = command + ": killed by signal " + std::to_string(WTERMSIG(status));
        else if (!written)
            failure = command + ": the command did not take the whole job";
    } else {
        failure = command + ": " + std::strerror(errno);
    }
    sigaction(SIGPIPE, &previous, nullptr);
    return failure;
}

}  // namespace

std::string deliverPrintJob(const PrinterDestination& d, const std::string& bytes) {
    if (d.target.empty()) return d.isCommand ? "no printer command given" : "no printer file given";
    return d.isCommand ? pipeToCommand(d.target, bytes) : appendToFile(d.target, bytes);
}

}  // namespace kestravo::platform
