/*
 * Builds the table and the legend of one live-load case of the floor system. BuildTable and
 * BuildLegend each start with floorCase, which checks the arguments and gathers the case's record,
 * maximum, share ratio and increase factor from the global results and settings. The load family,
 * the deck flag, the direction and the B T load flag then select an entry in one of two constant
 * tables, kVariants for the columns and kLegends for the text lines. The columns say which double
 * of a record row goes where, so a change to the row fields must be followed in kVariants. The two
 * functions can be called in either order, since each resets its output and keeps no state.
 */
#include "content/sections/FloorCaseTable.h"

#include "content/sections/ListingKinds.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace floor_case {

namespace {

// The shape of the load, chosen by familyOf. Together with the direction it fixes what the doubles
// of a record row mean: under UniformPressure the contribution is field 7 for direction 1 but
// field 6 for direction 0. A new family needs entries in both kVariants and kLegends, or the
// builders return false for it.
enum class Family {
    PointWheel,
    CrawlerUniform,
    CrawlerTrapezoid,
    ContactPatch,
    TrapezoidPressure,
    UniformPressure,
    LLine,
    LUniform,
};

// What a column shows of an entry row (field = the row's double).
enum class Cell {
    Range,    // field and field + 1, "%6.3lf～%6.3lf" of the magnitudes
    X,        // |field| in m
    Metre,    // a width in m
    Area,     // an area load
    Line,     // a line load
    Force,    // a force
    Section,  // the contribution: moment (effect 0) or force (effect 1)
    ShareA,   // the share ratio a
    FactorK,  // the increase factor k
    Product,  // |contribution| a (k where the table has a k column)
};

// The table's last row: the section force of the case as it is stored, the
// part before the factor k, an L-load part, or the sum of the shown products.
enum class Sigma { Sum0, Sum0OrSum1, CaseValue, Sum1, Sum2, ProductSum };

// One column of the table. For a range, field is the first of two neighbouring doubles. For the
// share ratio and the factor k, cellText takes the value from the case and not from the row, so
// field is just 0 there.
struct Column {
    const char* symbol;   // effect-0 form; M and m become S and s for shear
    Cell cell;
    int field;
};

// Both wildcards are negative because matches lets a negative filter accept every value.
constexpr int kAnyDirection = -1;
constexpr int kAnyKind = -1;
// The trapezoidal ground pressure on a deck plate, direction 1, uses all 10 columns. That list has
// no empty column behind it, so columnCount has to stop at this bound too.
constexpr int kMaxTableColumns = 10;

// One table form and the cases it applies to. Unused columns are zero-initialised, and their null
// symbol marks the end of the list. The filters of the entries do not overlap, so a case fits one
// entry at most and their order does not matter; keep it so when adding one.
struct Variant {
    Family family;
    bool deck;
    int direction;   // kAnyDirection or 0/1
    int tLoadB;      // kAnyKind, 0 every kind but the B T load, 1 the B T load only
    int layout;
    Sigma sigma;
    Column columns[kMaxTableColumns];
};

// Heading of the range column. It is shown unchanged for both effects, as only section-force
// symbols are renamed for shear.
constexpr const char* kRange = "荷重載荷区間";

// clang-format off
constexpr Variant kVariants[] = {
    // Concentrated wheels: x, P, contribution.
    {Family::PointWheel, false, kAnyDirection, kAnyKind, 43, Sigma::Sum0OrSum1,
     {{"x", Cell::X, 0}, {"P", Cell::Force, 1}, {"M@_{l}", Cell::Section, 2}}},
    {Family::PointWheel, true, kAnyDirection, 0, 43, Sigma::CaseValue,
     {{"x", Cell::X, 0}, {"P", Cell::Force, 1}, {"M@_{l1}", Cell::Section, 2}, {"a", Cell::ShareA, 0},
      {"M@_{l}", Cell::Product, 2}}},
    {Family::PointWheel, true, kAnyDirection, 1, 43, Sigma::CaseValue,
     {{"x", Cell::X, 0}, {"P", Cell::Force, 1}, {"M@_{l1}", Cell::Section, 2}, {"k", Cell::FactorK, 0},
      {"a", Cell::ShareA, 0}, {"M@_{l}", Cell::Product, 2}}},
    // Crawler tracks as line loads, uniform: across a range, or at points.
    {Family::CrawlerUniform, false, 1, kAnyKind, 41, Sigma::Sum0,
     {{kRange, Cell::Range, 0}, {"Q", Cell::Line, 2}, {"R@_{A}", Cell::Force, 3}, {"M@_{l  }", Cell::Section, 4}}},
    {Family::CrawlerUniform, true, 1, kAnyKind, 41, Sigma::CaseValue,
     {{kRange, Cell::Range, 0}, {"Q", Cell::Line, 2}, {"R@_{A}", Cell::Force, 3}, {"M@_{l1 }", Cell::Section, 4},
      {"a", Cell::ShareA, 0}, {"M@_{l  }", Cell::Product, 4}}},
    {Family::CrawlerUniform, false, 0, kAnyKind, 43, Sigma::Sum0,
     {{"x", Cell::X, 0}, {"Q", Cell::Line, 1}, {"B", Cell::Metre, 2}, {"P", Cell::Force, 3},
      {"M@_{l  }", Cell::Section, 4}}},
    {Family::CrawlerUniform, true, 0, kAnyKind, 43, Sigma::CaseValue,
     {{"x", Cell::X, 0}, {"Q", Cell::Line, 1}, {"B", Cell::Metre, 2}, {"P", Cell::Force, 3},
      {"M@_{l1 }", Cell::Section, 4}, {"a", Cell::ShareA, 0}, {"M@_{l  }", Cell::Product, 4}}},
    // Crawler tracks as line loads, trapezoidal.
    {Family::CrawlerTrapezoid, false, 1, kAnyKind, 41, Sigma::Sum0,
     {{kRange, Cell::Range, 0}, {"Q@_{s}", Cell::Line, 2}, {"Q@_{e}", Cell::Line, 3}, {"R@_{A}", Cell::Force, 4},
      {"M@_{l  }", Cell::Section, 5}}},
    {Family::CrawlerTrapezoid, true, 1, kAnyKind, 41, Sigma::CaseValue,
     {{kRange, Cell::Range, 0}, {"Q@_{s}", Cell::Line, 2}, {"Q@_{e}", Cell::Line, 3}, {"R@_{A}", Cell::Force, 4},
      {"M@_{l1 }", Cell::Section, 5}, {"a", Cell::ShareA, 0}, {"M@_{l  }", Cell::Product, 5}}},
    {Family::CrawlerTrapezoid, false, 0, kAnyKind, 43, Sigma::Sum0,
     {{"x", Cell::X, 0}, {"Q@_{s}", Cell::Line, 1}, {"Q@_{e}", Cell::Line, 2}, {"B", Cell::Metre, 3},
      {"P", Cell::Force, 4}, {"M@_{l  }", Cell::Section, 5}}},
    {Family::CrawlerTrapezoid, true, 0, kAnyKind, 43, Sigma::CaseValue,
     {{"x", Cell::X, 0}, {"Q@_{s}", Cell::Line, 1}, {"Q@_{e}", Cell::Line, 2}, {"B", Cell::Metre, 3},
      {"P", Cell::Force, 4}, {"M@_{l1 }", Cell::Section, 5}, {"a", Cell::ShareA, 0},
      {"M@_{l  }", Cell::Product, 5}}},
    // Wheel contact patches: range, q, B, b, Q, R_A, contribution.
    {Family::ContactPatch, false, kAnyDirection, kAnyKind, 41, Sigma::Sum0OrSum1,
     {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"B", Cell::Metre, 3}, {"b", Cell::Metre, 4},
      {"Q", Cell::Line, 5}, {"R@_{A}", Cell::Force, 6}, {"M@_{l}", Cell::Section, 7}}},
    {Family::ContactPatch, true, kAnyDirection, 0, 41, Sigma::CaseValue,
     {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"b", Cell::Metre, 4}, {"Q", Cell::Line, 5},
      {"R@_{A}", Cell::Force, 6}, {"M@_{l1}", Cell::Section, 7}, {"a", Cell::ShareA, 0},
      {"M@_{l}", Cell::Product, 7}}},
    {Family::ContactPatch, true, kAnyDirection, 1, 41, Sigma::CaseValue,
     {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"b", Cell::Metre, 4}, {"Q", Cell::Line, 5},
      {"R@_{A}", Cell::Force, 6}, {"M@_{l1}", Cell::Section, 7}, {"k", Cell::FactorK, 0}, {"a", Cell::ShareA, 0},
      {"M@_{l}", Cell::Product, 7}}},
    // Trapezoidal ground pressure: across the track (direction 1) or along it.
    {Family::TrapezoidPressure, false, 1, kAnyKind, 42, Sigma::Sum0,
     {{kRange, Cell::Range, 0}, {"q@_{s}", Cell::Area, 2}, {"q@_{e}", Cell::Area, 3}, {"B", Cell::Metre, 4},
      {"b", Cell::Metre, 5}, {"Q@_{s}", Cell::Line, 6}, {"Q@_{e}", Cell::Line, 7}, {"R@_{A}", Cell::Force, 8},
      {"M@_{l}", Cell::Section, 9}}},
    {Family::TrapezoidPressure, true, 1, kAnyKind, 42, Sigma::CaseValue,
     {{kRange, Cell::Range, 0}, {"q@_{s}", Cell::Area, 2}, {"q@_{e}", Cell::Area, 3}, {"b", Cell::Metre, 5},
      {"Q@_{s}", Cell::Line, 6}, {"Q@_{e}", Cell::Line, 7}, {"R@_{A}", Cell::Force, 8},
      {"M@_{l1}", Cell::Section, 9}, {"a", Cell::ShareA, 0}, {"M@_{l}", Cell::Product, 9}}},
    {Family::TrapezoidPressure, false, 0, kAnyKind, 41, Sigma::Sum0,
     {{kRange, Cell::Range, 0}, {"q@_{s}", Cell::Area, 2}, {"q@_{e}", Cell::Area, 3}, {"B", Cell::Metre, 4},
      {"Q", Cell::Line, 5}, {"R@_{A}", Cell::Force, 6}, {"M@_{l}", Cell::Section, 7}}},
    {Family::TrapezoidPressure, true, 0, kAnyKind, 41, Sigma::CaseValue,
     {{kRange, Cell::Range, 0}, {"q@_{s}", Cell::Area, 2}, {"q@_{e}", Cell::Area, 3}, {"B", Cell::Metre, 4},
      {"Q", Cell::Line, 5}, {"R@_{A}", Cell::Force, 6}, {"M@_{l1}", Cell::Section, 7}, {"a", Cell::ShareA, 0},
      {"M@_{l}", Cell::Product, 7}}},
    // Uniform ground pressure: across the track (direction 1) or along it.
    {Family::UniformPressure, false, 1, kAnyKind, 41, Sigma::Sum0,
     {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"B", Cell::Metre, 3}, {"b", Cell::Metre, 4},
      {"Q", Cell::Line, 5}, {"R@_{A}", Cell::Force, 6}, {"M@_{l}", Cell::Section, 7}}},
    {Family::UniformPressure, true, 1, kAnyKind, 41, Sigma::CaseValue,
     {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"b", Cell::Metre, 4}, {"Q", Cell::Line, 5},
      {"R@_{A}", Cell::Force, 6}, {"M@_{l1}", Cell::Section, 7}, {"a", Cell::ShareA, 0},
      {"M@_{l}", Cell::Product, 7}}},
    {Family::UniformPressure, false, 0, kAnyKind, 41, Sigma::Sum0,
     {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"B", Cell::Metre, 3}, {"Q", Cell::Line, 4},
      {"R@_{A}", Cell::Force, 5}, {"M@_{l}", Cell::Section, 6}}},
    {Family::UniformPressure, true, 0, kAnyKind, 41, Sigma::CaseValue,
     {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"B", Cell::Metre, 3}, {"Q", Cell::Line, 4},
      {"R@_{A}", Cell::Force, 5}, {"M@_{l1}", Cell::Section, 6}, {"a", Cell::ShareA, 0},
      {"M@_{l}", Cell::Product, 6}}},
    // The old L load: line-load part (fields 0-4), uniform part (from 5).
    {Family::LLine, false, kAnyDirection, kAnyKind, 41, Sigma::Sum1,
     {{kRange, Cell::Range, 0}, {"p", Cell::Line, 2}, {"R@_{A}", Cell::Force, 3}, {"M@_{l1}", Cell::Section, 4}}},
    {Family::LLine, true, kAnyDirection, kAnyKind, 41, Sigma::ProductSum,
     {{kRange, Cell::Range, 0}, {"p", Cell::Line, 2}, {"R@_{A}", Cell::Force, 3}, {"m@_{l1}", Cell::Section, 4},
      {"a", Cell::ShareA, 0}, {"M@_{l1}", Cell::Product, 4}}},
    {Family::LUniform, false, kAnyDirection, kAnyKind, 41, Sigma::Sum2,
     {{kRange, Cell::Range, 5}, {"q", Cell::Area, 7}, {"B", Cell::Metre, 8}, {"Q", Cell::Line, 9},
      {"R@_{A}", Cell::Force, 10}, {"M@_{l2}", Cell::Section, 11}}},
    {Family::LUniform, true, kAnyDirection, kAnyKind, 41, Sigma::ProductSum,
     {{kRange, Cell::Range, 5}, {"q", Cell::Area, 7}, {"B", Cell::Metre, 8}, {"Q", Cell::Line, 9},
      {"R@_{A}", Cell::Force, 10}, {"m@_{l2}", Cell::Section, 11}, {"a", Cell::ShareA, 0},
      {"M@_{l2}", Cell::Product, 11}}},
};
// clang-format on

