/*
 * Builds the content of one report item from the document and the caller's words, then paints it;
 * the two functions differ only in the item code.
 */
#include "print/sections/substructure/BearingPrint.h"

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"

void PrintSoilLayerTable(PrintItemContext& c, const int* words) {
    PaintItemContent(c, BuildItemContent(ReportItemCode(ReportItem::SoilLayerTable), &c.document, words));
}

void PrintUltimateBearingFormula(PrintItemContext& c, const int* words) {
    PaintItemContent(c, BuildItemContent(ReportItemCode(ReportItem::UltimateBearingFormula), &c.document, words));
}
