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
        {ReportItem::LiveMomentShearHeading, heading},
        {ReportItem::LiveSummary, twoWords<&LiveLoadPrint::PrintLiveSummary>},
        {ReportItem::BeamCheckTitle, twoWords<&B::PrintBeamCheckTitle>},
        {ReportItem::StructureShape, twoWords<&B::PrintStructureShape>},
        {ReportItem::MemberProperties, twoWords<&B::PrintMemberProperties>},
        {ReportItem::AllowableStress, twoWords<&B::PrintAllowableStress>},
        {ReportItem::LoadHeading, twoWords<&B::PrintLoadHeading>},
        {ReportItem::DeadLoad, twoWords<&B::PrintDeadLoad>},
        {ReportItem::LiveLoadList, twoWords<&B::PrintLiveLoadList>},
        {ReportItem::FreeLoadTable, twoWords<&B::PrintFreeLoadTable>},
        {ReportItem::CalcConditions, twoWords<&B::PrintCalcConditions>},
        {ReportItem::MomentShearHeading, twoWords<&B::PrintMomentShearHeading>},
        {ReportItem::MomentShearHeadingSecond, twoWords<&B::PrintMomentShearHeading>},
        {ReportItem::DeadLoadMomentShear, twoWords<&B::PrintDeadLoadMomentShear>},
        {ReportItem::DeadLoadMomentShearSecond, twoWords<&B::PrintDeadLoadMomentShear>},
        {ReportItem::LiveForcesPlaceholder, twoWords<&B::PrintLiveForcesPlaceholder>},
        {ReportItem::LiveForcesPlaceholderSecond, twoWords<&B::PrintLiveForcesPlaceholder>},
        {ReportItem::FreeForcesPlaceholder, twoWords<&B::PrintFreeForcesPlaceholder>},
        {ReportItem::FreeForcesPlaceholderSecond, twoWords<&B::PrintFreeForcesPlaceholder>},
        {ReportItem::LiveSummaryPlaceholder, twoWords<&B::PrintLiveSummaryPlaceholder>},
        {ReportItem::LiveSummaryPlaceholderSecond, twoWords<&B::PrintLiveSummaryPlaceholder>},
        {ReportItem::MaxMomentShear, twoWords<&B::PrintMaxMomentShear>},
        {ReportItem::MaxMomentShearSecond, twoWords<&B::PrintMaxMomentShear>},
        {ReportItem::StressCheck, twoWords<&B::PrintStressCheck>},
        {ReportItem::Deflection, twoWords<&B::PrintDeflection>},
    };
    table.SetPrintFunctions(entries);
}