// ---- legends ----

enum class Line_ { Legend, Text, Formula, Share, Factor, LSum };

// What follows a legend line's description: a bracketed unit, or one of the
// section-force descriptions (at x_max, per deck plate, per H-beam of a deck
// plate) with the unit of the effect.
enum class Tail { None, Area, LineLoad, Force, AtXmax, PerDeckPlate, PerHBeam, PerHBeamSpaced, ContactWidth };

// One legend line with its own filters, so a single list can serve both directions and all load
// kinds. A line without a symbol must carry an empty string and not a null pointer, because null
// ends the list.
struct LegendLine {
    Line_ line;
    int direction;   // kAnyDirection or 0/1
    int tLoadB;      // kAnyKind, 0 or 1 as for the variants
    const char* symbol;
    const char* text;
    Tail tail;
};

// The legend of a family, with or without deck plates. Unlike the variants there is no entry per
// direction; BuildLegend drops the lines that do not fit. Unused lines are zero-initialised and
// end the list by their null symbol.
struct Legend_ {
    Family family;
    bool deck;
    LegendLine lines[16];
};

// Short forms for the legend table below. Both are -1, so it is the position in the initialiser
// that tells whether the direction or the load kind is left open.
constexpr int A = kAnyDirection;
constexpr int K = kAnyKind;

