#pragma once
// The page builders of the nine design checks: which report items each
// check lists, with which numbers and words, on which page. Top-level
// builders have the PageBuilder signature and are plugged in by
// RegisterPageBuilders; the sub-builders insert case lists at the places of
// the placeholder items and return the running line count the caller
// continues with (it is also kept in the cursor).

#include "content/counts/LineCounters.h"
#include "content/items/ReportItems.h"

class PageCursor;
class ReportPageList;

// What every builder of one check works with.
struct PageBuild {
    PageCursor& cursor;
    LineCounters counts;   // counting for check
    int check;
};

// Numbering of a top-level position: none (the title), a new section, a new
// section and its first subsection, a subsection, or a new section that
// keeps the subsection index.
enum class Numbering { None, Section, SectionThenSub, Subsection, SectionKeepSub };

struct TopPosition {
    ReportItem item;
    Numbering numbering;
    int variant;  // word 2's high half
    bool blank;   // takes the blank-line step
    bool chapter; // starts a new page once a section came before
};

// Numbers a top-level position and lists it unless its height is 0 (a
// placeholder, whose sub-list the caller builds after).
void PlaceTopLevel(PageBuild& b, const TopPosition& p, int height);

// Kind words of the entries; no reader uses them.
inline constexpr int kTopLevelKind = 1;
inline constexpr int kSubListKind = 2;

void RegisterPageBuilders(ReportPageList& report);

// Checks 0 and 1, 2, 3, 4, 5, 6, 7, 8.
void BuildFloorGirderPages(ReportPageList& report, const int* flags, int* entry, int* page, int check);
void BuildGirderSupportPages(ReportPageList& report, const int* flags, int* entry, int* page, int check);
void BuildPileReactionPages(ReportPageList& report, const int* flags, int* entry, int* page, int check);
void BuildEmbedmentPages(ReportPageList& report, const int* flags, int* entry, int* page, int check);
void BuildPileDesignPages(ReportPageList& report, const int* flags, int* entry, int* page, int check);
void BuildBracingPages(ReportPageList& report, const int* flags, int* entry, int* page, int check);
void BuildHorizontalTiePages(ReportPageList& report, const int* flags, int* entry, int* page, int check);
void BuildBoltPages(ReportPageList& report, const int* flags, int* entry, int* page, int check);

// Live-load data sheets, live-load cases (variant 0 maximum bending
// moment, 1 maximum shear force), arbitrary-load cases and results lists.
int BuildLoadSpecPages(PageBuild& b, int kind);
int BuildLiveCasePages(PageBuild& b, int kind, int variant, int subsection);
int BuildFreeLoadCasePages(PageBuild& b, int kind, int variant, int subsection);
int BuildLiveSummaryPages(PageBuild& b, int kind, int variant, int subsection);

// Main-girder reactions of the girder support (check 2).
int BuildMainGirderReactionPages(PageBuild& b, int kind, int subsection);
int BuildLiveReactionPages(PageBuild& b, int kind, int subsection);
int BuildFreeReactionPages(PageBuild& b, int kind, int subsection);
int BuildFreeReactionGirderPages(PageBuild& b, int kind, int typeCounter, int type, int caseIndex);
// Reactions of the intermediate piles (check 3).
int BuildPileDeadReactionPages(PageBuild& b, int kind);
int BuildPileLiveReactionPages(PageBuild& b, int kind, int subsection);
int BuildPileFreeReactionPages(PageBuild& b, int kind, int subsection);
int BuildPileFreeReactionGirderPages(PageBuild& b, int kind, int typeCounter, int type);

// Per-member items of the embedment and pile checks.
int BuildUltimateBearingPages(PageBuild& b, int kind, int section, int subsection);
int BuildSubgradeReactionPages(PageBuild& b, int kind, int section);
int BuildPileStressPages(PageBuild& b, int kind, int section);

// Shared by the builders: the member count of the check and the girder count
// of the structure, bounded by their arrays; whether a live-load kind and
// direction is enabled for the check.
int BoundedMemberCount(int check);
int BoundedGirderCount();
bool IsLiveCaseEnabled(int check, int kind, int direction);
