#pragma once
// What remains of the printed girder-support and intermediate-pile chapters
// as print functions: the chapter titles (items 200 and 300), the piles'
// live-load summary (item 311), and the
// routing of the items that repeat a beam-check section. The chapters' other
// items are report content (content/sections/GirderSupportContent.h,
// PileReactionContent.h).

struct PrintItemContext;
class PrintItemTable;


// Item 311: the live-load summary of the piles' maximum reaction, member 0.
void PrintPileLiveSummary(PrintItemContext& c, const int* words);

// Plugs the girder-support and intermediate-pile functions into the table.
// The items that repeat a beam-check section (201 to 203, 206 to 208, 222,
// 301, 304 to 306) take the function already plugged into the item they
// repeat, so the beam-check functions go in first; until they do, those
// items print nothing.
void RegisterSubstructurePrintItems(PrintItemTable& table);