// clang-format off
constexpr Legend_ kLegends[] = {
    {Family::PointWheel, true, {
        {Line_::Legend, A, K, "x@_{ }", "：荷重載荷位置（m）", Tail::None},
        {Line_::Legend, A, K, "P@_{ }", "：荷重強度", Tail::Force},
        {Line_::Legend, A, K, "M@_{l1 }", "", Tail::PerDeckPlate},
        {Line_::Legend, A, 1, "k@_{ }", "：断面力に掛ける割り増し係数", Tail::None},
        {Line_::Legend, A, K, "a@_{ }", "：荷重分担率", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::PerHBeam},
        {Line_::Share, A, 0, "M@_{l1 }", "･a", Tail::None},
        {Line_::Share, A, 1, "M@_{l1 }", "･k･a", Tail::None}}},
    {Family::PointWheel, false, {
        {Line_::Legend, A, K, "x@_{ }", "：荷重載荷位置（m）", Tail::None},
        {Line_::Legend, A, K, "P@_{ }", "：荷重強度", Tail::Force},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::AtXmax},
        {Line_::Factor, A, 1, "", "", Tail::None}}},
    {Family::CrawlerUniform, true, {
        {Line_::Legend, 1, K, "Q@_{ }", "：荷重強度", Tail::LineLoad},
        {Line_::Legend, 1, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, 0, K, "x@_{ }", "：荷重載荷位置（m）", Tail::None},
        {Line_::Legend, 0, K, "Q@_{ }", "：荷重強度", Tail::LineLoad},
        {Line_::Legend, 0, K, "B@_{ }", "：覆工板幅（m）", Tail::None},
        {Line_::Legend, 0, K, "P@_{ }", "：覆工板１枚当たりの荷重強度", Tail::Force},
        {Line_::Text, 0, K, "", "　P ＝ Q･B", Tail::None},
        {Line_::Legend, A, K, "M@_{l1 }", "", Tail::PerDeckPlate},
        {Line_::Legend, A, K, "a@_{ }", "：荷重分担率", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::PerHBeam},
        {Line_::Share, A, K, "M@_{l1 }", "･a", Tail::None}}},
    {Family::CrawlerUniform, false, {
        {Line_::Legend, 1, K, "Q@_{ }", "：荷重強度", Tail::LineLoad},
        {Line_::Legend, 1, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, 0, K, "x@_{ }", "：荷重載荷位置（m）", Tail::None},
        {Line_::Legend, 0, K, "Q@_{ }", "：荷重強度", Tail::LineLoad},
        {Line_::Legend, 0, K, "B@_{ }", "：材料幅（m）", Tail::None},
        {Line_::Legend, 0, K, "P@_{ }", "：材料１本当たりの荷重強度", Tail::Force},
        {Line_::Text, 0, K, "", "　P ＝ Q･B", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::AtXmax}}},
    {Family::CrawlerTrapezoid, true, {
        {Line_::Legend, A, K, "Q@_{s}", "：前面荷重強度", Tail::LineLoad},
        {Line_::Legend, A, K, "Q@_{e}", "：後面荷重強度", Tail::LineLoad},
        {Line_::Legend, 1, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, 0, K, "B@_{ }", "：覆工板幅（m）", Tail::None},
        {Line_::Legend, 0, K, "P@_{ }", "：覆工板１枚当たりの荷重強度", Tail::Force},
        {Line_::Formula, 0, K, "", "　P ＝ @frac{(Q@_{s}＋Q@_{e})･B}{2}", Tail::None},
        {Line_::Legend, A, K, "M@_{l1 }", "", Tail::PerDeckPlate},
        {Line_::Legend, A, K, "a@_{ }", "：荷重分担率", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::PerHBeam},
        {Line_::Share, A, K, "M@_{l1 }", "･a", Tail::None}}},
    {Family::CrawlerTrapezoid, false, {
        {Line_::Legend, A, K, "Q@_{s}", "：前面荷重強度", Tail::LineLoad},
        {Line_::Legend, A, K, "Q@_{e}", "：後面荷重強度", Tail::LineLoad},
        {Line_::Legend, 1, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, 0, K, "B@_{ }", "：材料幅（m）", Tail::None},
        {Line_::Legend, 0, K, "P@_{ }", "：材料１本当たりの荷重強度", Tail::Force},
        {Line_::Formula, 0, K, "", "　P ＝ @frac{(Q@_{s}＋Q@_{e})･B}{2}", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::AtXmax}}},
    {Family::ContactPatch, true, {
        {Line_::Legend, A, K, "q@_{   }", "：荷重強度", Tail::Area},
        {Line_::Legend, A, K, "b@_{   }", "", Tail::ContactWidth},
        {Line_::Legend, A, K, "Q@_{   }", "：覆工板１枚当たりの荷重強度", Tail::LineLoad},
        {Line_::Text, A, K, "", "　Q ＝ q･b", Tail::None},
        {Line_::Legend, A, K, "R@_{A  }", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "M@_{l1 }", "", Tail::PerDeckPlate},
        {Line_::Legend, A, K, "a@_{ }", "：荷重分担率", Tail::None},
        {Line_::Legend, A, 1, "k@_{ }", "：断面力に掛ける割り増し係数", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::PerHBeam},
        {Line_::Share, A, 0, "M@_{l1 }", "･a", Tail::None},
        {Line_::Share, A, 1, "M@_{l1 }", "･k･a", Tail::None}}},
    {Family::ContactPatch, false, {
        {Line_::Legend, A, K, "q@_{   }", "：荷重強度", Tail::Area},
        {Line_::Legend, A, K, "B@_{   }", "：材料幅（m）", Tail::None},
        {Line_::Legend, A, K, "b@_{   }", "", Tail::ContactWidth},
        {Line_::Legend, A, K, "Q@_{   }", "：材料１本当たりの荷重強度", Tail::LineLoad},
        {Line_::Text, A, K, "", "　B ≦ b　Q ＝ q･B", Tail::None},
        {Line_::Text, A, K, "", "　B ＞ b　Q ＝ q･b", Tail::None},
        {Line_::Legend, A, K, "R@_{A  }", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::AtXmax},
        {Line_::Factor, A, 1, "", "", Tail::None}}},
    {Family::TrapezoidPressure, true, {
        {Line_::Legend, A, K, "q@_{s }  ", "：前面荷重強度", Tail::Area},
        {Line_::Legend, A, K, "q@_{e }  ", "：後面荷重強度", Tail::Area},
        {Line_::Legend, 0, K, "B@_{  }  ", "：覆工板幅（m）", Tail::None},
        {Line_::Legend, 0, K, "Q@_{  }  ", "：覆工板１枚当たりの荷重強度", Tail::LineLoad},
        {Line_::Formula, 0, K, "", "　Q ＝ @frac{(q@_{s}＋q@_{e})･B}{2}", Tail::None},
        {Line_::Legend, 1, K, "b@_{ }  @_{ }", "：クローラシュー幅（m）", Tail::None},
        {Line_::Legend, 1, K, "Q@_{s},Q@_{e}", "：覆工板１枚当たりの荷重強度", Tail::LineLoad},
        {Line_::Formula, 1, K, "", "　Q@_{s} ＝ q@_{s}･b　Q@_{e} ＝ q@_{e}･b", Tail::None},
        {Line_::Legend, A, K, "R@_{A}  @_{ }", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "M@_{l1}  ", "", Tail::PerDeckPlate},
        {Line_::Legend, A, K, "a@_{  }", "：荷重分担率", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::PerHBeamSpaced},
        {Line_::Share, A, K, "M@_{l1 }", "･a", Tail::None}}},
    {Family::TrapezoidPressure, false, {
        {Line_::Legend, A, K, "q@_{s }  ", "：前面荷重強度", Tail::Area},
        {Line_::Legend, A, K, "q@_{e }  ", "：後面荷重強度", Tail::Area},
        {Line_::Legend, A, K, "B@_{  }  ", "：材料幅（m）", Tail::None},
        {Line_::Legend, 0, K, "Q@_{  }  ", "：材料１本当たりの荷重強度", Tail::LineLoad},
        {Line_::Formula, 0, K, "", "　Q ＝ @frac{(q@_{s}＋q@_{e})･B}{2}", Tail::None},
        {Line_::Legend, 1, K, "b@_{ }  @_{ }", "：クローラシュー幅（m）", Tail::None},
        {Line_::Legend, 1, K, "Q@_{s},Q@_{e}", "：材料１本当たりの荷重強度", Tail::LineLoad},
        {Line_::Formula, 1, K, "", "　B ≦ b　Q@_{s} ＝ q@_{s}･B　Q@_{e} ＝ q@_{e}･B", Tail::None},
        {Line_::Formula, 1, K, "", "　B ＞ b　Q@_{s} ＝ q@_{s}･b　Q@_{e} ＝ q@_{e}･b", Tail::None},
        {Line_::Legend, A, K, "R@_{A}  @_{ }", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "M@_{l }  ", "", Tail::AtXmax}}},
    {Family::LLine, true, {
        {Line_::Legend, A, K, "p@_{ }", "：荷重強度", Tail::LineLoad},
        {Line_::Legend, A, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "m@_{l1 }", "", Tail::PerDeckPlate},
        {Line_::Legend, A, K, "a@_{ }", "：荷重分担率", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::PerHBeam},
        {Line_::Share, A, K, "m@_{l1 }", "･a", Tail::None}}},
    {Family::LLine, false, {
        {Line_::Legend, A, K, "p@_{ }", "：荷重強度", Tail::LineLoad},
        {Line_::Legend, A, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::AtXmax}}},
    {Family::LUniform, true, {
        {Line_::Legend, A, K, "q@_{ }", "：荷重強度", Tail::Area},
        {Line_::Legend, A, K, "B@_{ }", "：覆工板幅（m）", Tail::None},
        {Line_::Legend, A, K, "Q@_{ }", "：覆工板１枚当たりの荷重強度", Tail::LineLoad},
        {Line_::Text, A, K, "", "　Q ＝ q･B", Tail::None},
        {Line_::Legend, A, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "m@_{l2 }", "", Tail::PerDeckPlate},
        {Line_::Legend, A, K, "a@_{ }", "：荷重分担率", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::PerHBeam},
        {Line_::Share, A, K, "m@_{l2 }", "･a", Tail::None},
        {Line_::LSum, A, K, "", "", Tail::None}}},
    {Family::LUniform, false, {
        {Line_::Legend, A, K, "q@_{ }", "：荷重強度", Tail::Area},
        {Line_::Legend, A, K, "B@_{ }", "：材料幅（m）", Tail::None},
        {Line_::Legend, A, K, "Q@_{ }", "：材料１本当たりの荷重強度", Tail::LineLoad},
        {Line_::Text, A, K, "", "　Q ＝ q･B", Tail::None},
        {Line_::Legend, A, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::AtXmax},
        {Line_::LSum, A, K, "", "", Tail::None}}},
    {Family::UniformPressure, true, {
        {Line_::Legend, A, K, "q@_{ }", "：荷重強度", Tail::Area},
        {Line_::Legend, 0, K, "B@_{ }", "：覆工板幅（m）", Tail::None},
        {Line_::Legend, 0, K, "Q@_{ }", "：覆工板１枚当たりの荷重強度", Tail::LineLoad},
        {Line_::Text, 0, K, "", "　Q ＝ q･B", Tail::None},
        {Line_::Legend, 1, K, "b@_{ }", "：クローラシュー幅（m）", Tail::None},
        {Line_::Legend, 1, K, "Q@_{ }", "：覆工板１枚当たりの荷重強度", Tail::LineLoad},
        {Line_::Text, 1, K, "", "　Q ＝ q･b", Tail::None},
        {Line_::Legend, A, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "M@_{l1 }", "", Tail::PerDeckPlate},
        {Line_::Legend, A, K, "a@_{ }", "：荷重分担率", Tail::None},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::PerHBeam},
        {Line_::Share, A, K, "M@_{l1 }", "･a", Tail::None}}},
    {Family::UniformPressure, false, {
        {Line_::Legend, A, K, "q@_{ }", "：荷重強度", Tail::Area},
        {Line_::Legend, A, K, "B@_{ }", "：材料幅（m）", Tail::None},
        {Line_::Legend, 0, K, "Q@_{ }", "：材料１本当たりの荷重強度", Tail::LineLoad},
        {Line_::Text, 0, K, "", "　Q ＝ q･B", Tail::None},
        {Line_::Legend, 1, K, "b@_{ }", "：クローラシュー幅（m）", Tail::None},
        {Line_::Legend, 1, K, "Q@_{ }", "：材料１本当たりの荷重強度", Tail::LineLoad},
        {Line_::Text, 1, K, "", "　B ≦ b　Q ＝ q･B", Tail::None},
        {Line_::Text, 1, K, "", "　B ＞ b　Q ＝ q･b", Tail::None},
        {Line_::Legend, A, K, "R@_{A}", "：支点反力", Tail::Force},
        {Line_::Legend, A, K, "M@_{l  }", "", Tail::AtXmax}}},
};
// clang-format on

