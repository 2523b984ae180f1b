#pragma once
// The candidate sets of the fortune methods: which numbers each method puts forward
// for the next draw. The evaluation grades these sets and the automatic fortune
// reports show them, so both read the same tables.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Methods 1 to 6: numbers made of the candidate digits p0, p1, ... (indices into them).
// Group 0 is the recommended number, stored as the method's prediction.
inline constexpr std::array<std::array<uint8_t, 3>, 6> kGroups3{{
    {0, 1, 2},
    {0, 0, 1},
    {0, 1, 1},
    {0, 2, 3},
    {1, 2, 3},
    {0, 1, 3},
}};
inline constexpr std::array<std::array<uint8_t, 4>, 7> kGroups4{{
    {0, 1, 2, 3},
    {0, 0, 1, 2},
    {0, 1, 1, 2},
    {0, 2, 3, 4},
    {1, 2, 3, 4},
    {0, 1, 3, 4},
    {0, 1, 2, 4},
}};

// Method 7 (carry-over): indices into A B C Z (Numbers 3) and A B C D Y Z (Numbers 4),
// where A B C (D) is the latest winning number; group 0 is that number itself.
inline constexpr std::array<std::array<uint8_t, 3>, 4> kCarryGroups3{{
    {0, 1, 2},
    {3, 0, 1},
    {3, 0, 2},
    {3, 1, 2},
}};
inline constexpr std::array<std::array<uint8_t, 4>, 7> kCarryGroups4{{
    {0, 1, 2, 3},
    {4, 5, 0, 1},
    {4, 5, 0, 2},
    {4, 5, 1, 2},
    {4, 5, 1, 3},
    {4, 5, 2, 3},
    {4, 5, 0, 3},
}};

// The k + 1 candidate digit characters of method 1 to 6 of game 3 or 4 for the next
// draw, from the final digit tables; "" for method 4 while nothing was evaluated.
std::string autoCandidates(int game, int method);

// The numbers method 1 to 7 of game 3 or 4 puts forward for the next draw, in the order
// the automatic fortune shows them; empty for methods 4 and 7 while nothing was
// evaluated (fewer than seven draws), and for method 7 with no draws.
std::vector<std::string> autoGroups(int game, int method);
