// The mouse pointer as a picture over the surface: whether it shows and
// where its tip is, in surface pixels. The pointer is drawn over what a
// window presents, never into the surface.
#pragma once

namespace kestravo::platform {

struct PointerImage {
    bool visible = false;
    int x = 0;
    int y = 0;
};

}  // namespace kestravo::platform
