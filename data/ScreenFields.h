#pragma once
// Ranges of input screens that a calculation relies on as well: one table for
// the screen's own range check and the pre-check of every check that uses the
// values, so that a project file cannot bring in what the screen refuses.
// Bounds that depend on the unit system are taken from g_UnitSystem at the
// call.

#include <span>
#include <string>

struct SCrawlerCrane;
struct SLLoad;
struct STruckCrane;

enum class CheckFieldKey;

// One numeric field of a screen, shared by its range check and the screen:
// the control, the record member, the field's row of the field table (which
// gives its name and bounds), the warning's format, and the screen's display
// format and the string of its hint.
template <class Record>
struct ScreenField {
    int id;
    double Record::*value;
    CheckFieldKey key;
    unsigned rangeFormat;
    const char* displayFormat;
    unsigned hint;
};

struct FieldBounds {
    double lower;
    double upper;
    // The lower bound itself is refused (a share of 0 would drop its load):
    // the field takes values above it up to the upper one.
    bool aboveLower = false;
};

// Whether value lies within bounds, with the program's tolerance of 1e-10.
bool WithinBounds(double value, const FieldBounds& bounds);

// The field's bounds and name: those of its row of the field table.
template <class Record>
FieldBounds BoundsOf(const ScreenField<Record>& field);
template <class Record>
const char* NameOf(const ScreenField<Record>& field);

// The nine reals of the crawler-crane screen, in the order they are checked.
std::span<const ScreenField<SCrawlerCrane>> CrawlerCraneFields();

// The six reals of the truck crane's working page, in the order they are
// checked; a failure's code is the field's id + 100.
std::span<const ScreenField<STruckCrane>> TruckCraneWorkFields();

// Young's modulus as the calculation-conditions and pile-conditions screens
// show it: x10^5 N/mm2 in SI units, x10^6 kgf/cm2 in conventional ones.
inline constexpr FieldBounds kYoungModulusShown{0.1, 9.9};
// The factor that turns a stored Young's modulus into the shown one.
double YoungModulusShownScale();

// One value of the T-load screens: the control, its index into
// STLoad::loadData, its row of the field table, the screen's display format
// and hint string, and the vehicle count from which a calculation uses it
// (1 to 3).
struct TLoadField {
    int id;
    int record;
    CheckFieldKey key;
    const char* displayFormat;
    unsigned hint;
    int fromVehicles;
};

// The old T-load: W1, W2, W3, a, b, c, d, in the order of the record.
std::span<const TLoadField> OldTLoadFields();
// The T-loads of the A (kind 1) and B (kind 2) live loads: P1, P2, a, b.
std::span<const TLoadField> TLoadFields(int kind);
FieldBounds BoundsOf(const TLoadField& field);
const char* NameOf(const TLoadField& field);

// One value of the L-load screens, as TLoadField.
struct LLoadField {
    int id;
    double SLLoad::*value;
    CheckFieldKey key;
    const char* displayFormat;
    unsigned hint;
};

// The old L-load: the line load p and the uniform load q.
std::span<const LLoadField> OldLLoadFields();
// The L-loads of the A (kind 1) and B (kind 2) live loads: p1 (bending),
// p1 (shear), p2, D.
std::span<const LLoadField> LLoadFields(int kind);
FieldBounds BoundsOf(const LLoadField& field);
const char* NameOf(const LLoadField& field);

// ---- the fields the checks read, one table for screens and pre-checks ----

// The screen of a check that shows a field: its members screen (for checks 0
// to 2 the members-to-check screen, 4 and 5 the pile members, 8 the bolt
// screen) or its conditions screen (the pile head of checks 4 and 5, the
// bracing and tie conditions); the engine names the command that opens it.
// The superstructure's and the soil's fields name the input screen that
// shows them.
enum class FieldScreen {
    Members, Conditions,
    Shape, LiveLoads, OldTLoad, TLoadA, TLoadB, OldLLoad, LLoadA, LLoadB, CrawlerCrane, TruckCrane, DeadLoads,
    FreeLoads, Soil, CalcConditions, HandrailLoad, BearingFormula, GirderReactions,
};

