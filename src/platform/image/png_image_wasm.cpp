// The PNG codec of the WebAssembly build, where libpng is not available: the
// PNG container is put together and taken apart here, and its zlib streams
// are made and read by the JavaScript host's zlib (Node's, where the tests
// run). The browser itself never writes files: its screen dumps are made
// from the canvas.
#include <emscripten.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/image/png_image.h"

// Compresses (inflate 0) or decompresses (inflate 1) with the host's zlib;
// the result is malloc'ed, its length returned, -1 on failure.
EM_JS(int, kestravo_zlib, (int inflate, const std::uint8_t* data, int length, std::uint8_t** out), {
    let zlib;
    try { zlib = require('zlib'); } catch (e) { return -1; }
    try {
        const input = HEAPU8.subarray(data, data + length);
        const result = inflate ? zlib.inflateSync(input) : zlib.deflateSync(input);
        const p = _malloc(result.length);
        HEAPU8.set(result, p);
        HEAP32[out >> 2] = p;
        return result.length;
    } catch (e) {
        return -1;
    }
});

namespace kestravo::platform {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t crc32(const std::uint8_t* data, std::size_t length, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putWord(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t wordAt(const Bytes& in, std::size_t at) {
    return (std::uint32_t{in[at]} << 24) | (std::uint32_t{in[at + 1]} << 16) | (std::uint32_t{in[at + 2]} << 8) | in[at + 3];
}

void putChunk(Bytes& out, const char* type, const Bytes& data) {
    putWord(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putWord(out, crc32(&out[start], out.size() - start));
}

std::optional<Bytes> zlib(bool inflate, const Bytes& in) {
    std::uint8_t* result = nullptr;
    const int n = kestravo_zlib(inflate ? 1 : 0, in.data(), static_cast<int>(in.size()), &result);
    if (n < 0) return std::nullopt;
    Bytes out(result, result + n);
    std::free(result);
    return out;
}

// Rows of packed samples, each after a filter byte of 0 (none), as a PNG
// file's bytes; "" if the host has no zlib.
std::string encodeImage(int width, int height, int depth, int colourType, const Bytes& palette, const Bytes& rows) {
    Bytes header;
    putWord(header, static_cast<std::uint32_t>(width));
    putWord(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
    const std::optional<Bytes> compressed = zlib(false, rows);
    if (!compressed) return "";
    Bytes file(kSignature.begin(), kSignature.end());
    putChunk(file, "IHDR", header);
    if (!palette.empty()) putChunk(file, "PLTE", palette);
    putChunk(file, "IDAT", *compressed);
    putChunk(file, "IEND", {});
    return std::string(file.begin(), file.end());
}

int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filters in place; bpp is the bytes per complete pixel (at least 1).
bool unfilter(Bytes& data, int height, std::size_t stride, int bpp) {
    if (data.size() < static_cast<std::size_t>(height) * (stride + 1)) return false;
    Bytes previous(stride, 0), row(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = &data[y * (stride + 1)];
        const int filter = in[0];
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0, b = previous[i];
            const int c = i >= static_cast<std::size_t>(bpp) ? previous[i - bpp] : 0;
            const int x = in[i + 1];
            switch (filter) {
                case 0: row[i] = static_cast<std::uint8_t>(x); break;
                case 1: row[i] = static_cast<std::uint8_t>(x + a); break;
                case 2: row[i] = static_cast<std::uint8_t>(x + b); break;
                case 3: row[i] = static_cast<std::uint8_t>(x + (a + b) / 2); break;
                case 4: row[i] = static_cast<std::uint8_t>(x + paeth(a, b, c)); break;
                default: return false;
            }
        }
        std::memcpy(&data[y * stride], row.data(), stride);  // rows packed without their filter bytes
        previous = row;
    }
    data.resize(static_cast<std::size_t>(height) * stride);
    return true;
}

}  // namespace

std::string encodePng(const RgbImage& img) {
    Bytes rows;
    rows.reserve(static_cast<std::size_t>(img.height) * (img.width * 3 + 1));
    for (int y = 0; y < img.height; ++y) {
        rows.push_back(0);
        const auto* row = &img.rgb[static_cast<std::size_t>(y) * img.width * 3];
        rows.insert(rows.end(), row, row + img.width * 3);
    }
    return encodeImage(img.width, img.height, 8, 2, {}, rows);
}

std::string encodePalettePng(const PaletteImage& img) {
    Bytes palette;
    for (std::uint32_t c : kPalette)
        palette.insert(palette.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                       static_cast<std::uint8_t>(c)});
    Bytes rows;
    for (int y = 0; y < img.height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < img.width; x += 2) {
            const int hi = img.indices[y * img.width + x] & 15;
            const int lo = x + 1 < img.width ? img.indices[y * img.width + x + 1] & 15 : 0;
            rows.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
        }
    }
    return encodeImage(img.width, img.height, 4, 3, palette, rows);
}

// Reads 8-bit RGB and RGBA, and palette pictures of 1, 2, 4 or 8 bits, not
// interlaced: what this program and common tools write.
std::optional<RgbImage> readPng(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    const Bytes file((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (file.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) return std::nullopt;
    int width = 0, height = 0, depth = 0, colourType = 0, interlace = 0;
    Bytes palette, compressed;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = wordAt(file, at);
        if (at + 12 + length > file.size()) return std::nullopt;
        const std::string type(file.begin() + at + 4, file.begin() + at + 8);
        const auto data = file.begin() + at + 8;
        if (type == "IHDR" && length >= 13) {
            width = static_cast<int>(wordAt(file, at + 8));
            height = static_cast<int>(wordAt(file, at + 12));
            depth = data[8];
            colourType = data[9];
            interlace = data[12];
        } else if (type == "PLTE") {
            palette.assign(data, data + length);
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), data, data + length);
        }
        at += 12 + length;
    }
    const int channels = colourType == 2 ? 3 : colourType == 6 ? 4 : colourType == 3 ? 1 : 0;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || interlace != 0 || channels == 0) return std::nullopt;
    if ((colourType != 3 && depth != 8) || (colourType == 3 && (depth > 8 || palette.empty()))) return std::nullopt;
    std::optional<Bytes> data = zlib(true, compressed);
    const std::size_t stride = (static_cast<std::size_t>(width) * channels * depth + 7) / 8;
    if (!data || !unfilter(*data, height, stride, std::max(1, channels * depth / 8))) return std::nullopt;
    RgbImage out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* row = &(*data)[y * stride];
            std::uint8_t* px = &out.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            if (colourType == 3) {
                const int perByte = 8 / depth, shift = 8 - depth * (x % perByte + 1);
                const std::size_t index = (row[x / perByte] >> shift) & ((1 << depth) - 1);
                if (3 * index + 2 >= palette.size()) return std::nullopt;
                std::memcpy(px, &palette[3 * index], 3);
            } else {
                std::memcpy(px, &row[x * channels], 3);
            }
        }
    return out;
}

}  // namespace kestravo::platform
