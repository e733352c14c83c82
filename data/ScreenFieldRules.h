#pragma once
// The input rules of the screens that are not a field's own range: the
// choice fields with their lists, and the rules between two or more fields
// (an order, a sum, a spacing against a width). Like the ranges of the field
// table (ScreenFields.h), each rule lives here once: the screens test their
// working copies with it, the loader refuses a choice outside its list, and
// the pre-check of every check that reads the fields refuses what breaks a
// rule, in the screen's words.

#include <cstdint>
#include <span>
#include <string>

struct ProjectRecords;
struct SCalcConditions;
struct SCrawlerCrane;
struct SLiveLoadSetting;
struct SSoilLayers;
struct STLoad;
struct STruckCrane;

enum class FieldScreen;
enum class ProjectFilePart;

// ---- choice fields ----

// A list, radio group or check box of the calculation conditions: the
// caption the screen shows it under, the record member, and its values,
// `count` of them from `first` (the vehicle counts from 1, every other
// choice from 0).
struct ChoiceField {
    const char* name;
    int32_t SCalcConditions::*value;
    int first;
    int count;
};

std::span<const ChoiceField> ConditionChoiceFields();
bool InChoiceList(const ChoiceField& field, int value);
// The row of a member of the conditions; null for a member that is no choice.
const ChoiceField* ConditionChoiceOf(int32_t SCalcConditions::*value);
// The first choice of `conditions` outside its list, in record order; null
// when every choice is in its list.
const ChoiceField* ConditionChoiceOutsideList(const SCalcConditions& conditions);

// A list, radio group or check box of any other record: the caption its
// screen shows it under, the record the load names, its values (`count`
// from `first`, and `alsoAdmitted` where a second code means one more
// choice), and the rows it has in a file's records (the rows of a counted
// list up to its count: rows past it are never read). A file of any version
// that holds a value outside the list is refused naming it; a version that
// lacks the field has its default, which is in the list.
struct RecordChoiceField {
    const char* name;
    ProjectFilePart part;
    int first;
    int count;
    int alsoAdmitted;
    int (*rows)(const ProjectRecords& records);
    int32_t (*read)(const ProjectRecords& records, int row);
    int32_t& (*value)(ProjectRecords& records, int row);
    int sinceVersion;   // the first file version that stores it
};

inline constexpr int kNoOtherChoice = -2147483647 - 1;

std::span<const RecordChoiceField> RecordChoiceFields();
bool InChoiceList(const RecordChoiceField& field, int value);
// The first choice of `records` outside its list, conditions first, then in
// record order; null name when every choice is in its list.
struct ChoiceOutsideList {
    const char* name = nullptr;
    ProjectFilePart part{};
};
ChoiceOutsideList RecordChoiceOutsideList(const ProjectRecords& records);

// ---- rules between fields ----

// A live-load case's loading range (both 0: the whole structure) starts
// before it ends.
bool LoadingRangeInOrder(double start, double end);
// An arbitrary load that spans a length starts before it ends, as its screen
// takes it; a calculation takes one entered from its other end as its mirror
// image, but one whose ends meet would vanish.
bool FreeLoadInOrder(double start, double end);
bool FreeLoadSpansALength(double start, double end);
// The crawler's shoes leave a gap between them.
bool CrawlerShoesLeaveAGap(const SCrawlerCrane& crane);
// A travelling truck's wheel is narrower than its tread, its axles further
// apart than a wheel's contact length.
bool WheelWithinTread(double contactWidth, double treadWidth);
bool AxlesClearContact(double axleSpacing, double contactLength);
// Load shares (of the axles or of the outrigger floats) sum to 1.
bool SharesSumToOne(double sum);
double AxleShareSum(const STruckCrane& crane);
double FloatShareSum(const STruckCrane& crane);
// An outrigger float is narrower (across) or shorter (along) than the
// spacing of the outriggers, so that two floats never overlap.
bool FloatWithinSpacing(const STruckCrane& crane, bool across);

// A varying arbitrary load has an intensity at one end at least.
bool VaryingLoadGiven(double start, double end);
// The piles do not all stand left of the first girder (whose position is
// the origin of every other).
bool PilesReachTheGirders(int pileCount, const double* pilePos);
// The old T-load's vehicles from the heaviest: W1 >= W2 >= W3 wherever the
// lighter one is given. The first lighter vehicle out of order (1 or 2),
// or 0.
int OldTLoadWeightOutOfOrder(const STLoad& load);
// Each soil layer's bottom deeper than the one above it. The upper layer
// (from 0) of the first pair out of order, or -1.
int SoilDepthOutOfOrder(const SSoilLayers& soil);
// The N values of the pile's tip entered on the soil screen, within its
// range: 0 in range, 1 N1 outside, 2 N2 outside.
int TipNOutOfRange(const SSoilLayers& soil);

// A crane stands somewhere. Under the trial pattern 1 of a direction (the
// crane kept whole on the structure and within its loading range) its
// train's length in that direction fits within the range's part of the
// structure: across the girders up to the last girder, along them the
// girder line; a range (0, 0) is the whole. The case of check `check` in
// loading direction `direction` lays the crane's side-by-side arrangement
// across the girders in parallel loading (pattern 0), its length along them
// (pattern 1), and the other way round in orthogonal loading.
// CraneTrainLength: the length of the crane's train of kind 3 to 8 in
// `pattern` as check `check` lays it out (the vehicle's widest wheels for
// the floor system's spread wheels); 0 for any other kind.
double CraneTrainLength(int check, int pattern, int kind);
bool CraneFitsWithin(double length, double rangeStart, double rangeEnd, double extent, double trialInterval);
// The first enabled crane case of `setting` (the live loads of check
// `check`) that fits nowhere, as kind * 2 + direction; -1 when every crane
// stands somewhere.
int CraneCaseFittingNowhere(int check, const SLiveLoadSetting& setting);

// The screens' words for a broken rule; an axle or section counts from 0.
std::string LoadingRangeOrderMessage();
std::string FreeLoadOrderMessage(bool along);
std::string CrawlerShoeGapMessage();
std::string WheelWithinTreadMessage(int axle, double treadWidth);
std::string AxlesClearContactMessage(int section, double contactLength);
std::string SharesSumMessage();
std::string FloatWithinSpacingMessage(const STruckCrane& crane, bool across);
std::string VaryingLoadMessage(bool along);
std::string PilesLeftOfGirdersMessage();
std::string OldTLoadWeightOrderMessage(int lighter);
std::string SoilDepthOrderMessage(int upperLayer);
std::string TipNRangeMessage(int which);
// Names the case: its loading direction and crane.
std::string CraneFitsNowhereMessage(int craneCase);

// One rule as the calculation asks it of the records as they stand: its
// title (the caption of the screen's warning), the screen that corrects it,
// the checks that read its fields and whether one does now, and the screen's
// message for the first place the records break it ("" when they hold).
struct FieldRule {
    const char* title;
    FieldScreen screen;
    unsigned checks;
    bool (*reads)(int check);
    std::string (*broken)(int check);
};

std::span<const FieldRule> FieldRules();
// Whether check `check` reads the fields of the rule as the records stand.
bool ReadByCheck(const FieldRule& rule, int check);
