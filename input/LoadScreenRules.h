#pragma once
// What the live-load, dead-load, arbitrary-load and main-girder reaction
// screens decide, without widgets: grid layouts, the rows a screen collects
// and what it keeps, choice rules, row operations and the checks on saving.
// The dialogs fill their grids from these and call them on OK.
//
// A screen collects only what it shows: a field that has no cell on the
// screen keeps the value the record came with, so that OK without an edit
// gives the record back byte for byte.

#include "data/DesignRecords.h"
#include "data/ScreenFields.h"

#include <string>

// ---- live-load setting ----

struct LiveLoadPageLayout {
    int dataRows;          // 9 on the T-load and crane pages, 3 on the L-load page
    int firstKind;         // kind of the first data row
    int direction;         // 0 parallel, 1 perpendicular
    int columns;
    bool rangeAcross;      // columns 3 to 5
    bool rangeAlong;       // columns 6 to 8
    int loadShareColumn;   // -1 when the page has none
};
inline constexpr int kLiveLoadHeaderRows = 2;
inline constexpr int kLiveLoadPageCount = 3;

// page 0 parallel, 1 perpendicular, 2 L-loads; floorDeckSteel 0 deck plates.
LiveLoadPageLayout GetLiveLoadPageLayout(int design, int page, int floorDeckSteel);
// The A and B standards of one kind are never both examined: switching one of
// grid rows 3 and 4 on switches the other off. The partner row, -1 for others.
int LiveLoadExclusiveRow(int gridRow);
// The field-table row of the live loads' share in loading direction
// `direction`: its bounds give the grid's hint and its refusal alike.
const CheckField& LiveLoadShareField(int direction);
// A deck-plate floor's share of every case it carries, which it multiplies
// the load by: one outside its row's bounds (0 included, which would drop
// the load) is refused with the row's range message. 0 when they hold, else
// the page (1 to 3) with the share's grid column and the case's data row.
int CheckLiveLoadShares(int design, const SLiveLoadSetting& setting, int* column, int* row, std::string& message,
                        std::string& title);

// One grid row as the page shows it.
struct LiveLoadRowInput {
    int enabled;
    double impact;
    int acrossOn;          // "有"
    double startAcross, endAcross;
    int alongOn;
    double startAlong, endAlong;
    double loadShare;
};
// The row as the page fills it from the record.
LiveLoadRowInput LiveLoadRowOf(const LiveLoadPageLayout& layout, const SLiveLoadSetting& record, int kind);
// Stores the shown fields of a row; "無" stores the range as 0 and 0, fields
// the page does not show keep their values.
void StoreLiveLoadRow(const LiveLoadPageLayout& layout, int kind, const LiveLoadRowInput& row,
                      SLiveLoadSetting& record);
// Copies the page's subset (its direction and kinds) between records.
void CopyLiveLoadPageSubset(const LiveLoadPageLayout& layout, const SLiveLoadSetting& from, SLiveLoadSetting& to);

// ---- dead loads ----

inline constexpr int kMiscNameBytes = kMiscNameSize - 1;  // the NUL takes the last byte

// Rows 1 to n of the miscellaneous page are active: n = count, 1 when 0.
int MiscActiveRows(int count);
// Collects the active rows (names as UTF-8): a count of 0 with a first row
// that has a name or an intensity becomes 1. Names are cut to what the record
// holds, on a character boundary.
void CollectMiscRows(int fieldCount, const std::string names[kMaxMiscDeadLoads],
                     const double intensities[kMaxMiscDeadLoads], int& count,
                     SMiscDeadLoad misc[kMaxMiscDeadLoads]);
// A new name the record can hold: at most kMiscNameBytes CP932 bytes, cut on a
// character boundary.
std::string FitMiscName(const std::string& utf8);
// Intensities of the counted loads up to 900 u; false with the message, the
// caption "雑荷重" and the cell (2, entry + 1).
bool ValidateMiscIntensities(int count, const SMiscDeadLoad misc[kMaxMiscDeadLoads], int* col, int* row,
                             std::string& message, std::string& caption);
// The section of a self-weight page: kind 0 main girder, 1 girder support.
bool ValidateSection(int sectionKind, const SSelfWeightEntry& e, int* col, int* row, std::string& message,
                     std::string& caption);

// ---- arbitrary loads ----

// The nine values of a load, in the order of the record's arrays.
enum class FreeValue { XStart, XEnd, YStart, YEnd, QxStart, QxEnd, QyStart, QyEnd, Depth, Count };
inline constexpr int kFreeValueCount = int(FreeValue::Count);
inline constexpr int kFreeLoadHeaderRows = 3;

double& FreeLoadValue(SFreeLoads& loads, FreeValue v, int load);
double FreeLoadValue(const SFreeLoads& loads, FreeValue v, int load);
// The grid column of a value on the screen of design; -1 when not shown.
int FreeLoadColumn(int design, FreeValue v);
// The marker of a cell the type does not use ("----" or "←"); empty when the
// type takes a value there.
const char* FreeLoadMarker(int type, FreeValue v);

// Stores a row: the type and the values its type uses; the others keep theirs.
void StoreFreeLoadRow(int design, int load, int type, const double values[kFreeValueCount], SFreeLoads& loads);

enum class FreeRowOp { Done, NotCounted, Full };
// Insert before load `at` (0-based): the loads from there move down and the
// count rises by one; at ten loads nothing changes.
FreeRowOp InsertFreeLoad(SFreeLoads& loads, int at);
// Delete load `at`: the later loads move up, the last counted load is cleared
// and the count stays.
FreeRowOp DeleteFreeLoad(SFreeLoads& loads, int at);
inline constexpr const char* kFreeLoadFullMessage = "任意荷重数が最大値（10）のため、挿入できません。";

// Where a failed check puts the focus.
enum class FreeLoadFocus { None, Cell, LoadShare, Impact };
// The checks on saving, load by load, then the impact factor.
FreeLoadFocus ValidateFreeLoads(int design, const SFreeLoads& loads, int* col, int* row, std::string& message);

// ---- main-girder reactions ----

// Unit factor: 1 in SI units, 0.1 in conventional units; the limit is 9999 u.
double GirderReactionLimit();
// Moment then shear reaction of each girder; false with the cell (1 or 2,
// girder + 2) of the first above the limit. Negative values pass.
bool ValidateGirderReactions(const SGirderReactions& r, int girderCount, int* col, int* row, std::string& message);
int BoundedGirderCount(int count);
