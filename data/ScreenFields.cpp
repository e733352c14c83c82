/*
 * Holds in tables the range, caption and screen of each input value, the checks that read it and
 * how it is fetched and stored, and turns a row into bounds and messages. The small screen tables
 * carry only keys, so their ranges come from the same check-field rows through CheckFieldOf.
 * Getters, setters and predicates work on the global records as they stand at the call, and the
 * unit system is asked again each time. A walk over the rows needs ReadByCheck first, since that
 * alone tests the check number, then RowsOf for the row count and ReadsRow for each row.
 */
#include "data/ScreenFields.h"

#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "data/UnitSystem.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

namespace codes = halvane::codes;
namespace str = halvane::str;

namespace {

using K = CheckFieldKey;

// The rows hold no bounds: each key leads to the row of kCheckFields for the same member, so a
// range is changed there and this table follows. The member pointer picks the value out of
// whichever SCrawlerCrane is at hand, where the check table reads and writes g_CrawlerCrane
// itself.
const ScreenField<SCrawlerCrane> kCrawlerCraneFields[] = {
    {1188, &SCrawlerCrane::selfWeight, K::CrawlerSelfWeight, str::kRange2Decimals, "%7.2lf", 61568},
    {1189, &SCrawlerCrane::liftedLoad, K::CrawlerLiftedLoad, str::kRange2Decimals, "%7.2lf", 61569},
    {1190, &SCrawlerCrane::tumblerDistance, K::CrawlerTumblerDistance, str::kRange2Decimals, "%5.2lf", 61570},
    {1191, &SCrawlerCrane::shoeWidth, K::CrawlerShoeWidth, str::kRange2Decimals, "%5.2lf", 61571},
    {1192, &SCrawlerCrane::shoeSpacing, K::CrawlerShoeSpacing, str::kRange2Decimals, "%5.2lf", 61572},
    {1193, &SCrawlerCrane::frontCentreRatio, K::CrawlerFrontCentre, str::kRange2Decimals, "%4.2lf", 61573},
    {1194, &SCrawlerCrane::sideShare, K::CrawlerSideShare, str::kRange2Decimals, "%6.2lf", 61574},
    {1196, &SCrawlerCrane::obliqueShare, K::CrawlerObliqueShare, str::kRange2Decimals, "%6.2lf", 61575},
    {1195, &SCrawlerCrane::obliqueCentreRatio, K::CrawlerObliqueCentre, str::kRange2Decimals, "%4.2lf", 61577},
};

// Lists the working state of the truck crane only; the travelling values and the arrays by axle
// and by float are reached through kCheckFields. Weights print with two decimals and float
// dimensions with three, the same decimals their keys' rows give for the range message, so the two
// must be changed together.
const ScreenField<STruckCrane> kTruckCraneWorkFields[] = {
    {1211, &STruckCrane::workingWeight, K::TruckWorkingWeight, str::kRange2Decimals, "%7.2lf", 61594},
    {1214, &STruckCrane::workingLiftedLoad, K::TruckWorkingLiftedLoad, str::kRange2Decimals, "%7.2lf", 61597},
    {1215, &STruckCrane::floatSpacingAlong, K::TruckFloatSpacingAlong, str::kRange3Decimals, "%6.3lf", 61598},
    {1216, &STruckCrane::floatSpacingAcross, K::TruckFloatSpacingAcross, str::kRange3Decimals, "%6.3lf", 61599},
    {1217, &STruckCrane::floatContactWidth, K::TruckFloatContactWidth, str::kRange3Decimals, "%5.3lf", 61600},
    {1218, &STruckCrane::floatContactLength, K::TruckFloatContactLength, str::kRange3Decimals, "%5.3lf", 61601},
};

} // namespace

// The span views an array of static lifetime: it stays valid for the whole run and its caller
// frees nothing.
std::span<const ScreenField<SCrawlerCrane>> CrawlerCraneFields() {
    return kCrawlerCraneFields;
}

std::span<const ScreenField<STruckCrane>> TruckCraneWorkFields() {
    return kTruckCraneWorkFields;
}

// Young's modulus is shown as a multiple of 10^5 under unit system 1 and of 10^6 otherwise: 200000
// x 0.00001 = 2.0, and 2100000 x 0.000001 = 2.1. The shown figures are of one size, so the rows
// can use the single range kYoungModulusShown for both systems. The setters divide by this same
// factor, so a value must be stored under the unit system it was shown in.
double YoungModulusShownScale() {
    return g_UnitSystem == 1 ? 0.00001 : 0.000001;
}

namespace {

// The second number is the value's index in STLoad::loadData, the last one the vehicle count from
// which the value is used: W2, W3 and the following spacing need three vehicles, the spacing
// beside a vehicle two. The same limits stand as the third argument of tLoadRead in kCheckFields,
// and both places must agree or a screen and a check would disagree on what is needed.
const TLoadField kOldTLoadFields[] = {
    {1112, 0, K::OldTW1, "%6.2lf", 61549, 1},
    {1113, 1, K::OldTW2, "%6.2lf", 61550, 3},
    {1114, 2, K::OldTW3, "%6.2lf", 61551, 3},
    {1115, 3, K::OldTWheelSpacing, "%6.2lf", 61552, 1},
    {1116, 4, K::OldTVehicleSpacing, "%6.2lf", 61553, 2},
    {1117, 5, K::OldTAxleDistance, "%6.2lf", 61554, 1},
    {1118, 6, K::OldTFollowingSpacing, "%6.2lf", 61555, 3},
};

// Set (A) first, then set (B). Both sets use the same controls and the same slots of loadData, and
// differ in their keys, so each has its own bounds. Slot 2 is passed over: the sets have two
// weights, in slots 0 and 1, and their spacings keep slots 3 and 4 as in the old T-load.
const TLoadField kTLoadFields[2][4] = {
    {
        {1120, 0, K::TLoadAP1, "%6.2lf", 61557, 1},
        {1121, 1, K::TLoadAP2, "%6.2lf", 61558, 3},
        {1122, 3, K::TLoadAWheelSpacing, "%5.2lf", 61552, 1},
        {1123, 4, K::TLoadAVehicleSpacing, "%5.2lf", 61553, 2},
    },
    {
        {1120, 0, K::TLoadBP1, "%6.2lf", 61557, 1},
        {1121, 1, K::TLoadBP2, "%6.2lf", 61558, 3},
        {1122, 3, K::TLoadBWheelSpacing, "%5.2lf", 61552, 1},
        {1123, 4, K::TLoadBVehicleSpacing, "%5.2lf", 61553, 2},
    },
};

// The old L-load borrows members named for the newer loads: its line load lies in p1Bending and
// its uniform load in p1Shear. The getters of kCheckFields use the same pairing on g_LLoads[0], so
// the members must not be read here by their names.
const LLoadField kOldLLoadFields[] = {
    {1170, &SLLoad::p1Bending, K::OldLLoadLine, "%7.2lf", 61561},
    {1172, &SLLoad::p1Shear, K::OldLLoadUniform, "%6.2lf", 61562},
};

// Set (A) first, then set (B), each with four values. The keys' rows in kCheckFields read these
// members from g_LLoads[1] and g_LLoads[2], the old L-load having record 0.
const LLoadField kLLoadFields[2][4] = {
    {
        {1183, &SLLoad::p1Bending, K::LLoadAP1Bending, "%7.2lf", 61563},
        {1185, &SLLoad::p1Shear, K::LLoadAP1Shear, "%7.2lf", 61564},
        {1188, &SLLoad::p2, K::LLoadAP2, "%6.2lf", 61565},
        {1192, &SLLoad::loadingLength, K::LLoadALength, "%5.2lf", 61566},
    },
    {
        {1183, &SLLoad::p1Bending, K::LLoadBP1Bending, "%7.2lf", 61563},
        {1185, &SLLoad::p1Shear, K::LLoadBP1Shear, "%7.2lf", 61564},
        {1188, &SLLoad::p2, K::LLoadBP2, "%6.2lf", 61565},
        {1192, &SLLoad::loadingLength, K::LLoadBLength, "%5.2lf", 61566},
    },
};

} // namespace

std::span<const TLoadField> OldTLoadFields() {
    return kOldTLoadFields;
}

// Kind 2 gives the (B) set and any other kind the (A) set, so the index stays within the table.
// The old T-load must not be asked for here: kind 0 would return the (A) rows, while its own seven
// are in OldTLoadFields.
std::span<const TLoadField> TLoadFields(int kind) {
    return kTLoadFields[kind == 2 ? 1 : 0];
}

// Looks the range up through the key at each call, so the result follows the unit system of the
// moment. W1 of the old T-load, for example, gives 1 to 500 under unit system 1 and 1 to 50
// otherwise; a caller that keeps the bounds must ask again after the units change.
FieldBounds BoundsOf(const TLoadField& field) {
    return BoundsOf(CheckFieldOf(field.key));
}

// The caption comes from the check-field row too, so a screen's message and a check's refusal name
// the value with the same words.
const char* NameOf(const TLoadField& field) {
    return NameOf(CheckFieldOf(field.key));
}

std::span<const LLoadField> OldLLoadFields() {
    return kOldLLoadFields;
}

// As with TLoadFields, 2 picks the (B) set and anything else falls to (A); the old L-load has its
// two rows in OldLLoadFields.
std::span<const LLoadField> LLoadFields(int kind) {
    return kLLoadFields[kind == 2 ? 1 : 0];
}

// Two lookups are hidden here: the key finds the row, then the unit system picks one of its two
// ranges. For a p1 intensity that is 1 to 30 or 1 to 3000.
FieldBounds BoundsOf(const LLoadField& field) {
    return BoundsOf(CheckFieldOf(field.key));
}

const char* NameOf(const LLoadField& field) {
    return NameOf(CheckFieldOf(field.key));
}

