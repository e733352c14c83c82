/*
 * Writes the arbitrary-load grid of one live-load check as a content table; an index out of range
 * writes nothing.
 */
#include "report/sections/InputListing.h"

#include "content/sections/InputListingContent.h"
#include "data/CommonRecords.h"
#include "report/document/ContentWriter.h"

void WriteFreeLoadGrid(CMirelFile& file, int margin, int check) {
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    WriteContentTable(file, margin, content::FreeLoadGridTable(check));
}