// The rows the screens look up by name.
enum class CheckFieldKey {
    None,
    // The structure, the live loads, the cranes, the dead and arbitrary
    // loads of checks 0 to 3, and the soil.
    ShapeSpan, ShapeAdjacentSpan, ShapeOverhangLeft, ShapeOverhangRight, ShapeGirderCount, ShapePileCount,
    BracingHeight1, BracingHeight2, BracingHeight3, BracingProjection, MiscDeadLoadCount, FreeLoadCount,
    ImpactParallel, ImpactOrthogonal, LoadShareParallel, LoadShareOrthogonal,
    OldTW1, OldTW2, OldTW3, OldTWheelSpacing, OldTVehicleSpacing, OldTAxleDistance, OldTFollowingSpacing,
    TLoadAP1, TLoadAP2, TLoadAWheelSpacing, TLoadAVehicleSpacing,
    TLoadBP1, TLoadBP2, TLoadBWheelSpacing, TLoadBVehicleSpacing, TLoadBIncreaseParallel, TLoadBIncreaseOrthogonal,
    OldLLoadLine, OldLLoadUniform,
    LLoadAP1Bending, LLoadAP1Shear, LLoadAP2, LLoadALength,
    LLoadBP1Bending, LLoadBP1Shear, LLoadBP2, LLoadBLength,
    CrawlerSelfWeight, CrawlerLiftedLoad, CrawlerTumblerDistance, CrawlerShoeWidth, CrawlerShoeSpacing,
    CrawlerFrontCentre, CrawlerSideShare, CrawlerObliqueShare, CrawlerObliqueCentre,
    TruckAxleCount, TruckVehicleWeight, TruckTreadWidth, TruckContactLength, TruckAxleContactWidth, TruckAxleShare,
    TruckAxleSpacing,
    TruckWorkingWeight, TruckWorkingLiftedLoad, TruckFloatSpacingAlong, TruckFloatSpacingAcross,
    TruckFloatContactWidth, TruckFloatContactLength, TruckFloatShare,
    HandrailLeftPosition, HandrailLeftIntensity, HandrailRightPosition, HandrailRightIntensity, TrialInterval,
    YoungModulus,
    MiscDeadLoad, GirderSelfWeight, SupportSelfWeight, SelfWeightSectionH, SelfWeightSectionB, SelfWeightSectionT1,
    SelfWeightSectionT2,
    FreeLoadImpact, FreeLoadShare, FreeLoadDepth, FreeLoadUniform, FreeLoadStartX, FreeLoadEndX, FreeLoadStartY,
    FreeLoadEndY,
    SoilLayerCount, SoilDepth, SoilUnitWeight, SoilCohesion, SoilSkinFriction, SoilNValue, SoilNValueFromZero,
    SoilBearing, SoilUnconfined, SoilModulus, SoilTipN1, SoilTipN2,
    BearingNc, BearingNr, BearingNq, BearingPhi, BearingAlpha, BearingBeta, BearingGamma, ExpresswayAlpha, SewerageAlpha,
    HighwayK,
    PileVerticalLoad, PileHorizontalLoad, PileMoment, PileProjection, PileKH, PileYoungModulus, PileSafetyFactor,
    EmbedmentVerticalLoad, EmbedmentSafetyFactor,
    PileWidth, PileTipArea, PilePerimeter, PileEmbedmentLength, PileDirectBearing,
    BracingWidth, BracingHeight, BracingForce, BracingIncrease, BracingTiers, BracingSets,
    TieWidth, TieForce, TieIncrease, TieTiers, TieCount,
    FlangeFixingDistance, BucklingLength, FrameLength, AllowableIncrease,
    BoltBearingStress, BoltShearStress,
    PileHorizontalLoadOther, PileMomentOther, BoltShearForce, BoltDiameter, BoltCount,
    // The deflection's divisor and limit of checks 0 to 2, and the main-girder
    // reactions entered for the girder support.
    DeflectionDivisor, DeflectionLimit, GirderReactionMoment, GirderReactionShear,
    // The member grids' columns: the members of checks 0 to 2, of the piles,
    // bracing and ties, and of the bolts; the weak axis of the piles; the
    // girder support's share; the H-section reinforcing a deck-plate floor.
    SectionHeight, SectionWidth, WebThickness, FlangeThickness, SectionArea, SectionUnitWeight, AdoptedUnitWeight,
    SecondMoment, RadiusOfGyration, SectionModulus, WebArea, SecondMomentOther, RadiusOfGyrationOther,
    SectionModulusOther, GirderShareRatio, GirderShareCount, ReinforcementModulus, ReinforcementWebArea,
    // The members screens' member count and the piles' required embedment
    // length, check 4's result that the pile page shows beside L.
    MemberCount, PileRequiredEmbedment,
    // The allowable stresses entered on the members screens, by their slot
    // in a member's allowables.
    EnteredAllowable0, EnteredAllowable1, EnteredAllowable2, EnteredAllowable3, EnteredAllowable4,
    EnteredAllowable5,
    Last = EnteredAllowable5,
};

