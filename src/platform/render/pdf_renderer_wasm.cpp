// The web build makes its PDF documents in the page (browser_device.js, with
// pdf-lib) from the page description the back end receives; there is no
// renderer to call from C++.
#include "platform/render/pdf_renderer.h"

namespace kestravo::platform {

RenderedPdf renderPdf(const PrintDocument&) { return {"", "PDF documents are made by the web page"}; }

}  // namespace kestravo::platform
