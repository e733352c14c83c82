#pragma once
// Item 22 of the printed main-girder chapters: for one live-load case, how
// the load stands across the main girders so that one girder receives its
// largest reaction - a sentence naming the girder, the loading figure, the
// table of the loads with their share of the reaction, its legend and, for
// some kinds, the reactions of the other wheels or tracks derived from it.

struct PrintItemContext;
class PrintItemTable;
struct SGirderCaseRecord;

// a × c / b, 0 when b is too small to divide by.
double PrintSafeMulDiv(double a, double b, double c);

class MainGirderLiveReactionPrint {
public:
    // words: numbering (load-case counter / effect), flags (blank line /
    // B-standard flag), case words 1 (member / direction), 2 (report load
    // kind) and 3 (passed on to the heading).
    static void PrintMainGirderLiveReaction(PrintItemContext& c, const int* words);

    // One block per load shape of the report load kinds; each reads the case
    // record of its kind for the effect, direction and member.
    static void PrintTLoadReaction(PrintItemContext& c, int member, int direction, int effect);
    static void PrintTLoadABReaction(PrintItemContext& c, int member, int direction, int standard, int effect);
    static void PrintCrawlerTrackLoadReaction(PrintItemContext& c, int member, int direction, int state, int effect);
    static void PrintCrawlerTrapezoidReaction(PrintItemContext& c, int member, int direction, int state, int effect);
    static void PrintTruckCraneRunReaction(PrintItemContext& c, int member, int direction, int effect);
    static void PrintTruckCraneWorkingReaction(PrintItemContext& c, int member, int direction, int effect);
    static void PrintLineLoadReaction(PrintItemContext& c, int member, int direction, int standard, int effect);
    static void PrintUniformLoadReaction(PrintItemContext& c, int member, int direction, int standard, int effect);

    // The tables: rowCount rows of the record (at most 20 are shown), the Σ
    // row from reactionTotal element totalIndex; h1 to h4 are the header
    // symbols in mark-up. The area table reads the slots from partOffset (0
    // the first load component, 5 the second).
    static void PrintPointReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record, int rowCount,
                                        int totalIndex, const char* h1, const char* h2, const char* h3,
                                        const char* h4);
    static void PrintPointLineReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record, int rowCount,
                                            int totalIndex, const char* h1, const char* h2, const char* h3,
                                            const char* h4);
    static void PrintStripReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record, int rowCount,
                                        int totalIndex, const char* h1, const char* h2, const char* h3,
                                        const char* h4);
    static void PrintAreaReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record, int rowCount,
                                       int totalIndex, const char* h1, const char* h2, const char* h3, const char* h4,
                                       int partOffset);
    static void PrintTrapezoidStripReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record,
                                                 int rowCount, int totalIndex, const char* h1, const char* h2,
                                                 const char* h3, const char* h4);
    static void PrintTrapezoidAreaReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record,
                                                int rowCount, int totalIndex, const char* h1, const char* h2,
                                                const char* h3, const char* h4);

    // The legends: one line per symbol, the symbol at xSymbol, its meaning
    // at xText.
    static void PrintPointReactionLegend(PrintItemContext& c, int xSymbol, int xText, const char* s1, const char* s2,
                                         const char* s3, const char* s4);
    static void PrintPointLineReactionLegend(PrintItemContext& c, int xSymbol, int xText, const char* s1,
                                             const char* s2, const char* s3, const char* s4);
    static void PrintStripReactionLegend(PrintItemContext& c, int xSymbol, int xText, const char* s1, const char* s2,
                                         const char* s3);
    static void PrintAreaReactionLegend(PrintItemContext& c, int xSymbol, int xText, const char* s1, const char* s2,
                                        const char* s3);
    static void PrintTrapezoidStripReactionLegend(PrintItemContext& c, int xSymbol, int xText, const char* s1,
                                                  const char* s2, const char* s3);
    static void PrintTrapezoidAreaReactionLegend(PrintItemContext& c, int xSymbol, int xText, const char* s1,
                                                 const char* s2, const char* s3);
};

void RegisterMainGirderLiveReactionPrint(PrintItemTable& table);
