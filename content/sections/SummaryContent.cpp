#include "content/sections/SummaryContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/counts/LineCounters.h"
#include "content/sections/BeamEnvelopes.h"
#include "content/sections/BearingVerdict.h"
#include "content/sections/BoltContent.h"
#include "content/sections/BracingContent.h"
#include "content/sections/PileContent.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using content::Table;

namespace {

// The table's own grid (content/blocks/TableLayouts.cpp): widths 14, 18,
// 10, 8, 30 and 25.
constexpr content::TableLayout kSummaryTableLayout{content::TableFamily::Value, 70};

constexpr int kColumns = 6;
constexpr int kItemColumn = 1;
constexpr int kSummarySymbolColumn = 2;
constexpr int kUnitColumn = 3;
constexpr int kResultColumn = 4;
constexpr int kRemarkColumn = 5;
constexpr int kSummaryMargin = 3;
constexpr int kShapePrefixCount = 9;
constexpr int kMostDigits = 6;

bool summarySi() { return g_UnitSystem == 1; }

// ---------------------------------------------------------------------------
// The rows

enum class Row {
    Member,
    Moment,
    ShearForce,
    Bending,
    Shear,
    Deflection,
    Bearing,
    StrongMoment,
    StrongVertical,
    StrongHorizontal,
    WeakMoment,
    WeakVertical,
    WeakHorizontal,
    InteractionRatio,
    LocalBuckling,
    AxialForce,
    AxialStress,
    Slenderness,
    BoltBearing,
};

enum class Unit { None, Moment, Force, Stress, Deflection };

struct Block {
    int check;
    const char* name;
    std::span<const Row> rows;
};

constexpr Row kBeamRows[] = {Row::Member, Row::Moment, Row::ShearForce, Row::Bending, Row::Shear, Row::Deflection};
constexpr Row kEmbedmentRows[] = {Row::Member, Row::Bearing};
constexpr Row kPileRows[] = {Row::Member,           Row::StrongMoment,   Row::StrongVertical, Row::StrongHorizontal,
                             Row::WeakMoment,       Row::WeakVertical,   Row::WeakHorizontal, Row::InteractionRatio,
                             Row::LocalBuckling,    Row::Bearing};
constexpr Row kBraceRows[] = {Row::Member, Row::AxialForce, Row::AxialStress, Row::Slenderness};
constexpr Row kBoltRows[] = {Row::Member, Row::ShearForce, Row::BoltBearing, Row::Shear};

// In check order; the intermediate piles' reactions are judged by no limit.
constexpr Block kBlocks[] = {
    {kCheckFloorSystem, "床組", kBeamRows},
    {kCheckMainGirder, "主桁", kBeamRows},
    {kCheckGirderSupport, "桁受", kBeamRows},
    {kCheckEmbedment, "必要根入れ長", kEmbedmentRows},
    {kCheckPile, "支持杭", kPileRows},
    {kCheckBracing, "斜材", kBraceRows},
    {kCheckHorizontalTie, "水平つなぎ材", kBraceRows},
    {kCheckBolt, "ボルト", kBoltRows},
};

constexpr int rowCount() {
    int rows = 1;   // the header
    for (const Block& b : kBlocks)
        rows += static_cast<int>(b.rows.size());
    return rows;
}
constexpr int kRows = rowCount();

// The table row of a block's row kind; -1 when the block has none.
int rowOf(int check, Row row) {
    int first = 1;
    for (const Block& b : kBlocks) {
        if (b.check == check) {
            const auto at = std::find(b.rows.begin(), b.rows.end(), row);
            return at == b.rows.end() ? -1 : first + static_cast<int>(at - b.rows.begin());
        }
        first += static_cast<int>(b.rows.size());
    }
    return -1;
}

struct Label {
    const char* item = "";
    const char* symbol = "";
    Unit unit = Unit::None;
    bool spansSymbol = false;   // the item set right, over the symbol's place
    bool axisFollower = false;  // the second and third row of a pile axis
};

Label labelOf(int check, Row row) {
    const bool compression = BracingInCompression(g_BracingData);
    const bool bracing = check == kCheckBracing;
    switch (row) {
    case Row::Member: return {"使用部材", "", Unit::None, true};
    case Row::Moment: return {"曲げモーメント", "Ｍ", Unit::Moment};
    case Row::ShearForce: return {"せん断力", "Ｓ", Unit::Force};
    case Row::Bending: return {"曲げ応力度", "σ", Unit::Stress};
    case Row::Shear: return {"せん断応力度", "τ", Unit::Stress};
    case Row::Deflection: return {"たわみ", "δ", Unit::Deflection};
    case Row::Bearing: return {"支持力", "", Unit::Force, true};
    case Row::StrongMoment: return {"強軸方向", "Ｍ", Unit::Moment};
    case Row::WeakMoment: return {"弱軸方向", "Ｍ", Unit::Moment};
    case Row::StrongVertical:
    case Row::WeakVertical: return {"", "Ｎ", Unit::Force, false, true};
    case Row::StrongHorizontal:
    case Row::WeakHorizontal: return {"", "Ｓ", Unit::Force, false, true};
    case Row::InteractionRatio: return {"照査式１", "", Unit::None, true};
    case Row::LocalBuckling: return {"照査式２", "", Unit::Stress, true};
    case Row::AxialForce:
        if (!bracing)
            return {"軸力", "Ｎ", Unit::Force};
        return {compression ? "圧縮力" : "引張力", "Ｔ", Unit::Force};
    case Row::AxialStress:
        return {!bracing || compression ? "圧縮応力度" : "引張応力度", "σ", Unit::Stress};
    case Row::Slenderness: return {"細長比", "λ", Unit::None};
    case Row::BoltBearing: return {"支圧応力度", "σ", Unit::Stress};
    }
    return {};
}

const char* unitText(Unit unit) {
    switch (unit) {
    case Unit::None: return "－";
    case Unit::Moment: return summarySi() ? "kN･m" : "tf･m";
    case Unit::Force: return summarySi() ? "kN" : "tf";
    case Unit::Stress: return summarySi() ? "N/mm@^{2}" : "kgf/cm@^{2}";
    case Unit::Deflection: return summarySi() ? "mm" : "cm";
    }
    return "";
}

enum class Align { Centre, Left, Right };

void cell(Table& t, int column, int row, std::string text, Align align = Align::Centre) {
    if (row < 0)
        return;
    content::TableCell& c = t.at(column, row);
    c.text = std::move(text);
    c.left = align == Align::Left;
    c.right = align == Align::Right;
}

// ---------------------------------------------------------------------------
// Numbers as the chapters print them

// The decimals a chapter's formatter prints, read from the formatter itself
// so that a summary value never reads otherwise than its chapter's.
int decimalsOf(const std::string& number) {
    const size_t dot = number.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}
int stressDecimals() { return decimalsOf(FormatStressValue(0.0, 0)); }
int forceDecimals() { return decimalsOf(FormatForceValue(0.0, 0)); }
int deflectionDecimals() { return decimalsOf(FormatForceNumber(0.0)); }
int slendernessDecimals() { return decimalsOf(FormatFixed6p1(0.0)); }
constexpr int kRatioDecimals = 3;   // the pile chapter's "%.3lf"

std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// value to the digits with the report's rounding; a value that rounds to
// zero reads as zero, never "-0.00".
std::string summaryNumber(double value, int digits) {
    const std::string format = "%." + std::to_string(digits) + "lf";
    std::string text = FormatRounded(format.c_str(), value);
    if (value < 0.0 && text.find_first_of("123456789") == std::string::npos)
        text = FormatRounded(format.c_str(), 0.0);
    return text;
}

// ---------------------------------------------------------------------------
// The chapters' verdicts, member by member

// One member's value of a judged quantity against its limit, with the
// verdict its chapter prints. A member without a solution has no value.
struct Judged {
    double value = 0.0;
    double limit = 0.0;
    bool within = true;
    bool lacking = false;
    // Words that stand for a value without bound (a pile at its Euler
    // strength); the row is then OUT with these words.
    std::string words = {};
};

int summaryMemberCount(int check) { return std::clamp(g_CheckMemberCount[check], 1, kMaxCheckMembers); }

bool isOk(const char* verdict) { return std::string_view(verdict) == "OK"; }

int pileSelector() { return GetDesignSelector(7); }

// Deck plates are not checked for deflection: their chapter has no section.
bool judgesDeflection(int check) { return HasDeflectionSection(check); }

bool judges(int check, SummaryQuantity q) {
    using Q = SummaryQuantity;
    switch (check) {
    case kCheckFloorSystem:
    case kCheckMainGirder:
    case kCheckGirderSupport: return q == Q::Bending || q == Q::Shear || (q == Q::Deflection && judgesDeflection(check));
    case kCheckEmbedment: return q == Q::Bearing;
    case kCheckPile:
        return q == Q::Bearing || q == Q::InteractionRatio || (q == Q::LocalBuckling && pileSelector() != 0);
    case kCheckBracing:
    case kCheckHorizontalTie: return q == Q::AxialStress || q == Q::Slenderness;
    case kCheckBolt: return q == Q::BoltBearing || q == Q::BoltShear;
    default: return false;
    }
}

constexpr SummaryQuantity kQuantities[] = {
    SummaryQuantity::Bending,          SummaryQuantity::Shear,         SummaryQuantity::Deflection,
    SummaryQuantity::Bearing,          SummaryQuantity::InteractionRatio, SummaryQuantity::LocalBuckling,
    SummaryQuantity::AxialStress,      SummaryQuantity::Slenderness,   SummaryQuantity::BoltBearing,
    SummaryQuantity::BoltShear,
};

using MemberValues = std::array<Judged, kMaxCheckMembers>;

// The beam chapters' stresses with the verdicts their stress tables show:
// the last cell of each member's row (the headers are not read).
void beamStresses(int check, int effect, MemberValues& out) {
    const beam_check::StressTable table = beam_check::StressTableOf(check, effect, false, UnitNotation::Screen);
    for (int m = 0; m < summaryMemberCount(check); ++m) {
        const beam_check::MemberEnvelope e = beam_check::envelopeOf(check, effect, m);
        const size_t verdict = static_cast<size_t>((m + 1) * table.columns - 1);
        out[m].value = effect == 0 ? e.bendingStress : e.shearStress;
        out[m].limit = g_CheckAllowables[check].allowable[m][effect];
        out[m].within = verdict < table.cells.size() ? table.cells[verdict] == "OK"
                                                     : IsStressWithinLimit(out[m].value, out[m].limit) != 0;
    }
}

// The live-load deflection against the allowable its chapter states (span /
// divisor to two decimals of a millimetre, or the fixed limit when smaller),
// judged by the chapter's rule, in the row's unit (mm, or cm).
void beamDeflections(int check, MemberValues& out) {
    const double toMm = summarySi() ? 1.0 : 10.0;
    const double divisor = g_CalcConditions.deflectionDivisor[check];
    const double fixedMm = g_CalcConditions.deflectionLimitMm[check];
    for (int m = 0; m < summaryMemberCount(check); ++m) {
        const double spanMm = GetMemberDeflectionSpan(check, m) * toMm;
        const double bySpanMm = RoundToDecimals(SafeDivide(spanMm, divisor), 2);
        const double allowableMm = bySpanMm < fixedMm ? bySpanMm : fixedMm;
        const double deflection = beam_check::envelopeOf(check, 0, m).deflection;
        out[m] = {deflection, allowableMm / toMm,
                  IsDeflectionWithinLimit(deflection * toMm, spanMm, divisor, fixedMm) != 0};
    }
}

MemberValues judgedMembers(int check, SummaryQuantity q) {
    using Q = SummaryQuantity;
    MemberValues out{};
    if (check < 0 || check >= kDesignCheckCount || !judges(check, q))
        return out;
    switch (q) {
    case Q::Bending: beamStresses(check, 0, out); return out;
    case Q::Shear: beamStresses(check, 1, out); return out;
    case Q::Deflection: beamDeflections(check, out); return out;
    default: break;
    }
    for (int m = 0; m < summaryMemberCount(check); ++m) {
        Judged& j = out[m];
        switch (q) {
        case Q::Bearing: {
            const int record = check - kCheckEmbedment;
            const SPileBearingResult& r = g_PileBearingResults[record][m];
            j = {check == kCheckPile ? g_PileConditions.verticalLoad : g_EmbedmentConditions.verticalLoad,
                 r.allowableCapacity, isOk(BearingVerdictText(check, m)), r.status == kPileResultNoSolution};
            break;
        }
        case Q::InteractionRatio:
            j = {pile_report::stressOf(m).stressRatio, 1.0, isOk(PileRatioVerdictText(m)),
                 pile_report::lacksSolution(m), PileRatioWords(m)};
            break;
        case Q::LocalBuckling:
            j = {pile_report::stressOf(m).combinedStress, g_CheckAllowables[kCheckPile].allowable[m][3],
                 isOk(PileLocalBucklingVerdictText(m)), pile_report::lacksSolution(m), PileBucklingWords(m)};
            break;
        case Q::AxialStress:
            j = {check == kCheckBracing ? g_BracingData.memberStress[m] : g_TieData.memberStress[m],
                 g_CheckAllowables[check].allowable[m][0], isOk(BraceStressVerdictText(check, m))};
            break;
        case Q::Slenderness:
            j = {check == kCheckBracing ? g_BracingData.slenderness[m] : g_TieData.slenderness[m],
                 check == kCheckBracing ? g_BracingData.slendernessLimit : g_TieData.slendernessLimit,
                 isOk(BraceSlendernessVerdictText(check, m))};
            break;
        case Q::BoltBearing:
            j = {g_BoltData.bearingStress[m], g_BoltData.allowableBearingStress, isOk(BoltBearingVerdictText(m))};
            break;
        case Q::BoltShear:
            j = {g_BoltData.shearStress[m], g_BoltData.allowableShearStress, isOk(BoltShearVerdictText(m))};
            break;
        default: break;
        }
    }
    return out;
}

// How hard a member is worked: whether its chapter fails it, and its value
// against its limit. A failure governs over any ratio, so a verdict the
// rule fails with a small ratio (a pile without solution, a load on no
// bolt) still reaches the summary.
struct Load {
    bool fails = false;
    double ratio = 0.0;
    void add(const Judged& j) {
        fails = fails || !j.within;
        ratio = std::max(ratio, SafeDivide(j.value, j.limit));
    }
    bool heavierThan(const Load& o) const {
        if (fails != o.fails)
            return fails;
        return ratio > o.ratio + kTolerance;
    }
};

// The first member of the heaviest load.
template <class LoadOf>
int heaviestMember(int check, LoadOf loadOf) {
    int governing = 0;
    Load heaviest = loadOf(0);
    for (int m = 1; m < summaryMemberCount(check); ++m) {
        const Load load = loadOf(m);
        if (load.heavierThan(heaviest)) {
            heaviest = load;
            governing = m;
        }
    }
    return governing;
}

} // namespace