namespace {

// ---- the check-field table ----

bool si() {
    // Unit system 1 is SI; any other value counts as conventional, so there is no third case for
    // the tables to cover.
    return g_UnitSystem == 1;
}

// One bit for each check number, for the masks of the rows: bit(0) | bit(2) is 5. The number must
// lie between 0 and 31, as a shift outside the width of the type is undefined; ReadByCheck tests
// it before it calls this.
constexpr unsigned bit(int check) {
    return 1u << check;
}

// Lengths the grids hold in mm and show in cm in conventional units, areas
// in mm2 and cm2.
double mmShown() {
    // Stands in for the public function so that the PILE and ALLOWABLE macros can take a short
    // name and call it in getter and setter alike. A length of 300 mm is shown as 300 or as 30.0
    // cm.
    return MemberLengthShownScale();
}
// The area's factor is the square of the length's: 0.1 x 0.1 = 0.01, so 11850 mm2 is shown as
// 118.5 cm2.
double mm2Shown() {
    return MemberAreaShownScale();
}

// The count is clamped because it is taken from the record as it stands: a negative one gives no
// rows and one above kMaxCheckMembers gives the rows there are, so a walk cannot index past the
// member arrays. The check number itself is not tested here.
int memberRows(int check) {
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

// The unused parameter gives the function the signature of a row's `reads`; the answer depends on
// the project's conditions and is the same for every check. Which checks ask at all is settled by
// the row's mask.
bool detailedPile(int) {
    return DetailedPileDesign();
}
// Stress check 2 is the mode that designs the pile about both axes. Without the detailed design
// the mode is ignored, so weak-axis values left over in the records are not tested.
bool bothAxes(int) {
    return DetailedPileDesign() && g_CalcConditions.pileStressCheck == 2;
}
// A pile's other-axis radius: with both axes designed every row's; with one,
// where the allowables are computed, a row's that holds one (a column
// buckles about its least radius; 0, as older files hold, leaves the own).
bool otherRadiusRead(int check) {
    // Answers for the check as a whole: true as soon as some row could need the value.
    // otherRadiusRowRead then decides row by row, and the two belong together in the table's row;
    // with this one alone, rows holding 0 would be refused by a range that starts at 1.
    return bothAxes(check) || (DetailedPileDesign() && AllowablesComputed());
}
bool otherRadiusRowRead(int check, int row) {
    // With both axes designed a 0 counts as read and meets the range. With one axis only a radius
    // other than 0 does: rows holding 0, 45 and 0 have just the 45 tested. The index tests stand
    // before the array access because && stops at the first false one.
    return bothAxes(check) ||
           (check >= 0 && check < kDesignCheckCount && row >= 0 && row < kMaxCheckMembers &&
            g_CheckMembers[check][row].radiusOfGyrationOther != 0.0);
}
// The entered subgrade reaction counts only while it is not computed from the soil; when it is,
// whatever the pile head's kH still holds is left untested.
bool enteredKH(int) {
    return DetailedPileDesign() && !SubgradeReactionComputed();
}
// The pile's safety factor divides the capacity a formula gives; a capacity
// entered directly is already the allowable one.
bool formulaBearing(int) {
    // In the detailed design exactly one of formulaBearing and directBearing is true, so either
    // the safety factor or the entered capacity is tested and not both. Outside the detailed
    // design both are false.
    return DetailedPileDesign() && g_CalcConditions.bearingFormulaKind != halvane::codes::kBearingDirectInput;
}
bool directBearing(int) {
    return DetailedPileDesign() && g_CalcConditions.bearingFormulaKind == halvane::codes::kBearingDirectInput;
}
bool computedAllowables(int) {
    return AllowablesComputed();
}
// The allowable stresses a check takes as entered: the members of checks 0
// to 2 their bending and shear stresses, the bracing and ties their axial
// one, the pile in its detailed design the 2, 4 or 6 of its stress check.
template <int slot>
bool enteredAllowableRead(int check) {
    // Computed allowables replace the entered ones for every check, so no slot is read then,
    // whatever its value. The test comes first and spares each case below from repeating it.
    if (AllowablesComputed())
        return false;
    // The slot is a column of the allowables' grid and is fixed when the template is instantiated,
    // so one function serves six rows. A check not named here reads none, which covers the
    // embedment and the bolts.
    switch (check) {
    case kCheckFloorSystem:
    case kCheckMainGirder:
    case kCheckGirderSupport: return slot < 2;
    case kCheckBracing:
    case kCheckHorizontalTie: return slot == 0;
    case kCheckPile: {
        // Each step of the stress check adds a pair of slots: mode 0 reads slots 0 and 1, mode 1
        // slots 0 to 3, any other mode all six. Slot 3 is thus read in mode 1 (3 < 4) but not in
        // mode 0.
        const int mode = g_CalcConditions.pileStressCheck;
        return DetailedPileDesign() && slot < (mode == 0 ? 2 : mode == 1 ? 4 : 6);
    }
    default: return false;
    }
}
// The members of checks 0 to 2 whose values the calculation takes: a floor
// of deck plates without an H-section reinforcing them describes no section
// beyond its modulus and web area (its screen lets the rest stay empty); an
// H-steel floor carries its flange width and deflects with its I.
bool superstructure(int check) {
    // The same three checks as the mask kSuperChecks, here as a test on one number for predicates
    // whose row also serves other checks.
    return check == kCheckFloorSystem || check == kCheckMainGirder || check == kCheckGirderSupport;
}
bool hSteelFloor() {
    // The floor is one of two kinds, so this is the plain opposite of DeckPlateFloor. It speaks of
    // the floor's conditions only, and its callers join it with a test for the floor-system check.
    return !DeckPlateFloor();
}
bool sectionDescribed(int check) {
    // False in one case only: the floor-system check on deck plates with no reinforcing H-section.
    // Its dimensions may then be empty and must not be refused, while every other check has a
    // described section.
    return check != kCheckFloorSystem || hSteelFloor() || g_CalcConditions.reinforceWithHSection != 0;
}
// The computed allowable stresses take the flange width and thickness (the
// pile's strong-axis modes the web thickness for the local buckling, bracing
// and ties the flange thickness alone); the bolts bear on the web or the
// flange.
// The floor system spreads its miscellaneous dead loads over the member's
// width B, deck plates included: a width of 0 would drop those loads.
bool sectionWidthRead(int check) {
    // This case stands apart because it holds whether or not the allowables are computed: an
    // H-steel floor needs its width in any case, a deck-plate floor as soon as it has one
    // miscellaneous dead load to spread.
    if (check == kCheckFloorSystem && (hSteelFloor() || CountMiscDeadLoads(kCheckFloorSystem) != 0))
        return true;
    // What is left is the width's use in the computed allowable stresses, by the superstructure
    // and the pile. With entered allowables a main girder's width is not read, so an empty one
    // passes.
    return (superstructure(check) || check == kCheckPile) && sectionDescribed(check) && computedAllowables(check);
}
bool webThicknessRead(int check) {
    // The bolts need the web whatever the conditions say. The pile needs it only when its
    // allowables are computed and its stress check is other than mode 0, which leaves out the mode
    // that judges the fewest stresses.
    return check == kCheckBolt || (check == kCheckPile && computedAllowables(check) && g_CalcConditions.pileStressCheck != 0);
}
bool flangeThicknessRead(int check) {
    // Has no test for the kind of check beyond the bolts': the row's mask already limits it to the
    // superstructure, the pile, bracing and ties. For those the thickness is read once the
    // allowables are computed and the section is described.
    return check == kCheckBolt || (sectionDescribed(check) && computedAllowables(check));
}
bool secondMomentRead(int check) {
    // The conditional splits the pile from the rest: the pile reads its second moment in the
    // detailed design, the floor system when it is of H-steel, and the other checks of the row's
    // mask always.
    return check == kCheckPile ? detailedPile(check) : check != kCheckFloorSystem || hSteelFloor();
}
bool shareRatio(int) {
    // The ratio and the count share one member, shareOrCount, and have two rows in the table with
    // different ranges. This test and its opposite below make exactly one of them apply: a stored
    // 100 is in range as a ratio of 10 to 200 but would be refused as a count of 1 to 8.
    return GirderShareAsRatio();
}
bool shareCount(int) {
    return !GirderShareAsRatio();
}
bool reinforcedDeck(int) {
    // Both conditions are needed: the reinforcement setting may still be 1 while the floor is of
    // H-steel, and the reinforcing section's values are then of no use to the check.
    return DeckPlateFloor() && g_CalcConditions.reinforceWithHSection == 1;
}

// Returns a reference into the global records, so the same call serves a getter and a setter. The
// embedment check has a record of its own; every other check number falls to the pile's, which is
// why the rows using it are masked to the pile and the embedment.
SPileHeadConditions& pileHead(int check) {
    return check == kCheckEmbedment ? g_EmbedmentConditions : g_PileConditions;
}
// The pile members are held in two sets, 0 for the embedment and 1 for the pile design, and not by
// check number. The row is used as an index without a test, so it must come from memberRows.
SPileMember& pileMember(int check, int row) {
    return g_PileMembers[check == kCheckEmbedment ? 0 : 1][row];
}

// A value of a record member shown as stored, or scaled by the unit system.
#define HEAD(member)                                                                                    \
    [](int c, int) { return pileHead(c).member; }, [](int c, int, double v) { pileHead(c).member = v; }
// Takes the name of a scale function and calls it on every access. The getter multiplies and the
// setter divides by the same factor: a width of 300 mm shows as 30.0 in conventional units, and
// storing 30.0 puts 300 back.
#define PILE(member, scale)                                                                              \
    [](int c, int r) { return pileMember(c, r).member * scale(); },                                      \
        [](int c, int r, double v) { pileMember(c, r).member = v / scale(); }
// Takes the scale as an expression, so a function is passed with its call, as in mm2Shown(), and
// an unscaled size as 1.0. The expression is evaluated inside the lambda, so it follows the unit
// system at each access and not the one at start-up.
#define SECTION(member, scale)                                                                           \
    [](int c, int r) { return g_CheckMembers[c][r].member * scale; },                                    \
        [](int c, int r, double v) { g_CheckMembers[c][r].member = v / (scale); }
// These values exist once for a check, so the row number is ignored and the table's rows leave
// `rows` null.
#define ALLOWABLE(member, scale)                                                                         \
    [](int c, int) { return g_CheckAllowables[c].member * scale(); },                                    \
        [](int c, int, double v) { g_CheckAllowables[c].member = v / scale(); }
// For a record that exists once in the project: check and row are both ignored. The getter
// converts to double, the type in which the table hands over every value; the setter assigns back
// to the member's own type.
#define RECORD(record, member)                                                                           \
    [](int, int) { return double(record.member); }, [](int, int, double v) { record.member = v; }
// The clamp has to come before the cast, since converting a double outside the range of int32_t is
// undefined. It only keeps the conversion defined and does not apply the field's own range:
// 3000000000 is stored as 2147483647, which the range test can then refuse. A fraction is cut off,
// so 2.7 stores 2.
#define COUNT(record, member)                                                                            \
    [](int, int) { return double(record.member); },                                                      \
        [](int, int, double v) { record.member = static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); }
// The bolt data are parallel arrays, one for each value, so the row indexes the member and not a
// record. It must lie below the count memberRows gives for the bolt check.
#define BOLT(member)                                                                                     \
    [](int, int r) { return double(g_BoltData.member[r]); }, [](int, int r, double v) { g_BoltData.member[r] = v; }

// The scale for values held in the unit they are shown in, which lets lengths in metres and plain
// factors use the same macros as the scaled sizes.
double one() {
    return 1.0;
}
double youngShown() {
    return YoungModulusShownScale();
}
// The same factor suits both unit systems because 1 cm4 is 10^4 mm4: 200000000 mm4 is shown as
// 20000, read as x10^4 mm4 or as cm4. The row therefore has the same range twice.
double secondMomentShown() {
    return 0.0001;
}
// As with the second moment, x10^3 mm3 and cm3 are the same figure, so 1360000 mm3 shows as 1360
// in either system and one range serves both.
double modulusShown() {
    return 0.001;
}

// The caption depends on the pile, so the row gives this function as its nameNow and NameOf calls
// it each time. The row's fixed name is the fallback used when there is no such function.
const char* pileWidthName() {
    return IsTipRectangleUnused() ? "杭の直径（D）" : "杭幅 (D)";
}

// ---- the superstructure's fields ----

constexpr unsigned kLoadChecks = bit(kCheckFloorSystem) | bit(kCheckMainGirder) | bit(kCheckGirderSupport)
                                 | bit(kCheckIntermediatePile);

// Asks for a kind of load without regard to its direction; caseEnabled asks for one direction.
// Rows for the data of a load need the first, rows for a factor of a single case the second.
bool kindEnabled(int check, int kind) {
    return LiveLoadKindInUse(check, kind);
}
template <int Direction>
bool caseEnabled(int check, int kind) {
    // Serves as a row test in the table: the row number of an impact factor or load share is the
    // load kind, so only the cases switched on are tested. The check number is tested first
    // because it indexes the live-load settings, which exist for kLiveLoadCheckCount checks only.
    return check >= 0 && check < kLiveLoadCheckCount && LiveLoadCaseFlag(g_LiveLoadSettings[check], Direction, kind);
}
int kindRows(int) {
    // Every kind has a row whether or not it is in use; caseEnabled passes over the ones that are
    // not. Row number and kind thus stay the same, with no gaps to translate.
    return kLiveLoadKindCount;
}
template <int Direction>
double impactOf(int c, int r) {
    // The row is the load kind and the direction is fixed by the template, so the two directions
    // are two rows of the table with one function between them.
    return g_LiveLoadSettings[c].impact[Direction][r];
}
template <int Direction>
void storeImpact(int c, int r, double v) {
    g_LiveLoadSettings[c].impact[Direction][r] = v;
}
// The floor system on deck plates takes a share of each live load.
bool deckPlates(int) {
    // Ignores the check, so a row using it must limit itself to the floor system through its mask,
    // as the load-share rows do. Without that, a deck-plate floor would make the main girder's
    // shares count as read.
    return DeckPlateFloor();
}
template <int Direction>
double shareOf(int c, int r) {
    // Laid out like the impact factors: direction first, then load kind. A stored share of 0 fails
    // the range kShare, which admits values above 0 only.
    return g_LiveLoadSettings[c].loadShare[Direction][r];
}
template <int Direction>
void storeShare(int c, int r, double v) {
    g_LiveLoadSettings[c].loadShare[Direction][r] = v;
}

// A T-load value where the vehicle count uses it. A later vehicle's weight
// of 0 on the old T-load is a load of 0 and calculates soundly (its screen
// admits 0); the sets of the A and B loads start at 1 kN.
template <int Kind, int Record, int FromVehicles, bool ZeroWeightKept>
bool tLoadRead(int check) {
    // A load in no case of this check has no value worth testing, so this comes before any look at
    // the vehicle count.
    if (!kindEnabled(check, Kind))
        return false;
    // The old T-load has a vehicle count of its own, while the (A) and (B) loads share one. Both
    // are read from the conditions at the call, so a changed count alters at once which rows
    // apply.
    const int vehicles =
        Kind == LiveLoadKind::kTLoadOld ? g_CalcConditions.oldTLoadVehicles : g_CalcConditions.tLoadVehicles;
    // A count outside 1 to 3 makes every value unread here. Within it FromVehicles decides: with
    // two vehicles the spacing beside a vehicle (from 2) is read, the weight P2 (from 3) is not.
    if (vehicles < 1 || vehicles > 3 || vehicles < FromVehicles)
        return false;
    // The flag marks the weights for which 0 is a proper entry, W2 and W3 of the old T-load. Such
    // a 0 counts as not read, while any other figure, a negative one included, is read and meets
    // the range.
    return !ZeroWeightKept || g_TLoads[Kind].loadData[Record] != 0.0;
}
template <int Kind, int Record>
double tLoadOf(int, int) {
    // Kind doubles as the index of the load's record and Record as the slot in it, both fixed at
    // compile time. The arguments are ignored because the T-loads are common to all checks.
    return g_TLoads[Kind].loadData[Record];
}
template <int Kind, int Record>
void storeTLoad(int, int, double v) {
    g_TLoads[Kind].loadData[Record] = v;
}
// Increase factors entered by hand scale the T-load (B) of the directions in
// use.
template <int Direction>
bool increaseRead(int check) {
    // Two conditions: the factors are entered and not computed, and the (B) load is on in this
    // very direction. A factor of the other direction may hold anything without stopping the
    // check.
    return g_CalcConditions.autoTLoadBFactor == 0 && caseEnabled<Direction>(check, LiveLoadKind::kTLoadB);
}
template <int Direction>
double increaseOf(int c, int) {
    // Unlike the load's weights, the factor is kept for each check and direction, so the check
    // number is used as an index here. The row's mask, kLoadChecks, sets which checks reach it.
    return g_TLoads[LiveLoadKind::kTLoadB].increaseFactor[c][Direction];
}
template <int Direction>
void storeIncrease(int c, int, double v) {
    g_TLoads[LiveLoadKind::kTLoadB].increaseFactor[c][Direction] = v;
}
// Turns a load kind into a `reads` function with the one-argument signature the table needs. Kinds
// written as bare numbers in the table, such as enabled<9> for the old L-load, must follow the
// constants of LiveLoadKind if those change.
template <int Kind>
bool enabled(int check) {
    return kindEnabled(check, Kind);
}
template <int Record, double SLLoad::*Value>
double lLoadOf(int, int) {
    // The member to read is a template argument, so each row gets a plain function without
    // captures that fits the table's function pointer.
    return g_LLoads[Record].*Value;
}
template <int Record, double SLLoad::*Value>
void storeLLoad(int, int, double v) {
    g_LLoads[Record].*Value = v;
}

// The crawler's data are one record for several load kinds, from travelling to the oblique lift,
// and one kind in use is enough to need them. The loop relies on these kinds having consecutive
// numbers: a kind put between them would be counted as a crawler.
bool crawlerRead(int check) {
    for (int kind = LiveLoadKind::kCrawlerTravel; kind <= LiveLoadKind::kCrawlerOblique; ++kind)
        if (kindEnabled(check, kind))
            return true;
    return false;
}
// The axles the count gives; none while the count itself is out of range
// (its own row refuses it first).
int axleRows(int) {
    const int n = g_TruckCrane.axleCount;
    // Two axles are the least a truck can have. A count of 1 or one above kMaxTruckAxles gives no
    // rows, so a walk does not run past the arrays and the message is about the count, not about
    // an axle that does not exist.
    return n >= 2 && n <= kMaxTruckAxles ? n : 0;
}
int spacingRows(int check) {
    // Between n axles lie n - 1 spacings: 4 axles give 3. When axleRows gives 0 for a bad count
    // the difference is -1, and the maximum turns that into no rows.
    return std::max(axleRows(check) - 1, 0);
}
int floatRows(int) {
    // The floats are fixed in number, so unlike the axles they need no count from the record.
    return kOutriggerFloatCount;
}

// The main girder reads the handrail's loads, the girder support when it
// computes the girders' reactions, the intermediate piles always; a
// position only where its load is not 0.
constexpr unsigned kHandrailChecks =
    bit(kCheckMainGirder) | bit(kCheckGirderSupport) | bit(kCheckIntermediatePile);
bool handrailRead(int check) {
    // For the girder support the handrail matters only through the girders' reactions: when those
    // are entered by hand, the handrail is already part of what was entered or left out, and its
    // fields are not tested.
    return check == kCheckMainGirder || check == kCheckIntermediatePile
           || (check == kCheckGirderSupport && GirderReactionsComputed());
}
bool leftHandrailRead(int check) {
    // A position means nothing without a load, so with an intensity of 0 it may hold anything. The
    // intensity's own row uses handrailRead, which has no such condition, so a negative intensity
    // is still found.
    return handrailRead(check) && g_HandrailLoad.leftIntensity > 0.0;
}
bool rightHandrailRead(int check) {
    return handrailRead(check) && g_HandrailLoad.rightIntensity > 0.0;
}

bool enteredReactions(int) {
    // The opposite of the condition under which the support reads the handrail and the girders'
    // self-weight: the reactions are either taken as entered or built from those loads.
    return !GirderReactionsComputed();
}
int girderRows(int) {
    // Clamped so that neither a negative count nor one above kMaxGirders drives a walk outside the
    // arrays. An excess is left for the count's own range row to report.
    return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
}

int miscRows(int check) {
    // The number of dead loads is kept for each check, so the check number indexes the record here
    // and must be valid before RowsOf is called.
    return std::clamp(g_CheckDeadLoads[check].miscCount, 0, kMaxMiscDeadLoads);
}
// The girder support reads the girders' self-weight only when it computes
// their reactions; the intermediate piles read both self-weights.
bool girderSelfWeightRead(int check) {
    // The pile carries what stands on it, so it always needs the girder's weight. For the support
    // the weight enters through the computed reactions and is already inside entered ones.
    return check == kCheckIntermediatePile
           || (check == kCheckGirderSupport && GirderReactionsComputed());
}
bool supportSelfWeightRead(int check) {
    return check == kCheckIntermediatePile;
}

int freeLoadRows(int check) {
    // The arbitrary loads are a counted list for each check; entries past the count may hold old
    // values and are not visited.
    return std::clamp(g_FreeLoads[check].count, 0, kMaxFreeLoads);
}
bool freeLoadsRead(int check) {
    // For the values a check has once for all its arbitrary loads, such as their impact factor:
    // with no load in the list they are not needed, and a 0 in them does no harm.
    return freeLoadRows(check) > 0;
}
bool deckFreeLoadsRead(int check) {
    // The share applies to deck plates only, and only when there is a load to share. Its row is
    // masked to the floor system, which deckPlates does not test.
    return freeLoadsRead(check) && deckPlates(check);
}
// The intensities a load's type reads: a point or uniform load its one
// intensity, a varying load both ends of its direction; all but a point load
// spread over a depth on the floor system.
bool pointOrUniform(int c, int r) {
    // Type 0 is the point load and 1 the uniform one, and both keep their single intensity in
    // value1. The table gives value1 a second row for type 2, because there an intensity of 0 at
    // one end is admitted while here the least is 0.001.
    return g_FreeLoads[c].type[r] <= 1;
}
bool spread(int c, int r) {
    // Only the point load, type 0, has no depth to spread over. The check number is used as an
    // index alone; that the depth matters to the floor system only is said by the row's mask.
    return g_FreeLoads[c].type[r] != 0;
}
bool varyingAcross(int c, int r) {
    // Type 2 varies across the girders and uses value1 and value2 for its two ends.
    return g_FreeLoads[c].type[r] == 2;
}
bool varyingAlong(int c, int r) {
    const int type = g_FreeLoads[c].type[r];
    // Takes type 3 and whatever is left after the other three types, so a load of an unlisted type
    // still has its intensities in value3 and value4 tested.
    return type != 0 && type != 1 && type != 2;
}
// The list of loads is held as parallel arrays in one record for each check, hence two indexes:
// the check picks the record, the row the element.
#define FREE(member)                                                                                     \
    [](int c, int r) { return g_FreeLoads[c].member[r]; }, [](int c, int r, double v) { g_FreeLoads[c].member[r] = v; }
// For arrays in a record that exists once: the row indexes the array and the check is ignored. It
// suits integer arrays too, since the getter converts to double.
#define EACH(record, member)                                                                             \
    [](int, int r) { return double(record.member[r]); }, [](int, int r, double v) { record.member[r] = v; }
// The counterpart of RECORD for records kept by check: the check indexes the array and the row is
// ignored. The member may be a nested one, as in girderSelfWeight.intensity.
#define CHECK_RECORD(record, member)                                                                     \
    [](int c, int) { return record[c].member; }, [](int c, int, double v) { record[c].member = v; }
// CHECK_RECORD with the clamp of COUNT, for integers kept by check. The clamp must stay ahead of
// the cast here too.
#define CHECK_COUNT(record, member)                                                                      \
    [](int c, int) { return double(record[c].member); },                                                 \
        [](int c, int, double v) { record[c].member = static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); }

