#pragma once
// The printed arbitrary-load table of the beam checks (item 107), which the
// girder support and the intermediate piles forward to (items 207 and 305).
// The other items of the beam-check chapters are report content
// (content/sections/BeamCheckContent.h).
//
// Words as every printed item gets them: numbering, subsection index in the
// high half; flags, the trailing blank line in the low half.

struct PrintItemContext;
class PrintItemTable;

class BeamCheckPrint {
public:
    static void PrintFreeLoadTable(PrintItemContext& c, int numbering, int flags);
};

// Plugs items 20, 99 and 107 into the print-item table.
void RegisterBeamCheckPrint(PrintItemTable& table);
