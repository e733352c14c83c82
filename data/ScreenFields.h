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

// One numeric field of a screen, shared by its range check and the screen:
// the control, the record member, the name the warning gives, the bounds
// (a weight's upper bound is in tf, ten times as much in kN), the warning's
// format, and the screen's display format and the string of its hint.
template <class Record>
struct ScreenField {
    int id;
    double Record::*value;
    const char* name;
    double lower;
    double upper;
    bool weight;
    unsigned rangeFormat;
    const char* displayFormat;
    unsigned hint;
};

struct FieldBounds {
    double lower;
    double upper;
};

// 10 in SI units, 1 in conventional ones.
double WeightBoundFactor();

// A field's bounds in the unit system of the moment.
template <class Record>
FieldBounds BoundsOf(const ScreenField<Record>& field) {
    return {field.lower, field.weight ? field.upper * WeightBoundFactor() : field.upper};
}

// The nine reals of the crawler-crane screen, in the order they are checked.
std::span<const ScreenField<SCrawlerCrane>> CrawlerCraneFields();

// The six reals of the truck crane's working page, in the order they are
// checked; a failure's code is the field's id + 100.
std::span<const ScreenField<STruckCrane>> TruckCraneWorkFields();

// The truck crane's travelling page (weights in tf, times WeightBoundFactor).
inline constexpr FieldBounds kTruckAxleCount{2, 6};
inline constexpr FieldBounds kTruckVehicleWeight{1.0, 900.0};
inline constexpr FieldBounds kTruckTreadWidth{1.0, 5.0};                // m
inline constexpr FieldBounds kTruckContactLength{0.01, 1.0};            // m
inline constexpr FieldBounds kTruckAxleContactWidth{0.01, 3.0};         // m
inline constexpr FieldBounds kTruckAxleSpacing{1.0, 20.0};              // m
// A share of an axle's or a float's load.
inline constexpr FieldBounds kLoadShare{0.0, 1.0};

// The impact factor of a live-load case on the live-load screens.
inline constexpr FieldBounds kImpactFactor{0.0, 1.0};

// Young's modulus as the calculation-conditions and pile-conditions screens
// show it: x10^5 N/mm2 in SI units, x10^6 kgf/cm2 in conventional ones.
inline constexpr FieldBounds kYoungModulusShown{0.1, 9.9};
// The factor that turns a stored Young's modulus into the shown one.
double YoungModulusShownScale();


// The largest intensity of an arbitrary load: 9999.9 in SI units, 999.9 in
// conventional ones. A point or uniform load takes at least 0.001, a varying
// one 0 at one end.
double FreeLoadMaxIntensity();
inline constexpr double kFreeLoadMinIntensity = 0.001;

// One value of the T-load screens: the control, its index into
// STLoad::loadData, the caption the warnings give, the bounds (a weight's
// times TLoadWeightScale()), the screen's display format and hint string, and
// the vehicle count from which a calculation uses it (1 to 3).
struct TLoadField {
    int id;
    int record;
    const char* name;
    double lower;
    double upper;
    bool weight;
    const char* displayFormat;
    unsigned hint;
    int fromVehicles;
};

// The old T-load: W1, W2, W3, a, b, c, d, in the order of the record.
std::span<const TLoadField> OldTLoadFields();
// The T-loads of the A and B live loads: P1, P2, a, b.
std::span<const TLoadField> TLoadFields();
// 1 in SI units (kN), 0.1 in conventional ones (tf).
double TLoadWeightScale();
// A field's bounds in the unit system of the moment.
FieldBounds BoundsOf(const TLoadField& field);
// The T-load (B) increase factors entered by hand.
inline constexpr FieldBounds kTLoadIncreaseFactor{0.5, 2.0};

// One value of the L-load screens, as TLoadField; an intensity's bounds are
// times LLoadIntensityScale().
struct LLoadField {
    int id;
    double SLLoad::*value;
    const char* name;
    double lower;
    double upper;
    bool intensity;
    const char* displayFormat;
    unsigned hint;
};

