#include "platform/layout/line_printer_layout.h"

#include <cmath>

#include "platform/raster/code_page_437.h"

namespace kestravo::platform {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kFormFeed = '\f';
constexpr char kEscape = '\x1b';

// The printer head: where the next character lands, and the run of
// characters it is building on the current line.
class PrinterHead {
public:
    PrinterHead(const PaperSize& paper, PrintDocument& document)
        : paper_(paper),
          document_(document),
          left_((paper.width - kPrinterLineColumns * kPrinterColumnWidth) / 2.0),
          linesPerPage_(printerLinesPerPage(paper)) {
        startPage();
    }

    void carriageReturn() {
        endRun();
        column_ = 0;
    }
    void lineFeed() {
        carriageReturn();
        if (++line_ >= linesPerPage_) formFeed();
    }
    void formFeed() {
        carriageReturn();
        startPage();
    }
    void setDoubleWidth(bool on) {
        if (on == doubleWidth_) return;
        endRun();
        doubleWidth_ = on;
    }
    void print(unsigned char code) {
        const int width = doubleWidth_ ? 2 : 1;
        if (column_ + width > kPrinterLineColumns) {
            if (code == ' ') return;
            lineFeed();
        }
        if (code == ' ') {
            if (!run_.text.empty()) pendingBlanks_ += 1;
        } else {
            if (run_.text.empty()) beginRun();
            run_.text.append(static_cast<std::size_t>(pendingBlanks_), ' ');
            pendingBlanks_ = 0;
            run_.text += encodeUtf8(std::u32string(1, kCp437ToUnicode[code]));
            inkOnPage_ = true;
        }
        column_ += width;
    }
    void finish() {
        endRun();
        if (!inkOnPage_ && document_.pages.size() > 1) document_.pages.pop_back();
    }

private:
    void startPage() {
        document_.pages.push_back(Page{paper_.width, paper_.height, {}, {}, {}, {}});
        line_ = 0;
        inkOnPage_ = false;
    }
    void beginRun() {
        run_.x = left_ + column_ * kPrinterColumnWidth;
        run_.baseline = kPrinterMarginTopBottom + line_ * kPrinterLineHeight + kPrinterBaselineDrop;
        run_.columnWidth = kPrinterColumnWidth;
        run_.fontSize = kPrinterFontSize;
        run_.doubleWidth = doubleWidth_;
        run_.colour = 0x000000;
    }
    void endRun() {
        if (!run_.text.empty()) document_.pages.back().texts.push_back(std::move(run_));
        run_ = TextRun{};
        pendingBlanks_ = 0;
    }

    const PaperSize& paper_;
    PrintDocument& document_;
    const double left_;
    const int linesPerPage_;
    int line_ = 0, column_ = 0;
    bool doubleWidth_ = false;
    bool inkOnPage_ = false;
    TextRun run_;
    int pendingBlanks_ = 0;
};

}  // namespace

int printerLinesPerPage(const PaperSize& paper) {
    const int lines = static_cast<int>(std::floor((paper.height - 2 * kPrinterMarginTopBottom) / kPrinterLineHeight));
    return lines > 0 ? lines : 1;
}

PrintDocument layOutLinePrinterJob(std::string_view bytes, const PaperSize& paper, const std::string& title) {
    PrintDocument document{title, {}};
    PrinterHead head(paper, document);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto code = static_cast<unsigned char>(bytes[i]);
        switch (code) {
            case kCarriageReturn: head.carriageReturn(); break;
            case kLineFeed: head.lineFeed(); break;
            case kFormFeed: head.formFeed(); break;
            case kEscape:
                // ESC W n; any other escape prints nothing.
                if (i + 2 < bytes.size() && bytes[i + 1] == 'W') {
                    const char n = bytes[i + 2];
                    if (n == 0 || n == '0' || n == 1 || n == '1') head.setDoubleWidth(n == 1 || n == '1');
                    i += 2;
                }
                break;
            default:
                if (code >= 0x20 && code != 0x7F) head.print(code);
        }
    }
    head.finish();
    return document;
}

}  // namespace kestravo::platform
