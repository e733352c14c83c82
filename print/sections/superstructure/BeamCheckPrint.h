#pragma once
// The printed beam-check chapters of the floor system and the main girder
// (items 100 to 122): title, shape with its outline drawings, members,
// allowable stresses, loads, calculation conditions, section forces, and the
// stress and deflection verdicts. The girder support and the intermediate
// piles forward to the same functions (items 201-203, 206-208, 222, 301,
// 304-306); what differs is read from g_CurrentCheck.
//
// Words as every printed item gets them: numbering, section index in the low
// half and subsection index in the high half; flags, the trailing blank line
// in the low half and (items 109-120) the variant, 0 bending moment or 1
// shear force, in the high half.

struct PrintItemContext;
class PrintItemTable;

class BeamCheckPrint {
public:
    static void PrintBeamCheckTitle(PrintItemContext& c, int numbering, int flags);
    static void PrintStructureShape(PrintItemContext& c, int numbering, int flags);
    static void PrintMemberProperties(PrintItemContext& c, int numbering, int flags);
    static void PrintAllowableStress(PrintItemContext& c, int numbering, int flags);
    static void PrintLoadHeading(PrintItemContext& c, int numbering, int flags);
    static void PrintDeadLoad(PrintItemContext& c, int numbering, int flags);
    static void PrintLiveLoadList(PrintItemContext& c, int numbering, int flags);
    static void PrintFreeLoadTable(PrintItemContext& c, int numbering, int flags);
    static void PrintCalcConditions(PrintItemContext& c, int numbering, int flags);

    static void PrintMomentShearHeading(PrintItemContext& c, int numbering, int flags);
    static void PrintDeadLoadMomentShear(PrintItemContext& c, int numbering, int flags);
    static void PrintLiveForcesPlaceholder(PrintItemContext&, int, int) {}
    static void PrintFreeForcesPlaceholder(PrintItemContext&, int, int) {}
    static void PrintLiveSummaryPlaceholder(PrintItemContext&, int, int) {}
    static void PrintMaxMomentShear(PrintItemContext& c, int numbering, int flags);
    static void PrintStressCheck(PrintItemContext& c, int numbering, int flags);
    // One member table of the stresses (effect 0 bending, 1 shear) at x,
    // then one line.
    static void PrintStressTable(PrintItemContext& c, int x, int effect);
    static void PrintDeflection(PrintItemContext& c, int numbering, int flags);
};

// Plugs items 20, 99 and 100 to 122 into the print-item table.
void RegisterBeamCheckPrint(PrintItemTable& table);
