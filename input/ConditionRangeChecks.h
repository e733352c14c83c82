#pragma once
// Range checks of the pile-head, embedment, supporting-pile, bracing and tie,
// and bolt screens; the same mechanism as the other input screens' checks
// (InputRangeChecks.h): fixed order, first failure only, message and title
// in UTF-8 written only on a failure, the result the focus target.

#include "input/RangeTest.h"

#include <string>

struct SPileHeadConditions;
struct SMemberSection;
struct SBoltData;

// mode 1 (pile conditions): all seven fields, control ids 1263 to 1269;
// mode 0 (embedment conditions): the vertical force and the safety factor.
[[nodiscard]] RangeTestResult CheckPileDesignInput(const SPileHeadConditions* conditions, int mode,
                                                   std::string& message, std::string& title);
// Supporting pile: mode 1 V, H, M and the projection; mode 0 V and H.
// The weak-axis force and moment of the pile head, which the pile screen
// shows and check 5 reads only when both axes are checked.
[[nodiscard]] RangeTestResult CheckPileWeakAxisInput(const SPileHeadConditions* conditions, std::string& message,
                                                     std::string& title);
[[nodiscard]] RangeTestResult CheckSupportPileDesignInput(const SPileHeadConditions* conditions, int mode,
                                                          std::string& message, std::string& title);
// values: horizontal dimension a, vertical dimension b, horizontal force H,
// increase factor; then the level count m and the set count n (ties: the
// tie count). Control ids 1276 to 1278, 1288, 1419, 1420. The counts are
// tested because the project file refuses counts outside these ranges: a
// project saved with them would not open again.
[[nodiscard]] RangeTestResult CheckBracingDesignInput(int tieMode, const double values[4], int levelCount,
                                                      int setCount, std::string& message, std::string& title);
// 1 with column and row for a zero member value, shear force, diameter or
// bolt count; 1334/1336 for the allowable stresses.
[[nodiscard]] RangeTestResult CheckBoltDesignInput(int memberCount, const SMemberSection members[5],
                                                   const SBoltData* bolts, int* column, int* row,
                                                   std::string& message, std::string& title);
