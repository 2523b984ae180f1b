// The layout the reports draw by, on the recording surface: "第" is 16 by 16, so
// w = h = 16 and hw = hh = 8.

#include <cstdint>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "platform/headless/headless_mdi.h"
#include "reports/layout.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "tests/support/core_test.h"
#include "tests/support/report_test.h"

namespace {

class LayoutTest : public CoreTest {
  protected:
    // The recorded texts and page breaks, joined by spaces.
    static std::string sequence(const RecordingSurface& surface) {
        std::string out;
        for (const Op& op : surface.ops) {
            const auto* text = std::get_if<TextOp>(&op.what);
            out += out.empty() ? "" : " ";
            out += text ? text->text : std::string("page");
        }
        return out;
    }

    // The y of each of count rows of a single print, "page" for each page break.
    std::string rows(int count, int32_t pageHeight, int firstLine, int usedLater) {
        RecordingSurface surface;
        const ReportLayout layout(window.child, surface, kModePrint);
        RowPager pager(layout, pageHeight, firstLine, usedLater);
        for (int i = 0; i < count; ++i) {
            surface.textOut(0, pager.y(), std::to_string(pager.y()));
            pager.advance(i + 1 < count);
        }
        return sequence(surface);
    }

    // The index of each of count columns, "*" before the first of a page, "page" for a
    // break and "axis" where the repeat callback ran.
    std::string columns(int count, int32_t pageWidth, int startCells, int restartCells) {
        RecordingSurface surface;
        const ReportLayout layout(window.child, surface, kModePrint);
        ColumnPager pager(layout, pageWidth, startCells, restartCells,
                          [&] { surface.textOut(0, 0, "axis"); });
        for (int i = 0; i < count; ++i) {
            const int column = pager.next();
            surface.textOut(0, 0, (pager.firstOnPage() ? "*" : "") + std::to_string(column));
        }
        return sequence(surface);
    }

