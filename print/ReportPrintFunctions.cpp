#include "print/ReportPrintFunctions.h"

#include "print/sections/substructure/PilePrintFormulas.h"

void RegisterReportPrintFunctions(PrintItemTable& table) {
    RegisterPilePrintFormulas(table);
}
