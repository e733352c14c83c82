#pragma once
// The printed required-embedment chapter (design check 4): title, design
// condition, members (items 500 to 502), the empty place of the per-member
// bearing calculations (505) and the bearing verdict (506, repeated by the
// pile chapter as 607); and the four tables of pile members that the pile
// chapter's member section uses too. Each reads g_CurrentCheck (4 or 5).
//
// Words: words[0] low half the section number; words[1] low half asks for
// one blank line at the end.

struct PrintItemContext;
class PrintItemTable;

void PrintEmbedmentTitle(PrintItemContext& c, const int* words);
void PrintEmbedmentConditions(PrintItemContext& c, const int* words);
void PrintEmbedmentMembers(PrintItemContext& c, const int* words);
void PrintBearingCalcPlaceholder(PrintItemContext& c, const int* words);
// "必要根入れ長" in check 4, "支持力の検討" in check 5.
void PrintRequiredEmbedment(PrintItemContext& c, const int* words);

// Member tables at x, each followed by one blank line.
void PrintPileSectionTable(PrintItemContext& c, int x);
void PrintPileDimensions(PrintItemContext& c, int x);

// Plugs every printed item of the embedment and pile chapters this code
// base prints (500 to 506, 555, 600 to 607) into the table.
void RegisterEmbedmentPrint(PrintItemTable& table);