// One numeric field of an input screen, as the screen shows and admits it:
// the name the screen's warning gives, the screen, the bounds and the
// decimals of the screen in each unit system (decimals -1: a whole number),
// the checks that read it (bit 1 << check; none for a field no check reads)
// and when, the member rows it has and which of them a check reads, the
// value in the unit the screen shows, and the control that shows it. The
// screens' range checks, the pre-checks of the calculation and their
// messages all read this one table, so a value a screen refuses never
// reaches a check from a file.
struct CheckField {
    CheckFieldKey key;
    const char* name;
    FieldScreen screen;
    FieldBounds si;
    FieldBounds conventional;
    int decimalsSi;
    int decimalsConventional;
    unsigned checks;
    bool (*reads)(int check);                  // null: whenever the check runs
    int (*rows)(int check);                    // member rows read; null: one value
    double (*shown)(int check, int row);       // the value as the screen shows it
    void (*store)(int check, int row, double shownValue);
    const char* (*nameNow)();                  // null: name; else the name of the moment
    // Whether the check reads a member row (null: every row it has).
    bool (*readsRow)(int check, int row) = nullptr;
    // The control that shows the field on its screen: an edit's id, or a
    // grid's id with the grid's column (-1: an edit).
    int control = 0;
    int column = -1;
};

std::span<const CheckField> CheckFields();
// What the checks read beyond the ranges of CheckFields(): the choices of
// the calculation conditions, Young's modulus and the girders' and piles'
// positions, which their own tests hold. The readings of a change walk them
// with the table; the range pre-check does not.
std::span<const CheckField> ReadingOnlyFields();
// The row of a soil layer's N value under bearing formula `kind`: the
// revised road-earthwork guide, the column-row wall and the 2003 expressway
// standard admit an N of 0 (no tip bearing), the others start at 1.
CheckFieldKey SoilNValueKey(int kind);
// The row of an entered allowable stress by its slot in a member's
// allowables (0 to 5).
CheckFieldKey EnteredAllowableKey(int slot);
// A member's lengths and areas (held in mm and mm2) as the members screens
// show them: 1 in SI units, 0.1 (cm) and 0.01 (cm2) in conventional ones.
double MemberLengthShownScale();
double MemberAreaShownScale();
const CheckField& CheckFieldOf(CheckFieldKey key);

// In the unit system of the moment.
FieldBounds BoundsOf(const CheckField& field);
int DecimalsOf(const CheckField& field);
const char* NameOf(const CheckField& field);
// Whether check `check` reads the field as the records stand, and how many
// member rows of it.
bool ReadByCheck(const CheckField& field, int check);
int RowsOf(const CheckField& field, int check);
bool ReadsRow(const CheckField& field, int check, int row);
// The screen's range message of the field, its bounds printed with the
// screen's decimals; a member row (0 up) is named first.
std::string CheckFieldRangeMessage(const CheckField& field, int row = -1);
// "%sを %.Nlf ～ %.Nlf の範囲で入力してください。" (decimals -1: "%d"); for
// bounds above their lower end "%sを %.Nlf より大きく %.Nlf 以下の値で入力して
// ください。". A screen's hint and its refusal of the field are this text.
std::string NamedRangeMessage(const char* name, FieldBounds bounds, int decimals);
// The string id of the named range format with `decimals` decimals.
unsigned NamedRangeFormatId(int decimals);
// A screen's hint for the field of `key`: its range in the unit system of the
// moment with the screen's decimals, under the screen's own caption.
std::string CheckFieldHint(const char* caption, CheckFieldKey key);

template <class Record>
FieldBounds BoundsOf(const ScreenField<Record>& field) {
    return BoundsOf(CheckFieldOf(field.key));
}
template <class Record>
const char* NameOf(const ScreenField<Record>& field) {
    return NameOf(CheckFieldOf(field.key));
}
