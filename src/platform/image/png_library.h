// libpng, opened at the first screen dump a program saves or the first PNG
// it reads rather than when it starts (platform/os/shared_library.h): the
// calls the PNG codec makes, as pointers of the library's own types.
#pragma once

#include <png.h>

#include <string>

#define KESTRAVO_PNG_CALLS(CALL)         \
    CALL(png_create_info_struct)         \
    CALL(png_create_write_struct)        \
    CALL(png_destroy_write_struct)       \
    CALL(png_get_io_ptr)                 \
    CALL(png_image_begin_read_from_file) \
    CALL(png_image_finish_read)          \
    CALL(png_image_free)                 \
    CALL(png_set_IHDR)                   \
    CALL(png_set_PLTE)                   \
    CALL(png_set_longjmp_fn)             \
    CALL(png_set_packing)                \
    CALL(png_set_write_fn)               \
    CALL(png_write_end)                  \
    CALL(png_write_info)                 \
    CALL(png_write_row)

namespace kestravo::platform {

struct PngLibrary {
#define KESTRAVO_LIBRARY_MEMBER(name) decltype(&::name) name = nullptr;
    KESTRAVO_PNG_CALLS(KESTRAVO_LIBRARY_MEMBER)
#undef KESTRAVO_LIBRARY_MEMBER
    std::string failure;  // "" when every call was found
};

// The library, opened at the first call and kept.
const PngLibrary& pngLibrary();

}  // namespace kestravo::platform
