// Build-time tool: renders the desktop icon from the splash screen's toroid
// emblem (blue side, light grey face, red winding) as square RGBA PNGs; the
// face is grey rather than the splash screen's white so that it shows on
// light desktops too.
//
// make_icon SIZE OUTPUT.png [SIZE OUTPUT.png]...
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/runtime/memory_runtime.h"
#include "platform/runtime/screen.h"
#include "splash/toroid_emblem.h"

namespace pf = kestravo::platform;

namespace {

// The square of the surface the emblem occupies, origin (320, 250).
constexpr int kLeft = 286, kTop = 216, kSide = 86;

bool writeRgba(const std::vector<unsigned char>& rgba, int size, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

// Area-averages the emblem square into size × size pixels; black is the
// transparent background.
std::vector<unsigned char> scaleEmblem(int size) {
    std::vector<unsigned char> out(static_cast<std::size_t>(size) * size * 4);
    const int samples = 8;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const int px = kLeft + (x * samples + sx) * kSide / (size * samples);
                    const int py = kTop + (y * samples + sy) * kSide / (size * samples);
                    const int c = pf::surface().at(px, py);
                    if (c <= 0) continue;
                    const unsigned rgb = pf::kPalette[c];
                    r += rgb >> 16, g += (rgb >> 8) & 255, b += rgb & 255, a += 1;
                }
            unsigned char* p = &out[(static_cast<std::size_t>(y) * size + x) * 4];
            const double n = samples * samples;
            p[0] = static_cast<unsigned char>(a ? r / a : 0);
            p[1] = static_cast<unsigned char>(a ? g / a : 0);
            p[2] = static_cast<unsigned char>(a ? b / a : 0);
            p[3] = static_cast<unsigned char>(255 * a / n);
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: make_icon SIZE OUTPUT.png [SIZE OUTPUT.png]...\n");
        return 2;
    }
    pf::installMemoryBackend();
    pf::setGraphicsMode(60);
    kestravo::splash::drawToroidEmblem(320, 250, 1, 7, true);
    for (int i = 1; i + 1 < argc; i += 2) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024 || !writeRgba(scaleEmblem(size), size, argv[i + 1])) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
