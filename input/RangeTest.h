#pragma once
// The one mechanism behind every input screen's range check: fields tested in
// a fixed order, bounds inclusive within the 1e-10 tolerance of IsInRange, and
// the first failure reported as a message, a title (the field's name, shown as
// the message box's caption) and a result that tells the screen where to put
// the focus. The screens' routines only build their rows (values and bounds
// taken at the call, in the unit system of the moment) and add the rules that
// are not plain ranges.

#include "data/Numeric.h"

#include <algorithm>
#include <cstddef>
#include <string>

enum class CheckFieldKey;

// What every range-check routine returns: 0 when every field passed, else the
// focus target (a control id, a control id plus 100, or a grid code with the
// column and row written through out-parameters).
using RangeTestResult = int;

struct RangeRow {
    const char* title;      // UTF-8; also the name filled into "%s" formats
    double value;           // as tested (already scaled where the screen shows it scaled)
    double lower;
    double upper;
    unsigned format;        // string id of the message format
    RangeTestResult result;
};

// A row of the field table as a screen tests it: the field's name and bounds
// in the unit system of the moment, failing with `result`. A screen whose
// message has a form of its own passes its format; 0 takes the table's named
// range format with the field's decimals.
RangeRow TableRangeRow(CheckFieldKey key, double value, RangeTestResult result, unsigned format = 0);

inline constexpr const char* kNonZeroMessage = "ゼロ以外の数値を入力してください。";

// printf into a string, in the C locale's number format.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The range format of string id `format` filled with the bounds, preceded by
// the field name when the format takes one ("%s"); bounds go in as integers
// when the format prints them with "%d".
std::string FormatRangeMessage(unsigned format, const char* name, double lower, double upper);

// Tests the rows in order. At the first value outside its bounds writes the
// message and the title and returns the row's result; 0 when all pass, and
// then message and title are left as they were.
RangeTestResult TestRangeRows(const RangeRow* rows, std::size_t count, std::string& message, std::string& title);
template <std::size_t N>
RangeTestResult TestRangeRows(const RangeRow (&rows)[N], std::string& message, std::string& title) {
    return TestRangeRows(rows, N, message, title);
}

// Non-zero test of a grid of values, column by column (column outer, row
// inner): valueAt(column, row) gives the value; a column whose title is null
// is not tested. At the first zero writes the fixed message, the
// column's title, and the column and row, and returns 1.
template <typename ValueAt>
RangeTestResult TestNonZeroColumns(const char* const* titles, int columns, int rows, ValueAt valueAt, int* column,
                                   int* row, std::string& message, std::string& title) {
    for (int j = 0; j < columns; ++j) {
        if (titles[j] == nullptr)
            continue;
        for (int i = 0; i < rows; ++i) {
            if (IsNonZero(valueAt(j, i)))
                continue;
            message = kNonZeroMessage;
            title = titles[j];
            if (column)
                *column = j;
            if (row)
                *row = i;
            return 1;
        }
    }
    return 0;
}

// A member, pile or bolt count as a loop bound: never past the five entries of
// the arrays, never negative, whatever the record or the caller holds.
inline int BoundedMemberCount(int count) {
    constexpr int kMaxEntries = 5;
    return std::clamp(count, 0, kMaxEntries);
}

// True in SI units: the bounds and formats that differ by unit system are
// chosen at each call, never cached.
bool IsSiUnits();
