// Turns a page description into a PDF document, with the monospace font
// embedded (a subset: the characters used).
#pragma once

#include <string>

#include "platform/layout/page_description.h"

namespace kestravo::platform {

struct RenderedPdf {
    std::string bytes;    // the PDF file; empty when it failed
    std::string failure;  // "" on success, else why
};

RenderedPdf renderPdf(const PrintDocument& document);

}  // namespace kestravo::platform
