#pragma once
// The printed arbitrary-load sections of the beam checks: item 90 (floor
// system, part by part with the total), items 91 (main girder: the loading
// across the girders for the largest girder reaction, and the total) and
// 92 (the girder loads along the main girder).

class PrintItemTable;
struct PrintItemContext;

class FreeLoadPrint {
public:
    // words: numbering (subsection / effect), flags (blank / member), case
    // word 1 (part 0-4 / running entry counter), case word 2 (the entry's
    // number within its member).
    static void PrintFloorFreeLoadMomentShear(PrintItemContext& c, const int* words);
    static void PrintMainGirderFreeReaction(PrintItemContext& c, const int* words);
    // Three words; the total (part 4) prints nothing but its trailing blank.
    static void PrintMainGirderFreeMomentShear(PrintItemContext& c, const int* words);
};

void RegisterFreeLoadPrint(PrintItemTable& table);