    HeadlessReportWindow window;
};

TEST_F(LayoutTest, RowPagerBreaksBeforeARowThatWouldPassThePage) {
    struct Case {
        const char* what;
        int count;
        int32_t pageHeight;
        int firstLine;
        int usedLater;
        const char* rows;
    } cases[] = {
        {"the last row fits exactly", 6, 160, 4, 1, "64 80 96 112 128 144"},
        {"one row over", 7, 160, 4, 1, "64 80 96 112 128 144 page 16"},
        {"a page one pixel short of eleven lines", 7, 175, 4, 1, "64 80 96 112 128 144 page 16"},
        {"a page of eleven lines", 7, 176, 4, 1, "64 80 96 112 128 144 160"},
        {"a first line of 2", 3, 64, 2, 1, "32 48 page 16"},
        {"later pages hold lines 1 to 9", 17, 160, 4, 1,
         "64 80 96 112 128 144 page 16 32 48 64 80 96 112 128 144 page 16 32"},
        {"later pages counting two lines used end at line 8", 15, 160, 4, 2,
         "64 80 96 112 128 144 page 16 32 48 64 80 96 112 128 page 16"},
        {"the last row of a full later page", 15, 160, 4, 1,
         "64 80 96 112 128 144 page 16 32 48 64 80 96 112 128 144"},
        {"the last row on a page it overfills", 1, 80, 4, 1, "64"},
        {"extent 0", 12, 0, 4, 1, "64 80 96 112 128 144 160 176 192 208 224 240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rows(c.count, c.pageHeight, c.firstLine, c.usedLater), c.rows);
    }
}

TEST_F(LayoutTest, ColumnPagerRestartsAtColumnTwoAndRepeatsTheAxis) {
    // With a start of 1 cell and a restart of 2, column c stands at c w: a page of 160
    // holds columns 2 to 9, the last one ending at 160.
    struct Case {
        const char* what;
        int count;
        int32_t pageWidth;
        int startCells;
        int restartCells;
        const char* columns;
    } cases[] = {
        {"exactly one page", 8, 160, 1, 2, "*2 3 4 5 6 7 8 9"},
        {"one column over", 9, 160, 1, 2, "*2 3 4 5 6 7 8 9 page axis *2"},
        {"a page one pixel short of eleven cells", 9, 175, 1, 2, "*2 3 4 5 6 7 8 9 page axis *2"},
        {"a page of eleven cells", 9, 176, 1, 2, "*2 3 4 5 6 7 8 9 10"},
        {"several pages", 20, 160, 1, 2,
         "*2 3 4 5 6 7 8 9 page axis *2 3 4 5 6 7 8 9 page axis *2 3 4 5"},
        {"a wider start than restart", 15, 160, 3, 2,
         "*2 3 4 5 6 7 page axis *2 3 4 5 6 7 8 9 page axis *2"},
        {"extent 0", 12, 0, 1, 2, "*2 3 4 5 6 7 8 9 10 11 12 13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(columns(c.count, c.pageWidth, c.startCells, c.restartCells), c.columns);
    }
}

TEST_F(LayoutTest, RowZeroIsBelowTheBatchLinesOnlyInBatchPrinting) {
    struct Case {
        int mode;
        int y0;
    } cases[] = {
        {kModeCreate, 0}, {kModeBatch, 48}, {kModePaint, 0}, {kModePrint, 0}, {kModeSlideTick, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ikiuchicnt = 3;
        RecordingSurface surface;
        const ReportLayout layout(window.child, surface, c.mode);
        EXPECT_EQ(layout.y0, c.y0);
        EXPECT_EQ(layout.line(0), c.y0);
        EXPECT_EQ(layout.line(2), c.y0 + 32);
    }
}

TEST_F(LayoutTest, CellsOfTheReportCharacter) {
    RecordingSurface surface;
    const ReportLayout layout(window.child, surface, kModePaint);
    EXPECT_EQ(layout.w, 16);
    EXPECT_EQ(layout.h, 16);
    EXPECT_EQ(layout.hw, 8);
    EXPECT_EQ(layout.hh, 8);
    EXPECT_EQ(layout.x(0), 0);
    EXPECT_EQ(layout.x(3), 48);
    EXPECT_EQ(layout.x(0, 3), 24);
    EXPECT_EQ(layout.x(29, 1), 472);
}

TEST_F(LayoutTest, CreationAndSlideTickScrollAsFarAsTheReportReaches) {
    // The report draws "第" from 5w + 1 on line 3, and asks about rows down to line 9 and
    // columns to x = 200 that its clip skips: it reaches 13 units across and 10 down.
    struct Case {
        int mode;
        int unit, rangeX, rangeY, scroll;
    } cases[] = {
        {kModeCreate, 16, 13, 10, 0}, {kModeSlideTick, 16, 13, 10, 0}, {kModeBatch, 0, 0, 0, -1},
        {kModePaint, 0, 0, 0, -1},    {kModePrint, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        HeadlessReportWindow report;
        report.child.kind = 10;
        RecordingSurface surface;
        // A tick blanks the window before the report draws; the blanks are not the report.
        surface.textOut(0, 0, std::string(159, ' '));
        {
            const ReportLayout layout(report.child, surface, c.mode);
            surface.setClip(0, 0, 100, 100);
            surface.textOut(layout.x(5) + 1, layout.line(3), "第");
            surface.rowsVisible(layout.line(9), layout.line(10));
            surface.columnsVisible(184, 200);
            // Set once the report is done, from all it drew.
            EXPECT_EQ(report.unitX, 0);
        }
        EXPECT_EQ(report.unitX, c.unit);
        EXPECT_EQ(report.unitY, c.unit);
        EXPECT_EQ(report.rangeX, c.rangeX);
        EXPECT_EQ(report.rangeY, c.rangeY);
        EXPECT_EQ(report.scrollX, c.scroll);
        EXPECT_EQ(report.scrollY, c.scroll);
    }
}

TEST_F(LayoutTest, EndBatchAddsTheReportHeightOnlyInBatchPrinting) {
    // Kind 6's table gives 20 lines; kind 10's leaves the height to the report.
    struct Case {
        uint16_t kind;
        int mode;
        int after;
    } cases[] = {
        {6, kModeBatch, 23}, {10, kModeBatch, 10}, {6, kModePaint, 3},
        {10, kModePrint, 3}, {10, kModeCreate, 3}, {6, kModeSlideTick, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " mode " + std::to_string(c.mode));
        ikiuchicnt = 3;
        window.child.kind = c.kind;
        RecordingSurface surface;
        const ReportLayout layout(window.child, surface, c.mode);
        layout.endBatch(7);
        EXPECT_EQ(ikiuchicnt, c.after);
    }
}

// A window scrolls as far as its report reaches, and no further: every win of a chosen
// number, the list's last row, and the last column of a graph of the range, not a column
// per draw in use.
class ScrollRangeTest : public ReportFixture {};

TEST_F(ScrollRangeTest, AWindowScrollsToTheEndOfItsReport) {
    // 60 draws, each a win of 112, straight and box by turns.
    std::vector<FixtureDraw> draws;
    for (int i = 0; i < 60; ++i)
        draws.push_back({i % 2 ? "121" : "112", 90000, "1234", 800000});
    load(draws);
    struct Case {
        const char* what;
        uint16_t kind;
        uint16_t range;
        int rangeX, rangeY;
    } cases[] = {
        // The heading and two rows a win from line 12: the last at line 132.
        {"chosen number", 11, 0, 26, 133},
        // Ten rows of the remaining digit; a table, not a column per draw.
        {"one-digit drop", 8, 60, 32, 15},
        // Headings on lines 0 to 3, then a row each from line 4.
        {"winning list", 9, 50, 29, 54},
        // As far as the last Numbers 4 prediction.
        {"fortune list", 10, 50, 42, 54},
        // The axis at 3w, then the range's 50 columns, the last in unit 52.
        {"line graph", 25, 50, 53, 19},
        // The columns from 6w: the last ends at 56w.
        {"hit record", 29, 50, 56, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numsyuksu = c.range;
        std::strcpy(youselnum, "112");
        std::strcpy(dlg11kijun, "12");
        const HeadlessReportWindow& window = open(c.kind);
        EXPECT_EQ(window.rangeX, c.rangeX);
        EXPECT_EQ(window.rangeY, c.rangeY);
    }
}

// The report's last win on the real history: 286 won 48 times, the last at draw 7,054.
TEST_F(ScrollRangeTest, TheChosenNumberReachesItsLastWinOnTheRealHistory) {
    const std::string path = realDataPath();
    if (path.empty())
        GTEST_SKIP() << "the real history is not beside the project";
    copyIn(path, "NUMBERS.DAT");
    ASSERT_EQ(InitRtn(), 1);
    InitTblMak();
    std::strcpy(youselnum, "286");
    const HeadlessReportWindow& window = open(11);
    EXPECT_EQ(window.rangeY, 12 + 1 + 2 * 48);
    EXPECT_EQ(row(window.created, (12 + 2 * 48) * 16).front(), R"(text 1 1728 "7054回" rgb 0,0,0)");
}

} // namespace
