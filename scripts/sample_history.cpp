/*
 * Builds a made-up history as CP932 bytes from a single splitmix64 stream. syntheticHistory()
 * seeds the stream, writes the header lines and then takes from it, draw by draw, four digits,
 * three digits and the two prizes. As these values share one stream, one more or one fewer call to
 * next() changes the draws that follow.
 */
#include "scripts/sample_history.h"

#include <cmath>

#include "resources/shell_texts.h"
#include "surface/cp932.h"

namespace {

// splitmix64: small, fast and the same on every machine.
class Random {
  public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The shift leaves 53 bits and the + 1 keeps the result above zero, so that normal() has no
    // logarithm of 0 to take.
    double uniform() { return static_cast<double>((next() >> 11) + 1) / 9007199254740993.0; }
    double normal() {
        return std::sqrt(-2.0 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
    }
    char digit() { return static_cast<char>('0' + next() % 10); }

  private:
    uint64_t m_state;
};

// A straight prize around its median, log-normal with a longer lower tail (a popular
// number pays less), in whole hundreds of yen.
uint32_t straightPrize(Random& random, double median, double sigmaLow, double sigmaHigh) {
    // With median 950000, sigmaLow 0.455 and sigmaHigh 0.28, a z of -1 gives 602700 yen and a z of
    // +1 gives 1257000.
    const double z = random.normal();
    const double yen = median * std::exp(z * (z < 0 ? sigmaLow : sigmaHigh));
    return static_cast<uint32_t>(std::lround(yen / 100.0)) * 100;
}

} // namespace

std::string syntheticHistory(int count, uint64_t seed) {
    Random random(seed);
    std::string out = "//";
    out += toCp932(std::string(kSampleComment) +
                   "プロジェクトの生成プログラム（scripts/make_sample）で作成。")
               .value_or("");
    out += "\r\nE1,\r\nV";
    out += std::to_string(count);
    out += ",\r\n";
    for (int kaisu = 1; kaisu <= count; ++kaisu) {
        // Both numbers stay text, which keeps their leading zeros.
        std::string num4;
        std::string num3;
        for (int i = 0; i < 4; ++i)
            num4 += random.digit();
        for (int i = 0; i < 3; ++i)
            num3 += random.digit();
        const uint32_t straight4 = straightPrize(random, 950000, 0.455, 0.28);
        const uint32_t straight3 = straightPrize(random, 93000, 0.34, 0.26);
        out += 'D';
        // A line reads like D12,0427,950000,318,93000, with a comma behind the last field too.
        for (const std::string& field : {std::to_string(kaisu), num4, std::to_string(straight4),
                                         num3, std::to_string(straight3)}) {
            out += field;
            out += ',';
        }
        out += "\r\n";
    }
    out += '\x1a';
    return out;
}
