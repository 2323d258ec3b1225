// Reading printed PDF documents back the way a user's tools do: poppler's
// pdftotext and pdfinfo (poppler-utils).
#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/raster/code_page_437.h"
#include "platform/layout/line_printer_layout.h"

namespace kestravo::testing {

inline std::string commandOutput(const std::string& command) {
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        std::size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) out.append(buffer.data(), n);
        pclose(p);
    }
    return out;
}

inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A PDF's bytes kept in a temporary file for the poppler tools.
class PdfFile {
public:
    explicit PdfFile(const std::string& bytes) {
        char name[] = "/tmp/kestravo-pdf-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) {
            path_ = name;
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            close(fd);
        }
    }
    explicit PdfFile(std::filesystem::path existing) : path_(std::move(existing)), owned_(false) {}
    ~PdfFile() {
        if (owned_ && !path_.empty()) std::filesystem::remove(path_);
    }
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The text of a line printer's page in its columns: the fixed pitch of 10
    // characters per inch, from the left edge of column 1 (the page's margin
    // cut off), one line per printed line.
    std::string printerText(double pageWidth, int page = 1) const {
        const double margin = (pageWidth - platform::kPrinterLineColumns * platform::kPrinterColumnWidth) / 2.0;
        return commandOutput("pdftotext -layout -fixed 7.2 -f " + std::to_string(page) + " -l " +
                             std::to_string(page) + " -x " + std::to_string(static_cast<int>(margin)) +
                             " -y 0 -W 2000 -H 2000 '" + path_.string() + "' -");
    }
    // pdftotext -layout of every page.
    std::string layoutText() const { return commandOutput("pdftotext -layout '" + path_.string() + "' -"); }
    // The value of one pdfinfo field ("Pages", "Page size", "Title").
    std::string info(const std::string& field) const {
        std::istringstream lines(commandOutput("pdfinfo '" + path_.string() + "' 2>/dev/null"));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(field + ":", 0) == 0) {
                const std::size_t start = line.find_first_not_of(' ', field.size() + 1);
                return start == std::string::npos ? "" : line.substr(start);
            }
        return "";
    }

private:
    std::filesystem::path path_;
    bool owned_ = true;
};

// Lines of a text, each without trailing blanks, the last empty lines and
// page breaks dropped.
inline std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\f')) line.pop_back();
        if (!line.empty() && line.front() == '\f') line.erase(0, 1);
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The lines a line printer's byte stream prints, control codes aside (ESC W
// n sequences and form feeds removed, CR LF line ends), code page 437 as
// UTF-8; with, for each, whether some of it is double width.
struct PrintedLine {
    std::string text;
    bool doubleWidth = false;
};
inline std::vector<PrintedLine> printedLineList(const std::string& job) {
    std::vector<PrintedLine> lines(1);
    std::u32string text;
    auto endLine = [&] {
        lines.back().text = platform::encodeUtf8(text);
        while (!lines.back().text.empty() && lines.back().text.back() == ' ') lines.back().text.pop_back();
        text.clear();
    };
    for (std::size_t i = 0; i < job.size(); ++i) {
        const auto code = static_cast<unsigned char>(job[i]);
        if (code == 0x1B && i + 2 < job.size() && job[i + 1] == 'W') {
            if (job[i + 2] == 1 || job[i + 2] == '1') lines.back().doubleWidth = true;
            i += 2;
        } else if (code == '\n') {
            endLine();
            lines.emplace_back();
        } else if (code >= 0x20 && code != 0x7F) {
            text.push_back(platform::kCp437ToUnicode[code]);
        }
    }
    endLine();
    while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
    return lines;
}

inline std::vector<std::string> printedLines(const std::string& job) {
    std::vector<std::string> out;
    for (const PrintedLine& l : printedLineList(job)) out.push_back(l.text);
    return out;
}

inline std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "" when the PDF's text reads as the job prints, line for line and column
// for column, else what differs. pdftotext merges runs of empty lines, so
// empty lines are left out on both sides; a line with double-width text is
// compared by its words. Lines starting with one of the skipped prefixes
// (after their blanks) are left out on both sides.
inline std::string sheetMismatch(const PdfFile& file, const std::string& job, double pageWidth,
                                 const std::vector<std::string>& skipped = {}) {
    auto kept = [&](const std::string& line) {
        const std::vector<std::string> w = words(line);
        if (w.empty()) return false;
        for (const std::string& prefix : skipped)
            if (line.find_first_not_of(' ') != std::string::npos &&
                line.compare(line.find_first_not_of(' '), prefix.size(), prefix) == 0)
                return false;
        return true;
    };
    std::vector<PrintedLine> expected;
    for (const PrintedLine& l : printedLineList(job))
        if (kept(l.text)) expected.push_back(l);
    std::vector<std::string> actual;
    for (const std::string& l : textLines(file.printerText(pageWidth)))
        if (kept(l)) actual.push_back(l);
    std::ostringstream out;
    if (actual.size() != expected.size())
        out << actual.size() << " lines read, " << expected.size() << " printed\n";
    for (std::size_t k = 0; k < std::min(actual.size(), expected.size()); ++k) {
        const bool same = expected[k].doubleWidth ? words(actual[k]) == words(expected[k].text)
                                                  : actual[k] == expected[k].text;
        if (!same) out << "line " << k + 1 << ": read \"" << actual[k] << "\", printed \"" << expected[k].text << "\"\n";
    }
    return out.str();
}

}  // namespace kestravo::testing
