// make-sample: writes a synthetic NUMBERS.DAT (see sample_history.h).
//   make-sample FILE [COUNT [SEED]]   defaults: the shipped sample's count and seed

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "scripts/sample_history.h"

int main(int argc, char** argv) {
    // An option such as --help is no file name to write.
    if (argc < 2 || argc > 4 || argv[1][0] == '-') {
        std::fputs("usage: make-sample FILE [COUNT [SEED]]\n", stderr);
        return 2;
    }
    const int count = argc > 2 ? std::atoi(argv[2]) : kSampleDraws;
    const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : kSampleSeed;
    if (count < 0 || count > 9999) {
        std::fputs("make-sample: COUNT must be 0 to 9999\n", stderr);
        return 2;
    }
    const std::string bytes = syntheticHistory(count, seed);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
