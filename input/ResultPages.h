#pragma once
// What the calculation-result dialog shows, without a window: the pages of a
// check in tab order, the Previous/Next targets, and per page its grid as
// texts with their red/blue marks, read from the result records as the
// engines left them. The dialog only copies these into its widgets, so a
// test needs no Qt to see a page.
//
// Marks agree with the check's state: a value is compared with its limit
// after the rounding the outcome applies to that quantity
// (IsWithinLimitAsJudged, IsDeflectionWithinLimit). Counts read from the
// records (members, girders, dead-load rows) are bounded by their arrays.

#include <string>
#include <vector>

enum class ResultPageKind {
    StressCheck,      // member stresses beside their limits (checks 0-2, 6-8)
    LoadCase,         // governing value per load case, or the entered girder reactions
    Embedment,        // embedment lengths and bearing capacities (checks 4, 5)
    Displacement,     // pile displacements of one axis (check 5)
    PileStressCheck,  // pile stress check with its formulas (check 5)
    PileTipForce,     // forces at a supporting pile's tip (check 5)
    DeadLoad,         // dead-load moment and shear per member (checks 0-2)
    DeadLoadTotal,    // R_d1 and R_d2 (check 3)
};

struct ResultPageEntry {
    ResultPageKind kind;
    std::string caption;
    int memberIndex = 0;  // load-case pages of checks 0 and 1
    int axis = 0;         // displacement pages: 0 strong, 1 weak
};

// The pages of the check's dialog in tab order; none for a check outside 0..8.
std::vector<ResultPageEntry> ResultPagesOf(int check);
// "計算結果（床組の設計）" and so on.
std::string ResultDialogTitle(int check);

// Previous and Next: whether the buttons are enabled, and the command each
// posts after the dialog has closed (0: none). Guided mode walks the fixed
// chain of input screens; otherwise they move between calculated checks.
bool IsResultPreviousEnabled(int check);
bool IsResultNextEnabled(int check);
int ResultPreviousCommand(int check);
int ResultNextCommand(int check);
// The command 閉じる posts: Save As in guided mode, else 0.
int ResultCloseCommand();

enum class ResultMark { None, Within, Over };  // default colour, blue, red
enum class ResultAlign { Left, Centre, Right };

struct ResultCell {
    std::string text;
    ResultMark mark = ResultMark::None;
};

// A heading block spanning columns col1..col2 and rows row1..row2.
struct ResultMerge {
    int col1, row1, col2, row2;
};

struct ResultGrid {
    int fixedColumns = 1;
    int headingRows = 2;
    std::vector<int> widthUnits;                     // per column, in units of the dialog font
    std::vector<ResultAlign> align;                  // per column, for the data rows
    std::vector<std::vector<std::string>> headings;  // [heading row][column]
    std::vector<ResultMerge> merges;
    std::vector<std::vector<ResultCell>> rows;       // data rows, every column
    std::string label;                               // the text above a load-case grid

    int columnCount() const { return int(widthUnits.size()); }
    int rowCount() const { return headingRows + int(rows.size()); }
};

ResultGrid StressCheckGrid(int check);
// Checks 0 and 1: the member's cases; check 2: the girder support's cases or,
// when the reactions are entered, one row per main girder; check 3: R_max.
ResultGrid LoadCaseGrid(int check, int memberIndex);
ResultGrid EmbedmentGrid(int check);
ResultGrid DisplacementGrid(int axis);
ResultGrid PileStressGrid();
ResultGrid DeadLoadGrid(int check);

// The edit fields of the tip-force and dead-load total pages.
struct ResultField {
    std::string value;
    std::string unit;
};
// V, H and M at the tip of the first pile member.
std::vector<ResultField> PileTipForceFields();
// R_d1 and R_d2 of the intermediate piles.
std::vector<ResultField> DeadLoadTotalFields();
// The sums behind them, each over the rows its count names (bounded).
double DeadReactionRd1();
double DeadReactionRd2();

// The reaction mode of the check-2 load-case page: girder reactions entered.
bool IsGirderReactionMode(int check);
