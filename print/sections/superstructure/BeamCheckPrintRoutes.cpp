// The print-item routes of the floor-system and main-girder chapters.

#include "print/sections/PrintItemTable.h"
#include "print/sections/superstructure/BeamCheckPrint.h"
#include "print/sections/superstructure/LiveLoadPrint.h"


namespace {

// Turns a function that takes two packed ints into one with the signature the table stores. The
// function is a template argument, so every use yields its own plain function and nothing has to
// be kept at run time.
template <void (*Function)(PrintItemContext&, int, int)>
void twoWords(PrintItemContext& c, const int* words) {
    Function(c, words[0], words[1]);
}

void heading(PrintItemContext& c, const int* words) { LiveLoadPrint::PrintLiveMomentShearHeading(c, words); }

} // namespace

void RegisterBeamCheckPrint(PrintItemTable& table) {
    const PrintItemBinding entries[] = {
        {ReportItem::LiveMomentShearHeading, heading},
        {ReportItem::LiveSummary, twoWords<&LiveLoadPrint::PrintLiveSummary>},
    };
    table.SetPrintFunctions(entries);
}
