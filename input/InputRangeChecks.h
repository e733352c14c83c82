#pragma once
// Range checks of the crane, live-load, members-to-check, pile-condition,
// allowable-stress and handrail screens. Each tests its fields in a fixed
// order and stops at the first failure: the message and title (UTF-8) are
// written only then, and the result says where the screen puts the focus
// (0: every field passed). Bounds that depend on the unit system are taken
// from g_UnitSystem at the call.

#include "data/ScreenFields.h"
#include "input/RangeTest.h"

#include <span>
#include <string>

struct SCrawlerCrane;
struct STruckCrane;
struct SLiveLoadSetting;
struct SMemberSection;
struct SCheckAllowables;
struct SHandrailLoad;
struct SPileMember;

// The bounds and names of these screens' fields are their rows of the field
// table (data/ScreenFields), which the pre-checks of a calculation read too.

// Control ids 1188 to 1196 of the crawler-crane screen.
[[nodiscard]] RangeTestResult CheckCrawlerCraneInput(const SCrawlerCrane* crane, std::string& message,
                                                     std::string& title);
// Edit id + 100 (1305, 1307 to 1309), or an axle code with the axle in row:
// 1 and 2 the contact-width column, 5 and 6 the share column, 10 and 11 the
// axle-spacing grid. Row is written once the axle loop is reached.
[[nodiscard]] RangeTestResult CheckTruckCraneTravelInput(const STruckCrane* crane, int* row, std::string& message,
                                                         std::string& title);
// Edit id + 100 (1311, 1314 to 1318), or 1 (a float share, float in row) or
// 2 (the shares do not sum to 1, row 0).
[[nodiscard]] RangeTestResult CheckTruckCraneWorkInput(const STruckCrane* crane, int* row, std::string& message,
                                                       std::string& title);
// 1 parallel, 2 orthogonal loading (row = kind 0 to 8), 3 the L-load grid
// (row = kind - 9); column 2 impact, 4/5 range across, 7/8 range along.
[[nodiscard]] RangeTestResult CheckLiveLoadInput(const SLiveLoadSetting* setting, int* column, int* row,
                                                 std::string& message, std::string& title);
// The cranes of the enabled cases of check `check` stand somewhere within
// their loading ranges (CraneCaseFittingNowhere): 1 parallel, 2 orthogonal
// loading, row the kind, column the range across's start.
[[nodiscard]] RangeTestResult CheckLiveLoadCranesFit(int check, const SLiveLoadSetting& setting, int* column, int* row,
                                                     std::string& message, std::string& title);
// Checks 0 to 2 only: 1 with column and row of the member grid, or 1301/1302
// of the allowable-stress page. reinforceWithHSection: the floor's deck plates
// carry an H-section (as the caller holds it, which may not be stored yet).
[[nodiscard]] RangeTestResult CheckMemberSectionInput(int check, bool reinforceWithHSection, int memberCount,
                                                      const SMemberSection members[5],
                                                      const SCheckAllowables* allowables, int* column, int* row,
                                                      std::string& message, std::string& title);
// The member grid's value columns of checks 0 to 2 in grid order, each with
// its row of the field table (the adopted unit weight has none: it is no
// record member and may be 0). The section values OK requires non-zero.
struct SuperstructureMemberColumn {
    double SMemberSection::*field;
    CheckFieldKey key;
};
std::span<const SuperstructureMemberColumn> SuperstructureMemberColumns();
// Control ids 1466 to 1469.
[[nodiscard]] RangeTestResult CheckHandrailLoadInput(const SHandrailLoad* load, std::string& message,
                                                     std::string& title);
// 1 with column and row; a weak-axis value reports column 0, row 0.
[[nodiscard]] RangeTestResult CheckSubstructureMemberInput(int weakAxisRequired, int memberCount,
                                                           const SMemberSection members[5], int* column, int* row,
                                                           std::string& message, std::string& title);
// kind 0 (embedment): columns 0 to 2; otherwise 0 to 4. 1 with column and row.
[[nodiscard]] RangeTestResult CheckPileConditionInput(int kind, int memberCount, const SPileMember members[5],
                                                      int* column, int* row, std::string& message,
                                                      std::string& title);
// Only with automatic allowable stresses: 1301, 1303, 1302. The two ints and
// the two pointers are the callers' design kind, count, column and row; they
// are not used.
[[nodiscard]] RangeTestResult CheckPileAllowableStressInput(int kind, int memberCount,
                                                            const SCheckAllowables* allowables, int* column,
                                                            int* row, std::string& message, std::string& title);
// Only with automatic allowable stresses: 1301 (frame length), 1302.
[[nodiscard]] RangeTestResult CheckBraceAllowableStressInput(int kind, int memberCount,
                                                             const SCheckAllowables* allowables, int* column,
                                                             int* row, std::string& message, std::string& title);
