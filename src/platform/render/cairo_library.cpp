#include "platform/render/cairo_library.h"

#include "platform/os/shared_library.h"

namespace kestravo::platform {

namespace {

CairoLibrary openCairo() {
    static SharedLibrary cairo(KESTRAVO_CAIRO_SONAME);
    static SharedLibrary freetype(KESTRAVO_FREETYPE_SONAME);
    CairoLibrary calls;
#define KESTRAVO_FIND_CAIRO(name) calls.name = cairo.function<decltype(&::name)>(#name);
#define KESTRAVO_FIND_FREETYPE(name) calls.name = freetype.function<decltype(&::name)>(#name);
    KESTRAVO_CAIRO_CALLS(KESTRAVO_FIND_CAIRO)
    KESTRAVO_FREETYPE_CALLS(KESTRAVO_FIND_FREETYPE)
#undef KESTRAVO_FIND_CAIRO
#undef KESTRAVO_FIND_FREETYPE
    calls.failure = !cairo.failure().empty() ? cairo.failure() : freetype.failure();
    return calls;
}

}  // namespace

const CairoLibrary& cairoLibrary() {
    static const CairoLibrary calls = openCairo();
    return calls;
}

}  // namespace kestravo::platform
