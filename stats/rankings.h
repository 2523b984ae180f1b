#pragma once
// 金額ランキング (kinds 49 and 50): the draws of the range that paid the most and the least
// for each prize (straight, box and, for Numbers 3, Mini), with the average paid.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stats/stats.h"

// How many draws each list of a prize holds at most.
inline constexpr size_t kRankingRows = 20;

struct RankedDraw {
    int draw = 0;
    std::string number; // the winning number, with its leading zeros
    uint32_t amount = 0;

    template <class V> void fields(V& v) const {
        v("draw", draw);
        v("number", number);
        v("amount", amount);
    }
};

// One prize's lists over the draws that paid it: a draw whose prize does not exist (a box
// of a triple or a quad) or whose amount is empty (0) is left out.
struct PrizeRanking {
    std::vector<RankedDraw> top;    // the highest amounts first; ties by the earlier draw
    std::vector<RankedDraw> bottom; // the lowest amounts first; ties by the earlier draw
    std::optional<double> average;  // over the draws the lists consider; none without one
    uint32_t considered = 0;        // those draws

    template <class V> void fields(V& v) const {
        v("top", top);
        v("bottom", bottom);
        v("average", average);
    }
};

struct RankingFigures {
    StatsHead head;
    PrizeRanking straight;
    PrizeRanking box;
    std::optional<PrizeRanking> mini; // Numbers 3 only

    template <class V> void fields(V& v) const {
        head.fields(v);
        v("straight", straight);
        v("box", box);
        if (mini)
            v("mini", *mini);
    }
};

// The amounts are the records' own: in a compact history, the box and Mini amounts the
// loader derived from the straight prize.
RankingFigures rankingFigures(const StatsRange& r);