// ---- the case ----

// One floor-system case as the table and its legend see it.
struct FloorCase {
    // Already mapped from the table kind. The two tables of the old L load share one record, so
    // this value alone cannot tell them apart; family does.
    int liveLoadKind = 0;         // the LiveLoadKind of the table's record
    // 0 for the bending moment, 1 for the shear force. It also indexes the two-entry text arrays
    // in legendTail.
    int effect = 0;
    Family family = Family::ContactPatch;
    // Set only for the floor-system check, and only when floorDeckSteel is 0. It switches to the
    // forms with a share ratio.
    bool deck = false;
    int variantDirection = 0;     // the A and B L loads always take the direction-0 form
    // Points into the global results and is not owned. floorCase sets it before it returns true,
    // so the helpers dereference it without a test.
    const SFloorCaseRecord* record = nullptr;
    double caseValue = 0.0;       // the case maximum's live-load value
    // Stays 0 for a check outside the live-load settings, and the products then come out as 0.
    double a = 0.0;               // share ratio of one H-beam of a deck plate
    // Filled whatever the load kind is; it takes effect only where the variant has a k column or
    // the legend a factor line.
    double k = 0.0;               // increase factor of the B T load
};

// Selectors 3 and 4 and the load kind decide the family. The tests run on the record's kind,
// except for the old L load, which needs the table kind itself.
Family familyOf(int tableKind) {
    using namespace LiveLoadKind;
    const int kind = listing_kind::floorTableRecord(tableKind);
    // With selector 3 at 0 the T loads act as concentrated wheels. With any other value they match
    // none of the tests below and end as contact patches.
    if ((kind == kTLoadA || kind == kTLoadB) && GetDesignSelector(3) == 0)
        return Family::PointWheel;
    // Relies on the crawler kinds being numbered without a gap from travel to oblique; another
    // kind placed between them would be taken for a crawler.
    if (kind >= kCrawlerTravel && kind <= kCrawlerOblique) {
        // Loaded from the front or obliquely the ground pressure is a trapezoid.
        const bool trapezoid = kind == kCrawlerFront || kind == kCrawlerOblique;
        // Selector 4 at 1 treats the tracks as line loads, any other value as ground pressure. A
        // front load is thus CrawlerTrapezoid or TrapezoidPressure, depending on this selector.
        if (GetDesignSelector(4) == 1)
            return trapezoid ? Family::CrawlerTrapezoid : Family::CrawlerUniform;
        return trapezoid ? Family::TrapezoidPressure : Family::UniformPressure;
    }
    // Both parts of the old L load map to the same record kind, so the table kind decides: the
    // first table lists the line load, the other the uniform load.
    if (kind == kLLoadOld)
        return tableKind == listing_kind::kLLoadOld ? Family::LLine : Family::LUniform;
    // These loads borrow the ground-pressure form; floorCase fixes their variant direction at 0,
    // which gives the columns with B and without b.
    if (kind == kLLoadA || kind == kLLoadB)
        return Family::UniformPressure;
    // Reached by the T loads that are not concentrated wheels and by every kind not named above.
    return Family::ContactPatch;
}

