#include "platform/printer_destination.h"

#include <cstdlib>

namespace kestravo::platform {

PrinterDestination printerDestinationFrom(const char* setting) {
    if (!setting || !*setting) return {false, "kestravo.prn"};
    if (setting[0] == '|') return {true, setting + 1};
    return {false, setting};
}

PrinterDestination printerDestinationFromEnvironment() {
    return printerDestinationFrom(std::getenv("KESTRAVO_PRINTER"));
}

std::string deliverPrintJob(const PrinterDestination& d, const std::string& bytes, const DeviceWait& wait) {
    if (d.target.empty()) return d.isCommand ? "no printer command given" : "no printer file given";
    return d.isCommand ? pipeJob(d.target, bytes, wait) : appendJob(d.target, bytes, wait);
}

}  // namespace kestravo::platform
