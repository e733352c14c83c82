#pragma once
// The figures' texts: their numbers, and the numbered symbols, circled
// numbers for girders and Roman numerals for piles, as UTF-8. CP932 holds ①
// to ⑳ and Ⅰ to Ⅹ only, so an index outside those gives an empty text
// (nothing is drawn for it).

#include <string>

inline constexpr int kMaxCircledNumber = 20;
inline constexpr int kMaxRomanNumeral = 10;

// "①" for 0, "②" for 1 ...
std::string CircledNumber(int index);
// "Ⅰ" for 0, "Ⅱ" for 1 ...
std::string RomanNumeral(int index);

// A number of a figure with the given decimals, nudged off the rounding tie
// by the report's rounding bias: a value stored a hair below a half still
// rounds away from zero, in every figure of both outputs.
std::string FigureNumber(double value, int decimals);
