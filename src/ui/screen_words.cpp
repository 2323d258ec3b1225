#include "ui/screen_words.h"

#include <string>
#include <string_view>
#include <vector>

#include "info/cross_reference.h"
#include "info/help_text.h"
#include "info/material_information_text.h"
#include "model/calculations.h"
#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"
#include "model/number_format.h"
#include "model/wire_gauges.h"

namespace kestravo {

namespace {

std::string trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// A figure in a numeric field of the screen's, trimmed ("12.6").
std::string figure(std::string_view field, float value) { return trimmed(underTemplate(field, {value})); }

std::string freeFigure(float value) { return trimmed(freeFormat(value)); }

std::string partOf(const DesignResult& d) { return trimmed(d.sizeName) + "-" + trimmed(d.mixName); }

std::string gaugeOf(float awg) { return figure("##", awg) + " AWG"; }

std::string sizeWords(const DesignResult& d) {
    if (d.inputs.sizePosition != kCustomCorePosition) return trimmed(d.sizeName);
    return "custom core, O.D " + figure("#.###", d.coreOD) + " in, I.D " + figure("#.###", d.coreID) + " in, height " +
           figure("#.###", d.coreHeight) + " in";
}

std::string mixWords(const DesignResult& d) {
    if (d.inputs.mixPosition == kCustomMixPosition) return "custom, permeability " + figure("###.#", d.permeability);
    const std::string list = isPowerList(static_cast<float>(d.inputs.mixPosition)) ? ", power list" : "";
    return trimmed(d.mixName) + list + ", " + trimmed(d.ironCompound);
}

std::string colourWords(const DesignResult& d) {
    const std::string first = trimmed(d.colourName1), second = trimmed(d.colourName2);
    return first.empty() || second.empty() ? first + second : first + " and " + second;
}

// The chosen gauge's single-layer turns and whether they reach the turns needed.
std::string oneLayerWords(const DesignResult& d) {
    const std::size_t wire = static_cast<std::size_t>(d.inputs.wirePosition - 1);
    if (wire >= d.windings.size()) return {};
    return figure("####", d.windings[wire]) + " turns of " + gaugeOf(d.awg) +
           (d.windingsReachTurns[wire] ? ", enough for the turns needed" : ", fewer than the turns needed");
}

std::vector<LabelledValue> figuresOf(const DesignResult& d) {
    return {
        {"Size", sizeWords(d)},
        {"Mix", mixWords(d)},
        {"Wire", gaugeOf(d.awg) + ", " + figure("##.####", d.wireDia) + " in"},
        {"Inductance", freeFigure(d.inductance) + " nH"},
        {"Turns, 360° winding", figure("######.#", d.turns360)},
        {"Turns, 200° winding", figure("######.#", d.turns200)},
        {"One layer holds", oneLayerWords(d)},
        {"Frequency range", trimmed(d.freqRange) + " MHz"},
        {"Colour code", colourWords(d)},
        {"Wire length", figure("####.###", d.wireLength) + " in"},
        {"DC resistance", figure("###.######", d.dcResistance) + " Ω"},
        {"AL value", figure("###.####", d.alValue)},
        {"Permeability", figure("###.#", d.permeability)},
        {"Temperature coefficient", figure("+###.#", d.tempCoeff) + " ppm/°C"},
        {"Mean path length", figure("##.####", d.pathLength) + " cm"},
        {"Cross-section", figure("##.####", d.crossSection) + " cm²"},
        {"Core volume", figure("###.####", d.coreVolume) + " cm³"},
        {"Core weight", figure("####.###", d.coreWeight) + " g"},
        {"Wire weight", figure("###.####", d.wireWeight) + " g"},
        {"Outside diameter", figure("#.###", d.coreOD) + " in"},
        {"Inside diameter", figure("#.###", d.coreID) + " in"},
        {"Height", figure("#.###", d.coreHeight) + " in"},
    };
}

std::string ofList(float cursor, int length) {
    return figure("##", cursor) + " of " + std::to_string(length);
}

// The highlighted item of the menu running, "" where none runs.
std::string focusOf(const DesignerState& s, std::string_view screen) {
    const DesignResult& d = s.result;
    if (screen == "size menu") return "size " + trimmed(d.sizeName) + ", " + ofList(s.menus.sizeCursor, kCorePositions);
    if (screen == "mix menu") {
        const std::string list = isPowerList(s.menus.mixCursor) ? " of the power list" : "";
        return "mix " + trimmed(d.mixName) + list + ", " + ofList(s.menus.mixCursor, kMixPositions);
    }
    if (screen == "wire menu") return "wire " + gaugeOf(d.awg) + ", " + ofList(s.menus.wireCursor, kWirePositions);
    return {};
}

template <class Lines>
std::vector<std::string> textOf(const Lines& lines) {
    std::vector<std::string> text;
    for (const auto& line : lines)
        if (std::string t = trimmed(line); !t.empty()) text.push_back(t);
    return text;
}

// The words of a row, split at its blanks.
std::vector<std::string_view> wordsOf(std::string_view row) {
    std::vector<std::string_view> words;
    while (true) {
        const std::size_t start = row.find_first_not_of(' ');
        if (start == std::string_view::npos) return words;
        row.remove_prefix(start);
        const std::size_t end = row.find(' ');
        words.push_back(row.substr(0, end));
        if (end == std::string_view::npos) return words;
        row.remove_prefix(end);
    }
}

// The cross-reference's rows of grades, each a line naming its columns.
std::vector<std::string> crossReferenceText() {
    static constexpr std::string_view kMakers[] = {"Ferrodynics", "Cores International", "Pyroferics", "Permacore",
                                                   "Quality"};
    std::vector<std::string> text{"Core material cross reference: the grades of four makers for each Ferrodynics mix"};
    for (std::size_t row = 3; row < kCrossRefRows.size(); ++row) {
        const std::vector<std::string_view> cells = wordsOf(kCrossRefRows[row]);
        std::string line;
        for (std::size_t column = 0; column < std::size(kMakers) && column < cells.size(); ++column)
            line += (column ? ", " : "") + std::string(kMakers[column]) + " " + std::string(cells[column]);
        text.push_back(line);
    }
    return text;
}

}  // namespace

ScreenWords screenInWords(const DesignerState& designer, std::string_view screen) {
    ScreenWords words;
    const DesignResult& d = designer.result;
    words.heading = partOf(d) + ", " + gaugeOf(d.awg) + ", " + freeFigure(d.inductance) + " nH";
    words.focus = focusOf(designer, screen);
    words.figures = figuresOf(d);
    if (screen == "help") words.text = textOf(helpTextLines());
    if (screen == "material information") words.text = textOf(materialInformationLines());
    if (screen == "cross reference") words.text = crossReferenceText();
    return words;
}

}  // namespace kestravo
