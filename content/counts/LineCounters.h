#pragma once
// Line counts of the report items: how many print lines each item takes. The
// page list adds them up to place the page breaks of the viewer document and
// of printed pages (56 lines a page). A counter has no side effects; it reads
// the check it counts for, the member count of that check, the calculation conditions,
// the output choices of the document and the count fields of the result
// records.
//
// Arguments as the page builders pass them: effect 0 maximum bending moment,
// 1 maximum shear force; direction 0 parallel, 1 orthogonal; kind of items
// 21 to 24 a report load kind 1 to 15 (16 arbitrary loads), of items 25 to 34
// a live-load kind 0 to 11; part 0 to 3 an arbitrary-load part, 4 the total.

class ProjectDocument;
class ResultCounts;
struct LiveCaseEntryWords;
struct ReactionEntryWords;
struct SSupportDeadLoads;
enum class ReportItem : int;

// A floor system of deck plates (check 0 only): its sections show one H-beam
// of a plate with its share of the load; reinforced, with the reinforcing
// girder's section beside the plate's.
bool DeckPlateFloor(int check);
bool ReinforcedDeckPlateFloor(int check);

// Whether a check's report has the live-load deflection section: a floor of
// deck plates is not checked for deflection, so nothing is shown of it.
bool HasDeflectionSection(int check);
// The handrail loads a girder support or the intermediate piles carry, as
// the rows of their table: 0 when none reaches the main girders, else P1,
// and P2 when it acts as well (the engine flags P2 only when it acts).
int SupportHandrailRows(const SSupportDeadLoads& deadLoads);

// Whether the pile chapter shows how k_H was obtained from the soil: not when
// k_H is entered.
bool HasSubgradeReactionSection();

class LineCounters {
public:
    // check: the design check whose items are counted; document: source of
    // the detailed-output option (1 when absent); results: what the page
    // builders read from the result records (all 0 when absent).
    explicit LineCounters(int check, const ProjectDocument* document = nullptr, const ResultCounts* results = nullptr);
    // The same counters for another check.
    LineCounters ForCheck(int check) const;
    int check() const { return m_check; }
    // The result counts the counters read (never null); the page builders
    // ask them which cases and girders to list.
    const ResultCounts& results() const { return *m_results; }

    // Live-load data sections.
    int CountTLoadSpecLines() const;
    int CountTLoadSpecABLines(int which) const;
    int CountLLoadSpecLines() const;
    int CountLLoadSpecABLines() const;
    int CountCrawlerCraneSpecLines(int state) const;
    int CountTruckCraneRunSpecLines() const;
    int CountTruckCraneWheelSpecLines() const;
    int CountTruckCraneWorkSpecLines() const;

    // Beam checks (items 100 to 122).
    int CountBeamCheckTitleLines() const { return 2; }
    int CountStructureShapeLines() const;
    int CountMemberPropertiesLines() const;
    int CountAllowableStressLines() const;
    int CountLoadHeadingLines() const { return 1; }
    int CountDeadLoadLines() const;
    int CountLiveLoadListLines() const;
    int CountFreeLoadTableLines() const;
    int CountCalcConditionsLines() const;
    int CountMomentShearHeadingLines() const { return 1; }
    int CountDeadLoadMomentShearLines() const;
    int CountLiveForcesPlaceholderLines() const { return 0; }
    int CountFreeForcesPlaceholderLines() const { return 0; }
    int CountLiveSummaryPlaceholderLines() const { return 0; }
    int CountMaxMomentShearLines() const;
    int CountStressCheckLines() const;
    int CountDeflectionLines() const;

    // Live-load and arbitrary-load sub-lists of the floor system and the
    // main girder (items 21 to 23, 90 to 92, 99).
    int CountLiveMomentShearLines(int member, int kind, int direction, int effect, int loadCaseCounter,
                                  int memberCounter) const;
    int CountMainGirderLiveReactionLines(int member, int kind, int direction, int effect, int loadCaseCounter,
                                         int memberCounter) const;
    int CountMainGirderLiveMomentShearLines(int member, int kind, int direction, int effect,
                                            int loadCaseCounter) const;
    int CountLiveSummaryLines(int member) const;
    int CountFloorFreeLoadMomentShearLines(int effect, int member, int part, int entryCounter,
                                           int memberEntryCounter) const;
    int CountMainGirderFreeReactionLines(int effect, int member, int part, int entryCounter,
                                         int memberEntryCounter) const;
    int CountMainGirderFreeMomentShearLines(int effect, int member, int part, int entryCounter) const;

    // Bracing, ties and bolts.
    int CountBraceForceLines() const;
    int CountBraceTitleLines() const;
    int CountBraceMemberSpecsLines() const;
    int CountBraceAllowableStressLines() const;
    int CountBraceAxialStressLines() const;
    int CountBraceSlendernessLines() const;
    int CountBoltTitleLines() const;
    int CountBoltBearingStressLines() const;
    int CountBoltShearStressLines() const;

