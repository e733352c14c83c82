/*
 * Prints the member tables of the pile chapter and binds the items of that chapter that are still
 * printed by function. Section tables collect one row of formatted cells per member of the current
 * check and go through the shared member table, while the dimensions and the required embedment
 * arrive as content blocks to be painted. Drawing starts at the context's y and moves it on, so
 * the order of calls is the order on the page.
 */
#include "print/sections/substructure/EmbedmentPrint.h"

#include "print/sections/substructure/PileChapterPrintParts.h"
#include "print/sections/substructure/PileCheckPrint.h"

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/sections/EmbedmentContent.h"
#include "data/UnitFormat.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/SharedPrintSections.h"

#include <string>
#include <vector>

using namespace pile_print;

namespace {

// Member layouts, not value layouts. Each must fit the column count sectionTable passes with it:
// four for this one, three for the weak axis.
constexpr int kSectionLayout = 11;
constexpr int kWeakAxisLayout = 19;

// Three header rows (name, symbol, unit) over the value columns, then one
// blank line.
void pileTable(PrintItemContext& c, int x, const std::vector<std::string>& headers,
               const std::vector<std::string>& cells, int columns, int layout) {
    c.shared.PrintMemberTable(c.dc, c.page, x, c.y, memberCount(), headers, checkMembers(), cells, columns, layout);
    c.page.AdvanceLines(c.y, 1);
}

// The strong-axis section properties; the weak axis reads the other fields.
void sectionTable(PrintItemContext& c, int x, bool weak) {
    std::vector<std::string> cells;
    // The cells go in row by row, so the order of the pushes must match the header order below.
    // The weak axis leaves out the area and so gives three cells per member instead of four. Only
    // the last two are scaled: a stored second moment of 204000000 reaches its formatter as 20400.
    for (const SMemberSection& s : checkMembers()) {
        if (!weak)
            cells.push_back(FormatSectionAreaValue(s.area, 0));
        cells.push_back(FormatSectionLengthValue(weak ? s.radiusOfGyrationOther : s.radiusOfGyration, 0));
        cells.push_back(FormatMomentOfInertiaValue((weak ? s.secondMomentOther : s.secondMoment) * 0.0001, 0));
        cells.push_back(FormatSectionModulusValue((weak ? s.sectionModulusOther : s.sectionModulus) * 0.001, 0));
    }
    const std::string length = UnitLabelSectionLength(0);
    const std::string inertia = UnitLabelMomentOfInertia(0);
    const std::string modulus = UnitLabelSectionModulus(0);
    if (weak) {
        pileTable(c, x, {"断面2次半径", "断面2次ﾓｰﾒﾝﾄ", "断面係数", "R", "I", "Z", length, inertia, modulus}, cells, 3,
                  kWeakAxisLayout);
        return;
    }
    pileTable(c, x,
              {"断面積", "断面2次半径", "断面2次ﾓｰﾒﾝﾄ", "断面係数", "A", "R", "I", "Z", UnitLabelSectionArea(0), length,
               inertia, modulus},
              cells, 4, kSectionLayout);
}

} // namespace

// Draws nothing and leaves y alone, but takes the same parameters as PrintRequiredEmbedment so
// that both steps are called alike.
void PrintBearingCalcPlaceholder(PrintItemContext&, const int*) {}

void PrintRequiredEmbedment(PrintItemContext& c, const int* words) {
    PaintItemContent(c, BuildItemContent(ReportItemCode(ReportItem::RequiredEmbedment), &c.document, words));
}

// ---- the pile member tables

void PrintPileSectionTable(PrintItemContext& c, int x) { sectionTable(c, x, false); }
// Draws the same four-column table as PrintPileSectionTable; a change to sectionTable affects
// both.
void PrintPileStrongAxisTable(PrintItemContext& c, int x) { sectionTable(c, x, false); }
void PrintPileWeakAxisTable(PrintItemContext& c, int x) { sectionTable(c, x, true); }

void PrintPileDimensions(PrintItemContext& c, int x) {
    content::ItemContent dimensions;
    AddPileDimensions(dimensions, 0);
    for (const content::Block& b : dimensions.blocks()) {
        // Only tables are drawn. Any other block still moves y by its height, so what follows
        // keeps the spacing the content asks for.
        if (b.kind == content::BlockKind::Table)
            PaintContentTable(c.dc, c.page, x, c.y, b.table);
        else
            c.page.AdvanceLines(c.y, content::BlockHeight(b));
    }
}

void RegisterEmbedmentPrint(PrintItemTable& table) {
    // The array is local to this call, so the table has to copy the bindings it keeps.
    const PrintItemBinding entries[] = {
        {ReportItem::PileTitle, PrintPileTitle},
        {ReportItem::PileConditions, PrintPileConditions},
        {ReportItem::PileMembers, PrintPileMembers},
        {ReportItem::PileAllowableStress, PrintPileAllowableStress},
        {ReportItem::PileBearingCalcPlaceholder, PrintPileBearingCalcPlaceholder},
    };
    table.SetPrintFunctions(entries);
}
