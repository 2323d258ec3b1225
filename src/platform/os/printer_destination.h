// Where print jobs go, from KESTRAVO_PRINTER:
//   unset or empty   each job a new kestravo-print-NNN.pdf in the working directory
//   a directory      the same numbered PDF files in that directory
//   PATH.pdf         that file, written whole for each job
//   |command         the PDF on the command's standard input ("|lp -d QUEUE")
//   raw:PATH         the printer's byte stream appended to the file
//   raw:|command     the printer's byte stream on the command's standard input
//   any other path   the printer's byte stream appended, as raw:PATH
#pragma once

#include <string>

#include "platform/os/job_delivery.h"

namespace kestravo::platform {

struct PrinterDestination {
    enum class Kind { NumberedPdf, PdfFile, PdfCommand, RawFile, RawCommand };
    Kind kind = Kind::NumberedPdf;
    // NumberedPdf: the directory ("" for the working directory); PdfFile,
    // RawFile: the path; PdfCommand, RawCommand: the command line without "|".
    std::string target;

    bool takesPrinterBytes() const { return kind == Kind::RawFile || kind == Kind::RawCommand; }
};

PrinterDestination printerDestinationFrom(const char* setting);
PrinterDestination printerDestinationFromEnvironment();

// Delivers one whole job (a PDF, or the printer's bytes, as the destination
// takes) or nothing.
struct Delivery {
    std::string failure;  // "" on success, else the reason
    std::string where;    // what received it: the file written, or "|command"
};
Delivery deliverPrintJob(const PrinterDestination& destination, const std::string& bytes, const DeviceWait& wait);

}  // namespace kestravo::platform
