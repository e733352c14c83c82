#pragma once
// Command ids of the menu, the tool bar and the tree; the tree and the
// dialogs post the same ids to the frame, and the engines name the screen a
// refusal opens by them, so they live here, below both.

namespace halvane::cmd {

constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kPrintSetup = 57606;
// Printing: in no menu; the command line and the table reach them.
constexpr int kFilePrint = 57607;
constexpr int kFilePrintDirect = 57608;
constexpr int kFilePrintPreview = 32841;
constexpr int kFilePrintReport = 32842;
constexpr int kRecentFile1 = 57616; // up to kRecentFile1 + 3
constexpr int kAppExit = 57665;
constexpr int kAppAbout = 57664;
constexpr int kHelpManual = 57672;
constexpr int kViewToolBar = 59392;
constexpr int kViewStatusBar = 59393;
constexpr int kModifiedIndicator = 59143;

constexpr int kDesignAssistant = 32900;
constexpr int kBatchOutput = 108;
constexpr int kSelectUnitSystem = 32881;
constexpr int kShapeData = 32771;
constexpr int kCalcConditions = 32772;
constexpr int kSoilData = 32773;
constexpr int kBearingFormula = 32781;
constexpr int kOldTLoad = 32775;
constexpr int kTLoadA = 32830;
constexpr int kTLoadB = 32831;
constexpr int kOldLLoad = 32777;
constexpr int kLLoadA = 32832;
constexpr int kLLoadB = 32833;
constexpr int kCrawlerCrane = 32779;
constexpr int kTruckCrane = 32780;
constexpr int kGirderReactions = 32880;
constexpr int kEmbedmentConditions = 32872;
constexpr int kEmbedmentMembers = 32873;
constexpr int kPileConditions = 32874;
constexpr int kPileMembers = 32875;
constexpr int kBracingConditions = 32876;
constexpr int kBracingMembers = 32877;
constexpr int kTieMembers = 32878;
constexpr int kTieConditions = 32879;
constexpr int kBoltDesign = 32803;
constexpr int kCalculateFirst = 32807; // + check 0..8
constexpr int kResultsFirst = 32816;   // + check 0..8
constexpr int kRegisterMembers = 32825;
constexpr int kRegisterCrawlerCranes = 32827;
constexpr int kRegisterTruckCranes = 32828;
constexpr int kOptions = 32834;
constexpr int kHandrailLoad = 32899;
constexpr int kSelectedCheckResults = 32840;

// Per-check input screens of checks 0 to 3, indexed by check.
constexpr int kLiveLoadSetting[4] = {32783, 32787, 32791, 32795};
constexpr int kDeadLoads[4] = {32785, 32789, 32793, 32797};
constexpr int kFreeLoads[4] = {32888, 32889, 32890, 32891};
// Members of checks 0, 1, 2.
constexpr int kSuperstructureMembers[3] = {32784, 32788, 32792};
// The data-link popup of the live-load and free-load screens of checks 0 to 3.
constexpr int kDataLink[4] = {32898, 32895, 32896, 32897};

constexpr int kCheckCount = 9;

// The members screen of each check 0 to 8 (the intermediate piles have none)
// and the conditions screen of checks 4 to 7.
constexpr int kMembersScreen[kCheckCount] = {kSuperstructureMembers[0], kSuperstructureMembers[1],
                                             kSuperstructureMembers[2], 0, kEmbedmentMembers, kPileMembers,
                                             kBracingMembers, kTieMembers, kBoltDesign};
constexpr int kConditionsScreen[kCheckCount] = {0, 0, 0, 0, kEmbedmentConditions, kPileConditions,
                                                kBracingConditions, kTieConditions, 0};

} // namespace halvane::cmd