// The bearing formula's coefficients a formula reads, in the pile's detailed
// design.
constexpr unsigned kinds(std::initializer_list<int> list) {
    // Builds a mask with one bit for each formula number: kinds({2, 5}) is 4 + 32 = 36. Being
    // constexpr it can serve as a template argument of formula, so each row carries its own set.
    // The numbers must lie below 32.
    unsigned mask = 0;
    for (int kind : list)
        mask |= 1u << kind;
    return mask;
}
// The formulas that take the coefficients α and β. The first of them takes γ as well, for which
// the table has a row with a set of one.
constexpr unsigned kCoefficientKinds =
    kinds({halvane::codes::kBearingOldRoadEarthwork, halvane::codes::kBearingRoadEarthwork,
           halvane::codes::kBearingHighway1998, halvane::codes::kBearingExpressway2003});
template <unsigned Kinds>
bool formula(int) {
    // The test of 0 to 31 stands before the shift because the formula number comes from the record
    // and shifting by more than the width is undefined. A number outside it reads no coefficient.
    const int kind = g_CalcConditions.bearingFormulaKind;
    return DetailedPileDesign() && kind >= 0 && kind < 32 && (Kinds & (1u << kind)) != 0;
}
// The formulas share the slots: slot 0 is Nc for one, α for others and K for another, each with
// its own row and range. The row's formula test picks the meaning, and without it an Nc of 30
// would be refused by the 0 to 9 of α.
#define COEFFICIENT(i)                                                                                   \
    [](int, int) { return g_BearingFormula.coefficient[i]; }, [](int, int, double v) { g_BearingFormula.coefficient[i] = v; }

using K = CheckFieldKey;
// Each row of the tables names its screen by one of these. Only the girder reactions' rows write
// out the enumerator.
constexpr FieldScreen kMembers = FieldScreen::Members;
constexpr FieldScreen kConditions = FieldScreen::Conditions;
constexpr FieldScreen kShape = FieldScreen::Shape;
constexpr FieldScreen kLiveLoads = FieldScreen::LiveLoads;
constexpr FieldScreen kOldTLoad = FieldScreen::OldTLoad;
constexpr FieldScreen kTLoadA = FieldScreen::TLoadA;
constexpr FieldScreen kTLoadB = FieldScreen::TLoadB;
constexpr FieldScreen kOldLLoad = FieldScreen::OldLLoad;
constexpr FieldScreen kLLoadA = FieldScreen::LLoadA;
constexpr FieldScreen kLLoadB = FieldScreen::LLoadB;
constexpr FieldScreen kCrawler = FieldScreen::CrawlerCrane;
constexpr FieldScreen kTruck = FieldScreen::TruckCrane;
constexpr FieldScreen kDeadLoads = FieldScreen::DeadLoads;
constexpr FieldScreen kFreeLoads = FieldScreen::FreeLoads;
constexpr FieldScreen kHandrail = FieldScreen::HandrailLoad;
constexpr FieldScreen kCalcConditions = FieldScreen::CalcConditions;
constexpr FieldScreen kSoil = FieldScreen::Soil;
constexpr FieldScreen kBearing = FieldScreen::BearingFormula;
// The forces' upper bounds keep the tenfold step between the units, 9000 kN against 900 tf, while
// a lower bound of 0 is the same in both.
constexpr FieldBounds kForceSi{0.0, 9000.0}, kForceConventional{0.0, 900.0};
// A deck-plate floor's share of a load: 0 would drop the load.
constexpr FieldBounds kShare{0.0, 1.0, true};
// For lengths held in mm and shown through mmShown: 1 mm is 0.1 cm and 99999 mm is 9999.9 cm, so
// both ranges admit the same stored lengths.
constexpr FieldBounds kLengthSi{1.0, 99999.0}, kLengthConventional{0.1, 9999.9};
// These masks gather the checks that share a set of rows, so that a row names a group in place of
// its members. The embedment and the pile design share the pile's geometry and the bearing
// formula.
constexpr unsigned kPileChecks = bit(kCheckEmbedment) | bit(kCheckPile);
// A bracing and a tie are judged as axial members, and what a brace reads of a section a tie reads
// too.
constexpr unsigned kBraceChecks = bit(kCheckBracing) | bit(kCheckHorizontalTie);
constexpr unsigned kSuperChecks = bit(kCheckFloorSystem) | bit(kCheckMainGirder) | bit(kCheckGirderSupport);
// Section sizes are shown in mm under both unit systems and so need one range each and a scale of
// 1.0.
constexpr FieldBounds kSectionSize{1.0, 9999.0}, kThickness{1.0, 99.0};
// The upper bounds are one area in two units, 99999 mm2 and 999.99 cm2. The lower bound is 1 in
// whichever unit is shown, so it is not the same stored area.
constexpr FieldBounds kAreaSi{1.0, 99999.0}, kAreaConventional{1.0, 999.99};
constexpr FieldBounds kSecondMoment{1.0, 9999999.0}, kModulus{1.0, 99999.0};
// The radius follows the length's scale at its upper end, about 999 mm or 99.9 cm, while its lower
// end is 1 in either unit.
constexpr FieldBounds kRadiusSi{1.0, 999.0}, kRadiusConventional{1.0, 99.9};