int SummaryGoverningMember(int check, SummaryQuantity quantity) {
    if (check < 0 || check >= kDesignCheckCount || !judges(check, quantity))
        return 0;
    const MemberValues values = judgedMembers(check, quantity);
    return heaviestMember(check, [&](int m) {
        Load load;
        load.add(values[m]);
        return load;
    });
}

int SummaryGoverningMember(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return 0;
    std::vector<MemberValues> judged;
    for (SummaryQuantity q : kQuantities) {
        if (judges(check, q))
            judged.push_back(judgedMembers(check, q));
    }
    return heaviestMember(check, [&](int m) {
        Load load;
        for (const MemberValues& values : judged)
            load.add(values[m]);
        return load;
    });
}

namespace {

// ---------------------------------------------------------------------------
// Writing

// Calculated and included in this output; without a document (a height
// asked alone) no check is included, as in a new document.
bool listed(const ProjectDocument* document, int check) {
    return document != nullptr && document->IsCheckIncluded(check);
}

// "No.2" for member 2 of a check with several members, so that each row
// says whose value it shows; nothing for a check of one member.
std::string memberTag(int check, int member) {
    return summaryMemberCount(check) > 1 ? FormatPlain("No.%d", member + 1) : std::string();
}

void remark(Table& t, int row, int check, int member, bool out) {
    std::string text = memberTag(check, member);
    if (out)
        text += text.empty() ? "OUT" : "  OUT";
    if (!text.empty())
        cell(t, kRemarkColumn, row, text, Align::Left);
}

// A value of no verdict, as its chapter prints it, and its member.
void plainRow(Table& t, int row, int check, int member, const std::string& formatted) {
    if (row < 0)
        return;
    cell(t, kResultColumn, row, trimmed(formatted));
    remark(t, row, check, member, false);
}

// Value against limit with the verdict of the chapter, both numbers to the
// digits the chapter prints. Should an exceedance vanish at those digits (a
// deflection 12.504 over 12.50), digits are added until the two differ, so
// an "OUT" row never reads as two equal numbers. A member without a value
// (a pile without solution), or a verdict that fails a value within its
// limit (a load on no bolt), shows "----", as the chapter does.
void verdictRow(Table& t, int row, int check, int member, const Judged& j, int digits,
                const char* limitText = nullptr) {
    if (row < 0)
        return;
    remark(t, row, check, member, !j.within);
    if (!j.words.empty()) {
        cell(t, kResultColumn, row, j.words);
        return;
    }
    if (j.lacking || (!j.within && CompareTol(j.value, j.limit) <= 0)) {
        cell(t, kResultColumn, row, "----");
        return;
    }
    std::string v, l;
    for (int d = digits; d <= kMostDigits; ++d) {
        v = summaryNumber(j.value, d);
        l = limitText != nullptr ? std::string(limitText) : summaryNumber(j.limit, d);
        if (j.within || v != l)
            break;
    }
    cell(t, kResultColumn, row, v + (j.within ? " ≦ " : " ＞ ") + l);
}

// The row of a quantity: its governing member's value and verdict, or "－"
// where the check does not judge it.
void quantityRow(Table& t, int row, int check, SummaryQuantity q, int digits, const char* limitText = nullptr) {
    if (!judges(check, q)) {
        cell(t, kResultColumn, row, "－");
        return;
    }
    const int member = SummaryGoverningMember(check, q);
    verdictRow(t, row, check, member, judgedMembers(check, q)[member], digits, limitText);
}

// Shape prefix and size of a member of a check. A section entered by its
// dimensions (or any type without a prefix) shows the size alone.
std::string memberName(int check, int member) {
    static constexpr const char* kPrefixes[kShapePrefixCount] = {"H-", "H-", "I-", "I-", "L-",
                                                                 "L-", "[-", "[-", "鋼矢板"};
    const SMemberSection& m = g_CheckMembers[check][member];
    std::string name;
    if (m.shapeType >= 0 && m.shapeType < kShapePrefixCount)
        name = kPrefixes[m.shapeType];
    return name + FormatHSectionSize(m.H, m.B, m.t1, m.t2, 0);
}

// The deck-plate floor is named by the widest girder spacing in mm. The
// spacing is a difference of two decimals (2.3 - 2.0 = 0.2999...), so it is
// rounded with the report's bias, never truncated.
std::string deckPlateName() {
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    double widest = 0.0;
    for (int i = 1; i < girders; ++i)
        widest = std::max(widest, g_ShapeData.girderPos[i] - g_ShapeData.girderPos[i - 1]);
    return FormatRounded("覆工板(1000×%.0lf)", widest * 1000.0);
}

void memberRow(Table& t, int check, std::string name) {
    const int row = rowOf(check, Row::Member);
    cell(t, kResultColumn, row, std::move(name));
    remark(t, row, check, SummaryGoverningMember(check), false);
}

void SetSummaryLayout(Table& t) {
    t.layout = kSummaryTableLayout;
    t.columns = kColumns;
    t.headerRows = 1;
    t.rows = kRows;
    t.cells.assign(static_cast<size_t>(kColumns * kRows), {});
    for (int c : {kItemColumn, kUnitColumn, kResultColumn, kRemarkColumn})
        t.rules.push_back({true, c, -1, -1});
    int first = 1;
    for (const Block& b : kBlocks) {
        // The symbol's rule over each run of rows that show a symbol.
        int run = -1;
        for (int i = 0; i <= static_cast<int>(b.rows.size()); ++i) {
            const bool symbol = i < static_cast<int>(b.rows.size()) && b.rows[i] != Row::Member &&
                                !labelOf(b.check, b.rows[i]).spansSymbol;
            if (symbol && run < 0)
                run = first + i;
            if (!symbol && run >= 0) {
                t.rules.push_back({true, kSummarySymbolColumn, run, first + i});
                run = -1;
            }
        }
        for (int i = 0; i < static_cast<int>(b.rows.size()); ++i) {
            int from = 1;
            if (i == 0)
                from = -1;
            else if (labelOf(b.check, b.rows[i]).axisFollower)
                from = 2;
            t.rules.push_back({false, first + i, from, -1});
        }
        first += static_cast<int>(b.rows.size());
    }
}

void WriteSummaryLabels(Table& t) {
    cell(t, 0, 0, "名称");
    cell(t, kItemColumn, 0, "検討項目", Align::Right);
    cell(t, kUnitColumn, 0, "単位");
    cell(t, kResultColumn, 0, "検討結果");
    cell(t, kRemarkColumn, 0, "備考");
    int first = 1;
    for (const Block& b : kBlocks) {
        cell(t, 0, first, b.name);
        for (int i = 0; i < static_cast<int>(b.rows.size()); ++i) {
            const Label label = labelOf(b.check, b.rows[i]);
            const int row = first + i;
            if (*label.item != '\0')
                cell(t, kItemColumn, row, label.item, label.spansSymbol ? Align::Right : Align::Centre);
            if (*label.symbol != '\0')
                cell(t, kSummarySymbolColumn, row, label.symbol);
            cell(t, kUnitColumn, row, unitText(label.unit));
        }
        first += static_cast<int>(b.rows.size());
    }
}

// The three beam checks: M and S of the members whose stresses the rows
// below them show, then the stresses and the deflection.
void writeBeamValues(Table& t, int check) {
    using Q = SummaryQuantity;
    const bool deckPlates = check == kCheckFloorSystem && g_CalcConditions.floorDeckSteel == 0;
    const int governing = SummaryGoverningMember(check);
    memberRow(t, check, deckPlates ? deckPlateName() : memberName(check, governing));
    const int bending = SummaryGoverningMember(check, Q::Bending);
    const int shear = SummaryGoverningMember(check, Q::Shear);
    plainRow(t, rowOf(check, Row::Moment), check, bending,
             FormatMomentValue(beam_check::envelopeOf(check, 0, bending).maximum, 0));
    plainRow(t, rowOf(check, Row::ShearForce), check, shear,
             FormatForceValue(beam_check::envelopeOf(check, 1, shear).maximum, 0));
    quantityRow(t, rowOf(check, Row::Bending), check, Q::Bending, stressDecimals());
    quantityRow(t, rowOf(check, Row::Shear), check, Q::Shear, stressDecimals());
    quantityRow(t, rowOf(check, Row::Deflection), check, Q::Deflection, deflectionDecimals());
}

void writeEmbedmentValues(Table& t) {
    memberRow(t, kCheckEmbedment, memberName(kCheckEmbedment, SummaryGoverningMember(kCheckEmbedment)));
    quantityRow(t, rowOf(kCheckEmbedment, Row::Bearing), kCheckEmbedment, SummaryQuantity::Bearing,
                forceDecimals());
}

// The pile-head forces hold for every member: they name none.
void writePileValues(Table& t) {
    using Q = SummaryQuantity;
    const int check = kCheckPile;
    const SPileHeadConditions& p = g_PileConditions;
    memberRow(t, check, memberName(check, SummaryGoverningMember(check)));
    const auto force = [&](Row row, double value) {
        cell(t, kResultColumn, rowOf(check, row), trimmed(FormatForceValue(value, 0)));
    };
    const auto moment = [&](Row row, double value) {
        cell(t, kResultColumn, rowOf(check, row), trimmed(FormatMomentValue(value, 0)));
    };
    if (pileSelector() == halvane::codes::kBothAxes) {
        moment(Row::StrongMoment, p.moment);
        force(Row::StrongVertical, p.verticalLoad);
        force(Row::StrongHorizontal, p.horizontalLoad);
        moment(Row::WeakMoment, p.momentOther);
        force(Row::WeakVertical, p.verticalLoad);
        force(Row::WeakHorizontal, p.horizontalLoadOther);
    } else {
        moment(Row::WeakMoment, p.moment);
        force(Row::WeakVertical, p.verticalLoad);
        force(Row::WeakHorizontal, p.horizontalLoad);
    }
    // The chapter states the ratio's limit as 1.0.
    quantityRow(t, rowOf(check, Row::InteractionRatio), check, Q::InteractionRatio, kRatioDecimals, "1.0");
    quantityRow(t, rowOf(check, Row::LocalBuckling), check, Q::LocalBuckling, stressDecimals());
    quantityRow(t, rowOf(check, Row::Bearing), check, Q::Bearing, forceDecimals());
}

// Bracing and ties: one axial force for all members (the ties' is the
// horizontal force itself), then each member's stress and slenderness.
void writeBraceValues(Table& t, int check) {
    using Q = SummaryQuantity;
    memberRow(t, check, memberName(check, SummaryGoverningMember(check)));
    const double force = check == kCheckBracing ? g_BracingData.axialForce : g_TieData.horizontalForce;
    cell(t, kResultColumn, rowOf(check, Row::AxialForce), trimmed(FormatForceValue(force, 0)));
    quantityRow(t, rowOf(check, Row::AxialStress), check, Q::AxialStress, stressDecimals());
    quantityRow(t, rowOf(check, Row::Slenderness), check, Q::Slenderness, slendernessDecimals());
}

// The bolts: diameter, count and shear force of the block's governing
// member, then the two stresses of theirs.
void writeBoltValues(Table& t) {
    using Q = SummaryQuantity;
    const SBoltData& b = g_BoltData;
    const int check = kCheckBolt;
    const int member = SummaryGoverningMember(check);
    memberRow(t, check, FormatPlain("D%.0lf - %d本", AddRoundingBias(b.boltDiameter[member]), b.boltCount[member]));
    plainRow(t, rowOf(check, Row::ShearForce), check, member, FormatForceValue(b.shearForce[member], 0));
    quantityRow(t, rowOf(check, Row::BoltBearing), check, Q::BoltBearing, stressDecimals());
    quantityRow(t, rowOf(check, Row::Shear), check, Q::BoltShear, stressDecimals());
}

void WriteSummaryValues(Table& t, const ProjectDocument* document) {
    for (const Block& b : kBlocks) {
        if (!listed(document, b.check))
            continue;
        switch (b.check) {
        case kCheckFloorSystem:
        case kCheckMainGirder:
        case kCheckGirderSupport: writeBeamValues(t, b.check); break;
        case kCheckEmbedment: writeEmbedmentValues(t); break;
        case kCheckPile:
            // A supporting pile is not checked here: its rows stay empty.
            if (g_CalcConditions.pileCalcType != 1)
                writePileValues(t);
            break;
        case kCheckBracing:
        case kCheckHorizontalTie: writeBraceValues(t, b.check); break;
        case kCheckBolt: writeBoltValues(t); break;
        default: break;
        }
    }
}

// The title, the table and a page break: the summary has its page alone.
void WriteResultSummary(content::ItemContent& out, const ItemContext& item) {
    out.chapterTitle("計算結果一覧表");
    Table t;
    SetSummaryLayout(t);
    WriteSummaryLabels(t);
    WriteSummaryValues(t, item.document);
    out.table(kSummaryMargin, std::move(t));
    out.pageBreak();
}

} // namespace

std::span<const ContentBinding> SummaryContent() {
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::ResultSummary, WriteResultSummary},
    };
    return kBindings;
}
