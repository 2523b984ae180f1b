#include "fortune/backtest.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string_view>
#include <thread>

#include "data/numinfo.h"
#include "data/prize_rules.h"
#include "fortune/side_by_side.h"
#include "surface/helpers.h"

namespace {

// Threads for the random runs at most, leaving the machine's other cores to the rest of
// the desktop.
constexpr unsigned kMaxThreads = 8;

int modulusOf(int digits) {
    return digits == 3 ? 1000 : 10000;
}

int valueOf(std::string_view digits) {
    int v = 0;
    for (char c : digits)
        v = v * 10 + (c - '0');
    return v;
}

// sum / n rounded to the nearest integer, halves upwards, negatives included.
int64_t roundedMean(int64_t sum, int64_t n) {
    const int64_t twice = 2 * sum + n;
    const int64_t q = twice / (2 * n);
    return q * (2 * n) > twice ? q - 1 : q;
}

// Nearest rank: the smallest value with at least p percent of the values at or below it.
int64_t percentile(std::vector<int64_t> values, int p) {
    const size_t rank = (values.size() * p + 99) / 100;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Keeps the running figures of one buyer as draws are played in order.
struct Buyer {
    int64_t won = 0;
    int64_t winningDraws = 0;
    int64_t dry = 0;
    int64_t longestDry = 0;

    void play(int64_t amount) {
        won += amount;
        if (amount > 0) {
            ++winningDraws;
            dry = 0;
        } else {
            longestDry = std::max(longestDry, ++dry);
        }
    }
    PlayFigures figures(int64_t tickets) const {
        PlayFigures f;
        f.tickets = tickets;
        f.paid = tickets * kTicketYen;
        f.won = won;
        f.net = won - f.paid;
        f.returnPct = wholePercent(won, f.paid);
        f.winningDraws = winningDraws;
        f.longestDry = longestDry;
        return f;
    }
};

// One run's tickets, drawn in order. The generator's twist vectorises with AVX2 at twice
// the speed, but only where it is inlined; so a clone for AVX2 processors inlines it all.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default"), flatten))
#endif
void drawTickets(std::mt19937_64& rng, int game, std::vector<uint16_t>& tickets) {
    // Constant divisors: a 64-bit division by a variable would dominate the runs.
    if (game == 3)
        for (uint16_t& t : tickets)
            t = static_cast<uint16_t>(rng() % 1000);
    else
        for (uint16_t& t : tickets)
            t = static_cast<uint16_t>(rng() % 10000);
}

// Moves the generator on by n numbers. discard() only twists, without tempering, and
// like drawTickets vectorises only where inlined: about ten times the speed of drawing.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default"), flatten))
#endif
void skipTickets(std::mt19937_64& rng, unsigned long long n) {
    rng.discard(n);
}

// A random run's win at a draw; wins are rare, so only they are kept for the running
// figures.
struct Win {
    int draw;
    int run;
    int64_t amount;
};

// What the random runs play against: each draw's winning number, amounts and key.
struct RandomDraws {
    int game;
    int play;
    std::vector<int> winning;
    std::vector<std::array<uint32_t, 5>> prizes;
    // A ticket can win only when its key equals the draw's: the value itself for straight
    // play, its last two digits for mini, its box key for box and set (a triple's only
    // match is the exact one). Only those few tickets are priced.
    std::vector<uint16_t> keyOf;
    std::vector<uint16_t> drawKey;
};

// Plays runs first to last - 1, each one ticket a draw, into their buyers and wins; rng
// stands where run first's tickets start.
void playRuns(const RandomDraws& rd, int count, int first, int last, std::mt19937_64 rng,
              Buyer* buyers, std::vector<Win>& wins) {
    std::vector<uint16_t> tickets(count);
    for (int r = first; r < last; ++r) {
        drawTickets(rng, rd.game, tickets);
        // In locals: the loop runs ten million times on a long history.
        int64_t won = 0, winningDraws = 0, dry = 0, longestDry = 0;
        for (int d = 0; d < count; ++d) {
            const int ticket = tickets[d];
            const int64_t amount =
                rd.keyOf[ticket] == rd.drawKey[d]
                    ? ticketWinnings(ticket, rd.winning[d], rd.prizes[d].data(), rd.game, rd.play)
                    : 0;
            if (amount <= 0) {
                ++dry;
                continue;
            }
            won += amount;
            ++winningDraws;
            longestDry = std::max(longestDry, dry);
            dry = 0;
            wins.push_back({d, r, amount});
        }
        buyers[r] = {won, winningDraws, dry, std::max(longestDry, dry)};
    }
}

// The running figures of draws first to last - 1 from every win, sorted by draw
// (drawStart[d]: draw d's first). Every run buys one ticket a draw, so the running net
// orders as the running winnings do; those are kept sorted, and a win moves its run's
// value up past the values it now exceeds, and only those shift.
void runningFigures(const std::vector<Win>& wins, const std::vector<size_t>& drawStart, int first,
                    int last, Backtest& bt) {
    const int runs = kRandomRuns;
    std::vector<int64_t> cumulative(runs, 0);
    int64_t sum = 0;
    for (size_t i = 0; i < drawStart[first]; ++i) {
        cumulative[wins[i].run] += wins[i].amount;
        sum += wins[i].amount;
    }
    std::vector<int64_t> sorted = cumulative;
    std::sort(sorted.begin(), sorted.end());
    const size_t lo = (runs * 5 + 99) / 100 - 1;
    const size_t hi = (runs * 95 + 99) / 100 - 1;
    for (int d = first; d < last; ++d) {
        for (size_t i = drawStart[d]; i < drawStart[d + 1]; ++i) {
            int64_t& won = cumulative[wins[i].run];
            const auto from = std::lower_bound(sorted.begin(), sorted.end(), won);
            won += wins[i].amount;
            const auto to = std::upper_bound(from, sorted.end(), won);
            std::move(from + 1, to, from);
            *(to - 1) = won;
            sum += wins[i].amount;
        }
        const int64_t paid = (d + 1) * kTicketYen;
        bt.mean.running[d] = roundedMean(sum, runs) - paid;
        bt.p5.running[d] = sorted[lo] - paid;
        bt.p95.running[d] = sorted[hi] - paid;
    }
}

// The random baseline: the per-run totals summarised figure by figure, and the running
// net per draw.
void playRandom(const NumInfo* draws, int game, int play, Backtest& bt) {
    const int runs = kRandomRuns;
    RandomDraws rd{game, play, {}, {}, {}, {}};
    rd.winning.resize(bt.count);
    rd.prizes.resize(bt.count);
    for (int d = 0; d < bt.count; ++d) {
        rd.winning[d] = valueOf(winningNumber(draws[bt.first + d], game));
        rd.prizes[d] = amounts(draws[bt.first + d], game).yen;
    }
    const int modulus = modulusOf(game);
    rd.keyOf.resize(modulus);
    for (int t = 0; t < modulus; ++t)
        rd.keyOf[t] = static_cast<uint16_t>(play == kPlayStraight ? t
                                            : play == kPlayMini   ? t % 100
                                                                  : boxKey(t, game));
    rd.drawKey.resize(bt.count);
    for (int d = 0; d < bt.count; ++d)
        rd.drawKey[d] = rd.keyOf[rd.winning[d]];

    // The runs draw from one generator in order, run after run, so they are independent
    // once each knows where its tickets start in the stream: blocks of them play on
    // threads of their own, each given the generator moved on to its first run, which
    // costs far less than drawing. The blocks' wins, put together in block order, are in
    // run order as if played on one thread.
    const int blocks =
        static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
    std::vector<std::mt19937_64> starts{std::mt19937_64(1)};
    for (int b = 1; b < blocks; ++b) {
        starts.push_back(starts.back());
        skipTickets(starts.back(),
                    static_cast<unsigned long long>(runs * b / blocks - runs * (b - 1) / blocks) *
                        bt.count);
    }
    std::vector<Buyer> buyers(runs);
    std::vector<std::vector<Win>> blockWins(blocks);
    sideBySide(blocks, [&](int b) {
        playRuns(rd, bt.count, runs * b / blocks, runs * (b + 1) / blocks, starts[b], buyers.data(),
                 blockWins[b]);
    });
    // The wins by draw, each draw's in run order: the blocks' wins, taken in block order,
    // are in run order, and a count of the wins of each draw places them.
    std::vector<size_t> drawStart(bt.count + 1, 0);
    for (const std::vector<Win>& block : blockWins)
        for (const Win& w : block)
            ++drawStart[w.draw + 1];
    std::partial_sum(drawStart.begin(), drawStart.end(), drawStart.begin());
    std::vector<Win> wins(drawStart.back());
    std::vector<size_t> place = drawStart;
    for (const std::vector<Win>& block : blockWins)
        for (const Win& w : block)
            wins[place[w.draw]++] = w;

    // The running figures in stretches of draws side by side, each starting from the
    // wins before it.
    for (PlayFigures* f : {&bt.mean, &bt.p5, &bt.p95})
        f->running.resize(bt.count);
    sideBySide(blocks, [&](int s) {
        runningFigures(wins, drawStart, bt.count * s / blocks, bt.count * (s + 1) / blocks, bt);
    });

    std::vector<PlayFigures> all;
    all.reserve(runs);
    for (const Buyer& b : buyers)
        all.push_back(b.figures(bt.count));
    // One figure of every run, summarised three ways.
    auto summarise = [&](int64_t PlayFigures::*field) {
        std::vector<int64_t> values;
        values.reserve(runs);
        int64_t total = 0;
        for (const PlayFigures& f : all) {
            values.push_back(f.*field);
            total += f.*field;
        }
        bt.mean.*field = roundedMean(total, runs);
        bt.p5.*field = percentile(values, 5);
        bt.p95.*field = percentile(std::move(values), 95);
    };
    for (auto field :
         {&PlayFigures::tickets, &PlayFigures::paid, &PlayFigures::won, &PlayFigures::net,
          &PlayFigures::returnPct, &PlayFigures::winningDraws, &PlayFigures::longestDry})
        summarise(field);
}

} // namespace

Backtest runBacktest(const NumInfo* draws, int total, int range, int game, int play) {
    Backtest bt;
    bt.first = std::max(7, range == 0 ? 0 : total - range);
    bt.count = std::max(0, total - bt.first);
    if (bt.count == 0)
        return bt;
    // The methods' tickets and the random runs fill separate figures, so they play side
    // by side.
    auto playMethods = [&] {
        for (int m = 0; m < 7; ++m) {
            Buyer b;
            std::vector<int64_t>& running = bt.methods[m].running;
            running.reserve(bt.count);
            for (int j = bt.first; j < total; ++j) {
                const int ticket = valueOf(m < 6 ? prediction(draws[j], game, m + 1)
                                                 : winningNumber(draws[j - 1], game));
                if (allDigitsEqual(ticket, game) && (play == kPlayBox || play == kPlaySet))
                    bt.triples = true;
                b.play(ticketWinnings(ticket, valueOf(winningNumber(draws[j], game)),
                                      amounts(draws[j], game).yen.data(), game, play));
                running.push_back(b.won - (j - bt.first + 1) * kTicketYen);
            }
            std::vector<int64_t> kept = std::move(running);
            bt.methods[m] = b.figures(bt.count);
            bt.methods[m].running = std::move(kept);
        }
    };
    sideBySide(2, [&](int t) {
        if (t == 0)
            playRandom(draws, game, play, bt);
        else
            playMethods();
    });
    return bt;
}