// A row gives its bounds and decimals twice, for SI and then conventional units; decimals of -1
// mark an integer. Then come the mask of checks, the test `reads`, the row count, getter, setter,
// the changing caption and the row test, where null means no further condition or a single row. A
// mask of 0 keeps the row out of ReadByCheck, and it then serves for its range alone. Bounds apply
// to the value as shown, so a getter scales before the comparison. A key may stand in one row
// only, since the lookup stops at the first.
const CheckField kCheckFields[] = {
    // The structure: the walks of checks 0 to 3 run over the spans, in 5 mm
    // steps.
    {K::ShapeSpan, "支間長", kShape, {0.0, 30.0}, {0.0, 30.0}, 2, 2, kLoadChecks, nullptr, nullptr,
     RECORD(g_ShapeData, span), nullptr, nullptr, 1004},
    {K::ShapeAdjacentSpan, "隣接支間長", kShape, {0.0, 30.0}, {0.0, 30.0}, 2, 2, kLoadChecks, nullptr, nullptr,
     RECORD(g_ShapeData, adjacentSpan), nullptr, nullptr, 1005},
    {K::ShapeOverhangLeft, "左側張り出し長", kShape, {0.0, 2.0}, {0.0, 2.0}, 2, 2, kLoadChecks, nullptr, nullptr,
     RECORD(g_ShapeData, overhangLeft), nullptr, nullptr, 1006},
    {K::ShapeOverhangRight, "右側張り出し長", kShape, {0.0, 2.0}, {0.0, 2.0}, 2, 2, kLoadChecks, nullptr, nullptr,
     RECORD(g_ShapeData, overhangRight), nullptr, nullptr, 1007},
    // The counts and the bracing's heights, which the file's own checks
    // and the figures read.
    {K::ShapeGirderCount, "主桁本数", kShape, {2, kMaxGirders}, {2, kMaxGirders}, -1, -1, 0, nullptr, nullptr,
     COUNT(g_ShapeData, girderCount), nullptr, nullptr, 1006},
    {K::ShapePileCount, "杭本数", kShape, {0, kMaxPiles}, {0, kMaxPiles}, -1, -1, 0, nullptr, nullptr,
     COUNT(g_ShapeData, pileCount), nullptr, nullptr, 1009},
    {K::BracingHeight1, "h1", kShape, {0.0, 20.0}, {0.0, 20.0}, 2, 2, 0, nullptr, nullptr,
     RECORD(g_ShapeData, bracingHeight[0]), nullptr, nullptr, 1425},
    {K::BracingHeight2, "h2", kShape, {0.0, 20.0}, {0.0, 20.0}, 2, 2, 0, nullptr, nullptr,
     RECORD(g_ShapeData, bracingHeight[1]), nullptr, nullptr, 1426},
    {K::BracingHeight3, "h3", kShape, {0.0, 20.0}, {0.0, 20.0}, 2, 2, 0, nullptr, nullptr,
     RECORD(g_ShapeData, bracingHeight[2]), nullptr, nullptr, 1427},
    {K::BracingProjection, "突出長", kShape, {0.0, 30.0}, {0.0, 30.0}, 2, 2, 0, nullptr, nullptr,
     RECORD(g_ShapeData, bracingHeight[3]), nullptr, nullptr, 1428},

    // The T-loads (weights in kN, a tenth as much in tf), each value where
    // the vehicle count uses it. The screens scale only the upper bound by
    // the unit: a weight starts at 1 in kN and in tf alike.
    {K::OldTW1, "１台当たりの総荷重 Ｗ１", kOldTLoad, {1.0, 500.0}, {1.0, 50.0}, 2, 2, kLoadChecks,
     tLoadRead<0, 0, 1, false>, nullptr, tLoadOf<0, 0>, storeTLoad<0, 0>, nullptr, nullptr, 1112},
    {K::OldTW2, "１台当たりの総荷重 Ｗ２", kOldTLoad, {0.0, 500.0}, {0.0, 50.0}, 2, 2, kLoadChecks,
     tLoadRead<0, 1, 3, true>, nullptr, tLoadOf<0, 1>, storeTLoad<0, 1>, nullptr, nullptr, 1113},
    {K::OldTW3, "１台当たりの総荷重 Ｗ３", kOldTLoad, {0.0, 500.0}, {0.0, 50.0}, 2, 2, kLoadChecks,
     tLoadRead<0, 2, 3, true>, nullptr, tLoadOf<0, 2>, storeTLoad<0, 2>, nullptr, nullptr, 1114},
    {K::OldTWheelSpacing, "車輪間隔", kOldTLoad, {1.0, 3.0}, {1.0, 3.0}, 2, 2, kLoadChecks, tLoadRead<0, 3, 1, false>,
     nullptr, tLoadOf<0, 3>, storeTLoad<0, 3>, nullptr, nullptr, 1115},
    {K::OldTVehicleSpacing, "隣接車輌間隔", kOldTLoad, {0.5, 5.0}, {0.5, 5.0}, 2, 2, kLoadChecks,
     tLoadRead<0, 4, 2, false>, nullptr, tLoadOf<0, 4>, storeTLoad<0, 4>, nullptr, nullptr, 1116},
    {K::OldTAxleDistance, "前後輪距離", kOldTLoad, {2.0, 10.0}, {2.0, 10.0}, 2, 2, kLoadChecks,
     tLoadRead<0, 5, 1, false>, nullptr, tLoadOf<0, 5>, storeTLoad<0, 5>, nullptr, nullptr, 1117},
    {K::OldTFollowingSpacing, "連行車輌間隔", kOldTLoad, {1.0, 50.0}, {1.0, 50.0}, 2, 2, kLoadChecks,
     tLoadRead<0, 6, 3, false>, nullptr, tLoadOf<0, 6>, storeTLoad<0, 6>, nullptr, nullptr, 1118},
    {K::TLoadAP1, "１組当たりの荷重 Ｐ１", kTLoadA, {1.0, 500.0}, {1.0, 50.0}, 2, 2, kLoadChecks,
     tLoadRead<1, 0, 1, false>, nullptr, tLoadOf<1, 0>, storeTLoad<1, 0>, nullptr, nullptr, 1120},
    {K::TLoadAP2, "１組当たりの荷重 Ｐ２", kTLoadA, {1.0, 500.0}, {1.0, 50.0}, 2, 2, kLoadChecks,
     tLoadRead<1, 1, 3, false>, nullptr, tLoadOf<1, 1>, storeTLoad<1, 1>, nullptr, nullptr, 1121},
    {K::TLoadAWheelSpacing, "車輪間隔", kTLoadA, {1.0, 3.0}, {1.0, 3.0}, 2, 2, kLoadChecks, tLoadRead<1, 3, 1, false>,
     nullptr, tLoadOf<1, 3>, storeTLoad<1, 3>, nullptr, nullptr, 1122},
    {K::TLoadAVehicleSpacing, "隣接車輌間隔", kTLoadA, {0.5, 5.0}, {0.5, 5.0}, 2, 2, kLoadChecks,
     tLoadRead<1, 4, 2, false>, nullptr, tLoadOf<1, 4>, storeTLoad<1, 4>, nullptr, nullptr, 1123},
    {K::TLoadBP1, "１組当たりの荷重 Ｐ１", kTLoadB, {1.0, 500.0}, {1.0, 50.0}, 2, 2, kLoadChecks,
     tLoadRead<2, 0, 1, false>, nullptr, tLoadOf<2, 0>, storeTLoad<2, 0>, nullptr, nullptr, 1120},
    {K::TLoadBP2, "１組当たりの荷重 Ｐ２", kTLoadB, {1.0, 500.0}, {1.0, 50.0}, 2, 2, kLoadChecks,
     tLoadRead<2, 1, 3, false>, nullptr, tLoadOf<2, 1>, storeTLoad<2, 1>, nullptr, nullptr, 1121},
    {K::TLoadBWheelSpacing, "車輪間隔", kTLoadB, {1.0, 3.0}, {1.0, 3.0}, 2, 2, kLoadChecks, tLoadRead<2, 3, 1, false>,
     nullptr, tLoadOf<2, 3>, storeTLoad<2, 3>, nullptr, nullptr, 1122},
    {K::TLoadBVehicleSpacing, "隣接車輌間隔", kTLoadB, {0.5, 5.0}, {0.5, 5.0}, 2, 2, kLoadChecks,
     tLoadRead<2, 4, 2, false>, nullptr, tLoadOf<2, 4>, storeTLoad<2, 4>, nullptr, nullptr, 1123},
    {K::TLoadBIncreaseParallel, "割増係数（平行）", kTLoadB, {0.5, 2.0}, {0.5, 2.0}, 3, 3, kLoadChecks,
     increaseRead<kLoadingParallel>, nullptr, increaseOf<kLoadingParallel>, storeIncrease<kLoadingParallel>, nullptr,
     nullptr, 1290, 1},
    {K::TLoadBIncreaseOrthogonal, "割増係数（直角）", kTLoadB, {0.5, 2.0}, {0.5, 2.0}, 3, 3, kLoadChecks,
     increaseRead<kLoadingOrthogonal>, nullptr, increaseOf<kLoadingOrthogonal>, storeIncrease<kLoadingOrthogonal>, nullptr,
     nullptr, 1290, 1},

    // The L-loads (intensities in kN, a hundred times as much in kgf); as
    // with the T-loads, only the upper bound follows the unit.
    {K::OldLLoadLine, "線荷重", kOldLLoad, {1.0, 99.0}, {1.0, 9900.0}, 2, 2, kLoadChecks, enabled<9>, nullptr,
     lLoadOf<0, &SLLoad::p1Bending>, storeLLoad<0, &SLLoad::p1Bending>, nullptr, nullptr, 1170},
    {K::OldLLoadUniform, "等分布荷重", kOldLLoad, {0.1, 9.0}, {0.1, 900.0}, 2, 2, kLoadChecks, enabled<9>, nullptr,
     lLoadOf<0, &SLLoad::p1Shear>, storeLLoad<0, &SLLoad::p1Shear>, nullptr, nullptr, 1172},
    {K::LLoadAP1Bending, "等分布荷重ｐ１(曲げ)", kLLoadA, {1.0, 30.0}, {1.0, 3000.0}, 2, 2, kLoadChecks, enabled<10>,
     nullptr, lLoadOf<1, &SLLoad::p1Bending>, storeLLoad<1, &SLLoad::p1Bending>, nullptr, nullptr, 1183},
    {K::LLoadAP1Shear, "等分布荷重ｐ１(せん断)", kLLoadA, {1.0, 30.0}, {1.0, 3000.0}, 2, 2, kLoadChecks, enabled<10>,
     nullptr, lLoadOf<1, &SLLoad::p1Shear>, storeLLoad<1, &SLLoad::p1Shear>, nullptr, nullptr, 1185},
    {K::LLoadAP2, "等分布荷重ｐ２", kLLoadA, {1.0, 30.0}, {1.0, 3000.0}, 2, 2, kLoadChecks, enabled<10>, nullptr,
     lLoadOf<1, &SLLoad::p2>, storeLLoad<1, &SLLoad::p2>, nullptr, nullptr, 1188},
    {K::LLoadALength, "載荷長", kLLoadA, {1.0, 20.0}, {1.0, 20.0}, 2, 2, kLoadChecks, enabled<10>, nullptr,
     lLoadOf<1, &SLLoad::loadingLength>, storeLLoad<1, &SLLoad::loadingLength>, nullptr, nullptr, 1192},
    {K::LLoadBP1Bending, "等分布荷重ｐ１(曲げ)", kLLoadB, {1.0, 30.0}, {1.0, 3000.0}, 2, 2, kLoadChecks, enabled<11>,
     nullptr, lLoadOf<2, &SLLoad::p1Bending>, storeLLoad<2, &SLLoad::p1Bending>, nullptr, nullptr, 1183},
    {K::LLoadBP1Shear, "等分布荷重ｐ１(せん断)", kLLoadB, {1.0, 30.0}, {1.0, 3000.0}, 2, 2, kLoadChecks, enabled<11>,
     nullptr, lLoadOf<2, &SLLoad::p1Shear>, storeLLoad<2, &SLLoad::p1Shear>, nullptr, nullptr, 1185},
    {K::LLoadBP2, "等分布荷重ｐ２", kLLoadB, {1.0, 30.0}, {1.0, 3000.0}, 2, 2, kLoadChecks, enabled<11>, nullptr,
     lLoadOf<2, &SLLoad::p2>, storeLLoad<2, &SLLoad::p2>, nullptr, nullptr, 1188},
    {K::LLoadBLength, "載荷長", kLLoadB, {1.0, 20.0}, {1.0, 20.0}, 2, 2, kLoadChecks, enabled<11>, nullptr,
     lLoadOf<2, &SLLoad::loadingLength>, storeLLoad<2, &SLLoad::loadingLength>, nullptr, nullptr, 1192},

    // The impact factor and the deck plates' share of every case in use (the
    // share's column is that of the T-load and crane pages).
    {K::ImpactParallel, "衝撃係数", kLiveLoads, {0.0, 1.0}, {0.0, 1.0}, 3, 3, kLoadChecks, nullptr, kindRows,
     impactOf<kLoadingParallel>, storeImpact<kLoadingParallel>, nullptr, caseEnabled<kLoadingParallel>, 0, 2},
    {K::ImpactOrthogonal, "衝撃係数", kLiveLoads, {0.0, 1.0}, {0.0, 1.0}, 3, 3, kLoadChecks, nullptr, kindRows,
     impactOf<kLoadingOrthogonal>, storeImpact<kLoadingOrthogonal>, nullptr, caseEnabled<kLoadingOrthogonal>, 0, 2},
    {K::LoadShareParallel, "活荷重の荷重分担率", kLiveLoads, kShare, kShare, 3, 3, bit(kCheckFloorSystem), deckPlates,
     kindRows, shareOf<kLoadingParallel>, storeShare<kLoadingParallel>, nullptr, caseEnabled<kLoadingParallel>, 0, 6},
    {K::LoadShareOrthogonal, "活荷重の荷重分担率", kLiveLoads, kShare, kShare, 3, 3, bit(kCheckFloorSystem),
     deckPlates, kindRows, shareOf<kLoadingOrthogonal>, storeShare<kLoadingOrthogonal>, nullptr,
     caseEnabled<kLoadingOrthogonal>, 0, 6},

    // The crawler crane (weights in kN, a tenth as much in tf).
    {K::CrawlerSelfWeight, "自重", kCrawler, {1.0, 9000.0}, {1.0, 900.0}, 2, 2, kLoadChecks, crawlerRead, nullptr,
     RECORD(g_CrawlerCrane, selfWeight), nullptr, nullptr, 1188},
    {K::CrawlerLiftedLoad, "吊り荷重", kCrawler, {0.0, 9000.0}, {0.0, 900.0}, 2, 2, kLoadChecks, crawlerRead, nullptr,
     RECORD(g_CrawlerCrane, liftedLoad), nullptr, nullptr, 1189},
    {K::CrawlerTumblerDistance, "ﾀﾝﾌﾞﾗ中心間隔", kCrawler, {0.1, 15.0}, {0.1, 15.0}, 2, 2, kLoadChecks, crawlerRead,
     nullptr, RECORD(g_CrawlerCrane, tumblerDistance), nullptr, nullptr, 1190},
    {K::CrawlerShoeWidth, "ｸﾛｰﾗｼｭｰ幅", kCrawler, {0.1, 10.0}, {0.1, 10.0}, 2, 2, kLoadChecks, crawlerRead, nullptr,
     RECORD(g_CrawlerCrane, shoeWidth), nullptr, nullptr, 1191},
    {K::CrawlerShoeSpacing, "ｸﾛｰﾗｼｭｰ間隔", kCrawler, {0.1, 10.0}, {0.1, 10.0}, 2, 2, kLoadChecks, crawlerRead, nullptr,
     RECORD(g_CrawlerCrane, shoeSpacing), nullptr, nullptr, 1192},
    {K::CrawlerFrontCentre, "重心位置(前方吊り)", kCrawler, {0.01, 0.33}, {0.01, 0.33}, 2, 2, kLoadChecks, crawlerRead,
     nullptr, RECORD(g_CrawlerCrane, frontCentreRatio), nullptr, nullptr, 1193},
    {K::CrawlerSideShare, "分担率(側方吊り)", kCrawler, {10.0, 90.0}, {10.0, 90.0}, 2, 2, kLoadChecks, crawlerRead,
     nullptr, RECORD(g_CrawlerCrane, sideShare), nullptr, nullptr, 1194},
    {K::CrawlerObliqueShare, "分担率(斜方吊り)", kCrawler, {10.0, 90.0}, {10.0, 90.0}, 2, 2, kLoadChecks, crawlerRead,
     nullptr, RECORD(g_CrawlerCrane, obliqueShare), nullptr, nullptr, 1196},
    {K::CrawlerObliqueCentre, "重心位置(斜方吊り)", kCrawler, {0.01, 0.33}, {0.01, 0.33}, 2, 2, kLoadChecks,
     crawlerRead, nullptr, RECORD(g_CrawlerCrane, obliqueCentreRatio), nullptr, nullptr, 1195},

    // The truck crane travelling, every axle the count gives.
    {K::TruckAxleCount, "車軸数", kTruck, {2, 6}, {2, 6}, -1, -1, kLoadChecks, enabled<7>, nullptr,
     COUNT(g_TruckCrane, axleCount), nullptr, nullptr, 1205},
    {K::TruckVehicleWeight, "車輌重量", kTruck, {1.0, 9000.0}, {1.0, 900.0}, 2, 2, kLoadChecks, enabled<7>, nullptr,
     RECORD(g_TruckCrane, vehicleWeight), nullptr, nullptr, 1207},
    {K::TruckTreadWidth, "ﾄﾚｯﾄﾞ幅", kTruck, {1.0, 5.0}, {1.0, 5.0}, 3, 3, kLoadChecks, enabled<7>, nullptr,
     RECORD(g_TruckCrane, treadWidth), nullptr, nullptr, 1208},
    {K::TruckContactLength, "車輪接地長", kTruck, {0.01, 1.0}, {0.01, 1.0}, 3, 3, kLoadChecks, enabled<7>, nullptr,
     RECORD(g_TruckCrane, contactLength), nullptr, nullptr, 1209},
    {K::TruckAxleContactWidth, "車輪接地幅", kTruck, {0.01, 3.0}, {0.01, 3.0}, 3, 3, kLoadChecks, enabled<7>,
     axleRows, EACH(g_TruckCrane, contactWidth), nullptr, nullptr, 1203, 1},
    {K::TruckAxleShare, "荷重分担比", kTruck, {0.0, 1.0}, {0.0, 1.0}, 2, 2, kLoadChecks, enabled<7>, axleRows,
     EACH(g_TruckCrane, axleLoadRatio), nullptr, nullptr, 1203, 2},
    {K::TruckAxleSpacing, "軸間距離", kTruck, {1.0, 20.0}, {1.0, 20.0}, 3, 3, kLoadChecks, enabled<7>, spacingRows,
     EACH(g_TruckCrane, axleSpacing), nullptr, nullptr, 1204, 1},
    // Working.
    {K::TruckWorkingWeight, "車輌重量", kTruck, {1.0, 9000.0}, {1.0, 900.0}, 2, 2, kLoadChecks, enabled<8>, nullptr,
     RECORD(g_TruckCrane, workingWeight), nullptr, nullptr, 1211},
    {K::TruckWorkingLiftedLoad, "吊り荷重", kTruck, {0.0, 9000.0}, {0.0, 900.0}, 2, 2, kLoadChecks, enabled<8>,
     nullptr, RECORD(g_TruckCrane, workingLiftedLoad), nullptr, nullptr, 1214},
    {K::TruckFloatSpacingAlong, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ前後間隔", kTruck, {1.0, 20.0}, {1.0, 20.0}, 3, 3, kLoadChecks,
     enabled<8>, nullptr, RECORD(g_TruckCrane, floatSpacingAlong), nullptr, nullptr, 1215},
    {K::TruckFloatSpacingAcross, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ左右間隔", kTruck, {1.0, 20.0}, {1.0, 20.0}, 3, 3, kLoadChecks,
     enabled<8>, nullptr, RECORD(g_TruckCrane, floatSpacingAcross), nullptr, nullptr, 1216},
    {K::TruckFloatContactWidth, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地幅", kTruck, {0.1, 3.0}, {0.1, 3.0}, 3, 3, kLoadChecks, enabled<8>,
     nullptr, RECORD(g_TruckCrane, floatContactWidth), nullptr, nullptr, 1217},
    {K::TruckFloatContactLength, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地長", kTruck, {0.1, 3.0}, {0.1, 3.0}, 3, 3, kLoadChecks, enabled<8>,
     nullptr, RECORD(g_TruckCrane, floatContactLength), nullptr, nullptr, 1218},
    {K::TruckFloatShare, "荷重分担比", kTruck, {0.0, 1.0}, {0.0, 1.0}, 2, 2, kLoadChecks, enabled<8>, floatRows,
     EACH(g_TruckCrane, floatLoadRatio), nullptr, nullptr, 1220, 1},

    // The handrail's loads (kN/m, a tenth as much in tf/m) and where they
    // stand from the outer girders.
    {K::HandrailLeftPosition, "載荷位置 S1", kHandrail, {0.0, 5.0}, {0.0, 5.0}, 2, 3, kHandrailChecks, leftHandrailRead,
     nullptr, RECORD(g_HandrailLoad, leftPosition), nullptr, nullptr, 1466},
    {K::HandrailLeftIntensity, "荷重強度 P1", kHandrail, {0.0, 100.0}, {0.0, 10.0}, 2, 3, kHandrailChecks, handrailRead,
     nullptr, RECORD(g_HandrailLoad, leftIntensity), nullptr, nullptr, 1467},
    {K::HandrailRightPosition, "載荷位置 S2", kHandrail, {0.0, 5.0}, {0.0, 5.0}, 2, 3, kHandrailChecks, rightHandrailRead,
     nullptr, RECORD(g_HandrailLoad, rightPosition), nullptr, nullptr, 1468},
    {K::HandrailRightIntensity, "荷重強度 P2", kHandrail, {0.0, 100.0}, {0.0, 10.0}, 2, 3, kHandrailChecks, handrailRead,
     nullptr, RECORD(g_HandrailLoad, rightIntensity), nullptr, nullptr, 1469},

    // The main-girder reactions the girder support takes as entered when it
    // does not compute them (kN, a tenth as much in tf), one per girder.
    {K::GirderReactionMoment, "主桁反力", FieldScreen::GirderReactions, {0.0, 9999.0}, {0.0, 999.9}, 2, 3,
     bit(kCheckGirderSupport), enteredReactions, girderRows, EACH(g_GirderReactions, reactionForMoment), nullptr,
     nullptr, 1290, 1},
    {K::GirderReactionShear, "主桁反力", FieldScreen::GirderReactions, {0.0, 9999.0}, {0.0, 999.9}, 2, 3,
     bit(kCheckGirderSupport), enteredReactions, girderRows, EACH(g_GirderReactions, reactionForShear), nullptr,
     nullptr, 1290, 2},

    // The calculation conditions: checks 0 to 3 move their load trains in
    // steps of the trial interval and judge the deflection of checks 0 to 2
    // against the divisor and limit of each, two rows of the conditions'
    // deflection grid with a column for each check (Young's modulus has
    // pre-checks of its own where a check reads it).
    {K::TrialInterval, "ﾄﾗｲｱﾙ間隔", kCalcConditions, {kMinTrialInterval, kMaxTrialInterval},
     {kMinTrialInterval, kMaxTrialInterval}, 3, 3, kLoadChecks, nullptr, nullptr,
     RECORD(g_CalcConditions, trialInterval), nullptr, nullptr, 1359},
    {K::DeflectionDivisor, "たわみ量の許容値", kCalcConditions, {1.0, 999.0}, {1.0, 999.0}, 0, 0, kSuperChecks, nullptr,
     nullptr, [](int c, int) { return g_CalcConditions.deflectionDivisor[c]; },
     [](int c, int, double v) { g_CalcConditions.deflectionDivisor[c] = v; }, nullptr},
    {K::DeflectionLimit, "たわみ量の許容値", kCalcConditions, {1.0, 99.0}, {1.0, 99.0}, 0, 0, kSuperChecks, nullptr,
     nullptr, [](int c, int) { return g_CalcConditions.deflectionLimitMm[c]; },
     [](int c, int, double v) { g_CalcConditions.deflectionLimitMm[c] = v; }, nullptr},
    {K::YoungModulus, "ﾔﾝｸﾞ係数", kCalcConditions, kYoungModulusShown, kYoungModulusShown, 2, 2, 0, nullptr, nullptr,
     [](int, int) { return g_CalcConditions.youngModulus * youngShown(); },
     [](int, int, double v) { g_CalcConditions.youngModulus = v / youngShown(); }, nullptr, nullptr, 1292},

    // The dead loads (kN/m2 and kN/m, a tenth as much in tf/m2 and tf/m).
    {K::MiscDeadLoad, "雑荷重", kDeadLoads, {0.0, 900.0}, {0.0, 90.0}, 2, 3, kLoadChecks, nullptr, miscRows,
     [](int c, int r) { return g_CheckDeadLoads[c].misc[r].intensity; },
     [](int c, int r, double v) { g_CheckDeadLoads[c].misc[r].intensity = v; }, nullptr, nullptr, 0, 2},
    {K::GirderSelfWeight, "荷重強度（主桁）", kDeadLoads, {0.01, 90.0}, {0.001, 90.0}, 2, 3,
     bit(kCheckGirderSupport) | bit(kCheckIntermediatePile),
     girderSelfWeightRead, nullptr, CHECK_RECORD(g_CheckDeadLoads, girderSelfWeight.intensity), nullptr, nullptr,
     0, 7},
    {K::SupportSelfWeight, "荷重強度（桁受け）", kDeadLoads, {0.01, 90.0}, {0.001, 90.0}, 2, 3,
     bit(kCheckIntermediatePile),
     supportSelfWeightRead, nullptr, CHECK_RECORD(g_CheckDeadLoads, supportSelfWeight.intensity), nullptr, nullptr,
     0, 7},
    {K::MiscDeadLoadCount, "雑荷重数", kDeadLoads, {0, kMaxMiscDeadLoads}, {0, kMaxMiscDeadLoads}, -1, -1, 0, nullptr,
     nullptr, CHECK_COUNT(g_CheckDeadLoads, miscCount), nullptr, nullptr, 1299},
    // The girder's or support's section beside its self-weight, which only
    // the listing shows.
    {K::SelfWeightSectionH, "H", kDeadLoads, {1.0, 9999.0}, {1.0, 9999.0}, 0, 0, 0, nullptr, nullptr,
     CHECK_RECORD(g_CheckDeadLoads, girderSelfWeight.H), nullptr, nullptr, 0, 3},
    {K::SelfWeightSectionB, "B", kDeadLoads, {1.0, 9999.0}, {1.0, 9999.0}, 0, 0, 0, nullptr, nullptr,
     CHECK_RECORD(g_CheckDeadLoads, girderSelfWeight.B), nullptr, nullptr, 0, 4},
    {K::SelfWeightSectionT1, "t1", kDeadLoads, {1.0, 99.0}, {1.0, 99.0}, 1, 1, 0, nullptr, nullptr,
     CHECK_RECORD(g_CheckDeadLoads, girderSelfWeight.t1), nullptr, nullptr, 0, 5},
    {K::SelfWeightSectionT2, "t2", kDeadLoads, {1.0, 99.0}, {1.0, 99.0}, 1, 1, 0, nullptr, nullptr,
     CHECK_RECORD(g_CheckDeadLoads, girderSelfWeight.t2), nullptr, nullptr, 0, 6},

    // The arbitrary loads, each load's values its type reads (intensities
    // kN, a tenth as much in tf); their grid's column is the value's place in
    // the record's values (the depth 8, the intensities 4 to 7).
    {K::FreeLoadCount, "任意荷重数", kFreeLoads, {0, kMaxFreeLoads}, {0, kMaxFreeLoads}, -1, -1, 0, nullptr, nullptr,
     CHECK_COUNT(g_FreeLoads, count), nullptr, nullptr, 1363},
    {K::FreeLoadImpact, "衝撃係数", kFreeLoads, {0.0, 1.0}, {0.0, 1.0}, 3, 3, kLoadChecks, freeLoadsRead, nullptr,
     CHECK_RECORD(g_FreeLoads, impact), nullptr, nullptr, 1379},
    {K::FreeLoadShare, "任意荷重の荷重分担率", kFreeLoads, kShare, kShare, 3, 3, bit(kCheckFloorSystem),
     deckFreeLoadsRead, nullptr, CHECK_RECORD(g_FreeLoads, loadShare), nullptr, nullptr, 1380},
    {K::FreeLoadDepth, "奥行き幅", kFreeLoads, {0.001, 99999.999}, {0.001, 99999.999}, 3, 3, bit(kCheckFloorSystem),
     nullptr, freeLoadRows, FREE(value5), nullptr, spread, 0, 8},
    {K::FreeLoadUniform, "開始位置の荷重強度（Ｘ）", kFreeLoads, {0.001, 9999.9}, {0.001, 999.9}, 3, 3, kLoadChecks,
     nullptr, freeLoadRows, FREE(value1), nullptr, pointOrUniform, 0, 4},
    {K::FreeLoadStartX, "開始位置の荷重強度（Ｘ）", kFreeLoads, {0.0, 9999.9}, {0.0, 999.9}, 3, 3, kLoadChecks, nullptr,
     freeLoadRows, FREE(value1), nullptr, varyingAcross, 0, 4},
    {K::FreeLoadEndX, "終了位置の荷重強度（Ｘ）", kFreeLoads, {0.0, 9999.9}, {0.0, 999.9}, 3, 3, kLoadChecks, nullptr,
     freeLoadRows, FREE(value2), nullptr, varyingAcross, 0, 5},
    {K::FreeLoadStartY, "開始位置の荷重強度（Ｙ）", kFreeLoads, {0.0, 9999.9}, {0.0, 999.9}, 3, 3, kLoadChecks, nullptr,
     freeLoadRows, FREE(value3), nullptr, varyingAlong, 0, 6},
    {K::FreeLoadEndY, "終了位置の荷重強度（Ｙ）", kFreeLoads, {0.0, 9999.9}, {0.0, 999.9}, 3, 3, kLoadChecks, nullptr,
     freeLoadRows, FREE(value4), nullptr, varyingAlong, 0, 7},

    // The soil layers (kN/m2 and kN/m3, a tenth as much in tf/m2 and tf/m3;
    // the modulus kN/m2 or kgf/cm2). The soil's pre-check tests the values
    // the bearing formula reads with its own messages, within these bounds;
    // the grid's column is the field's place in the soil screen's fields
    // (SoilField), the N value's lower bound 0 where the formula admits it.
    {K::SoilLayerCount, "土層数", kSoil, {0, kMaxSoilLayers}, {0, kMaxSoilLayers}, -1, -1, 0, nullptr, nullptr,
     COUNT(g_SoilLayers, layerCount), nullptr, nullptr, 1065},
    {K::SoilDepth, "深度", kSoil, {0.01, 99.9}, {0.01, 99.9}, 2, 2, 0, nullptr, nullptr, EACH(g_SoilLayers, depth),
     nullptr, nullptr, 1073, 2},
    {K::SoilUnitWeight, "土の単位重量", kSoil, {1.0, 40.0}, {0.1, 4.0}, 1, 2, 0, nullptr, nullptr,
     EACH(g_SoilLayers, unitWeight), nullptr, nullptr, 1073, 4},
    {K::SoilCohesion, "粘着力", kSoil, {0.0, 900.0}, {0.0, 90.0}, 2, 3, 0, nullptr, nullptr,
     EACH(g_SoilLayers, cohesion), nullptr, nullptr, 1073, 5},
    {K::SoilSkinFriction, "周面摩擦力", kSoil, {0.0, 90.0}, {0.0, 9.0}, 2, 3, 0, nullptr, nullptr,
     EACH(g_SoilLayers, skinFriction), nullptr, nullptr, 1073, 6},
    {K::SoilNValue, "Ｎ値", kSoil, {1, 50}, {1, 50}, -1, -1, 0, nullptr, nullptr,
     [](int, int r) { return double(g_SoilLayers.nValue[r]); },
     [](int, int r, double v) { g_SoilLayers.nValue[r] = static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); },
     nullptr, nullptr, 1073, 7},
    {K::SoilNValueFromZero, "Ｎ値", kSoil, {0, 50}, {0, 50}, -1, -1, 0, nullptr, nullptr,
     [](int, int r) { return double(g_SoilLayers.nValue[r]); },
     [](int, int r, double v) { g_SoilLayers.nValue[r] = static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); },
     nullptr, nullptr, 1073, 7},
    {K::SoilBearing, "地盤の支持力", kSoil, {0.01, 9990.0}, {0.001, 999.0}, 2, 3, 0, nullptr, nullptr,
     EACH(g_SoilLayers, bearing), nullptr, nullptr, 1073, 8},
    {K::SoilUnconfined, "一軸圧縮強さ", kSoil, {0.0, 9990.0}, {0.0, 999.0}, 2, 3, 0, nullptr, nullptr,
     EACH(g_SoilLayers, unconfinedStrength), nullptr, nullptr, 1073, 9},
    {K::SoilModulus, "変形係数", kSoil, {0, 9000000}, {0, 90000}, -1, -1, 0, nullptr, nullptr,
     EACH(g_SoilLayers, deformationModulus), nullptr, nullptr, 1073, 11},
    {K::SoilTipN1, "N1値", kSoil, {1.0, 50.0}, {1.0, 50.0}, 0, 0, 0, nullptr, nullptr, RECORD(g_SoilLayers, tipN1),
     nullptr, nullptr, 1373},
    {K::SoilTipN2, "N2値", kSoil, {1.0, 50.0}, {1.0, 50.0}, 0, 0, 0, nullptr, nullptr, RECORD(g_SoilLayers, tipN2),
     nullptr, nullptr, 1374},

    // The bearing formula's coefficients, where the pile's detailed design
    // reads the formula that shows them; φ only computes Nc, Nr and Nq.
    {K::BearingNc, "支持力係数 Ｎｃ", kBearing, {0.0, 200.0}, {0.0, 200.0}, 1, 1, kPileChecks,
     formula<kinds({codes::kBearingTerzaghi})>, nullptr, COEFFICIENT(0), nullptr, nullptr, 1079},
    {K::BearingNr, "支持力係数 Ｎｒ", kBearing, {0.0, 200.0}, {0.0, 200.0}, 1, 1, kPileChecks,
     formula<kinds({codes::kBearingTerzaghi})>, nullptr, COEFFICIENT(1), nullptr, nullptr, 1080},
    {K::BearingNq, "支持力係数 Ｎｑ", kBearing, {0.0, 200.0}, {0.0, 200.0}, 1, 1, kPileChecks,
     formula<kinds({codes::kBearingTerzaghi})>, nullptr, COEFFICIENT(2), nullptr, nullptr, 1081},
    {K::BearingPhi, "φ", kBearing, {0.0, 50.0}, {0.0, 50.0}, 1, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     1078},
    {K::BearingAlpha, "支持力係数 α", kBearing, {0.0, 9.0}, {0.0, 9.0}, 2, 2, kPileChecks, formula<kCoefficientKinds>,
     nullptr, COEFFICIENT(0), nullptr, nullptr, 1093},
    {K::BearingBeta, "支持力係数 β", kBearing, {0.0, 9.0}, {0.0, 9.0}, 2, 2, kPileChecks, formula<kCoefficientKinds>,
     nullptr, COEFFICIENT(1), nullptr, nullptr, 1094},
    {K::BearingGamma, "支持力係数 γ", kBearing, {0.0, 9.0}, {0.0, 9.0}, 2, 2, kPileChecks,
     formula<kinds({codes::kBearingOldRoadEarthwork})>, nullptr, COEFFICIENT(2), nullptr, nullptr, 1095},
    {K::ExpresswayAlpha, "係数 α", kBearing, {0.0, 9.0}, {0.0, 9.0}, 2, 2, kPileChecks,
     formula<kinds({codes::kBearingExpressway})>, nullptr, COEFFICIENT(0), nullptr, nullptr, 1101},
    {K::SewerageAlpha, "係数 α", kBearing, {0, 99}, {0, 99}, -1, -1, kPileChecks,
     formula<kinds({codes::kBearingSewerage})>, nullptr, COEFFICIENT(0), nullptr, nullptr, 1104},
    {K::HighwayK, "係数 Ｋ", kBearing, {0, 99}, {0, 99}, -1, -1, kPileChecks,
     formula<kinds({codes::kBearingHighwayEndBearing})>, nullptr, COEFFICIENT(0), nullptr, nullptr, 1107},

    // The pile head of the pile design (check 5) and of the embedment (check 4).
    {K::PileVerticalLoad, "杭頭鉛直力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckPile), nullptr,
     nullptr, HEAD(verticalLoad), nullptr},
    {K::PileHorizontalLoad, "杭頭水平力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckPile), nullptr,
     nullptr, HEAD(horizontalLoad), nullptr},
    {K::PileMoment, "杭頭ﾓｰﾒﾝﾄ", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckPile), nullptr, nullptr,
     HEAD(moment), nullptr},
    {K::PileProjection, "地上部突出長", kConditions, {0.0, 30.0}, {0.0, 30.0}, 2, 2, bit(kCheckPile), nullptr,
     nullptr, HEAD(projection), nullptr},
    {K::PileHorizontalLoadOther, "弱軸周りの杭頭水平力", kConditions, kForceSi, kForceConventional, 2, 3,
     bit(kCheckPile), bothAxes, nullptr, HEAD(horizontalLoadOther), nullptr},
    {K::PileMomentOther, "弱軸周りの杭頭ﾓｰﾒﾝﾄ", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckPile),
     bothAxes, nullptr, HEAD(momentOther), nullptr},
    {K::PileKH, "地盤反力係数", kConditions, {0.0001, 99.0}, {0.01, 99.0}, 4, 2, bit(kCheckPile), enteredKH, nullptr,
     HEAD(kH), nullptr},
    {K::PileYoungModulus, "ﾔﾝｸﾞ係数", kConditions, kYoungModulusShown, kYoungModulusShown, 2, 2, bit(kCheckPile),
     detailedPile, nullptr, [](int c, int) { return pileHead(c).youngModulus * youngShown(); },
     [](int c, int, double v) { pileHead(c).youngModulus = v / youngShown(); }, nullptr},
    {K::PileSafetyFactor, "安全率", kConditions, {0.1, 9.0}, {0.1, 9.0}, 2, 2, bit(kCheckPile), formulaBearing,
     nullptr, HEAD(safetyFactor), nullptr},
    {K::EmbedmentVerticalLoad, "杭頭鉛直力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckEmbedment),
     nullptr, nullptr, HEAD(verticalLoad), nullptr},
    {K::EmbedmentSafetyFactor, "安全率", kConditions, {0.1, 9.0}, {0.1, 9.0}, 2, 2, bit(kCheckEmbedment), nullptr,
     nullptr, HEAD(safetyFactor), nullptr},

    // The pile members of checks 4 and 5, every row the check uses.
    {K::PileWidth, "杭幅 (D)", kMembers, {1.0, 9999.0}, {0.1, 999.9}, 1, 2, kPileChecks, nullptr, memberRows,
     PILE(pileWidth, mmShown), pileWidthName},
    {K::None, "弱軸の杭幅 (D)", kMembers, {1.0, 9999.0}, {0.1, 999.9}, 1, 2, bit(kCheckPile), bothAxes, memberRows,
     PILE(pileWidthOther, mmShown), nullptr},
    {K::PileTipArea, "杭先端面積 (Ap)", kMembers, {1.0, 99999999.0}, {0.01, 999999.99}, 1, 2, kPileChecks, nullptr,
     memberRows, PILE(tipArea, mm2Shown), nullptr},
    {K::PilePerimeter, "杭周長（U）", kMembers, {1.0, 50000.0}, {0.1, 5000.0}, 1, 2, kPileChecks, nullptr, memberRows,
     PILE(perimeter, mmShown), nullptr},
    {K::PileEmbedmentLength, "根入れ長（L）", kMembers, {0.001, 999.0}, {0.001, 999.0}, 3, 3, bit(kCheckPile),
     detailedPile, memberRows, PILE(embedmentLength, one), nullptr},
    {K::PileDirectBearing, "許容支持力（Qa）", kMembers, {0.01, 9999.99}, {0.001, 999.999}, 2, 3, bit(kCheckPile), directBearing,
     memberRows, PILE(directAllowableBearing, one), nullptr},

    // The self-weight per metre of each member of checks 0 to 2 (W'); 0
    // takes the section's own.
    {K::AdoptedUnitWeight, "単位重量（W'）", kMembers, {0.0, 9999.0}, {0.0, 999.9}, 1, 2,
     bit(kCheckFloorSystem) | bit(kCheckMainGirder) | bit(kCheckGirderSupport), nullptr, memberRows,
     [](int c, int r) { return g_CheckDeadLoads[c].memberValue[r]; },
     [](int c, int r, double v) { g_CheckDeadLoads[c].memberValue[r] = v; }, nullptr},

    // The computed allowable stresses' lengths and factor, on the members
    // screens (a brace's or tie's flange fixing distance is its frame length).
    {K::FlangeFixingDistance, "ﾌﾗﾝｼﾞ固定間距離", kMembers, kLengthSi, kLengthConventional, 0, 1,
     bit(kCheckFloorSystem) | bit(kCheckMainGirder) | bit(kCheckGirderSupport) | bit(kCheckPile), computedAllowables,
     nullptr, ALLOWABLE(flangeFixingDistance, mmShown), nullptr},
    {K::BucklingLength, "有効座屈長", kMembers, kLengthSi, kLengthConventional, 0, 1, bit(kCheckPile), computedAllowables,
     nullptr, ALLOWABLE(bucklingLength, mmShown), nullptr},
    {K::FrameLength, "骨組長", kMembers, kLengthSi, kLengthConventional, 0, 1, kBraceChecks, computedAllowables, nullptr,
     ALLOWABLE(flangeFixingDistance, mmShown), nullptr},
    {K::AllowableIncrease, "割増し係数", kMembers, {0.1, 9.0}, {0.1, 9.0}, 2, 2,
     bit(kCheckFloorSystem) | bit(kCheckMainGirder) | bit(kCheckGirderSupport) | bit(kCheckPile) | kBraceChecks,
     computedAllowables, nullptr, ALLOWABLE(increaseFactor, one), nullptr},

    // Bracing and ties.
    {K::BracingWidth, "幅", kConditions, {0.3, 7.0}, {0.3, 7.0}, 3, 3, bit(kCheckBracing), nullptr, nullptr,
     RECORD(g_BracingData, horizontalDimension), nullptr},
    {K::BracingHeight, "高さ", kConditions, {0.3, 7.0}, {0.3, 7.0}, 3, 3, bit(kCheckBracing), nullptr, nullptr,
     RECORD(g_BracingData, verticalDimension), nullptr},
    {K::BracingForce, "水平力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckBracing), nullptr, nullptr,
     RECORD(g_BracingData, horizontalForce), nullptr},
    {K::BracingIncrease, "割増し係数", kConditions, {0.001, 9.999}, {0.001, 9.999}, 3, 3, bit(kCheckBracing), nullptr,
     nullptr, RECORD(g_BracingData, limitIncreaseFactor), nullptr},
    {K::BracingTiers, "斜材の段数", kConditions, {1, 3}, {1, 3}, -1, -1, bit(kCheckBracing), nullptr, nullptr,
     COUNT(g_BracingData, tierCount), nullptr},
    {K::BracingSets, "斜材の組数", kConditions, {1, 9}, {1, 9}, -1, -1, bit(kCheckBracing), nullptr, nullptr,
     COUNT(g_BracingData, setCount), nullptr},
    {K::TieWidth, "幅", kConditions, {0.3, 7.0}, {0.3, 7.0}, 3, 3, bit(kCheckHorizontalTie), nullptr, nullptr,
     RECORD(g_TieData, horizontalDimension), nullptr},
    {K::TieForce, "水平力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckHorizontalTie), nullptr,
     nullptr, RECORD(g_TieData, horizontalForce), nullptr},
    {K::TieIncrease, "割増し係数", kConditions, {0.001, 9.999}, {0.001, 9.999}, 3, 3, bit(kCheckHorizontalTie),
     nullptr, nullptr, RECORD(g_TieData, limitIncreaseFactor), nullptr},
    {K::TieTiers, "水平つなぎ材の段数", kConditions, {1, 3}, {1, 3}, -1, -1, bit(kCheckHorizontalTie), nullptr,
     nullptr, COUNT(g_TieData, tierCount), nullptr},
    {K::TieCount, "水平つなぎ材の本数", kConditions, {1, 2}, {1, 2}, -1, -1, bit(kCheckHorizontalTie), nullptr,
     nullptr, COUNT(g_TieData, tieCount), nullptr},

    // The bolts, every member row.
    {K::BoltShearForce, "せん断力（Smax）", kMembers, {0.01, 9999.0}, {0.001, 999.9}, 2, 3, bit(kCheckBolt), nullptr, memberRows,
     BOLT(shearForce), nullptr},
    {K::BoltDiameter, "ﾎﾞﾙﾄ径（D）", kMembers, {1.0, 99.0}, {1.0, 99.0}, 0, 0, bit(kCheckBolt), nullptr, memberRows,
     BOLT(boltDiameter), nullptr},
    {K::BoltCount, "ﾎﾞﾙﾄ本数（n）", kMembers, {1, 99}, {1, 99}, -1, -1, bit(kCheckBolt), nullptr, memberRows,
     [](int, int r) { return double(g_BoltData.boltCount[r]); },
     [](int, int r, double v) { g_BoltData.boltCount[r] = static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); },
     nullptr},
    // The allowable stresses: N/mm2, or ten times as much in kgf/cm2.
    {K::BoltBearingStress, "許容支圧応力度", kMembers, {0.0, 9000.0}, {0.0, 90000.0}, 1, 3, bit(kCheckBolt), nullptr, nullptr,
     RECORD(g_BoltData, allowableBearingStress), nullptr},
    {K::BoltShearStress, "許容せん断応力度", kMembers, {0.0, 9000.0}, {0.0, 90000.0}, 1, 3, bit(kCheckBolt), nullptr, nullptr,
     RECORD(g_BoltData, allowableShearStress), nullptr},

    // The member grids' columns as they show them (sizes in mm, areas in mm2
    // or cm2, I in x10^4 mm4 or cm4, R in mm or cm, Z in x10^3 mm3 or cm3),
    // read where a check takes the value: the grids of checks 0 to 2, of the
    // piles, bracing and ties, and of the bolts. A column no check reads
    // still gives its grid the range.
    {K::SectionHeight, "高さ（H）", kMembers, kSectionSize, kSectionSize, 0, 0, 0, nullptr, memberRows, SECTION(H, 1.0),
     nullptr},
    {K::SectionWidth, "幅（B）", kMembers, kSectionSize, kSectionSize, 0, 0, kSuperChecks | bit(kCheckPile),
     sectionWidthRead, memberRows, SECTION(B, 1.0), nullptr},
    {K::WebThickness, "ｳｪﾌﾞ厚（t1）", kMembers, kThickness, kThickness, 1, 1, bit(kCheckPile) | bit(kCheckBolt),
     webThicknessRead, memberRows, SECTION(t1, 1.0), nullptr},
    {K::FlangeThickness, "ﾌﾗﾝｼﾞ厚（t2）", kMembers, kThickness, kThickness, 1, 1,
     kSuperChecks | bit(kCheckPile) | kBraceChecks | bit(kCheckBolt), flangeThicknessRead, memberRows, SECTION(t2, 1.0),
     nullptr},
    {K::SectionArea, "断面積（A）", kMembers, kAreaSi, kAreaConventional, 1, 3, bit(kCheckPile) | kBraceChecks, nullptr,
     memberRows, SECTION(area, mm2Shown()), nullptr},
    {K::SectionUnitWeight, "単位重量（W）", kMembers, {1.0, 9999.0}, {1.0, 999.9}, 1, 2, 0, nullptr, memberRows,
     SECTION(unitWeight, 1.0), nullptr},
    {K::SecondMoment, "断面二次ﾓｰﾒﾝﾄ（I）", kMembers, kSecondMoment, kSecondMoment, 2, 2, kSuperChecks | bit(kCheckPile),
     secondMomentRead, memberRows, SECTION(secondMoment, secondMomentShown()), nullptr},
    {K::RadiusOfGyration, "断面二次半径（R）", kMembers, kRadiusSi, kRadiusConventional, 1, 2,
     bit(kCheckPile) | kBraceChecks, nullptr, memberRows, SECTION(radiusOfGyration, mmShown()), nullptr},
    {K::SectionModulus, "断面係数（Z）", kMembers, kModulus, kModulus, 2, 2, kSuperChecks | bit(kCheckPile), nullptr,
     memberRows, SECTION(sectionModulus, modulusShown()), nullptr},
    {K::WebArea, "ｳｪﾌﾞ断面積（Aw）", kMembers, kAreaSi, kAreaConventional, 1, 3, kSuperChecks, nullptr, memberRows,
     SECTION(webArea, mm2Shown()), nullptr},
    {K::SecondMomentOther, "弱軸周り断面二次ﾓｰﾒﾝﾄ（I）", kMembers, kSecondMoment, kSecondMoment, 2, 2,
     bit(kCheckPile), bothAxes, memberRows, SECTION(secondMomentOther, secondMomentShown()), nullptr},
    {K::RadiusOfGyrationOther, "弱軸周り断面二次半径（R）", kMembers, kRadiusSi, kRadiusConventional, 1, 2,
     bit(kCheckPile), otherRadiusRead, memberRows, SECTION(radiusOfGyrationOther, mmShown()), nullptr,
     otherRadiusRowRead},
    {K::SectionModulusOther, "弱軸周り断面係数（Z）", kMembers, kModulus, kModulus, 2, 2, bit(kCheckPile), bothAxes,
     memberRows, SECTION(sectionModulusOther, modulusShown()), nullptr},
    // The girder support's share of the section forces: a ratio in percent
    // or a count of girders, as the conditions choose.
    {K::GirderShareRatio, "分担率", kMembers, {10.0, 200.0}, {10.0, 200.0}, 3, 3, bit(kCheckGirderSupport), shareRatio,
     memberRows, SECTION(shareOrCount, 1.0), nullptr},
    {K::GirderShareCount, "分担本数", kMembers, {1, 8}, {1, 8}, -1, -1, bit(kCheckGirderSupport), shareCount,
     memberRows, SECTION(shareOrCount, 1.0), nullptr},
    // The H-section reinforcing a deck-plate floor, on the floor's members
    // screen: its modulus as the record holds it (x10^3 mm3), its web area
    // held in mm2.
    {K::ReinforcementModulus, "断面係数（Z）", kMembers, kModulus, kModulus, 2, 2, bit(kCheckFloorSystem),
     reinforcedDeck, nullptr, RECORD(g_DeckReinforcement, sectionModulus), nullptr},
    {K::ReinforcementWebArea, "ｳｪﾌﾞ断面積（Aw）", kMembers, kAreaSi, kAreaConventional, 1, 3, bit(kCheckFloorSystem),
     reinforcedDeck, nullptr, [](int, int) { return g_DeckReinforcement.webArea * mm2Shown(); },
     [](int, int, double v) { g_DeckReinforcement.webArea = v / mm2Shown(); }, nullptr},
    // Read by no check as a value: the checks walk the members the count
    // holds, bounded by the rows there are.
    {K::MemberCount, "検討部材数", kMembers, {1, kMaxCheckMembers}, {1, kMaxCheckMembers}, -1, -1, 0, nullptr,
     nullptr, [](int c, int) { return double(g_CheckMemberCount[c]); },
     [](int c, int, double v) { g_CheckMemberCount[c] = static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); },
     nullptr, nullptr, 1299},
    {K::PileRequiredEmbedment, "必要根入れ長", kMembers, {0.0, 999.0}, {0.0, 999.0}, 3, 3, 0, nullptr, memberRows,
     PILE(requiredEmbedment, one), nullptr},
    // The entered allowable stresses, in N/mm2 or kgf/cm2 as the record
    // holds them.
