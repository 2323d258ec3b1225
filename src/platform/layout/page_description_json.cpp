#include "platform/layout/page_description_json.h"

#include <cstdint>
#include <cstdio>

namespace kestravo::platform {

namespace {

void addNumber(std::string& out, const char* name, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "\"%s\":%.17g,", name, value);
    out += text;
}

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
void addText(std::string& out, const char* name, const std::string& text) {
    out += '"';
    out += name;
    out += "\":\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += "\",";
}

void closeObject(std::string& out) {
    if (out.back() == ',') out.pop_back();
    out += "},";
}

void closeList(std::string& out) {
    if (out.back() == ',') out.pop_back();
    out += "],";
}

void addPage(std::string& out, const Page& page) {
    out += '{';
    addNumber(out, "width", page.width);
    addNumber(out, "height", page.height);
    out += "\"images\":[";
    for (const PixelImage& i : page.images) {
        out += '{';
        addNumber(out, "x", i.x);
        addNumber(out, "y", i.y);
        addNumber(out, "width", i.width);
        addNumber(out, "height", i.height);
        addNumber(out, "columns", i.columns);
        addNumber(out, "rows", i.rows);
        addNumber(out, "pixels", static_cast<double>(reinterpret_cast<std::uintptr_t>(i.pixels.data())));
        addNumber(out, "count", static_cast<double>(i.pixels.size()));
        closeObject(out);
    }
    closeList(out);
    out += "\"fills\":[";
    for (const FilledBox& f : page.fills) {
        out += '{';
        addNumber(out, "x", f.x);
        addNumber(out, "y", f.y);
        addNumber(out, "width", f.width);
        addNumber(out, "height", f.height);
        addNumber(out, "colour", f.colour);
        closeObject(out);
    }
    closeList(out);
    out += "\"strokes\":[";
    for (const Stroke& s : page.strokes) {
        out += '{';
        addNumber(out, "shape", static_cast<int>(s.shape));
        addNumber(out, "x1", s.x1);
        addNumber(out, "y1", s.y1);
        addNumber(out, "x2", s.x2);
        addNumber(out, "y2", s.y2);
        addNumber(out, "cx", s.centreX);
        addNumber(out, "cy", s.centreY);
        addNumber(out, "rx", s.radiusX);
        addNumber(out, "ry", s.radiusY);
        addNumber(out, "start", s.startAngle);
        addNumber(out, "end", s.endAngle);
        addNumber(out, "lineWidth", s.lineWidth);
        addNumber(out, "colour", s.colour);
        closeObject(out);
    }
    closeList(out);
    out += "\"texts\":[";
    for (const TextRun& t : page.texts) {
        out += '{';
        addNumber(out, "x", t.x);
        addNumber(out, "baseline", t.baseline);
        addNumber(out, "columnWidth", t.columnWidth);
        addNumber(out, "fontSize", t.fontSize);
        out += t.doubleWidth ? "\"doubleWidth\":true," : "\"doubleWidth\":false,";
        addText(out, "text", t.text);
        addNumber(out, "colour", t.colour);
        closeObject(out);
    }
    closeList(out);
    closeObject(out);
}

}  // namespace

std::string pageDescriptionJson(const PrintDocument& document) {
    std::string out = "{";
    addText(out, "title", document.title);
    out += "\"pages\":[";
    for (const Page& page : document.pages) addPage(out, page);
    closeList(out);
    out.pop_back();
    out += '}';
    return out;
}

}  // namespace kestravo::platform
