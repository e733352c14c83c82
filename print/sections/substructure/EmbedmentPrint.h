#pragma once
// The tables of pile members that the printed pile chapter's member section
// uses, the pile-chapter items it still prints by function (600 to 603 and
// 606), and the two steps of the embedment chapter its print functions
// still call. The embedment chapter itself is report content
// (content/sections/EmbedmentContent.h). Each reads g_CurrentCheck (4 or 5).

struct PrintItemContext;
class PrintItemTable;

// The item's content for the current check: nothing for the place of the
// per-member bearing calculations; the bearing verdict.
void PrintBearingCalcPlaceholder(PrintItemContext& c, const int* words);
void PrintRequiredEmbedment(PrintItemContext& c, const int* words);

// Member tables at x, each followed by one blank line.
void PrintPileSectionTable(PrintItemContext& c, int x);
void PrintPileStrongAxisTable(PrintItemContext& c, int x);
void PrintPileWeakAxisTable(PrintItemContext& c, int x);
void PrintPileDimensions(PrintItemContext& c, int x);

// Plugs the pile chapter's printed items that have no content builder yet.
void RegisterEmbedmentPrint(PrintItemTable& table);
