#pragma once
// The fixture of the report tests: a history loaded and evaluated as at start, report
// windows opened as their menu commands open them, and the texts of a recorded row.

#include <memory>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "fortune/fortune.h"
#include "platform/headless/headless_mdi.h"
#include "tests/support/core_test.h"

// The texts recorded at y, as recorded lines, in drawing order.
inline std::vector<std::string> row(const RecordingSurface& s, int y) {
    std::vector<std::string> out;
    for (const Op& op : s.ops)
        if (const auto* t = std::get_if<TextOp>(&op.what); t && t->y == y)
            out.push_back(op.line());
    return out;
}

class ReportFixture : public CoreTest {
  protected:
    void load(const std::string& file) {
        writeFile("NUMBERS.DAT", file);
        ASSERT_EQ(InitRtn(), 1);
        InitTblMak();
    }
    void load(const std::vector<FixtureDraw>& draws) { load(compactFile(draws)); }

    // A report window of the kind, created as the menu command creates it.
    HeadlessReportWindow& open(uint16_t kind) {
        windows.push_back(std::make_unique<HeadlessReportWindow>());
        dspsts = kind;
        windows.back()->child.EvCreate();
        return *windows.back();
    }
    // A new window of the kind, drawn once more in the mode.
    RecordingSurface draw(uint16_t kind, int mode = kModePaint, int32_t extent = 0) {
        RecordingSurface surface;
        open(kind).child.draw(surface, extent, mode);
        return surface;
    }

    std::vector<std::unique_ptr<HeadlessReportWindow>> windows;
};
