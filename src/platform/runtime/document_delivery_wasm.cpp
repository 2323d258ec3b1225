// The web build's delivery of a page description: the back end makes the
// PDF document itself (the browser's, with pdf-lib) or records it (tests).
#include "platform/runtime/document_delivery.h"

#include "platform/runtime/screen.h"

namespace kestravo::platform {

Delivery deliverDocument(const PrinterDestination&, const PrintDocument& document) {
    if (backend().capturePrintDocument(document)) return {};
    return {"no PDF renderer in this build", ""};
}

}  // namespace kestravo::platform