// 1 for the B T load, whose section force carries the increase factor k.
int tLoadBFlag(int liveLoadKind) { return liveLoadKind == LiveLoadKind::kTLoadB ? 1 : 0; }

// False for a case outside the records (the section then writes nothing of
// its own).
bool floorCase(int check, int member, int tableKind, int direction, int effect, FloorCase& c) {
    // Covers every index used below except check, which has its own guard further down. Table
    // kinds start at 1, so 0 is refused as well.
    if (member < 0 || member >= kMaxCheckMembers || tableKind < 1 || tableKind > listing_kind::kFloorTableLLoadB ||
        direction < 0 || direction >= kLoadingDirectionCount || effect < 0 || effect >= kFloorEffectCount)
        return false;
    const int kind = listing_kind::floorTableRecord(tableKind);
    c.liveLoadKind = kind;
    c.effect = effect;
    c.family = familyOf(tableKind);
    // Deck plates occur in the floor-system check alone; other checks get the plain forms whatever
    // floorDeckSteel says.
    c.deck = check == kCheckFloorSystem && g_CalcConditions.floorDeckSteel == 0;
    // Affects the choice of columns and legend lines only. The record, the maximum, the share
    // ratio and the factor are still read with the real direction.
    c.variantDirection = tableKind >= listing_kind::kFloorTableLLoadA ? 0 : direction;
    // Index order is effect, direction, kind, member, the same as for the maximum on the next
    // line. The check is not part of it.
    c.record = &g_FloorResults[effect].caseRecords[direction][kind][member];
    c.caseValue = g_FloorResults[effect].caseMaxima[direction][kind][member].live;
    // A check outside the settings is not an error: the case is still accepted, with a and k left
    // at 0.
    if (check >= 0 && check < kLiveLoadCheckCount) {
        c.a = g_LiveLoadSettings[check].loadShare[direction][kind];
        // Read for every load kind, so the value alone does not mean that the factor applies;
        // tLoadBFlag and the variant's columns decide that.
        c.k = g_TLoads[2].increaseFactor[check][direction];
    }
    return true;
}

