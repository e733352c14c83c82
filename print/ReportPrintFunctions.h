#pragma once
// Plugs every printed section that exists into a print-item table; the
// printed report, its preview and the developer tools all start from it.

class PrintItemTable;

void RegisterReportPrintFunctions(PrintItemTable& table);