#define ENTERED_ALLOWABLE(slot, checks)                                                                  \
    {K::EnteredAllowable##slot, "許容応力度", kMembers, {0.0, 9000.0}, {0.0, 90000.0}, 1, 2, checks,      \
     enteredAllowableRead<slot>, memberRows,                                                             \
     [](int c, int r) { return g_CheckAllowables[c].allowable[r][slot]; },                               \
     [](int c, int r, double v) { g_CheckAllowables[c].allowable[r][slot] = v; }, nullptr}
    ENTERED_ALLOWABLE(0, kSuperChecks | bit(kCheckPile) | kBraceChecks),
    ENTERED_ALLOWABLE(1, kSuperChecks | bit(kCheckPile)),
    ENTERED_ALLOWABLE(2, bit(kCheckPile)),
    ENTERED_ALLOWABLE(3, bit(kCheckPile)),
    ENTERED_ALLOWABLE(4, bit(kCheckPile)),
    ENTERED_ALLOWABLE(5, bit(kCheckPile)),
#undef ENTERED_ALLOWABLE
};


// ---- values the checks read that no range of the table holds ----

// The choices of the calculation conditions (their lists are the choice
// table's, data/ScreenFieldRules.h), Young's modulus (held by the engines'
// own pre-checks) and the positions of the girders and piles (held by the
// structure's geometry test): rows as above, which the readings of a change
// walk and the range pre-check does not.
bool youngRead(int check) {
    // A deck-plate floor computes no deflection from a second moment, so the modulus has no part
    // in it. The other checks of the row's mask always read it.
    return check != kCheckFloorSystem || hSteelFloor();
}
// How the wheels are treated changes the floor system alone, and only while a T-load (A) or (B) is
// among its cases; otherwise a change of the setting leaves its results as they were.
bool wheelModeRead(int check) {
    return check == kCheckFloorSystem
           && (kindEnabled(check, LiveLoadKind::kTLoadA) || kindEnabled(check, LiveLoadKind::kTLoadB));
}
// The two loads share one vehicle count, so either of them in use makes it count. The old T-load
// has a separate row for its own number.
bool tLoadVehiclesRead(int check) {
    return kindEnabled(check, LiveLoadKind::kTLoadA) || kindEnabled(check, LiveLoadKind::kTLoadB);
}
// The embedment check always takes the bearing formula, the pile design in
// its detailed design only.
bool bearingRead(int check) {
    // The row's mask limits this to the embedment and the pile design, so the second half of the
    // test speaks for the pile alone.
    return check == kCheckEmbedment || DetailedPileDesign();
}
// The allowable stresses of the pile count in its detailed design only.
bool allowablesRead(int check) {
    // Lets the checks other than the pile through without a condition; the mask kAllowableChecks
    // says which of them have allowable stresses.
    return check != kCheckPile || DetailedPileDesign();
}
// Builds on allowablesRead: the choice of bending formula works only inside the computation of the
// allowables, so with entered ones a change to it alters nothing.
bool bendingVariantRead(int check) {
    return allowablesRead(check) && AllowablesComputed();
}
// Clamped like the girders' count. No piles, a count of 0, is an admitted state and gives no rows.
int pileRows(int) {
    return std::clamp(g_ShapeData.pileCount, 0, kMaxPiles);
}
// Only the layers the count holds are walked; those below may keep old values without being taken
// for a reading.
int layerRows(int) {
    return std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
}
// The checks with allowable stresses of the member grids. The bolts are left out because they keep
// theirs in their own record, with rows of their own.
constexpr unsigned kAllowableChecks = kSuperChecks | bit(kCheckPile) | kBraceChecks;
// For choices of two, a check box or a pair of radio buttons, stored as 0 or 1.
constexpr FieldBounds kBinary{0, 1};

