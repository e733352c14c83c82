// The dispatcher: an entry's content, built by the content layer for the
// viewer, written as blocks.

#include "report/document/ReportOutput.h"

#include "content/items/ListedItem.h"
#include "data/ProjectDocument.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"

void ReportOutput::WriteReportItem(CMirelFile& file, int entry) {
    if (entry < 0 || entry >= kMaxReportItems)
        return;
    const ListedItem listed(document(), document().m_reportItems[entry], ReportOutputKind::Viewer);
    if (listed.shown())
        WriteItemContent(file, listed.content(), &document());
}
