// Turns single-precision numbers into the text every screen and printout
// shows: the free format, and numeric fields laid into a template.
//
// Both work from the value's exact decimal expansion to 16 significant digits
// and round half away from zero on that expansion, so a printed figure is the
// same on every platform and matches the stored single-precision number.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kestravo {

// Seven significant digits in the shortest form, with a sign position in
// front (blank or "-") and one blank behind: " 400 ", " .05 ", "-3.5 ",
// " 1.234568E+07 ". Zero prints as " 0 ".
std::string freeFormat(float x);

// Lays the values into the numeric fields of a template, one value per field
// in order. A field is an optional leading "+", then "#" integer positions
// with an optional "." and "#" decimal positions, or "." and at least one "#".
// Every other byte of the template (UTF-8 text such as "±", "Ω", "°") is
// copied unchanged. After the last value the literal text up to the next
// field or the end of the template follows. A value that does not fit its
// field is marked with a leading "%". Values beyond the template's last field
// are ignored.
std::string underTemplate(std::string_view templ, std::span<const float> values);
std::string underTemplate(std::string_view templ, std::initializer_list<float> values);

}  // namespace kestravo