// A negative filter accepts everything: matches(-1, 1) is true, matches(0, 1) is false.
bool matches(int filter, int value) { return filter < 0 || filter == value; }

// Returns the first entry whose four filters fit. For a B T load as contact patch on a deck plate
// the flag is 1, so the entry with the extra k column is found; an A T load gets the one without
// it. Null means that no form exists, and BuildTable then fails.
const Variant* variantOf(const FloorCase& c) {
    const int tLoadB = tLoadBFlag(c.liveLoadKind);
    for (const Variant& v : kVariants) {
        if (v.family == c.family && v.deck == c.deck && matches(v.direction, c.variantDirection) &&
            matches(v.tLoadB, tLoadB))
            return &v;
    }
    return nullptr;
}

// Looks at the family and the deck flag alone. Direction and load kind are left to BuildLegend,
// which filters line by line.
const Legend_* legendOf(const FloorCase& c) {
    for (const Legend_& l : kLegends)
        if (l.family == c.family && l.deck == c.deck)
            return &l;
    return nullptr;
}

// Counts up to the first null symbol. The bound is tested before the access, because a full list
// of 10 columns has no null symbol to stop at.
int columnCount(const Variant& v) {
    int n = 0;
    while (n < kMaxTableColumns && v.columns[n].symbol != nullptr)
        ++n;
    return n;
}

// Tells whether the product column must include k, so that the product shown agrees with the
// factors shown beside it.
bool hasFactorColumn(const Variant& v) {
    const int n = columnCount(v);
    return std::any_of(v.columns, v.columns + n, [](const Column& c) { return c.cell == Cell::FactorK; });
}

// The entries a table lists: the uniform part of the old L load has its own
// count; every count is bounded by the record's 20 rows.
int entryCount(const FloorCase& c) {
    // Both parts of the old L load lie in the same rows array, the line load in fields 0 to 4 and
    // the uniform load from field 5, and each part has its own number of valid rows.
    const int n = c.family == Family::LUniform ? c.record->loadCount[1] : c.record->loadCount[0];
    return std::clamp(n, 0, kMaxFloorSpanLoads);
}

