#pragma once
// Numbered symbols of the figures: circled numbers for girders, Roman
// numerals for piles, as UTF-8. CP932 holds ① to ⑳ and Ⅰ to Ⅹ only, so an
// index outside those gives an empty text (nothing is drawn for it).

#include <string>

inline constexpr int kMaxCircledNumber = 20;
inline constexpr int kMaxRomanNumeral = 10;

// "①" for 0, "②" for 1 ...
std::string CircledNumber(int index);
// "Ⅰ" for 0, "Ⅱ" for 1 ...
std::string RomanNumeral(int index);
