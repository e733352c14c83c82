#include "content/sections/SummaryContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/BearingVerdict.h"
#include "content/sections/BoltContent.h"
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
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

using content::Table;

namespace {

// The table's own grid (content/blocks/TableLayouts.cpp): widths 14, 18,
// 10, 8, 30 and 25.
constexpr content::TableLayout kSummaryLayout{content::TableFamily::Value, 70};

constexpr int kColumns = 6;
constexpr int kRows = 38;
constexpr int kResultColumn = 4;
constexpr int kRemarkColumn = 5;
constexpr int kSummaryMargin = 3;
constexpr int kShapePrefixCount = 9;

// First rows of the blocks of the three beam checks and their checks.
struct BeamBlock {
    int check;
    int firstRow;
    const char* name;
    bool deflection;
};
constexpr BeamBlock kBeamBlocks[] = {
    {kCheckFloorSystem, 1, "床組", false},
    {kCheckMainGirder, 6, "主桁", true},
    {kCheckGirderSupport, 12, "桁受", true},
};

constexpr int kPileRow = 18;
constexpr int kBracingRow = 28;
constexpr int kTieRow = 31;
constexpr int kBoltRow = 34;

enum class Align { Centre, Left, Right };

bool si() { return g_UnitSystem == 1; }

// Unit texts of the table, SI or conventional.
const char* momentUnit() { return si() ? "kN･m" : "tf･m"; }
const char* forceUnit() { return si() ? "kN" : "tf"; }
const char* stressUnit() { return si() ? "N/mm@^{2}" : "kgf/cm@^{2}"; }
const char* deflectionUnit() { return si() ? "mm" : "cm"; }

int stressDigits() { return si() ? 1 : 2; }
int forceDigits() { return si() ? 2 : 3; }

void cell(Table& t, int column, int row, std::string text, Align align = Align::Centre) {
    content::TableCell& c = t.at(column, row);
    c.text = std::move(text);
    c.left = align == Align::Left;
    c.right = align == Align::Right;
}

void labelRow(Table& t, int row, const char* item, const char* symbol, const char* unit,
              Align itemAlign = Align::Centre) {
    if (*item != '\0')
        cell(t, 1, row, item, itemAlign);
    if (*symbol != '\0')
        cell(t, 2, row, symbol);
    cell(t, 3, row, unit);
}

// Value against limit with the verdict of the chapter that checks the same
// value. The numbers are printed to the row's digits; should an exceedance
// vanish at those digits (a deflection 12.504 over 12.50), digits are added
// until the two differ, so an "OUT" row never reads as two equal numbers. A
// value the verdict rounds first is passed rounded. A verdict that fails a
// value within its limit (a pile without solution, a load on no bolt) has no
// number to show: "----", as the chapter shows it.
void writeVerdict(Table& t, int row, double value, double limit, bool within, int digits) {
    constexpr int kMostDigits = 6;
    if (!within)
        cell(t, kRemarkColumn, row, "OUT", Align::Left);
    if (!within && CompareTol(value, limit) <= 0) {
        cell(t, kResultColumn, row, "----");
        return;
    }
    std::string v, l;
    for (int d = digits; d <= kMostDigits; ++d) {
        const std::string format = "%." + std::to_string(d) + "lf";
        v = FormatRounded(format.c_str(), value);
        l = FormatRounded(format.c_str(), limit);
        if (within || v != l)
            break;
    }
    cell(t, kResultColumn, row, v + (within ? " ≦ " : " ＞ ") + l);
}

// Stresses are judged rounded to the decimals the chapters print, 2 in
// conventional units and 1 in SI, and shown so rounded, one decimal at least. within: the chapter's
// verdict, by default the stress rule alone.
void writeStressVerdict(Table& t, int row, double stress, double allowable, int within = -1) {
    if (within < 0)
        within = IsStressWithinLimit(stress, allowable);
    writeVerdict(t, row, RoundToDecimals(stress, stressDigits()), RoundToDecimals(allowable, stressDigits()),
                 within != 0, 1);
}

bool isOk(const char* verdict) { return std::string_view(verdict) == "OK"; }

std::string plainValue(double value) { return FormatRounded("%.2lf", value); }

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

// The deflection row of the main girder or girder support: the live-load
// deflection of a member against the allowable the chapter states (span /
// divisor to two decimals of a millimetre, or the fixed limit when smaller),
// judged by the same rule, in the row's unit: mm to two decimals, or cm to
// three, as the chapter shows them.
struct DeflectionVerdict {
    double allowable;   // in the row's unit
    bool within;
};

DeflectionVerdict deflectionVerdict(int check, double deflection) {
    const double toMm = si() ? 1.0 : 10.0;
    const double spanMm = GetDeflectionSpan(check) * toMm;
    const double divisor = g_CalcConditions.deflectionDivisor[check];
    const double fixedMm = g_CalcConditions.deflectionLimitMm[check];
    const double bySpanMm = RoundToDecimals(SafeDivide(spanMm, divisor), 2);
    const double allowableMm = bySpanMm < fixedMm ? bySpanMm : fixedMm;
    return {allowableMm / toMm, IsDeflectionWithinLimit(deflection * toMm, spanMm, divisor, fixedMm) != 0};
}

void writeDeflectionVerdict(Table& t, int row, int check, double deflection) {
    const DeflectionVerdict v = deflectionVerdict(check, deflection);
    writeVerdict(t, row, deflection, v.allowable, v.within, si() ? 2 : 3);
}

struct BeamResults {
    double moment;
    double shear;
    double bendingStress;
    double shearStress;
    double deflection;
};

BeamResults beamResults(int check, int member) {
    switch (check) {
    case kCheckFloorSystem: {
        const SFloorMemberEnvelope& m = g_FloorResults[0].memberEnvelope[member];
        const SFloorMemberEnvelope& s = g_FloorResults[1].memberEnvelope[member];
        return {m.total, s.total, m.bendingStress, s.shearStress, m.deflection};
    }
    case kCheckMainGirder: {
        const SGirderEnvelope& m = g_GirderResults.effect[0].envelope[member];
        const SGirderEnvelope& s = g_GirderResults.effect[1].envelope[member];
        return {m.total, s.total, m.bendingStress, s.shearStress, m.deflection};
    }
    default: {
        const SGirderSupportEnvelope& m = g_GirderSupportResults.effect[0].members[member];
        const SGirderSupportEnvelope& s = g_GirderSupportResults.effect[1].members[member];
        return {m.totalForce, s.totalForce, m.bendingStress, s.shearStress, m.deflection};
    }
    }
}

// How hard a member is worked in the summary's verdict rows: whether one of
// them fails as its chapter judges it, and the largest value against its
// limit. A failure governs over any ratio, so a verdict the rule fails with
// a small ratio (a pile without solution) still reaches the summary.
struct MemberLoad {
    bool fails = false;
    double ratio = 0.0;
    void add(double value, double limit, bool within) {
        fails = fails || !within;
        ratio = std::max(ratio, SafeDivide(value, limit));
    }
    bool heavierThan(const MemberLoad& o) const {
        if (fails != o.fails)
            return fails;
        return ratio > o.ratio + kTolerance;
    }
};

int pileSelector() { return GetDesignSelector(7); }

MemberLoad memberLoad(int check, int member) {
    MemberLoad load;
    const auto stress = [&](double value, double limit, int within = -1) {
        if (within < 0)
            within = IsStressWithinLimit(value, limit);
        load.add(value, limit, within != 0);
    };
    switch (check) {
    case kCheckFloorSystem:
    case kCheckMainGirder:
    case kCheckGirderSupport: {
        const BeamResults r = beamResults(check, member);
        const double* allowable = g_CheckAllowables[check].allowable[member];
        stress(r.bendingStress, allowable[0]);
        stress(r.shearStress, allowable[1]);
        if (check != kCheckFloorSystem) {
            const DeflectionVerdict d = deflectionVerdict(check, r.deflection);
            load.add(r.deflection, d.allowable, d.within);
        }
        break;
    }
    case kCheckPile: {
        const SPileAxisResult& axis = g_PileDesignResults[member].axis[1];
        load.add(axis.stressRatio, 1.0, isOk(PileRatioVerdictText(member)));
        if (pileSelector() != 0)
            stress(axis.combinedStress, g_CheckAllowables[kCheckPile].allowable[member][3],
                   isOk(PileLocalBucklingVerdictText(member)));
        load.add(g_PileConditions.verticalLoad, g_PileBearingResults[1][member].allowableCapacity,
                 isOk(BearingVerdictText(kCheckPile, member)));
        break;
    }
    case kCheckBracing:
        stress(g_BracingData.memberStress[member], g_CheckAllowables[kCheckBracing].allowable[member][0]);
        break;
    case kCheckHorizontalTie:
        stress(g_TieData.memberStress[member], g_CheckAllowables[kCheckHorizontalTie].allowable[member][0]);
        break;
    case kCheckBolt:
        stress(g_BoltData.bearingStress[member], g_BoltData.allowableBearingStress,
               isOk(BoltBearingVerdictText(member)));
        stress(g_BoltData.shearStress[member], g_BoltData.allowableShearStress, isOk(BoltShearVerdictText(member)));
        break;
    default: break;
    }
    return load;
}

} // namespace

