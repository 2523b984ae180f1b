/*
 * Reads digits out of the draw records for the tables and supplies the arithmetic of their tests
 * of fit.
 */
#include "stats/stats.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

#include "data/numinfo.h"

int StatsRange::digit(int i, int p) const {
    // The low four bits of an ASCII digit are its value ('7' is 0x37); the remainder keeps the
    // result within 0 to 9.
    return (winningNumber(first[i], game)[static_cast<size_t>(p)] & 0x0F) % 10;
}

int StatsRange::value(int i) const {
    int v = 0;
    for (int p = 0; p < digits(); ++p)
        v = v * 10 + digit(i, p);
    return v;
}

StatsRange latestDraws(const NumInfo* draws, int total, int range, int game) {
    // With total 5 and range 8, n is 5 and the range starts at the first record.
    const int n = std::clamp(range, 0, std::max(total, 0));
    return {draws ? draws + (total - n) : nullptr, n, std::max(total, 0), game};
}

StatsHead headOf(const StatsRange& r) {
    return {r.game, r.base, r.range};
}

ChiSquare chiSquareTest(double statistic, int df) {
    const double stat = std::max(statistic, 0.0);
    const boost::math::chi_squared_distribution<double> fair(std::max(df, 1));
    return {stat, df, boost::math::cdf(boost::math::complement(fair, stat))};
}

double chiSquareTerm(double count, double expected) {
    const double r = residual(count, expected);
    return r * r;
}

double residual(double count, double expected) {
    return expected > 0 ? (count - expected) / std::sqrt(expected) : 0;
}
