/*
 * Prints the table of live-load cases for one check. live_load_cases::Build makes the whole table,
 * using the print page's own range formatter, which is handed in as a callback. The result goes
 * unchanged to the shared value-table printer, which draws it at x8 from the current line cursor.
 */
#include "print/sections/superstructure/LoadListTablesPrint.h"

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/BeamPrintShared.h"
#include "content/sections/InputListingTexts.h"
#include "content/sections/LiveLoadCaseTable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace beam_print;

void PrintLiveLoadCaseTable(PrintItemContext& c, int check, bool withShare) {
    const live_load_cases::CaseTable t = live_load_cases::Build(check, withShare, CPrintPage::FormatPrintAbsRange);
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, t.rows, t.headers, t.cells, t.columns, t.layout, t.headerRows);
}

