#pragma once
// The content many report items share: the chapter and subsection titles,
// the member tables, the legends of the section dimensions and steel grades,
// the buckling lengths and the allowable-stress tables of the members of a
// check, the item's check. Builders add them to an item's blocks, which both outputs
// emit.
//
// Header texts of the caller's value columns are row by row (header row g,
// value column j at columns * g + j); value cells row by row as well. A text
// past the end of its span counts as empty.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/items/ReportItems.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class ProjectDocument;
struct SMemberSection;
struct SSelfWeightEntry;

// The title of a design check as the string table holds it ("床組の設計" ...
// "ﾎﾞﾙﾄの設計"); "" outside 0..8.
std::string CheckTitleText(int check);

namespace content {

using TextSpan = std::span<const std::string>;

// The blank line that closes an item when the page list counted one for it:
// its flag is word 1's low half in every item family.
void EndSection(ItemContent& out, const ItemWords& words);

// The chapter heading of a check: the bolt check in full-width katakana.
std::string ChapterTitleText(int check);
// "（１）text" while the document numbers the subsections of the item's
// check, else "（　）text". Where a builder is asked for its height alone
// (no document), numbered as a new document numbers. (Making a document to
// ask would reset the project's records.)
std::string SubtitleText(const ItemContext& item, std::string_view text, int index);
// The same unnumbered ("（　）text") where only the height is asked: the
// heading's number does not change it.
std::string ItemSubtitleText(const ItemContext& item, std::string_view text, int index);

std::vector<TableCell> Cells(TextSpan texts);

// "No", "形鋼名", "断面寸法" over "H×B×t@_{1}×t@_{2}" and "mm", then the value
// columns under three header rows (names, symbols, units); one row per
// member with its number, section name and size. count is bounded by the
// members given.
Table MemberTable(TableLayout layout, TextSpan headers, std::span<const SMemberSection> members, int count,
                  std::span<const TableCell> values, int columns);
// The same with the names and sizes of the self-weight list.
Table MemberListTable(TableLayout layout, TextSpan headers, std::span<const SSelfWeightEntry> entries, int count,
                      std::span<const TableCell> values, int columns);

// "No" over the row numbers "%2d" from 1 (or "Σ" on a last row that sums),
// then the value columns under headerRows header rows; rows counts the value
// rows, a sum row included.
Table ValueTable(TableLayout layout, TextSpan headers, int headerRows, std::span<const TableCell> values,
                 int columns, int rows, bool sumRow);

// H, B, t1, t2 with their meanings at margin and column.
void AddSectionDimensionLegend(ItemContent& content, int margin, int column);
// "鋼種" at margin, the grade numbers at column2 and their steels at column3.
void AddSteelGradeLegend(ItemContent& content, int margin, int column2, int column3);
// The buckling lengths and the increase factor of check, then a blank line.
void AddBucklingLengths(ItemContent& content, int check, int margin);

// The allowable-stress tables: one stress (σca, or σta for a bracing in
// tension), a pair (mode 0 σa and τa, 1 σca and σba) and the pile's three
// variants; each with or without the steel-grade column, then a blank line.
enum class StressTable { Single, Pair, PileAxial, PileBending, PileEuler };
// The members are those of check.
void AddAllowableStressTable(ItemContent& content, int check, int margin, StressTable table, bool withGrade,
                             UnitNotation notation, int pairMode = 0);

} // namespace content