// Only the first letter changes: for shear "M@_{l1}" becomes "S@_{l1}" and "m@_{l2}" becomes
// "s@_{l2}". Other symbols and the moment forms come back as they are, and an empty symbol is left
// alone.
std::string symbolFor(const char* symbol, int effect) {
    std::string s = symbol;
    if (effect == 1 && !s.empty()) {
        if (s[0] == 'M')
            s[0] = 'S';
        else if (s[0] == 'm')
            s[0] = 's';
    }
    return s;
}

// Effect 0 takes the moment unit, anything else the force unit, in step with the letters chosen by
// symbolFor.
std::string sectionUnit(int effect, int bracketed) {
    return effect == 0 ? UnitLabelMoment(bracketed) : UnitLabelForce(bracketed);
}

// How the entry table writes a column: the share and the factor as plain
// numbers, the product as the section force it is.
content::EntryCell entryCellOf(Cell cell) {
    using content::EntryCell;
    switch (cell) {
    case Cell::Range: return EntryCell::Range;
    case Cell::X: return EntryCell::X;
    case Cell::Metre: return EntryCell::Metre;
    case Cell::Area: return EntryCell::Area;
    case Cell::Line: return EntryCell::Line;
    case Cell::Force: return EntryCell::Force;
    case Cell::Section:
    case Cell::Product: return EntryCell::Section;
    case Cell::ShareA:
    case Cell::FactorK: return EntryCell::Ratio;
    }
    // Reached only by a value that is none of the enumerators, as the switch names each of them.
    return EntryCell::Ratio;
}

// The sign is dropped before multiplying. A contribution of -12.0 with a = 0.4 gives 4.8, and with
// k = 1.1 as well it gives 5.28.
double productOf(const FloorCase& c, const double* row, int field, bool withK) {
    return std::fabs(row[field]) * c.a * (withK ? c.k : 1.0);
}

// Share ratio, factor and product depend on the case and are worked out here; every other cell is
// read from the row. The span covers the full row width, since a range cell reads field and the
// one after it.
std::string cellText(const FloorCase& c, const Column& col, const double* row, bool withK) {
    const content::EntryCell cell = entryCellOf(col.cell);
    switch (col.cell) {
    case Cell::ShareA: return content::EntryValueText(cell, c.a, c.effect);
    case Cell::FactorK: return content::EntryValueText(cell, c.k, c.effect);
    case Cell::Product: return content::EntryValueText(cell, productOf(c, row, col.field, withK), c.effect);
    default: return content::EntryCellText(cell, std::span<const double>(row, kFloorRowWidth), col.field, c.effect);
    }
}

// The deck-plate sum of an L-load part: the shown products of the part's
// rows, read from the case record itself.
double deckPartSum(const FloorCase& c, int part) {
    // Clamped here again and not taken from entryCount, because the legend needs both parts while
    // entryCount knows only the part of the current family.
    const int n = std::clamp(c.record->loadCount[part], 0, kMaxFloorSpanLoads);
    // Must stay equal to the product fields of the LLine and LUniform variants, 4 and 11.
    // Otherwise the sum no longer matches the column above it.
    const int field = part == 0 ? 4 : 11;
    double sum = 0.0;
    // k is left out because the L-load variants have no k column.
    for (int i = 0; i < n; ++i)
        sum += productOf(c, c.record->rows[i], field, false);
    return sum;
}

// The last row follows the variant's Sigma. Most forms show a value as stored; only the product
// sum is added up from the rows.
double sigmaValue(const FloorCase& c, const Variant& v) {
    const SFloorCaseRecord& r = *c.record;
    switch (v.sigma) {
    case Sigma::Sum0: return r.effect;
    // For the B T load the first part is the sum before the factor k, which is what the rows above
    // add up to. The factored value appears in the legend's factor line instead.
    case Sigma::Sum0OrSum1: return tLoadBFlag(c.liveLoadKind) != 0 ? r.effectPart[0] : r.effect;
    // The stored case maximum is shown, not a sum of the products in the column above.
    case Sigma::CaseValue: return c.caseValue;
    case Sigma::Sum1: return r.effectPart[0];
    case Sigma::Sum2: return r.effectPart[1];
    // The uniform load sums part 1, the line load part 0; these are the two families whose
    // variants use this choice.
    case Sigma::ProductSum: return deckPartSum(c, c.family == Family::LUniform ? 1 : 0);
    }
    return 0.0;
}

// Returns what follows the symbol. Plain load lines put the unit behind the line's own text, while
// the section-force and contact-width lines have an empty text in the table and get their whole
// description here, by effect or by load kind.
std::string legendTail(const FloorCase& c, const LegendLine& l, UnitNotation notation) {
    static constexpr const char* kAtXmax[2] = {"：x@_{max}に生じる曲げモーメント", "：x@_{max}に生じるせん断力"};
    static constexpr const char* kPerDeck[2] = {"：x@_{max}に生じる覆工板１枚当たりの曲げモーメント",
                                                "：x@_{max}に生じる覆工板１枚当たりのせん断力"};
    static constexpr const char* kPerHBeam[2] = {"：x@_{max}に生じる覆工板Ｈ鋼１本当たりの曲げモーメント",
                                                 "：x@_{max}に生じる覆工板Ｈ鋼１本当たりのせん断力"};
    // Indexes the arrays of two texts, so it has to be 0 or 1; floorCase has already refused an
    // effect outside the results.
    const int e = c.effect;
    switch (l.tail) {
    case Tail::None: return l.text;
    case Tail::Area: return l.text + UnitLabelAreaLoad(1, notation);
    case Tail::LineLoad: return l.text + UnitLabelLineLoad(1);
    case Tail::Force: return l.text + UnitLabelForce(1);
    case Tail::AtXmax: return kAtXmax[e] + sectionUnit(e, 1);
    case Tail::PerDeckPlate: return kPerDeck[e] + sectionUnit(e, 1);
    case Tail::PerHBeam: return kPerHBeam[e] + sectionUnit(e, 1);
    // Same text as the line above with a leading space added, used by the trapezoidal ground
    // pressure on deck plates.
    case Tail::PerHBeamSpaced: return std::string(" ") + kPerHBeam[e] + sectionUnit(e, 1);
    // The same width b belongs to an outrigger for the truck-work load and to a wheel for the
    // other kinds.
    case Tail::ContactWidth: return c.liveLoadKind == LiveLoadKind::kTruckWork ? "：アウトリガー接地幅（m）" : "：車輪接地幅（m）";
    }
    return l.text;
}

} // namespace

