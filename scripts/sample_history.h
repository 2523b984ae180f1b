#pragma once
// Synthetic draw histories: deterministic, realistic in their digits and prize amounts,
// and not real results. They make the shipped sample, benchmark inputs and test files.

#include <cstdint>
#include <string>

// NUMBERS.DAT bytes in compact form, as the program writes it: a comment line saying the
// draws are synthetic, the marker line, the count line, draws 1 to count (CR LF), Ctrl-Z.
// The same count and seed always give the same bytes.
std::string syntheticHistory(int count, uint64_t seed);

// The seed of the shipped samples/NUMBERS.DAT (7,100 draws).
inline constexpr uint64_t kSampleSeed = 20261220;
inline constexpr int kSampleDraws = 7100;