// The old L-load: the line load p and the uniform load q.
std::span<const LLoadField> OldLLoadFields();
// The L-loads of the A and B live loads: p1 (bending), p1 (shear), p2, D.
std::span<const LLoadField> LLoadFields();
// 1 in SI units (kN), 100 in conventional ones (kgf).
double LLoadIntensityScale();
FieldBounds BoundsOf(const LLoadField& field);

// The dead-load screen: the intensity of a miscellaneous load (kN/m2 or
// tf/m2) and of a girder's or support's self-weight (kN/m or tf/m).
FieldBounds MiscDeadLoadBounds();
FieldBounds SelfWeightIntensityBounds();
// The decimals both show them with: 2 in SI units, 3 in conventional ones
// (which admit a self-weight from 0.001).
int DeadLoadDecimals();
// The arbitrary loads' values are shown with three decimals (the smallest
// intensity is 0.001).
inline constexpr int kFreeLoadDecimals = 3;

// ---- the fields the checks read, one table for screens and pre-checks ----

// The screen of a check that shows a field: its members screen (for checks 0
// to 2 the members-to-check screen, 4 and 5 the pile members, 8 the bolt
// screen) or its conditions screen (the pile head of checks 4 and 5, the
// bracing and tie conditions); the engine names the command that opens it.
enum class FieldScreen { Members, Conditions };

// The rows the screens look up by name.
enum class CheckFieldKey {
    None,
    PileVerticalLoad, PileHorizontalLoad, PileMoment, PileProjection, PileKH, PileYoungModulus, PileSafetyFactor,
    EmbedmentVerticalLoad, EmbedmentSafetyFactor,
    PileWidth, PileTipArea, PilePerimeter, PileEmbedmentLength, PileDirectBearing,
    BracingWidth, BracingHeight, BracingForce, BracingIncrease, BracingTiers, BracingSets,
    TieWidth, TieForce, TieIncrease, TieTiers, TieCount,
    FlangeFixingDistance, BucklingLength, FrameLength, AllowableIncrease,
    BoltBearingStress, BoltShearStress,
    PileHorizontalLoadOther, PileMomentOther, BoltShearForce, BoltDiameter, BoltCount,
    // The member grids' columns: the members of checks 0 to 2, of the piles,
    // bracing and ties, and of the bolts; the weak axis of the piles; the
    // girder support's share; the H-section reinforcing a deck-plate floor.
    SectionHeight, SectionWidth, WebThickness, FlangeThickness, SectionArea, SectionUnitWeight, AdoptedUnitWeight,
    SecondMoment, RadiusOfGyration, SectionModulus, WebArea, SecondMomentOther, RadiusOfGyrationOther,
    SectionModulusOther, GirderShareRatio, GirderShareCount, ReinforcementModulus, ReinforcementWebArea,
    Last = ReinforcementWebArea,
};

// One numeric field a check reads, as its screen shows and admits it: the
// name the screen's warning gives, the screen, the bounds and the decimals of
// the screen in each unit system (decimals -1: a whole number), the checks
// that read it (bit 1 << check) and when, the member rows it has, and the
// value in the unit the screen shows. The screens' range checks, the
// pre-checks of the calculation and their messages all read this one table,
// so a value a screen refuses never reaches a check from a file.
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
};

std::span<const CheckField> CheckFields();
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
// The screen's range message of the field, its bounds printed with the
// screen's decimals; a member row (0 up) is named first.
std::string CheckFieldRangeMessage(const CheckField& field, int row = -1);
// "%sを %.Nlf ～ %.Nlf の範囲で入力してください。" (decimals -1: "%d").
std::string NamedRangeMessage(const char* name, FieldBounds bounds, int decimals);
// The string id of the named range format with `decimals` decimals.
unsigned NamedRangeFormatId(int decimals);
// A screen's hint for the field of `key`: its range in the unit system of the
// moment with the screen's decimals, under the screen's own caption.
std::string CheckFieldHint(const char* caption, CheckFieldKey key);
