// The PNG codec of the desktop build: libpng, opened at the first image
// (png_library.h).
#include "platform/image/png_image.h"

#include <csetjmp>

#include "platform/image/png_library.h"

namespace kestravo::platform {

namespace {

// How a PNG's header is set up, once libpng's structures exist.
using HeaderWriter = void (*)(const PngLibrary&, png_structp, png_infop, int width, int height);

// Encodes rows of `rowBytes` bytes each (a byte per sample; libpng packs
// smaller depths) as a PNG file's bytes; "" if libpng failed.
std::string encodeRows(int width, int height, const std::uint8_t* rows, std::size_t rowBytes, HeaderWriter header) {
    const PngLibrary& l = pngLibrary();
    if (!l.failure.empty()) return "";
    std::string out;
    png_structp png = l.png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? l.png_create_info_struct(png) : nullptr;
    // libpng's png_jmpbuf, through the table.
    if (!png || !info || setjmp(*l.png_set_longjmp_fn(png, std::longjmp, sizeof(std::jmp_buf)))) {
        l.png_destroy_write_struct(&png, &info);
        return "";
    }
    l.png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<std::string*>(pngLibrary().png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    header(l, png, info, width, height);
    l.png_write_info(png, info);
    l.png_set_packing(png);
    for (int y = 0; y < height; ++y)
        l.png_write_row(png, const_cast<png_bytep>(rows + static_cast<std::size_t>(y) * rowBytes));
    l.png_write_end(png, nullptr);
    l.png_destroy_write_struct(&png, &info);
    return out;
}

void rgbHeader(const PngLibrary& l, png_structp png, png_infop info, int width, int height) {
    l.png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                   PNG_FILTER_TYPE_DEFAULT);
}

void paletteHeader(const PngLibrary& l, png_structp png, png_infop info, int width, int height) {
    l.png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                   PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i)
        palette[i] = {static_cast<png_byte>(kPalette[i] >> 16), static_cast<png_byte>(kPalette[i] >> 8),
                      static_cast<png_byte>(kPalette[i])};
    l.png_set_PLTE(png, info, palette, 16);
}

}  // namespace

std::string encodePng(const RgbImage& img) {
    return encodeRows(img.width, img.height, img.rgb.data(), static_cast<std::size_t>(img.width) * 3, rgbHeader);
}

std::string encodePalettePng(const PaletteImage& img) {
    return encodeRows(img.width, img.height, img.indices.data(), static_cast<std::size_t>(img.width), paletteHeader);
}

std::optional<RgbImage> readPng(const std::string& path) {
    const PngLibrary& l = pngLibrary();
    if (!l.failure.empty()) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!l.png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    RgbImage out{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!l.png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        l.png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

}  // namespace kestravo::platform