// All rows here have the key None, so CheckFieldOf cannot find them and they are met only by
// walking ReadingOnlyFields. Some values stand in both tables, Young's modulus and the tip's N
// values among them: the row in kCheckFields has a mask of 0 and gives the range, the one here
// names the checks. A new value that a check reads needs a row in one of the tables with that
// check in its mask, or a walk would miss its change.
const CheckField kReadingOnlyFields[] = {
    {K::None, "張り出し部における計算方法（主桁方向）", kCalcConditions, kBinary, kBinary, -1, -1,
     bit(kCheckMainGirder) | bit(kCheckGirderSupport) | bit(kCheckIntermediatePile), nullptr, nullptr,
     COUNT(g_CalcConditions, overhangMethodAlong), nullptr},
    {K::None, "張り出し部における計算方法（主桁直角方向）", kCalcConditions, kBinary, kBinary, -1, -1,
     bit(kCheckMainGirder) | bit(kCheckGirderSupport) | bit(kCheckIntermediatePile), nullptr, nullptr,
     COUNT(g_CalcConditions, overhangMethodAcross), nullptr},
    {K::None, "隣接ｽﾊﾟﾝに載荷する荷重の影響", kCalcConditions, kBinary, kBinary, -1, -1, kSuperChecks, nullptr,
     nullptr, COUNT(g_CalcConditions, considerAdjacentSpan), nullptr},
    {K::None, "Ｔ荷重(Ａ,Ｂ)の輪荷重の扱い", kCalcConditions, kBinary, kBinary, -1, -1, bit(kCheckFloorSystem),
     wheelModeRead, nullptr, COUNT(g_CalcConditions, tLoadWheelMode), nullptr},
    {K::None, "ｸﾛｰﾗｸﾚｰﾝ荷重の扱い", kCalcConditions, kBinary, kBinary, -1, -1, kLoadChecks, crawlerRead, nullptr,
     COUNT(g_CalcConditions, crawlerLoadMode), nullptr},
    {K::None, "許容応力度の計算方法", kCalcConditions, kBinary, kBinary, -1, -1, kAllowableChecks, allowablesRead,
     nullptr, COUNT(g_CalcConditions, autoAllowableStress), nullptr},
    {K::None, "曲げ照査の式", kCalcConditions, {0, 2}, {0, 2}, -1, -1, kSuperChecks | bit(kCheckPile),
     bendingVariantRead, nullptr, COUNT(g_CalcConditions, bendingVariant), nullptr},
    {K::None, "応力度照査", kCalcConditions, {0, 2}, {0, 2}, -1, -1, bit(kCheckPile), detailedPile, nullptr,
     COUNT(g_CalcConditions, pileStressCheck), nullptr},
    {K::None, "杭のﾓﾃﾞﾙ", kCalcConditions, kBinary, kBinary, -1, -1, bit(kCheckPile), detailedPile, nullptr,
     COUNT(g_CalcConditions, pileModel), nullptr},
    {K::None, "境界条件", kCalcConditions, {0, 2}, {0, 2}, -1, -1, bit(kCheckPile), detailedPile, nullptr,
     COUNT(g_CalcConditions, pileBoundary), nullptr},
    {K::None, "極限支持力算出式", kCalcConditions, {0, 11}, {0, 11}, -1, -1, kPileChecks, bearingRead, nullptr,
     COUNT(g_CalcConditions, bearingFormulaKind), nullptr},
    {K::None, "Ｔ荷重(旧)の載荷台数", kCalcConditions, {1, 3}, {1, 3}, -1, -1, kLoadChecks,
     enabled<LiveLoadKind::kTLoadOld>, nullptr, COUNT(g_CalcConditions, oldTLoadVehicles), nullptr},
    {K::None, "Ｔ荷重(Ａ,Ｂ)の載荷台数", kCalcConditions, {1, 3}, {1, 3}, -1, -1, kLoadChecks, tLoadVehiclesRead,
     nullptr, COUNT(g_CalcConditions, tLoadVehicles), nullptr},
    {K::None, "ﾔﾝｸﾞ係数", kCalcConditions, kYoungModulusShown, kYoungModulusShown, 2, 2, kSuperChecks, youngRead,
     nullptr, [](int, int) { return g_CalcConditions.youngModulus * youngShown(); },
     [](int, int, double v) { g_CalcConditions.youngModulus = v / youngShown(); }, nullptr},
    {K::None, "桁受けの主桁反力を計算で算出する", kCalcConditions, kBinary, kBinary, -1, -1, bit(kCheckGirderSupport),
     nullptr, nullptr, COUNT(g_CalcConditions, computeGirderReactions), nullptr},
    {K::None, "ﾄﾗｲｱﾙﾊﾟﾀｰﾝ（主桁直角方向）", kCalcConditions, kBinary, kBinary, -1, -1, kLoadChecks, nullptr, nullptr,
     COUNT(g_CalcConditions, trialPatternAcross), nullptr},
    {K::None, "ﾄﾗｲｱﾙﾊﾟﾀｰﾝ（主桁方向）", kCalcConditions, kBinary, kBinary, -1, -1, kLoadChecks, nullptr, nullptr,
     COUNT(g_CalcConditions, trialPatternAlong), nullptr},
    {K::None, "杭の計算タイプ", kCalcConditions, kBinary, kBinary, -1, -1, kPileChecks, nullptr, nullptr,
     COUNT(g_CalcConditions, pileCalcType), nullptr},
    {K::None, "桁受け設計時の単位選択", kCalcConditions, kBinary, kBinary, -1, -1, bit(kCheckGirderSupport), nullptr,
     nullptr, COUNT(g_CalcConditions, girderSupportInputMode), nullptr},
    {K::None, "地盤反力係数の求め方", kCalcConditions, kBinary, kBinary, -1, -1, bit(kCheckPile), detailedPile, nullptr,
     COUNT(g_CalcConditions, kHMode), nullptr},
    {K::None, "N2の考え方", kCalcConditions, {0, 2}, {0, 2}, -1, -1, kPileChecks, bearingRead, nullptr,
     COUNT(g_CalcConditions, n2Method), nullptr},
    {K::None, "割増係数を自動計算する", kCalcConditions, kBinary, kBinary, -1, -1, kLoadChecks,
     enabled<LiveLoadKind::kTLoadB>, nullptr, COUNT(g_CalcConditions, autoTLoadBFactor), nullptr},
    {K::None, "床組の設計", kCalcConditions, kBinary, kBinary, -1, -1, bit(kCheckFloorSystem), nullptr, nullptr,
     COUNT(g_CalcConditions, floorDeckSteel), nullptr},
    {K::None, "Ｈ形鋼による補強", kCalcConditions, kBinary, kBinary, -1, -1, bit(kCheckFloorSystem), deckPlates,
     nullptr, COUNT(g_CalcConditions, reinforceWithHSection), nullptr},

    // The live-load cases each check takes, and where: its own record's
    // cases, the ranges of every case in use.
    {K::None, "載荷（平行）", kLiveLoads, kBinary, kBinary, -1, -1, kLoadChecks, nullptr, kindRows,
     [](int c, int r) { return double(g_LiveLoadSettings[c].enabled[kLoadingParallel][r]); },
     [](int c, int r, double v) { g_LiveLoadSettings[c].enabled[kLoadingParallel][r] = int32_t(v); }, nullptr},
    {K::None, "載荷（直角）", kLiveLoads, kBinary, kBinary, -1, -1, kLoadChecks, nullptr, kindRows,
     [](int c, int r) { return double(g_LiveLoadSettings[c].enabled[kLoadingOrthogonal][r]); },
     [](int c, int r, double v) { g_LiveLoadSettings[c].enabled[kLoadingOrthogonal][r] = int32_t(v); }, nullptr},
#define RANGE(member, direction, checks)                                                                 \
    {K::None, "載荷範囲", kLiveLoads, {0.0, 99.0}, {0.0, 99.0}, 3, 3, checks, nullptr, kindRows,           \
     [](int c, int r) { return g_LiveLoadSettings[c].member[direction][r]; },                           \
     [](int c, int r, double v) { g_LiveLoadSettings[c].member[direction][r] = v; }, nullptr,           \
     caseEnabled<direction>}
    RANGE(rangeStartAcross, kLoadingParallel, kLoadChecks), RANGE(rangeEndAcross, kLoadingParallel, kLoadChecks),
    RANGE(rangeStartAcross, kLoadingOrthogonal, kLoadChecks), RANGE(rangeEndAcross, kLoadingOrthogonal, kLoadChecks),
    // The floor system spans across the girders only.
    RANGE(rangeStartAlong, kLoadingParallel, kLoadChecks & ~bit(kCheckFloorSystem)),
    RANGE(rangeEndAlong, kLoadingParallel, kLoadChecks & ~bit(kCheckFloorSystem)),
    RANGE(rangeStartAlong, kLoadingOrthogonal, kLoadChecks & ~bit(kCheckFloorSystem)),
    RANGE(rangeEndAlong, kLoadingOrthogonal, kLoadChecks & ~bit(kCheckFloorSystem)),
#undef RANGE
    // The arbitrary loads' types and places.
    {K::None, "荷重タイプ", kFreeLoads, {0, 3}, {0, 3}, -1, -1, kLoadChecks, nullptr, freeLoadRows,
     [](int c, int r) { return double(g_FreeLoads[c].type[r]); },
     [](int c, int r, double v) { g_FreeLoads[c].type[r] = int32_t(v); }, nullptr},
    {K::None, "開始位置（Ｘ）", kFreeLoads, {0.0, 99.0}, {0.0, 99.0}, 3, 3, kLoadChecks, nullptr, freeLoadRows,
     FREE(startAcross), nullptr},
    {K::None, "終了位置（Ｘ）", kFreeLoads, {0.0, 99.0}, {0.0, 99.0}, 3, 3, kLoadChecks, nullptr, freeLoadRows,
     FREE(endAcross), nullptr},
    {K::None, "開始位置（Ｙ）", kFreeLoads, {0.0, 99.0}, {0.0, 99.0}, 3, 3, kLoadChecks, nullptr, freeLoadRows,
     FREE(startAlong), nullptr},
    {K::None, "終了位置（Ｙ）", kFreeLoads, {0.0, 99.0}, {0.0, 99.0}, 3, 3, kLoadChecks, nullptr, freeLoadRows,
     FREE(endAlong), nullptr},

    // The soil layers, which the embedment and the pile design take through
    // the bearing formula; the tip's N values the pile design alone.
#define LAYER(member, name)                                                                              \
    {K::None, name, kSoil, {0.0, 9000000.0}, {0.0, 9000000.0}, 3, 3, kPileChecks, nullptr, layerRows,      \
     [](int, int r) { return double(g_SoilLayers.member[r]); },                                         \
     [](int, int r, double v) { g_SoilLayers.member[r] = static_cast<decltype(+g_SoilLayers.member[r])>(v); }, \
     nullptr}
    LAYER(soilType, "土質"), LAYER(nValue, "Ｎ値"), LAYER(unitWeight, "土の単位重量"), LAYER(depth, "深度"),
    LAYER(cohesion, "粘着力"), LAYER(skinFriction, "周面摩擦力"), LAYER(bearing, "地盤の支持力"),
    LAYER(unconfinedStrength, "一軸圧縮強さ"), LAYER(frictionFromN, "周面摩擦力をＮ値から求める"),
    LAYER(deformationModulus, "変形係数"),
#undef LAYER
    {K::None, "Ｎ値の小さい層の周面摩擦力", kSoil, kBinary, kBinary, -1, -1, kPileChecks, nullptr, nullptr,
     COUNT(g_SoilLayers, smallNFriction), nullptr},
    {K::None, "N1,N2を入力する", kSoil, kBinary, kBinary, -1, -1, bit(kCheckPile), nullptr, nullptr,
     COUNT(g_SoilLayers, n1n2Entered), nullptr},
    {K::None, "N1値", kSoil, {1.0, 50.0}, {1.0, 50.0}, 0, 0, bit(kCheckPile), nullptr, nullptr,
     RECORD(g_SoilLayers, tipN1), nullptr},
    {K::None, "N2値", kSoil, {1.0, 50.0}, {1.0, 50.0}, 0, 0, bit(kCheckPile), nullptr, nullptr,
     RECORD(g_SoilLayers, tipN2), nullptr},
    // The pile tip's shape, which the bearing formula of the tunnel standard
    // reads.
    {K::None, "杭先端形状", kBearing, kBinary, kBinary, -1, -1, kPileChecks, formula<kinds({codes::kBearingTerzaghi})>,
     nullptr, COUNT(g_BearingFormula, tipShape), nullptr},

    // The girders' positions: the floor system spans between them, the
    // others distribute across them; the piles' carry the girder support and
    // make the intermediate piles' lines.
    {K::None, "主桁位置", kShape, {0.0, 30.0}, {0.0, 30.0}, 2, 2, kLoadChecks, nullptr, girderRows,
     EACH(g_ShapeData, girderPos), nullptr},
    {K::None, "杭位置", kShape, {0.0, 30.0}, {0.0, 30.0}, 2, 2, bit(kCheckGirderSupport) | bit(kCheckIntermediatePile),
     nullptr, pileRows, EACH(g_ShapeData, pilePos), nullptr},
};

