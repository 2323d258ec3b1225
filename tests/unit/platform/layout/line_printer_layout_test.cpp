// A line printer's job on paper: columns and lines at 10 and 6 per inch,
// double width, form feeds and full pages, the 80th column, centring on A4
// and Letter; and the PDF read back with poppler gives the characters again.
#include "platform/layout/line_printer_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/raster/code_page_437.h"
#include "platform/layout/paper_size.h"
#include "platform/render/pdf_renderer.h"
#include "unit/pdf_reading.h"

namespace pf = kestravo::platform;
using kestravo::testing::PdfFile;
using kestravo::testing::textLines;

namespace {

const pf::PaperSize kA4 = *pf::paperSizeNamed("a4");
const pf::PaperSize kLetter = *pf::paperSizeNamed("letter");

// A text run as printer places: page from 0, line and column from 0.
struct Placed {
    int page, line, column;
    std::string text;
    bool doubleWidth;
    bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "{page " << p.page << ", line " << p.line << ", column " << p.column << ", \"" << p.text << "\""
              << (p.doubleWidth ? ", double" : "") << "}";
}

std::vector<Placed> placed(const pf::PrintDocument& doc, const pf::PaperSize& paper) {
    const double left = (paper.width - 80 * pf::kPrinterColumnWidth) / 2.0;
    std::vector<Placed> out;
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const pf::TextRun& t : doc.pages[p].texts) {
            const double line = (t.baseline - pf::kPrinterMarginTopBottom - pf::kPrinterBaselineDrop) /
                                pf::kPrinterLineHeight;
            const double column = (t.x - left) / pf::kPrinterColumnWidth;
            EXPECT_DOUBLE_EQ(line, std::round(line)) << t.text;
            EXPECT_DOUBLE_EQ(column, std::round(column)) << t.text;
            EXPECT_EQ(t.columnWidth, pf::kPrinterColumnWidth);
            out.push_back({static_cast<int>(p), static_cast<int>(std::lround(line)),
                           static_cast<int>(std::lround(column)), t.text, t.doubleWidth});
        }
    return out;
}

std::string lines(int count, const std::string& text) {
    std::string out;
    for (int k = 0; k < count; ++k) out += text + "\r\n";
    return out;
}

}  // namespace

TEST(LinePrinterLayout, PlacesCharactersInColumnsAndLines) {
    struct Case {
        const char* what;
        std::string job;
        std::vector<Placed> expected;
        std::size_t pages = 1;
    };
    const Case cases[] = {
        {"lines and columns; blanks around words are not ink",
         "AB  CD\r\n\r\n   E  \r\n",
         {{0, 0, 0, "AB  CD", false}, {0, 2, 3, "E", false}}},
        {"ESC W 1 doubles each character's width until ESC W 0",
         std::string("x\x1bW\x01" "AB\x1bW\x00" "C\r\n", 11),
         {{0, 0, 0, "x", false}, {0, 0, 1, "AB", true}, {0, 0, 5, "C", false}}},
        {"code page 437 signs and box lines as their characters",
         "\xE6\xEA\xF8\xF1\xFD \xC9\xCD\xBB\r\n",
         {{0, 0, 0, "µΩ°±² ╔═╗", false}}},
        {"CR returns to column 1 and overprints; LF alone starts column 1 of the next line",
         "abc\rX\ny\r\n",
         {{0, 0, 0, "abc", false}, {0, 0, 0, "X", false}, {0, 1, 0, "y", false}}},
        {"other control codes print nothing and take no column",
         "a\x07\x7F" "b\x1b@c\r\n",
         {{0, 0, 0, "ab@c", false}}},
        {"a form feed starts a new page; the empty page after the last is left out",
         "one\r\n\ftwo\r\n\f\r\n",
         {{0, 0, 0, "one", false}, {1, 0, 0, "two", false}},
         2},
        {"two form feeds eject an empty page between",
         "one\f\ftwo",
         {{0, 0, 0, "one", false}, {2, 0, 0, "two", false}},
         3},
        {"a character past column 80 goes on in column 1 of the next line",
         std::string(80, 'a') + "bc\r\n",
         {{0, 0, 0, std::string(80, 'a'), false}, {0, 1, 0, "bc", false}}},
        {"double width wraps after 40 characters",
         "\x1bW\x01" + std::string(41, 'd'),
         {{0, 0, 0, std::string(40, 'd'), true}, {0, 1, 0, "d", true}}},
        {"blanks past column 80 print nothing and start no line",
         "      \x1bW\x01 R&K \x1bW" + std::string(1, '\0') + std::string(40, ' ') + "\r\nnext\r\n",
         {{0, 0, 8, "R&K", true}, {0, 1, 0, "next", false}}},
        {"an empty job is one blank page", "", {}},
    };
    for (const Case& c : cases) {
        const pf::PrintDocument doc = pf::layOutLinePrinterJob(c.job, kLetter, "t");
        EXPECT_EQ(placed(doc, kLetter), c.expected) << c.what;
        EXPECT_EQ(doc.pages.size(), c.pages) << c.what;
    }
}

