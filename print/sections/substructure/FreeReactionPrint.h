#pragma once
// The printed main-girder reactions of the arbitrary loads, group by group
// (0 concentrated, 1 uniform, 2 varying in X, 3 varying in Y): the
// reactions across the girders with the group's loads (item 35, group 4 the
// intermediate pile's total), the place of the N-th girders (item 36), the
// girder reactions at the pile line (item 37), the pile's reaction (item 38)
// and the loads along each girder (item 39). Every function takes the
// entry's words: numbering, flags and, for items 35 and 39, the case word.

struct PrintItemContext;
class PrintItemTable;

void PrintFreeReactionInfluence(PrintItemContext& c, const int* words);
void PrintFreeNthGirderPlaceholder(PrintItemContext& c, const int* words);
void PrintFreeReactionTable(PrintItemContext& c, const int* words);
void PrintPileMaxReactionFree(PrintItemContext& c, const int* words);
void PrintFreeReactionNthGirder(PrintItemContext& c, const int* words);

// One reaction per main girder at x, symbol 0 "P", 1 "Q", 2 "P_l"; G + 2
// lines.
void PrintReactionPerGirderTable(PrintItemContext& c, int x, const double* reactions, int symbol);
// The group's loads across (case e of check 2) at x from *y; y moves under
// the table: 2 + the group's rows lines.
void PrintFreeLoadListTable(PrintItemContext& c, int x, int* y, int group, int e);

void RegisterFreeReactionPrint(PrintItemTable& table);
