#pragma once
// What the member screens share: section-type names, the dialog font, cells
// that give back the value they were filled with when the user left them
// alone, and the member-section grid (columns, headings, formats, limits,
// hints, one row filled and read) of the members-to-check pages.

#include "data/CheckRecords.h"
#include "data/DesignCodes.h"
#include "data/ScreenFields.h"

#include <QFont>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <map>
#include <utility>

class CGridCtrl;

// What the member picker tells the dialog (or page) that opened it, after the
// event that caused it: the member of `index` taken, the picker closed
// without one, a member dropped at a screen point (the picker stays open).
class PickerClient {
public:
    virtual void onMemberPicked(int index) = 0;
    virtual void onPickerClosed() = 0;
    virtual void onMemberDropped(int index, QPoint at) = 0;

protected:
    ~PickerClient() = default;
};

namespace member_dlg {

inline constexpr int kBlankKind = halvane::codes::kShapeTypeByDimensions; // "空白"
inline constexpr int kBlankListEntry = 8;
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignCentre = 1;
inline constexpr int kAlignRight = 2;

// A grid text written in the source as UTF-8.
QString utf8(const char* text);

// String 64300 + type; the blank kind 55 reads "空白".
QString sectionTypeName(int type);
QFont dialogFont(QFont base);

// Numeric cells filled by value; reading one back gives the value it was
// filled with while its text is unchanged, so an untouched cell never rounds
// the record to the shown decimals.
class KeptCells {
public:
    void set(CGridCtrl* grid, int col, int row, double value, const QString& format, int align);
    double get(const CGridCtrl* grid, int col, int row) const;
    // The shown value with another value to give back while untouched (a
    // stored value the cell shows scaled); true when the cell is untouched.
    void setKeeping(CGridCtrl* grid, int col, int row, double shown, double keep, const QString& format, int align);
    bool untouched(const CGridCtrl* grid, int col, int row, double& keep) const;
    void forget(int col, int row) { m_cells.erase({col, row}); }

private:
    std::map<std::pair<int, int>, std::pair<QString, double>> m_cells;
};

// The member-section grid of the members-to-check pages.
struct MemberGridLayout {
    int check = 0;            // 0..2; check 2 has the share column
    bool si = true;
    int shareRatio = 1;       // check 2: 1 share ratio (%), 0 count of girders
    double lengthScale = 1.0; // 0.1 in conventional units
    double areaScale = 1.0;   // 0.01 in conventional units
    int fontHeight = 12;
    int shapeList = 0;        // choice list id, set by SetupMemberGrid
    bool deckList = false;    // the deck page's list: "Ｈ形鋼  " and "空白" only

    int columnCount() const { return check == 2 ? 15 : 14; }
};

// The two heading rows of a member grid (each twice as high as the one-line
// rows below) and the headings of its section columns: "No", with
// dataColumn the steel-data choice, the section name, then H, B, t1 and t2
// under one heading; the columns before the dimensions span both heading
// rows. Returns the first column after them.
int SetupSectionHeadings(CGridCtrl* grid, int fontHeight, bool dataColumn);

// Widths, heights, headings, merges, limits and the shape list; rows are
// the grid's own.
void SetupMemberGrid(CGridCtrl* grid, MemberGridLayout& layout);
// A member row made editable (button, choice, edit cells) or read-only blank.
void PrepareMemberRow(CGridCtrl* grid, const MemberGridLayout& layout, int row);
void ClearMemberRow(CGridCtrl* grid, const MemberGridLayout& layout, KeptCells& kept, int row);
// Fills row with member `number` (1-based): kind, values, column 9 the
// adopted weight or the standard one when that is 0; check 2 the share
// (0 proposed as 100 or 1, written into the member).
void FillMemberRow(CGridCtrl* grid, const MemberGridLayout& layout, KeptCells& kept, int row, int number,
                   SMemberSection& member, double adopted);
// Reads a row into the member: shown fields only, untouched cells as they
// were filled; fields the grid does not show keep their values.
void CollectMemberRow(const CGridCtrl* grid, const MemberGridLayout& layout, const KeptCells& kept, int row,
                      SMemberSection& member, double& adopted);
// The field-table row of a value column (3 on), which gives the column its
// limits and its hint its range; None for the other columns.
CheckFieldKey MemberColumnKey(const MemberGridLayout& layout, int col);
// The hint of a column for the status bar.
QString MemberColumnHint(const MemberGridLayout& layout, int col);
// The cell under a picker row dropped at the screen point `at`. False for a
// drop outside the grid's cells.
bool DroppedCell(const CGridCtrl* grid, QPoint at, int& col, int& row);
// Full grid width less the window's, when positive.
int HiddenGridWidth(const CGridCtrl* grid);

} // namespace member_dlg