    // Girder support (check 2).
    int CountGirderSupportTitleLines() const { return 2; }
    int CountGirderSupportShapeLines() const { return CountStructureShapeLines(); }
    int CountGirderSupportMembersLines() const { return CountMemberPropertiesLines(); }
    int CountGirderSupportAllowableStressLines() const { return CountAllowableStressLines(); }
    int CountGirderSupportLoadHeadingLines() const;
    int CountGirderSupportDeadLoadLines() const;
    int CountGirderSupportLiveLoadListLines() const { return CountLiveLoadListLines(); }
    int CountGirderSupportFreeLoadTableLines() const { return CountFreeLoadTableLines(); }
    int CountGirderSupportCalcConditionsLines() const { return CountCalcConditionsLines(); }
    int CountMainGirderReactionTitleLines() const;
    int CountDeadLoadReactionLines() const;
    int CountLiveReactionPlaceholderLines() const { return 0; }
    int CountFreeReactionPlaceholderLines() const { return 0; }
    int CountReactionSummaryPlaceholderLines() const { return 0; }
    int CountGirderSupportMomentShearHeadingLines() const;
    int CountGirderSupportSelfWeightForcesLines() const;
    int CountGirderSupportLiveForcesPlaceholderLines() const { return 0; }
    int CountGirderSupportForceTotalLines() const;
    int CountGirderSupportStressCheckLines() const { return CountStressCheckLines(); }
    int CountGirderSupportNoMomentLines() const;
    int CountGirderSupportMomentShearLines(int member, int kind, int direction, int effect,
                                           int loadCaseCounter) const;
    int CountGirderSupportResultListLines() const;
    int CountMainGirderReactionSummaryLines(int kind, int direction, int effect0Present, int effect1Present,
                                            int entryCounter) const;
    int CountLiveReactionInfluenceLines(int kind, int direction, int effect, int part, int entryCounter) const;
    int CountLiveReactionNthGirderLines(int kind, int direction, int effect, int part, int entryCounter) const;
    int CountLiveReactionTableLines(int kind, int direction, int part) const;
    int CountFreeReactionInfluenceLines(int group, int groupCounter, int caseIndex, int caseCounter) const;
    int CountFreeNthGirderPlaceholderLines(int, int) const { return 0; }
    int CountFreeReactionTableLines(int group, int groupCounter) const;
    int CountFreeReactionNthGirderLines(int girderCounter, int girder, int group, int caseIndex) const;
    int CountFreeLoadResultRows(int caseIndex, int group) const;

    // Intermediate piles (check 3).
    int CountPileReactionTitleLines() const { return 2; }
    int CountPileReactionShapeLines() const { return CountStructureShapeLines(); }
    int CountPileReactionLoadHeadingLines() const;
    int CountPileReactionDeadLoadLines() const;
    int CountPileReactionLiveLoadListLines() const { return CountLiveLoadListLines(); }
    int CountPileReactionFreeLoadTableLines() const { return CountFreeLoadTableLines(); }
    int CountPileReactionCalcConditionsLines() const { return CountCalcConditionsLines(); }
    int CountPileMaxReactionHeadingLines() const;
    int CountPileDeadReactionPlaceholderLines() const;
    int CountPileLiveReactionPlaceholderLines() const;
    int CountPileFreeReactionPlaceholderLines() const;
    int CountPileLiveSummaryLines() const { return CountLiveSummaryLines(0); }
    int CountPileMaxReactionSummaryLines() const;
    int CountPileDeadLoadReactionLines() const;
    int CountPileDeadReactionMiscLines() const;
    int CountPileDeadReactionSelfWeightLines() const;
    int CountPileDeadReactionTotalLines() const;
    int CountPileLiveReactionInfluenceLines(int kind, int direction, int part, int entryCounter) const;
    int CountPileLiveReactionNthGirderLines(int kind, int direction, int part) const;
    int CountPileMaxReactionLiveLines(int kind, int direction, int part) const;
    int CountPileMaxReactionFreeLines(int group, int groupCounter) const;
    int CountPileFreeLoadResultRows(int group) const;

    // Embedment and pile (checks 4 and 5).
    int CountEmbedmentTitleLines() const;
    int CountEmbedmentConditionsLines() const;
    int CountEmbedmentMembersLines() const;
    int CountSoilLayerTableLines() const;
    int CountUltimateBearingFormulaLines() const;
    int CountRequiredEmbedmentLines() const;
    int CountUltimateBearingCalcLines(int subsectionWord, int member) const;
    int CountPileTitleLines() const;
    int CountPileConditionsLines() const;
    int CountPileMembersLines() const;
    int CountPileAllowableStressLines() const;
    int CountPileSoilLayerTableLines() const { return CountSoilLayerTableLines(); }
    int CountPileUltimateBearingFormulaLines() const { return CountUltimateBearingFormulaLines(); }
    int CountPileRequiredEmbedmentLines() const { return CountRequiredEmbedmentLines(); }
    int CountPileSubgradeReactionLines(int member, int axis) const;
    int CountPileHeadMomentLines(int axis) const;
    int CountPileStressCheckLines(int member) const;
    int CountPileTipForcesLines() const;

private:
    // The content height of an item of the check for its words (nullptr:
    // all 0), and of an entry of these families.
    int itemLines(ReportItem item, const int* words = nullptr) const;
    int liveCaseLines(ReportItem item, const LiveCaseEntryWords& words) const;
    int reactionLines(ReportItem item, const ReactionEntryWords& words) const;

    int m_check;
    const ProjectDocument* m_document;
    const ResultCounts* m_results;
};