#undef HEAD
#undef PILE
#undef SECTION
#undef ALLOWABLE
#undef RECORD
#undef COUNT
#undef BOLT
#undef FREE
#undef EACH
#undef CHECK_RECORD
#undef CHECK_COUNT
#undef COEFFICIENT

} // namespace

// Counts on from the first enumerator, so EnteredAllowable0 and those after it must stay
// consecutive and in slot order. A slot outside the grid is drawn to the nearest one: -1 gives
// slot 0, and one too high gives the last.
CheckFieldKey EnteredAllowableKey(int slot) {
    return CheckFieldKey(int(CheckFieldKey::EnteredAllowable0) + std::clamp(slot, 0, kAllowableValueCount - 1));
}

// The N value has two rows that read the same array and differ in the lower bound, 0 or 1. Three
// formulas admit a layer with N = 0; with any other formula, an unknown number included, the
// stricter row applies.
CheckFieldKey SoilNValueKey(int kind) {
    return kind == codes::kBearingRoadEarthwork || kind == codes::kBearingColumnWall ||
                   kind == codes::kBearingExpressway2003
               ? CheckFieldKey::SoilNValueFromZero
               : CheckFieldKey::SoilNValue;
}

// Multiply by it to show a stored length and divide to store a shown one. A value kept in its
// shown form does not survive a change of unit system, so the screen has to convert it again.
double MemberLengthShownScale() {
    return g_UnitSystem == 1 ? 1.0 : 0.1;
}

