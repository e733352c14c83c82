#pragma once
// The printed main-girder reactions of the live loads: the reactions of the
// governing cases of the girder support (item 25), the influence values
// across the girders and the N-th girder of a case (items 26 and 27, and
// for the intermediate piles items 31 and 32), and the pile's girder
// reactions and maximum reaction (items 33 and 34). Every function takes the
// entry's words: numbering, flags and the two case words.

struct PrintItemContext;
class PrintItemTable;

void PrintMainGirderReactionSummary(PrintItemContext& c, const int* words);
void PrintLiveReactionInfluence(PrintItemContext& c, const int* words);
void PrintLiveReactionNthGirder(PrintItemContext& c, const int* words);
void PrintPileLiveReactionInfluence(PrintItemContext& c, const int* words);
void PrintPileLiveReactionNthGirder(PrintItemContext& c, const int* words);
void PrintLiveReactionTable(PrintItemContext& c, const int* words);
void PrintPileMaxReactionLive(PrintItemContext& c, const int* words);

// The reaction of every main girder: kind 0 to 11, or 20 + kind for the
// pile's girder reactions; G + 2 lines at x.
void PrintLiveReactionPerGirderTable(PrintItemContext& c, int x, int kind, int effect, int direction,
                                     int component);
// The N-th girder's load table, its total and legend.
void PrintReactionConcentratedDetail(PrintItemContext& c, int kind, int direction, int effect, int component);
void PrintReactionDistributedDetail(PrintItemContext& c, int kind, int direction, int effect, int component);
void PrintReactionTrapezoidDetail(PrintItemContext& c, int kind, int direction, int effect, int component);

void RegisterLiveReactionPrint(PrintItemTable& table);
// Items 25 to 39: the live-load reactions above and the arbitrary-load ones.
void RegisterReactionPrint(PrintItemTable& table);
