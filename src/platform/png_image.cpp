#include "platform/png_image.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kestravo::platform {

RgbImage surfaceToRgb(const Surface& s) {
    RgbImage img{kScreenWidth, kScreenHeight, std::vector<std::uint8_t>(kScreenWidth * kScreenHeight * 3)};
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
        const std::uint32_t c = kPalette[s.pixels[i] & 15];
        img.rgb[3 * i] = static_cast<std::uint8_t>(c >> 16);
        img.rgb[3 * i + 1] = static_cast<std::uint8_t>(c >> 8);
        img.rgb[3 * i + 2] = static_cast<std::uint8_t>(c);
    }
    return img;
}

PaletteImage surfaceToPalette(const Surface& s) {
    return {kScreenWidth, kScreenHeight, std::vector<std::uint8_t>(s.pixels.begin(), s.pixels.end())};
}

namespace {

// How a PNG's header is set up, once libpng's structures exist.
using HeaderWriter = void (*)(png_structp, png_infop, int width, int height);

// Writes rows of `rowBytes` bytes each (a byte per sample; libpng packs
// smaller depths). Returns "" on success, or the reason it failed.
std::string writeRows(const std::string& path, int width, int height, const std::uint8_t* rows,
                      std::size_t rowBytes, HeaderWriter header) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return path + ": " + std::strerror(errno);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return path + ": could not encode the image";
    }
    png_init_io(png, f);
    header(png, info, width, height);
    png_write_info(png, info);
    png_set_packing(png);
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(rows + static_cast<std::size_t>(y) * rowBytes));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0 ? "" : path + ": " + std::strerror(errno);
}

void rgbHeader(png_structp png, png_infop info, int width, int height) {
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
}

void paletteHeader(png_structp png, png_infop info, int width, int height) {
    png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i)
        palette[i] = {static_cast<png_byte>(kPalette[i] >> 16), static_cast<png_byte>(kPalette[i] >> 8),
                      static_cast<png_byte>(kPalette[i])};
    png_set_PLTE(png, info, palette, 16);
}

// The palette index of a colour, or -1 for a colour outside the palette.
int paletteIndexOf(const std::uint8_t* rgb) {
    const std::uint32_t c = (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
    for (int i = 0; i < 16; ++i)
        if (kPalette[i] == c) return i;
    return -1;
}

}  // namespace

std::string writePng(const RgbImage& img, const std::string& path) {
    return writeRows(path, img.width, img.height, img.rgb.data(), static_cast<std::size_t>(img.width) * 3, rgbHeader);
}

std::string writePalettePng(const PaletteImage& img, const std::string& path) {
    return writeRows(path, img.width, img.height, img.indices.data(), static_cast<std::size_t>(img.width),
                     paletteHeader);
}

std::optional<RgbImage> readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    RgbImage out{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

std::optional<PaletteImage> readPalettePng(const std::string& path) {
    const std::optional<RgbImage> rgb = readPng(path);
    if (!rgb) return std::nullopt;
    PaletteImage out{rgb->width, rgb->height, std::vector<std::uint8_t>(static_cast<std::size_t>(rgb->width) * rgb->height)};
    for (std::size_t i = 0; i < out.indices.size(); ++i) {
        const int index = paletteIndexOf(&rgb->rgb[3 * i]);
        if (index < 0) return std::nullopt;
        out.indices[i] = static_cast<std::uint8_t>(index);
    }
    return out;
}

std::string nextScreenDumpName() {
    for (int n = 1; n < 1000; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "kestravo-screen-%03d.png", n);
        if (access(name, F_OK) != 0) return name;
    }
    return "kestravo-screen-999.png";
}

}  // namespace kestravo::platform
