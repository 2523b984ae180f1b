#pragma once
// The pieces of text that reports of every menu draw alike: the range heading and the
// game line under a title, full-width numbers, and a draw count written downwards under
// its column. The right-aligned fields, their widening, the whole per cent and the named
// colours sit lower, in surface/, since SubDspGrp and the money simulation's evaluation
// use them too.

#include <cstdint>
#include <string>
#include <string_view>

// "第" + latest + "回から過去" + n: how the lines that give a report's range begin.
std::string rangeLead(uint32_t latest, uint32_t n);
// rangeLead + "回分の情報です。" ("第7,054回から過去1,000回分の情報です。").
std::string rangeHeading(uint32_t latest, uint32_t n);

// "ナンバーズ３" for game 3, "ナンバーズ４" for game 4.
std::string_view gameName(int game);
// The game's name + "の情報です。".
std::string gameLine(int game);

// The decimal digits of value in full width, without commas ("１２").
std::string fullWidth(uint32_t value);

// Line `line` of draw count k written downwards from the line above the hundreds: the
// thousands digit on line 0, the hundreds, tens and units on lines 1 to 3, "回" on line
// 4; empty where k has no such digit (the units are always written).
std::string drawCountText(int k, int line);
