#include "print/ReportPrintFunctions.h"

// Every item of the printed report is painted from its content now; the
// table takes no functions of its own.
void RegisterReportPrintFunctions(PrintItemTable&) {}