// The member of a check whose rows the summary shows: a failing member
// before any within its limits, and among those the one with the largest
// value against its limit (the first of equals). Showing member 1 alone
// would hide a failing member 2.
int SummaryGoverningMember(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return 0;
    const int count = std::clamp(g_CheckMemberCount[check], 1, kMaxCheckMembers);
    int governing = 0;
    MemberLoad heaviest = memberLoad(check, 0);
    for (int m = 1; m < count; ++m) {
        const MemberLoad load = memberLoad(check, m);
        if (load.heavierThan(heaviest)) {
            heaviest = load;
            governing = m;
        }
    }
    return governing;
}

namespace {

// Calculated and included in this output; without a document (a height
// asked alone) no check is included, as in a new document.
bool listed(const ProjectDocument* document, int check) {
    return document != nullptr && g_CheckState[check] != 0 && document->m_outputInclude[check] == 1;
}

void SetSummaryLayout(Table& t) {
    t.layout = kSummaryLayout;
    t.columns = kColumns;
    t.headerRows = 1;
    t.rows = kRows;
    t.cells.assign(static_cast<size_t>(kColumns * kRows), {});
    for (int c : {1, 3, 4, 5})
        t.rules.push_back({true, c, -1, -1});
    constexpr int kSymbolRuleRanges[][2] = {{2, 6}, {7, 12}, {13, 18}, {19, 25}, {29, 31}, {32, 34}, {35, 38}};
    for (const auto& range : kSymbolRuleRanges)
        t.rules.push_back({true, 2, range[0], range[1]});
    for (int r = 1; r < kRows; ++r) {
        int from = 1;
        if (r == 1 || r == 6 || r == 12 || r == 18 || r == 28 || r == 31 || r == 34)
            from = -1;
        else if (r == 20 || r == 21 || r == 23 || r == 24)
            from = 2;
        t.rules.push_back({false, r, from, -1});
    }
}

// Rows of the three beam checks, whose blocks share one shape.
void WriteSummaryBeamRows(Table& t) {
    for (const BeamBlock& block : kBeamBlocks) {
        const int r = block.firstRow;
        cell(t, 0, r, block.name);
        labelRow(t, r, "使用部材", "", "－", Align::Right);
        labelRow(t, r + 1, "曲げモーメント", "Ｍ", momentUnit());
        labelRow(t, r + 2, "せん断力", "Ｓ", forceUnit());
        labelRow(t, r + 3, "曲げ応力度", "σ", stressUnit());
        labelRow(t, r + 4, "せん断応力度", "τ", stressUnit());
        if (block.deflection)
            labelRow(t, r + 5, "たわみ", "δ", deflectionUnit());
    }
}

void WriteSummaryLabels(Table& t) {
    cell(t, 0, 0, "名称");
    cell(t, 1, 0, "検討項目", Align::Right);
    cell(t, 3, 0, "単位");
    cell(t, kResultColumn, 0, "検討結果");
    cell(t, kRemarkColumn, 0, "備考");

    WriteSummaryBeamRows(t);

    cell(t, 0, kPileRow, "支持杭");
    labelRow(t, kPileRow, "使用部材", "", "－", Align::Right);
    labelRow(t, 19, "強軸方向", "Ｍ", momentUnit());
    labelRow(t, 20, "", "Ｎ", forceUnit());
    labelRow(t, 21, "", "Ｓ", forceUnit());
    labelRow(t, 22, "弱軸方向", "Ｍ", momentUnit());
    labelRow(t, 23, "", "Ｎ", forceUnit());
    labelRow(t, 24, "", "Ｓ", forceUnit());
    labelRow(t, 25, "照査式１", "", "－", Align::Right);
    labelRow(t, 26, "照査式２", "", stressUnit(), Align::Right);
    labelRow(t, 27, "支持力", "", forceUnit(), Align::Right);

    const bool compression = g_BracingData.memberForceKind != 0;
    cell(t, 0, kBracingRow, "斜材");
    labelRow(t, kBracingRow, "使用部材", "", "－", Align::Right);
    labelRow(t, 29, compression ? "圧縮力" : "引張力", "Ｔ", forceUnit());
    labelRow(t, 30, compression ? "圧縮応力度" : "引張応力度", "σ", stressUnit());

    cell(t, 0, kTieRow, "水平つなぎ材");
    labelRow(t, kTieRow, "使用部材", "", "－", Align::Right);
    labelRow(t, 32, "軸力", "Ｎ", forceUnit());
    labelRow(t, 33, "圧縮応力度", "σ", stressUnit());

    cell(t, 0, kBoltRow, "ボルト");
    labelRow(t, kBoltRow, "使用部材", "", "－", Align::Right);
    labelRow(t, 35, "せん断力", "Ｓ", forceUnit());
    labelRow(t, 36, "支圧応力度", "σ", stressUnit());
    labelRow(t, 37, "せん断応力度", "τ", stressUnit());
}

void WriteSummaryValues(Table& t, const ProjectDocument* document) {
    for (const BeamBlock& block : kBeamBlocks) {
        if (!listed(document, block.check))
            continue;
        const int r = block.firstRow;
        const int check = block.check;
        const int member = SummaryGoverningMember(check);
        const bool deckPlates = check == kCheckFloorSystem && g_CalcConditions.floorDeckSteel == 0;
        cell(t, kResultColumn, r, deckPlates ? deckPlateName() : memberName(check, member));
        const BeamResults results = beamResults(check, member);
        const double* allowable = g_CheckAllowables[check].allowable[member];
        cell(t, kResultColumn, r + 1, plainValue(results.moment));
        cell(t, kResultColumn, r + 2, plainValue(results.shear));
        writeStressVerdict(t, r + 3, results.bendingStress, allowable[0]);
        writeStressVerdict(t, r + 4, results.shearStress, allowable[1]);
        if (block.deflection)
            writeDeflectionVerdict(t, r + 5, check, results.deflection);
    }

    if (listed(document, kCheckPile) && g_CalcConditions.pileCalcType != 1) {
        const SPileHeadConditions& p = g_PileConditions;
        const int member = SummaryGoverningMember(kCheckPile);
        const SPileAxisResult& stress = g_PileDesignResults[member].axis[1];
        const int selector = pileSelector();
        cell(t, kResultColumn, kPileRow, memberName(kCheckPile, member));
        if (selector == halvane::codes::kBothAxes) {
            cell(t, kResultColumn, 19, plainValue(p.moment));
            cell(t, kResultColumn, 20, plainValue(p.verticalLoad));
            cell(t, kResultColumn, 21, plainValue(p.horizontalLoad));
            cell(t, kResultColumn, 22, plainValue(p.momentOther));
            cell(t, kResultColumn, 23, plainValue(p.verticalLoad));
            cell(t, kResultColumn, 24, plainValue(p.horizontalLoadOther));
        } else {
            cell(t, kResultColumn, 22, plainValue(p.moment));
            cell(t, kResultColumn, 23, plainValue(p.verticalLoad));
            cell(t, kResultColumn, 24, plainValue(p.horizontalLoad));
        }
        // The ratio and the stresses as the pile chapter judges the member,
        // rounded as its rule rounds them.
        writeVerdict(t, 25, RoundToDecimals(stress.stressRatio, 3), 1.0, isOk(PileRatioVerdictText(member)), 3);
        if (selector == 0)
            cell(t, kResultColumn, 26, "－");
        else
            writeStressVerdict(t, 26, stress.combinedStress, g_CheckAllowables[kCheckPile].allowable[member][3],
                               isOk(PileLocalBucklingVerdictText(member)));
        writeVerdict(t, 27, RoundToDecimals(p.verticalLoad, forceDigits()),
                     RoundToDecimals(g_PileBearingResults[1][member].allowableCapacity, forceDigits()),
                     isOk(BearingVerdictText(kCheckPile, member)), forceDigits());
    }

    if (listed(document, kCheckBracing)) {
        const int member = SummaryGoverningMember(kCheckBracing);
        cell(t, kResultColumn, kBracingRow, memberName(kCheckBracing, member));
        cell(t, kResultColumn, 29, plainValue(RoundToDecimals(g_BracingData.axialForce, forceDigits())));
        writeStressVerdict(t, 30, g_BracingData.memberStress[member],
                           g_CheckAllowables[kCheckBracing].allowable[member][0]);
    }

    if (listed(document, kCheckHorizontalTie)) {
        // The axial force of a tie is the horizontal force itself.
        const int member = SummaryGoverningMember(kCheckHorizontalTie);
        cell(t, kResultColumn, kTieRow, memberName(kCheckHorizontalTie, member));
        cell(t, kResultColumn, 32, plainValue(RoundToDecimals(g_TieData.horizontalForce, forceDigits())));
        writeStressVerdict(t, 33, g_TieData.memberStress[member],
                           g_CheckAllowables[kCheckHorizontalTie].allowable[member][0]);
    }

    if (listed(document, kCheckBolt)) {
        const SBoltData& b = g_BoltData;
        const int member = SummaryGoverningMember(kCheckBolt);
        cell(t, kResultColumn, kBoltRow,
             FormatPlain("D%.0lf - %d本", AddRoundingBias(b.boltDiameter[member]), b.boltCount[member]));
        cell(t, kResultColumn, 35, plainValue(b.shearForce[member]));
        // The bolts' verdicts also fail a load carried by no bolt.
        writeStressVerdict(t, 36, b.bearingStress[member], b.allowableBearingStress,
                           isOk(BoltBearingVerdictText(member)));
        writeStressVerdict(t, 37, b.shearStress[member], b.allowableShearStress,
                           isOk(BoltShearVerdictText(member)));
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
