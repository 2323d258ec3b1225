#include "platform/image/png_library.h"

#include "platform/os/shared_library.h"

namespace kestravo::platform {

namespace {

PngLibrary openPng() {
    static SharedLibrary png(KESTRAVO_PNG_SONAME);
    PngLibrary calls;
#define KESTRAVO_FIND_PNG(name) calls.name = png.function<decltype(&::name)>(#name);
    KESTRAVO_PNG_CALLS(KESTRAVO_FIND_PNG)
#undef KESTRAVO_FIND_PNG
    calls.failure = png.failure();
    return calls;
}

}  // namespace

const PngLibrary& pngLibrary() {
    static const PngLibrary calls = openPng();
    return calls;
}

}  // namespace kestravo::platform
