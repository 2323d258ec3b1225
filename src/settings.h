// Installation texts: the maker's and the vendor's contact lines that the
// help and information screens, the fax form and the splash screen print.
// The values live in settings.cpp, the one file an installation edits.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kestravo::settings {

// Maker (R&K Engineering Software). Each value is written once; the
// contact blocks are made of them.
extern const std::string_view makerName;
extern const std::string_view creditLine;
extern const std::string_view makerStreet;
extern const std::string_view makerCityLine;
extern const std::string_view makerPhone;
extern const std::string_view makerFax;
extern const std::string_view makerWeb;
extern const std::string_view makerEmail;
std::array<std::string, 9> helpContactLines();  // help lines 76 to 84
std::array<std::string, 8> infoContactLines();  // information lines 161 to 168

// Vendor (Ferrodynics).
extern const std::string_view vendorFaxDial;
extern const std::string_view vendorStreet;
extern const std::string_view vendorCity;
extern const std::string_view vendorSupplyCode;
extern const std::string_view vendorTollFree;
extern const std::string_view vendorPhone;
extern const std::string_view vendorFax;

}  // namespace kestravo::settings
