#pragma once
// The printed girder-support chapter (items 200 to 222) and its sections of
// the main-girder reactions acting on the support (items 24, 28 and 98); the
// dead-load sections also serve the intermediate piles (items 303 and 350).
// Every function takes the entry's words: numbering, flags and, for items 24,
// 28 and 98, the case words.

struct PrintItemContext;
class PrintItemTable;

void PrintGirderSupportTitle(PrintItemContext& c, const int* words);
void PrintGirderSupportLoadHeading(PrintItemContext& c, const int* words);
// Items 205 and 303.
void PrintGirderSupportDeadLoad(PrintItemContext& c, const int* words);
void PrintMainGirderReactionTitle(PrintItemContext& c, const int* words);
// effect 0 the maximum-moment case, 1 the maximum-shear case; G + 4 lines.
void PrintReactionByGirderTable(PrintItemContext& c, int effect);
// Items 210 and 350.
void PrintDeadLoadReaction(PrintItemContext& c, const int* words);
// G + 3 lines at x.
void PrintDeadLoadReactionTable(PrintItemContext& c, int x);
void PrintPileDeadLoadReaction(PrintItemContext& c, const int* words);
// Items 214 and 218, 215 and 219, 217 and 221: the flags word's high half
// is the effect.
void PrintGirderSupportMomentShearHeading(PrintItemContext& c, const int* words);
void PrintGirderSupportSelfWeightForces(PrintItemContext& c, const int* words);
void PrintGirderSupportForceTotal(PrintItemContext& c, const int* words);
// Items 211 to 213, 216, 220 and 308 to 310 stand for items listed in
// their place and print nothing.
void PrintReactionPlaceholder(PrintItemContext& c, const int* words);

void PrintGirderSupportNoMoment(PrintItemContext& c, const int* words);
void PrintGirderSupportMomentShear(PrintItemContext& c, const int* words);
void PrintGirderSupportResultList(PrintItemContext& c, const int* words);

// Items 300 to 312 and 351 to 353.
void PrintPileReactionTitle(PrintItemContext& c, const int* words);
// Item 311: the live-load summary of the piles' maximum reaction, member 0.
void PrintPileLiveSummary(PrintItemContext& c, const int* words);
void PrintPileDeadReactionMisc(PrintItemContext& c, const int* words);
void PrintPileDeadReactionSelfWeight(PrintItemContext& c, const int* words);

// Plugs the girder-support and intermediate-pile functions into the table.
// The items that repeat a beam-check section (201 to 203, 206 to 208, 222,
// 301, 304 to 306) take the function already plugged into the item they
// repeat, so the beam-check functions go in first; until they do, those
// items print nothing.
void RegisterSubstructurePrintItems(PrintItemTable& table);
