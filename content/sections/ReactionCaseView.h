#pragma once
// The live-load cases and arbitrary-load blocks of the girder support
// (check 2) and the intermediate piles (check 3) in the one form that the
// viewer document and the printed report both read: the record is chosen by
// the check, and every count and index taken from a record is bounded to its
// array here, since the records come back from project files.

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"

#include <string>

struct SGirderSupportResults;
struct SPileReactionResults;

// One live-load case (effect, direction, kind 0 to 11).
struct ReactionCaseView {
    const double (*girderRows)[6] = nullptr;       // reaction of each girder across, slots by kind
    const double (*girderReactions)[5] = nullptr;  // parts of each girder's reaction
    const double* acrossPositions = nullptr;       // 62 entries
    const double* acrossValues = nullptr;
    const double (*alongRows)[10] = nullptr;       // 62 rows along the N-th girder
    int nthGirder[2] = {0, 0};
    int loadCount[2] = {0, 0};   // bounded to the 62 rows
    int counts[2] = {0, 0};      // as recorded, for the figure (it bounds them itself)
    double totals[3] = {0.0, 0.0, 0.0};   // check 2: the N-th girder's reaction, its two parts
    const int* spanPresent = nullptr;
    int supportCase = 0;
};

// false for an effect, direction or kind outside the records.
[[nodiscard]] bool ReactionCaseViewOf(int check, int effect, int direction, int kind, ReactionCaseView& v);
// The same on the given results of the two checks.
[[nodiscard]] bool ReactionCaseViewOf(const SGirderSupportResults& support, const SPileReactionResults& piles,
                                      int check, int effect, int direction, int kind, ReactionCaseView& v);

// Entries of a 62-entry influence list to show: the first always, then each
// following one while it is non-zero.
int CountInfluenceValues(const double* values);

// One group of arbitrary loads (0 point, 1 uniform, 2 varying across, 3
// varying along) of case effect (check 2) or of the piles (check 3).
struct ReactionFreeView {
    const double* positions = nullptr;   // 20 entries across
    const double* values = nullptr;
    const double* girderLoads = nullptr; // one per girder
    int entryCount[kMaxGirders] = {};    // bounded to the ten loads
    const double* entries[kMaxGirders] = {};   // rows of 4 (group 0) or 5 doubles
    const int* spanPresent = nullptr;
    int supportCase = 0;
};

// false for an effect or group outside the records.
[[nodiscard]] bool ReactionFreeViewOf(const SGirderSupportResults& support, const SPileReactionResults& piles,
                                      int check, int effect, int group, ReactionFreeView& v);

// The value columns of the per-girder reaction table of a live-load case:
// kind 0 to 11, or 20 + kind for the pile's girder reactions.
struct PerGirderColumns {
    static constexpr int kMax = 6;
    int count = 0;
    const char* base[kMax] = {};
    std::string subscript[kMax];   // "" for a bare symbol
    bool forceUnit = false;        // else a load per length
    int slotOffset = 0;            // the second load of an L load starts one slot on
};

PerGirderColumns LivePerGirderColumns(int kind, int direction, int part);

// The value of column j for girder g: check 2 or 3 reads the case's
// reactions across, 20 + kind the pile's girder reactions. 0 when unknown.
double LivePerGirderValue(const ReactionCaseView* v, const PerGirderColumns& columns, bool pileReactions, int g,
                          int j);

// Which table details the loads along the N-th girder of a live-load case:
// single loads, strips or trapezoids, by kind, direction and load part.
enum class NthGirderDetail { Concentrated, Distributed, Trapezoid };
NthGirderDetail NthGirderDetailOf(int kind, int direction, int part, bool lineMode);

// The load-case caption's kind of a live-load kind 0 to 11 (12: the arbitrary
// loads, captioned as kind 16).
int ReactionCaptionKind(int kind);

// The heading of the girder reactions under the largest moment (effect 0) or
// the largest shear.
const char* ReactionCaseText(int effect);
