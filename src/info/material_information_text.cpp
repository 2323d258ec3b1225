#include "info/material_information_text.h"

#include <algorithm>

#include "info/text_lines.h"
#include "settings.h"

namespace kestravo {

namespace {

constexpr int kSectionColour = 12, kMaterialColour = 14, kBodyColour = 3;

constexpr std::array<int, 4> kSectionLines = {7, 19, 125, 143};
constexpr int kRedContactFirst = 161, kRedContactLast = 168;
constexpr std::array<int, 15> kMaterialLines = {8, 21, 33, 44, 54, 66, 73, 80, 87, 95, 102, 109, 116, 121, 128};

}  // namespace

const std::array<std::string_view, kInformationLineCount> kInformationText = {{
    " This program is built around the",
    " Ferrodynics line of cores. For many",
    " years Ferrodynics has led the field",
    " in iron-powder cores, and its part",
    " numbers became the industry standard.",
    "",
    " INTRODUCTION",
    " ~~~~~~~~~~~~",
    " Iron powder has long been used as a",
    " core material in RF circuits. It is",
    " typically used for high-Q inductors",
    " from 50 kHz to 60 MHz and for",
    " broadband transformers above 50 MHz.",
    " Designers prefer it for its",
    " stability, its high Q, its",
    " frequency response and its ability",
    " to handle power.",
    "",
    " CORES",
    "",
    "  -2,-4,-6,-7",
    " These are the most popular of the",
    " carbonyl irons. They give high-Q",
    " inductors at frequencies up to",
    " 40 MHz and are widely used in",
    " amateur radio and in other",
    " communication equipment. They are",
    " also used for moderate-band",
    " transformers, typically in the",
    " range from 200 MHz up to",
    " 400 MHz.",
    "",
    "  -1,-3,-8,-15",
    " These are annealed carbonyl irons",
    " with the highest permeability of",
    " all the carbonyl materials. They",
    " are used for high-Q inductors at",
    " frequencies below 1 MHz and for",
    " the broadest-band transformers of",
    " any carbonyl iron, typically",
    " covering the range from 50 to",
    " 500 MHz.",
    "",
    "  -10,-17",
    " These carbonyl irons are made for",
    " the highest frequencies. They give",
    " high-Q inductors up to 150 MHz and",
    " are used in cable television",
    " equipment. They also make good",
    " moderate-band transformers,",
    " typically in the range from 400",
    " to 700 MHz.",
    "",
    "  -0",
    " A non-magnetic material. It gives",
    " a solid form on which to wind what",
    " are in effect air coils. Its",
    " temperature stability is excellent",
    " and it gives high Q up to the",
    " highest frequencies. It is also",
    " used for moderate-band",
    " transformers, typically covering",
    " the range from 600 MHz up to",
    " 1000 MHz.",
    "",
    "  -2",
    " Used as a power material, its low",
    " permeability gives a lower AC flux",
    " density in operation than the other",
    " materials, without the additional",
    " loss of a gap.",
    "",
    "  -8",
    " Low core loss and good linearity",
    " under high bias. A good material",
    " for high frequencies, but the",
    " highest in cost of the power",
    " materials.",
    "",
    " -18",
    " Core loss similar to that of the -8",
    " material, with a higher",
    " permeability and a lower cost.",
    " It has good DC saturation",
    " characteristics.",
    "",
    " -26",
    " The most popular of the power",
    " materials. It is a cost-effective",
    " general-purpose material, used",
    " widely in power conversion",
    " inductors and in line noise",
    " filters.",
    "",
    " -28",
    " Good linearity, low cost and a",
    " relatively low permeability. It is",
    " popular in the larger sizes for",
    " high-power chokes in uninterruptible",
    " power supplies (UPS).",
    "",
    " -33",
    " An inexpensive alternative to the",
    " -8 material where core loss at",
    " high frequency is not critical.",
    " It keeps good linearity under high",
    " bias.",
    "",
    " -40",
    " The least expensive of all the",
    " materials. Its properties are much",
    " like those of the -26 material. It",
    " is popular in the larger core",
    " sizes.",
    "",
    " -52",
    " Lower core loss at high frequency",
    " than the -26 material, with the",
    " same permeability.",
    "",
    " -26",
    " Very popular for new designs of",
    " high-frequency chokes.",
    "",
    " RELATIVE COSTS",
    "",
    " RF line         POWER line",
    " ~~~~~~~         ~~~~~~~~~~",
    "-1    2.7         -2    2.3",
    "-2    1.7         -8    4.0",
    "-3    2.5         -18   2.8",
    "-4    2.0         -26   1.2",
    "-6    2.0         -28   1.7",
    "-7    2.0         -33   1.6",
    "-8    2.5         -40   1.0",
    "-10   4.7         -52   1.4",
    "-12   1.5",
    "-15   3.1",
    "-17   3.1",
    "-42   1.4",
    "-0    1.0",
    "",
    " OTHER FERRODYNICS PRODUCTS",
    "",
    " Besides the toroids in this",
    " program, Ferrodynics makes cores",
    " with other inside and outside",
    " diameters and heights, and",
    " composite structures such as:",
    "   balun cores",
    "   cylindrical cores",
    "   plain hollow cores",
    "   threaded cores",
    "   bus-bar cores",
    "   E, EM and U cores",
    "   E-core bobbins, cups and disks",
    " The factory supplies a complete",
    " line of catalogs.",
    "",
    "",
    "",  // 161: infoContactLines[0]
    "",  // 162: infoContactLines[1]
    "",  // 163: infoContactLines[2]
    "",  // 164: infoContactLines[3]
    "",  // 165: infoContactLines[4]
    "",  // 166: infoContactLines[5]
    "",  // 167: infoContactLines[6]
    "",  // 168: infoContactLines[7]
    "",
    " Ferrodynics",
    "",  // 171: vendorTollFree
    "",
    "",
    "",
    "",
}};

std::vector<std::string> materialInformationLines() {
    std::vector<std::string> lines;
    lines.reserve(kInformationLineCount);
    const auto contactLines = settings::infoContactLines();
    for (int n = 1; n <= kInformationLineCount; ++n) {
        const int contact = n - kInformationContactFirstLine;
        if (contact >= 0 && contact < static_cast<int>(contactLines.size()))
            lines.push_back(viewerLine(contactLines[contact]));
        else if (n == kInformationTollFreeLine)
            lines.push_back(viewerLine(std::string(1, ' ').append(settings::vendorTollFree)));
        else
            lines.push_back(viewerLine(kInformationText[n - 1]));
    }
    return lines;
}

int materialInformationLineColour(int n) {
    if (std::find(kSectionLines.begin(), kSectionLines.end(), n) != kSectionLines.end() ||
        (n >= kRedContactFirst && n <= kRedContactLast))
        return kSectionColour;
    if (std::find(kMaterialLines.begin(), kMaterialLines.end(), n) != kMaterialLines.end()) return kMaterialColour;
    return kBodyColour;
}

}  // namespace kestravo
