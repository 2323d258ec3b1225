// Where print jobs go: a file that each job is appended to, or a command
// line that receives each job on its standard input ("|lp -o raw"). Taken
// from KESTRAVO_PRINTER; unset, jobs are appended to kestravo.prn in the
// working directory.
#pragma once

#include <string>

#include "platform/job_delivery.h"

namespace kestravo::platform {

struct PrinterDestination {
    bool isCommand = false;
    std::string target;  // the path, or the command line without its "|"
};

PrinterDestination printerDestinationFrom(const char* setting);
PrinterDestination printerDestinationFromEnvironment();

// Writes one whole job or nothing; returns "" on success, or the reason it
// failed.
std::string deliverPrintJob(const PrinterDestination& destination, const std::string& bytes, const DeviceWait& wait);

}  // namespace kestravo::platform