TEST(LinePrinterLayout, AFullPageGoesOnAtTheTopOfTheNext) {
    struct Case {
        pf::PaperSize paper;
        int linesPerPage;
    };
    for (const Case& c : {Case{kLetter, 60}, Case{kA4, 64}}) {
        EXPECT_EQ(pf::printerLinesPerPage(c.paper), c.linesPerPage) << c.paper.name;
        const pf::PrintDocument doc =
            pf::layOutLinePrinterJob(lines(c.linesPerPage, "full") + "over\r\n", c.paper, "t");
        ASSERT_EQ(doc.pages.size(), 2u) << c.paper.name;
        ASSERT_EQ(doc.pages[1].texts.size(), 1u);
        EXPECT_EQ(placed(doc, c.paper).back(), (Placed{1, 0, 0, "over", false})) << c.paper.name;
        // Exactly a full page needs no second one.
        EXPECT_EQ(pf::layOutLinePrinterJob(lines(c.linesPerPage, "full"), c.paper, "t").pages.size(), 1u);
    }
}

TEST(LinePrinterLayout, TheEightyColumnsAreCentredOnThePaper) {
    for (const pf::PaperSize& paper : {kA4, kLetter}) {
        const pf::PrintDocument doc =
            pf::layOutLinePrinterJob("L" + std::string(78, ' ') + "R\r\n", paper, "t");
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(doc.pages[0].width, paper.width);
        EXPECT_EQ(doc.pages[0].height, paper.height);
        ASSERT_EQ(doc.pages[0].texts.size(), 1u);
        const pf::TextRun& run = doc.pages[0].texts[0];
        const double right = paper.width - (run.x + 80 * run.columnWidth);
        EXPECT_NEAR(run.x, right, 1e-9) << paper.name;
        EXPECT_EQ(run.fontSize, pf::kPrinterFontSize);
    }
}

TEST(LinePrinterPdf, EveryCodePage437CharacterReadsBackAsThatCharacter) {
    // Codes 32 to 254 (255 is a no-break space, 127 a control code), 32 to a line.
    std::string job;
    std::vector<std::string> expected;
    for (int first = 0x20; first < 0xFF; first += 32) {
        std::u32string line;
        for (int code = first; code < first + 32 && code < 0xFF; ++code) {
            if (code == 0x7F) continue;
            job.push_back(static_cast<char>(code));
            line.push_back(pf::kCp437ToUnicode[code]);
        }
        job += "\r\n";
        expected.push_back(pf::encodeUtf8(line));
    }
    const pf::RenderedPdf pdf = pf::renderPdf(pf::layOutLinePrinterJob(job, kA4, "Code page 437"));
    ASSERT_EQ(pdf.failure, "");
    const PdfFile file(pdf.bytes);
    EXPECT_EQ(textLines(file.printerText(kA4.width)), expected);
    EXPECT_EQ(file.info("Title"), "Code page 437");
}

TEST(LinePrinterPdf, PagesAreThePapersSizeAndTheFontIsEmbedded) {
    struct Case {
        pf::PaperSize paper;
        const char* pageSize;
    };
    for (const Case& c : {Case{kA4, "595.276 x 841.89 pts (A4)"}, Case{kLetter, "612 x 792 pts (letter)"}}) {
        const pf::RenderedPdf pdf =
            pf::renderPdf(pf::layOutLinePrinterJob("page one\r\n\fpage two\r\n\f", c.paper, "Two pages"));
        ASSERT_EQ(pdf.failure, "");
        const PdfFile file(pdf.bytes);
        EXPECT_EQ(file.info("Pages"), "2");
        EXPECT_EQ(file.info("Page size"), c.pageSize);
        EXPECT_EQ(textLines(file.printerText(c.paper.width, 2)), std::vector<std::string>{"page two"});
        const std::string fonts = kestravo::testing::commandOutput("pdffonts '" + file.path().string() + "'");
        EXPECT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
        EXPECT_NE(fonts.find(" yes yes "), std::string::npos) << "embedded subset: " << fonts;
    }
}

TEST(PaperSize, KestravoPaperOverridesTheSystemsPaper) {
    struct Case {
        const char* setting;
        const char* papersize;  // libpaper's own setting
        const char* expected;
        std::vector<std::string> told;  // found on standard error; nothing said when empty
    };
    const Case cases[] = {
        {"letter", "a4", "letter", {}},
        {"A4", "letter", "a4", {}},
        {nullptr, "letter", "letter", {}},
        {nullptr, "a4", "a4", {}},
        {"legal", "letter", "letter", {"KESTRAVO_PAPER=legal is neither a4 nor letter"}},
        {nullptr, "legal", "legal", {}},
        // A name libpaper does not know is said to be unknown, with the known ones.
        {nullptr, "bogus", "a4", {"paper size \"bogus\" is unknown; using A4 (known: ", "a4", "letter", "legal"}},
        // A known sheet too small for the 80 columns.
        {nullptr, "a6", "a4", {"paper size \"a6\" does not hold a printed page; using A4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "unset") + " " + c.papersize);
        if (c.setting)
            setenv("KESTRAVO_PAPER", c.setting, 1);
        else
            unsetenv("KESTRAVO_PAPER");
        setenv("PAPERSIZE", c.papersize, 1);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(pf::systemPaperSize().name, c.expected);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.empty(), c.told.empty()) << err;
        for (const std::string& words : c.told) EXPECT_NE(err.find(words), std::string::npos) << err;
        // The known ones are sheets that hold a page: not a6.
        EXPECT_EQ(err.find(" a6,"), std::string::npos) << err;
    }
    unsetenv("KESTRAVO_PAPER");
    unsetenv("PAPERSIZE");
}
