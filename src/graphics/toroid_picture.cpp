#include "graphics/toroid_picture.h"

namespace kestravo {

void drawToroidPicture() {}

}  // namespace kestravo