// Kept apart from the length's factor because an area takes its square: 5000 mm2 x 0.01 = 50 cm2.
double MemberAreaShownScale() {
    return g_UnitSystem == 1 ? 1.0 : 0.01;
}

// Not every row can be read as a value: the one for φ has neither getter nor setter, so a walk
// must test the pointer or pass only over rows ReadByCheck admits. The weak axis' pile width has
// the key None and is reached by walking alone.
std::span<const CheckField> CheckFields() {
    return kCheckFields;
}

// Kept apart from CheckFields because the bounds in these rows are not used to refuse a value.
// Joining the two spans in a range check would apply limits that other tests are meant to set.
std::span<const CheckField> ReadingOnlyFields() {
    return kReadingOnlyFields;
}

// Searches from the top and returns a reference into the static table, so the result stays valid.
// The key None is excluded explicitly, as a row with that key exists and would otherwise be taken
// for a match.
const CheckField& CheckFieldOf(CheckFieldKey key) {
    for (const CheckField& f : kCheckFields)
        if (f.key == key && key != CheckFieldKey::None)
            return f;
    // Reached with None or a key without a row. The span's row is returned so that the reference
    // is valid, but its bounds of 0 to 30 say nothing about the field asked for.
    return kCheckFields[0];   // every key has its row; a test holds them
}

// The bounds belong to the value as shown under the present unit system, so they must be compared
// with what the getter returns and not with the stored member.
FieldBounds BoundsOf(const CheckField& field) {
    return si() ? field.si : field.conventional;
}

// A field may have other decimals in each system because the unit is coarser or finer: a force
// shows 2 in kN but 3 in tf. -1 stands for an integer and is passed on as it is.
int DecimalsOf(const CheckField& field) {
    return si() ? field.decimalsSi : field.decimalsConventional;
}

// The returned text is owned by the program's constants, and a changing caption is asked for anew
// at every call. It should be fetched when a message is built, since the pile's caption can change
// with the conditions.
const char* NameOf(const CheckField& field) {
    return field.nameNow ? field.nameNow() : field.name;
}

bool ReadByCheck(const CheckField& field, int check) {
    // The order matters: the number is tested before bit shifts by it and before `reads` uses it
    // as an index. A number out of range is simply not read, so callers may pass one without
    // testing it.
    if (check < 0 || check >= kDesignCheckCount || (field.checks & bit(check)) == 0)
        return false;
    // The mask says which checks can use the field, the function whether this one does under the
    // present conditions. Without a function the mask is enough.
    return field.reads == nullptr || field.reads(check);
}

// A field without a row function has one value, at row 0. The check number is passed on untested
// and several of the functions index by it, so ReadByCheck has to come first.
int RowsOf(const CheckField& field, int check) {
    return field.rows ? field.rows(check) : 1;
}

// Narrows a field down to the rows in use, such as the live-load cases switched on. It does not
// test the row against RowsOf; the loop around it must.
bool ReadsRow(const CheckField& field, int check, int row) {
    return field.readsRow == nullptr || field.readsRow(check, row);
}

// Each number of decimals has its own text in the string table. -1 is the code for an integer and
// the only negative value the tables use; 4 has no case of its own and takes the default.
unsigned NamedRangeFormatId(int decimals) {
    switch (decimals) {
    case -1: return str::kNamedRangeIntegers;
    case 0: return str::kNamedRange0Decimals;
    case 1: return str::kNamedRange1Decimal;
    case 2: return str::kNamedRange2Decimals;
    case 3: return str::kNamedRange3Decimals;
    default: return str::kNamedRange4Decimals;
    }
}

// For most fields the first test is the whole answer. With aboveLower the value must also compare
// as greater than the lower bound, within the tolerance of CompareTol: for kShare a value of 0 is
// refused and 0.25 passes.
bool WithinBounds(double value, const FieldBounds& bounds) {
    return IsInRange(value, bounds.lower, bounds.upper) != 0
           && (!bounds.aboveLower || CompareTol(value, bounds.lower) == 1);
}

// Builds the sentence in a fixed buffer; snprintf ends a text that is too long at the buffer's
// size instead of writing past it. The bounds must already be those of the unit system on show, as
// nothing is converted here.
std::string NamedRangeMessage(const char* name, FieldBounds bounds, int decimals) {
    char text[320];
    if (bounds.aboveLower) {
        // A precision of -1 would not mean an integer to printf, so it is raised to 0, which
        // prints the bounds without a decimal point. With 3 decimals kShare reads as above 0.000
        // and up to 1.000.
        const int d = std::max(decimals, 0);
        std::snprintf(text, sizeof text, "%sを %.*f より大きく %.*f 以下の値で入力してください。", name, d,
                      bounds.lower, d, bounds.upper);
        return text;
    }
    // The format is text from the string table, so its placeholders must match the arguments
    // below: the name, then two int for an integer field or two double for the rest. A changed
    // resource with other placeholders would break the call.
    const std::string format(halvane::LoadResourceString(NamedRangeFormatId(decimals)));
    // The bounds are double even for integer fields, and a variadic call does not convert them, so
    // they are rounded and cast to int to suit the format.
    if (decimals < 0)
        std::snprintf(text, sizeof text, format.c_str(), name, static_cast<int>(std::lround(bounds.lower)),
                      static_cast<int>(std::lround(bounds.upper)));
    else
        std::snprintf(text, sizeof text, format.c_str(), name, bounds.lower, bounds.upper);
    return text;
}

// Gives the same sentence as the screen, built from the row's present caption, bounds and
// decimals. For a grid the number of the offending row goes in front, on a line of its own.
std::string CheckFieldRangeMessage(const CheckField& field, int row) {
    std::string message = NamedRangeMessage(NameOf(field), BoundsOf(field), DecimalsOf(field));
    // A negative row means that the field has no rows worth naming, and the message stands alone.
    if (row < 0)
        return message;
    char text[64];
    // Rows count from 0 in the records and from 1 on the screen, so row 2 is announced as No 3.
    std::snprintf(text, sizeof text, "No %d の値が不正です。\n\n", row + 1);
    return text + message;
}

// Uses the caller's caption in place of the row's name, for a screen that labels the value in its
// own words; the range is still the one the checks apply. A key without a row would describe the
// range of the first row.
std::string CheckFieldHint(const char* caption, CheckFieldKey key) {
    const CheckField& field = CheckFieldOf(key);
    return NamedRangeMessage(caption, BoundsOf(field), DecimalsOf(field));
}