// Returns false with an empty table when the arguments are out of range or no variant fits.
// Otherwise out holds the finished table and the value of its last row.
bool BuildTable(int check, int member, int tableKind, int direction, int effect, UnitNotation notation, Table& out) {
    // Reset first, so a failed call cannot leave the table of an earlier case behind.
    out = Table{};
    FloorCase c;
    if (!floorCase(check, member, tableKind, direction, effect, c))
        return false;
    const Variant* v = variantOf(c);
    if (v == nullptr)
        return false;
    const int count = columnCount(*v);
    // Settled once per table, so each product cell uses the same rule.
    const bool withK = hasFactorColumn(*v);
    std::vector<content::EntryColumn> columns;
    columns.reserve(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        const Column& col = v->columns[j];
        // Only section-force columns change their letter for shear; loads, widths and reactions
        // keep their symbol for both effects.
        const bool section = col.cell == Cell::Section || col.cell == Cell::Product;
        columns.push_back({section ? symbolFor(col.symbol, effect) : std::string(col.symbol), entryCellOf(col.cell),
                           col.field});
    }
    const int entries = entryCount(c);
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(count * (entries + 1)));
    // Row by row, in the order of the column list built above. A record without entries gives no
    // cells, and the last-row value is still set.
    for (int i = 0; i < entries; ++i)
        for (int j = 0; j < count; ++j)
            cells.push_back(cellText(c, v->columns[j], c.record->rows[i], withK));
    // Also kept outside the table, so the caller can use the number without reading it back from a
    // cell.
    out.sigma = sigmaValue(c, *v);
    out.table = content::EntryTable(v->layout, columns, std::move(cells), out.sigma, effect, notation);
    return true;
}

// Works from the same arguments as BuildTable and looks the case up again, so it does not need the
// table to be built first. Returns false with an empty legend when the case or its legend cannot
// be found.
bool BuildLegend(int check, int member, int tableKind, int direction, int effect, UnitNotation notation,
                 Legend& out) {
    out = Legend{};
    FloorCase c;
    if (!floorCase(check, member, tableKind, direction, effect, c))
        return false;
    const Legend_* legend = legendOf(c);
    if (legend == nullptr)
        return false;
    out.deckPlates = c.deck;
    const int tLoadB = tLoadBFlag(c.liveLoadKind);
    const SFloorCaseRecord& r = *c.record;
    for (const LegendLine& l : legend->lines) {
        // Unused entries at the end of the array have a null symbol. Text, formula, factor and sum
        // lines carry an empty string instead, so they do not stop the loop.
        if (l.symbol == nullptr)
            break;
        // Drops lines for the other direction or load kind. On a deck plate, for example, the B T
        // load keeps the line with k and a, and other loads keep the one with a alone.
        if (!matches(l.direction, c.variantDirection) || !matches(l.tLoadB, tLoadB))
            continue;
        switch (l.line) {
        case Line_::Legend:
            out.lines.push_back({LineKind::Legend, symbolFor(l.symbol, effect), legendTail(c, l, notation)});
            break;
        // Text and formula lines go out unchanged for both effects; they contain load symbols
        // only, so there is no letter to change for shear.
        case Line_::Text: out.lines.push_back({LineKind::Text, {}, l.text}); break;
        case Line_::Formula: out.lines.push_back({LineKind::Formula, {}, l.text}); break;
        // Builds the equation from the symbols, so both sides follow the effect. For a moment the
        // line reads M@_{l  } ＝ M@_{l1 }･a, for shear S@_{l  } ＝ S@_{l1 }･a.
        case Line_::Share:
            out.lines.push_back(
                {LineKind::Share, {}, "　" + symbolFor("M@_{l  }", effect) + " ＝ " + symbolFor(l.symbol, effect) + l.text});
            break;
        // Carries numbers instead of text: the sum before the factor, the factor k and the stored
        // value after it. Only B T loads without deck plates have this line. The first number is
        // the same one that sigmaValue puts in the table's last row.
        case Line_::Factor:
            out.lines.push_back({LineKind::Factor, {}, {}});
            out.factorSum = r.effectPart[0];
            out.factorValue = r.effect;
            out.k = c.k;
            break;
        // Joins the two parts of the old L load: sums[0] is the total, sums[1] the line load and
        // sums[2] the uniform load. It stands only in the legends of the uniform part.
        case Line_::LSum:
            out.lines.push_back({LineKind::LSum, {}, {}});
            if (c.deck) {
                // Both parts from this case's own record, so the sum does not
                // depend on which entry was shown before.
                out.sums[1] = deckPartSum(c, 0);
                // The total is formed from the parts after sharing: 4.8 from the line load and 3.2
                // from the uniform load give 8.0.
                out.sums[2] = deckPartSum(c, 1);
                out.sums[0] = out.sums[1] + out.sums[2];
            } else {
                // Without deck plates there is no share ratio to apply, so total and parts are
                // taken as stored.
                out.sums[0] = r.effect;
                out.sums[1] = r.effectPart[0];
                out.sums[2] = r.effectPart[1];
            }
            break;
        }
    }
    return true;
}

} // namespace floor_case
