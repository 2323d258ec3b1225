#include "platform/os/printer_destination.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace kestravo::platform {

namespace {

constexpr std::string_view kRawPrefix = "raw:";
constexpr std::string_view kPdfSuffix = ".pdf";

bool endsWithPdf(std::string_view path) {
    if (path.size() < kPdfSuffix.size()) return false;
    const std::string_view tail = path.substr(path.size() - kPdfSuffix.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != kPdfSuffix[i]) return false;
    return true;
}

// A path ending in "/" names a directory even before it exists, so that a
// missing one is reported rather than taken for a file name.
bool namesDirectory(const std::string& path) {
    struct stat st {};
    return path.back() == '/' || (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

}  // namespace

PrinterDestination printerDestinationFrom(const char* setting) {
    using Kind = PrinterDestination::Kind;
    if (!setting || !*setting) return {Kind::NumberedPdf, ""};
    const std::string s(setting);
    if (s.rfind(kRawPrefix, 0) == 0) {
        const std::string rest = s.substr(kRawPrefix.size());
        if (!rest.empty() && rest.front() == '|') return {Kind::RawCommand, rest.substr(1)};
        return {Kind::RawFile, rest};
    }
    if (s.front() == '|') return {Kind::PdfCommand, s.substr(1)};
    if (namesDirectory(s)) return {Kind::NumberedPdf, s};
    if (endsWithPdf(s)) return {Kind::PdfFile, s};
    return {Kind::RawFile, s};
}

PrinterDestination printerDestinationFromEnvironment() {
    return printerDestinationFrom(std::getenv("KESTRAVO_PRINTER"));
}

Delivery deliverPrintJob(const PrinterDestination& d, const std::string& bytes, const DeviceWait& wait) {
    using Kind = PrinterDestination::Kind;
    switch (d.kind) {
        case Kind::NumberedPdf: {
            const NumberedFile saved = saveNumberedFile(d.target, "kestravo-print-", ".pdf", bytes, wait);
            return {saved.failure, saved.path};
        }
        case Kind::PdfFile: return {saveWholeFile(d.target, bytes, wait), d.target};
        case Kind::RawFile:
            if (d.target.empty()) return {"no printer file given after raw:", ""};
            return {appendJob(d.target, bytes, wait), d.target};
        case Kind::PdfCommand:
        case Kind::RawCommand:
            if (d.target.empty()) return {"no printer command given", ""};
            return {pipeJob(d.target, bytes, wait), "|" + d.target};
    }
    return {"unknown printer destination", ""};
}

}  // namespace kestravo::platform
