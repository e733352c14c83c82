#pragma once
// The rules of the bolt screen without windows: the required bolt count a row
// shows, the bolt calculation on the screen's own members, the link from the
// girder support, the defaults button's test, the marks of the result page,
// and the bolt command, which leaves check 8 calculated with its new outcome.

#include "input/InputCommands.h"
#include "data/DesignCodes.h"

#include <string>

inline constexpr int kBoltNoSectionType = halvane::codes::kShapeTypeByDimensions; // "空白": no section
inline constexpr int kBoltSectionChoices = 9;  // eight shapes and "空白"

// What the bolt screen edits: the members of check 8 and the bolt record.
struct BoltDesignData {
    int memberCount;                          // 0 to 5
    SMemberSection members[kMaxCheckMembers];
    SBoltData bolt;
};

// Choice index of the section-type list <-> stored shape type (8 <-> 55).
int BoltShapeTypeOfChoice(int choice);
int BoltChoiceOfShapeType(int shapeType);

// n' of one row as the grid shows it, one decimal: the larger of the counts
// bearing and shear require. The plate is t2 for weak-axis choices, else t1.
double BoltRequiredCount(int choice, double t1, double t2, double shearForce, double diameter,
                         double allowableBearing, double allowableShear);

// The bolt calculation on the screen's data: mode 0 the required counts,
// mode 1 the bearing and shear stresses. A count outside 0..5 calculates
// nothing.
void RunBoltCalculation(BoltDesignData& data, int mode);
// Both passes on the screen's data, as the calculation runs them: what the
// screen's OK stores is what the printout of the same file prints.
void RunBoltCheck(BoltDesignData& data);

inline constexpr const char* kBoltLinkRefused = "桁受けの検討部材が設定されていないため、ﾃﾞｰﾀﾘﾝｸできません。";
inline constexpr const char* kBoltDefaultsWriteFailed = "ﾎﾞﾙﾄ初期値ﾌｧｲﾙの書き込みに失敗しました。";

// The girder support's members and their largest shear forces, then the
// required counts. False, changing nothing, when the girder support has no
// member count within 1..5.
[[nodiscard]] bool LinkBoltsToGirderSupport(BoltDesignData& data);

// The range test of the two allowable stresses before they are saved as the
// defaults (the same bounds as the screen's OK): 0, or 1334/1336 with the
// message and title of the failure.
[[nodiscard]] int CheckBoltDefaultStresses(double allowableBearing, double allowableShear, std::string& message,
                                           std::string& title);

// Whether the result page shows a stress blue (within) or red: rounded to the
// decimals the results show, as the check's outcome is decided.
bool IsBoltStressWithin(double stress, double allowable);

bool OnBoltDesign(InputCommandHost& host, RecordDialog<BoltDesignData>& dialog);
