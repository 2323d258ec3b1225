// The data sheet and the fax form as PDF documents: read back with
// pdftotext, every line is the line the printer's byte stream prints, in its
// columns (runs of empty lines aside); the double-width title keeps its words.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/calculations.h"
#include "model/core_catalogue.h"
#include "model/design_record.h"
#include "model/mix_catalogue.h"
#include "model/wire_gauges.h"
#include "platform/line_printer_layout.h"
#include "platform/paper_size.h"
#include "platform/pdf_renderer.h"
#include "print/data_report.h"
#include "print/fax_form.h"
#include "unit/pdf_reading.h"
#include "unit/screen_test.h"

namespace kestravo {
namespace {

namespace pf = platform;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::vector<std::string> nonEmpty(std::vector<std::string> lines) {
    std::erase(lines, std::string());
    return lines;
}

class PrintedPdf : public testing::ScreenTest {
protected:
    // Renders the job and checks the PDF's text against the printed lines.
    void expectPdfReadsAsTheJob(const std::string& job, const pf::PaperSize& paper, std::size_t doubleWidthLine) {
        const pf::RenderedPdf pdf = pf::renderPdf(pf::layOutLinePrinterJob(job, paper, "Kestravo"));
        ASSERT_EQ(pdf.failure, "");
        const testing::PdfFile file(pdf.bytes);
        EXPECT_EQ(file.info("Pages"), "1");
        // pdftotext merges runs of empty lines; the layout tests hold the lines' places.
        const std::vector<std::string> expected = nonEmpty(testing::printedLines(job));
        const std::vector<std::string> actual = nonEmpty(testing::textLines(file.printerText(paper.width)));
        ASSERT_EQ(actual.size(), expected.size()) << file.printerText(paper.width);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            if (k == doubleWidthLine)
                EXPECT_EQ(words(actual[k]), words(expected[k])) << "line " << k + 1;
            else
                EXPECT_EQ(actual[k], expected[k]) << "line " << k + 1;
        }
    }
    std::string printedDataSheet() {
        mem->printJobs.clear();
        printDataReport();
        return mem->printJobs.at(0);
    }
};

constexpr std::size_t kNoDoubleWidth = static_cast<std::size_t>(-1);

TEST_F(PrintedPdf, DataSheetReadsBackLineForLineOnA4AndLetter) {
    struct Case {
        const char* what;
        float sizePos, mixPos, wirePos, nanohenries;
    };
    const Case cases[] = {{"T50-2, 24 AWG, 1000 nH", 14, 2, 8, 1000}, {"T200-26, 10 AWG, 47000 nH", 27, 15, 1, 47000}};
    const std::string startSheet = printedDataSheet();
    for (const pf::PaperSize& paper : {*pf::paperSizeNamed("a4"), *pf::paperSizeNamed("letter")}) {
        SCOPED_TRACE(paper.name);
        expectPdfReadsAsTheJob(startSheet, paper, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            DesignRecord& d = design();
            selectCataloguePosition(d, c.sizePos);
            d.sizeMenuPos = c.sizePos;
            selectMix(d, c.mixPos);
            selectWire(d, c.wirePos);
            d.inductance = c.nanohenries;
            computeResults(d);
            setDimensionTolerance(d);
            expectPdfReadsAsTheJob(printedDataSheet(), paper, 0);
        }
    }
}

TEST_F(PrintedPdf, FaxFormWithTwoItemsReadsBackLineForLine) {
    mem->type("50\r2\r100\r200\r26\r2500\r\rP");
    try {
        showFaxFormScreen();
    } catch (const pf::ProgramEnd&) {
    }
    ASSERT_EQ(mem->printJobs.size(), 1u);
    expectPdfReadsAsTheJob(mem->printJobs[0], *pf::paperSizeNamed("letter"), kNoDoubleWidth);
}

}  // namespace
}  // namespace kestravo
