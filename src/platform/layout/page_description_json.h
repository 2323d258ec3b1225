// A page description as JSON, for a renderer outside C++ (the web page's
// pdf-lib). Pixel images are not copied: each names its pixels by address
// (`pixels`, an index into the program's memory, and `count`), which the
// reader must copy before the document goes out of scope.
//
//   {"title":"Kestravo data sheet","pages":[{"width":595.276,"height":841.89,
//    "images":[{"x":..,"y":..,"width":..,"height":..,"columns":640,"rows":480,"pixels":1234,"count":307200}],
//    "fills":[{"x":..,"y":..,"width":..,"height":..,"colour":16711680}],
//    "strokes":[{"shape":0,"x1":..,"y1":..,"x2":..,"y2":..,"cx":..,"cy":..,"rx":..,"ry":..,
//                "start":..,"end":..,"lineWidth":..,"colour":0}],
//    "texts":[{"x":..,"baseline":..,"columnWidth":7.2,"fontSize":12,"doubleWidth":false,"text":"…","colour":0}]}]}
#pragma once

#include <string>

#include "platform/layout/page_description.h"

namespace kestravo::platform {

std::string pageDescriptionJson(const PrintDocument& document);

}  // namespace kestravo::platform
