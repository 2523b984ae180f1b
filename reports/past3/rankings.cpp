// TNumbersMDIChild::drawRankings: 金額ランキング３ and ４ (kinds 49 and 50), for each prize the
// twenty draws of the latest numsyuksu that paid the most and the twenty that paid the
// least, side by side, each block under its prize's average.

#include <algorithm>
#include <string>
#include <vector>

#include "reports/past1/past1.h"
#include "reports/past3/stats_table.h"
#include "reports/report_window.h"
#include "resources/past1_texts.h"
#include "resources/report_texts.h"
#include "resources/stats_texts.h"
#include "surface/helpers.h"

namespace {

constexpr int kPrizeLine = 4;
constexpr int kTopLine = 5;     // the caption, then up to twenty rows
constexpr int kBottomLine = 27; // the same
constexpr int kAverageLine = 49;
constexpr int kLegendLine = 50;
constexpr int kBlockGapCells = 3;

// The cells of a row's fields: the place ("20位"), the draw ("第7,054回"), the number
// and the amount, a blank cell between each.
struct RowCells {
    int place;
    int draw;
    int number;
    int amount;

    // The 3 stands for the blank cells between the four fields and has to match the gaps drawList
    // leaves along a row.
    int total() const { return place + draw + number + amount + 3; }
};

std::string drawText(int draw) {
    return std::string(kDrawPrefix) + SubLtoa(static_cast<uint32_t>(draw)) +
           std::string(kStatsDraws);
}

// Measures both lists together so that their columns line up one above the other. The number
// column isn't measured but taken as digits cells. Empty lists give draw and amount columns of 0
// cells.
RowCells rowCells(const PrizeRanking& ranking, int digits) {
    std::vector<std::string> draws, amounts;
    for (const std::vector<RankedDraw>* list : {&ranking.top, &ranking.bottom})
        for (const RankedDraw& row : *list) {
            draws.push_back(drawText(row.draw));
            amounts.push_back(amountText(row.amount));
        }
    return {textCells(placeText(kRankingRows)), widestCells(draws), digits, widestCells(amounts)};
}

void drawList(ReportSurface& surface, const ReportLayout& layout, int x, int firstLine,
              std::string_view caption, const std::vector<RankedDraw>& list, const RowCells& c) {
    surface.setTextColor(Colour::Magenta);
    surface.textOut(x, layout.line(firstLine), caption);
    surface.setTextColor(Colour::Black);
    for (size_t i = 0; i < list.size(); ++i) {
        const int y = layout.line(firstLine + 1 + static_cast<int>(i));
        // drawRight returns the right edge of its field, so the next one starts there plus a blank
        // cell; after the number, drawn with textOut, the step is added by hand.
        int at = drawRight(surface, x, y, placeText(i + 1), c.place) + fieldWidth(surface, 1);
        at = drawRight(surface, at, y, drawText(list[i].draw), c.draw) + fieldWidth(surface, 1);
        surface.textOut(at, y, list[i].number);
        at += fieldWidth(surface, c.number + 1);
        drawRight(surface, at, y, amountText(list[i].amount), c.amount);
    }
}

std::string averageText(const PrizeRanking& ranking) {
    // Without an average the number of draws considered is left out as well.
    if (!ranking.average)
        return std::string(kRankingAverage) + std::string(kStatsNone);
    return std::string(kRankingAverage) + decimalText(*ranking.average, 0) + std::string(kPastYen) +
           std::string(kRankingOver) + SubLtoa(ranking.considered) + std::string(kRankingOverTail);
}

} // namespace

void TNumbersMDIChild::drawRankings(ReportSurface& surface, int mode) {
    const StatsFigures all = windowFigures(*this);
    const auto* found = std::get_if<RankingFigures>(&all);
    if (!found)
        return;
    const RankingFigures& figures = *found;
    const ReportLayout layout(*this, surface, mode);
    drawStatsHead(layout, kRankingTitle, figures.head);

    // The order has to match kRankingPrizes, which the loop indexes with the same k; mini comes
    // last, so its absence shifts no other prize. The pointers reach into all, which must outlive
    // the loop.
    std::vector<const PrizeRanking*> prizes{&figures.straight, &figures.box};
    if (figures.mini)
        prizes.push_back(&*figures.mini);
    const int digits = figures.head.game == 3 ? 3 : 4;
    int x = 1;
    for (size_t k = 0; k < prizes.size(); ++k) {
        const PrizeRanking& ranking = *prizes[k];
        const RowCells cells = rowCells(ranking, digits);
        const std::string average = averageText(ranking);
        surface.setTextColor(Colour::Magenta);
        surface.textOut(x, layout.line(kPrizeLine), kRankingPrizes[k]);
        drawList(surface, layout, x, kTopLine, kRankingTop, ranking.top, cells);
        drawList(surface, layout, x, kBottomLine, kRankingBottom, ranking.bottom, cells);
        surface.setTextColor(Colour::Black);
        surface.textOut(x, layout.line(kAverageLine), average);
        // The average's sentence or the prize's name can be wider than a row, so the widest of the
        // three sets where the next block starts.
        const int blockCells =
            std::max({cells.total(), textCells(average), textCells(kRankingPrizes[k])});
        x += fieldWidth(surface, blockCells + kBlockGapCells);
    }
    surface.textOut(1, layout.line(kLegendLine), kRankingLegend);
    layout.endBatch();
}
