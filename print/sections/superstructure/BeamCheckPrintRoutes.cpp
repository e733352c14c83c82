// The print-item routes of the floor-system and main-girder chapters.

#include "print/sections/PrintItemTable.h"
#include "print/sections/superstructure/BeamCheckPrint.h"
#include "print/sections/superstructure/LiveLoadPrint.h"


namespace {

template <void (*Function)(PrintItemContext&, int, int)>
void twoWords(PrintItemContext& c, const int* words) {
    Function(c, words[0], words[1]);
}

void heading(PrintItemContext& c, const int* words) { LiveLoadPrint::PrintLiveMomentShearHeading(c, words); }

} // namespace

void RegisterBeamCheckPrint(PrintItemTable& table) {
    using B = BeamCheckPrint;
    const PrintItemBinding entries[] = {
        {"PrintLiveMomentShearHeading", heading},
        {"PrintLiveSummary", twoWords<&LiveLoadPrint::PrintLiveSummary>},
        {"PrintBeamCheckTitle", twoWords<&B::PrintBeamCheckTitle>},
        {"PrintStructureShape", twoWords<&B::PrintStructureShape>},
        {"PrintMemberProperties", twoWords<&B::PrintMemberProperties>},
        {"PrintAllowableStress", twoWords<&B::PrintAllowableStress>},
        {"PrintLoadHeading", twoWords<&B::PrintLoadHeading>},
        {"PrintDeadLoad", twoWords<&B::PrintDeadLoad>},
        {"PrintLiveLoadList", twoWords<&B::PrintLiveLoadList>},
        {"PrintFreeLoadTable", twoWords<&B::PrintFreeLoadTable>},
        {"PrintCalcConditions", twoWords<&B::PrintCalcConditions>},
        {"PrintMomentShearHeading", twoWords<&B::PrintMomentShearHeading>},
        {"PrintDeadLoadMomentShear", twoWords<&B::PrintDeadLoadMomentShear>},
        {"PrintLiveForcesPlaceholder", twoWords<&B::PrintLiveForcesPlaceholder>},
        {"PrintFreeForcesPlaceholder", twoWords<&B::PrintFreeForcesPlaceholder>},
        {"PrintLiveSummaryPlaceholder", twoWords<&B::PrintLiveSummaryPlaceholder>},
        {"PrintMaxMomentShear", twoWords<&B::PrintMaxMomentShear>},
        {"PrintStressCheck", twoWords<&B::PrintStressCheck>},
        {"PrintDeflection", twoWords<&B::PrintDeflection>},
    };
    table.SetPrintFunctions(entries);
}
