// The print-item routes of the floor-system and main-girder chapters.

#include "print/sections/PrintItemTable.h"
#include "print/sections/superstructure/BeamCheckPrint.h"


namespace {

template <void (*Function)(PrintItemContext&, int, int)>
void twoWords(PrintItemContext& c, const int* words) {
    Function(c, words[0], words[1]);
}

} // namespace

void RegisterBeamCheckPrint(PrintItemTable& table) {
    using B = BeamCheckPrint;
    const PrintItemBinding entries[] = {
        {ReportItem::FreeLoadTable, twoWords<&B::PrintFreeLoadTable>},
    };
    table.SetPrintFunctions(entries);
}
