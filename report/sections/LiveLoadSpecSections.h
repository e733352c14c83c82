#pragma once
// The live-load specifications in the load part of the chapters of checks 0
// to 3: items 1 (old T-load), 2 (A/B T-load), 3 (old L-load), 4 (A/B
// L-load), 5 (crawler crane), 9 (truck crane running), 10 (its wheel-load
// intensities, floor system) and 11 (truck crane working). Each writes its
// figures into the document's folder, names them in a figure table or line
// and lists the loads and formulas the calculation takes from the records.
//
// Item words: word 1 low half, the crawler case (item 5); word 2 low half,
// the trailing-blank flag; word 2 high half, 0 A or 1 B (items 2 and 4).
// Indexes taken from the words and records are bounded before use.

class CMirelFile;
class ReportOutput;

class LiveLoadSpecSections {
public:
    void WriteTLoadSpec(CMirelFile& file, int word1, int word2) const;
    void WriteTLoadSpecAB(CMirelFile& file, int word1, int word2) const;
    void WriteLLoadSpec(CMirelFile& file, int word1, int word2) const;
    void WriteLLoadSpecAB(CMirelFile& file, int word1, int word2) const;
    void WriteCrawlerCraneSpec(CMirelFile& file, int word1, int word2) const;
    void WriteTruckCraneRunSpec(CMirelFile& file, int word1, int word2) const;
    void WriteTruckCraneWheelSpec(CMirelFile& file, int word1, int word2) const;
    void WriteTruckCraneWorkSpec(CMirelFile& file, int word1, int word2) const;

    // One quantity of T-load t (0 old, 1 A, 2 B) in one to three lines, one
    // per distinct vehicle: row kind 0 vehicle weight, 1 wheel loads, 2 wheel
    // intensities, 3 the A/B load P, 4 its intensity q. Fields at margin and
    // the absolute columns c1 to c4; the work pointer is not read.
    void WriteTLoadSpecTable(CMirelFile& file, int margin, int c1, int c2, int c3, int c4, int* work, int rowKind,
                             int t) const;
};

// Plugs items 1 to 5 and 9 to 11 into the dispatcher.
void RegisterLiveLoadSpecSections(ReportOutput& report);
