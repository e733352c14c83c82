// The load-case caption, the live-load list heading (item 20) and the live
// load results summary (items 99 and 311) of the printed report.

#include "print/sections/superstructure/LiveLoadPrint.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/NumericUtils.h"
#include "print/render/PrintPage.h"
#include "content/CheckedMemberCaption.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/BeamPrintShared.h"
#include "content/ReportFormats.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace beam_print;
using listing_kind::CaptionForm;

namespace {

constexpr int kPileReaction = 2;

int detailOutputOf(const ProjectDocument& document) {
    const int check = g_CurrentCheck;
    if (check < 0 || check >= kDesignCheckCount)
        return 1;
    return document.m_itemSelection[check].headingOption;
}

void memberCaption(PrintItemContext& c, int member) {
    std::string caption;
    FormatCheckedMemberCaption(caption, member, 0);
    c.page.PrintIndentedText(c.dc, c.y, caption, 2);
}

// One summary row's live part, impact part and total.
struct CaseValues {
    double live = 0.0;
    double impact = 0.0;
    double total = 0.0;
};

CaseValues caseValues(int check, int effect, int direction, int kind, int member) {
    if (check == kCheckFloorSystem && effect <= 1) {
        const SFloorCaseMax& m = g_FloorResults[effect].caseMaxima[direction][kind][member];
        return {m.live, m.impactPart, m.design};
    }
    if (check == kCheckMainGirder && effect <= 1) {
        const SGirderCaseMax& m = g_GirderResults.effect[effect].caseMax[direction][kind][member];
        return {m.effect, m.impactPart, m.total};
    }
    if (check == kCheckIntermediatePile) {
        return {g_PileReactionResults.cases[direction][kind].liveReaction, g_PileReactionResults.caseImpact[direction][kind],
                g_PileReactionResults.caseTotal[direction][kind]};
    }
    return {};
}

// The arbitrary-load total with impact Z of a member.
double arbitraryTotal(int check, int effect, int member) {
    if (check == kCheckFloorSystem && effect <= 1)
        return g_FloorResults[effect].freeLoadBlocks[member].governingEffect;
    if (check == kCheckMainGirder && effect <= 1)
        return g_GirderResults.effect[effect].freeLoads[member].effectTotal;
    if (check == kCheckIntermediatePile)
        return g_PileReactionResults.freeLoads.total;
    return 0.0;
}

struct SummaryTexts {
    const char* live;
    const char* impact;
    const char* total;
    const char* liveText;
    const char* impactText;
};

constexpr SummaryTexts kSummaryTexts[] = {
    {"M_l", "M_i", "M_l`＋M_i", "：活荷重による最大曲げモーメント", "：衝撃係数による最大曲げモーメント"},
    {"S_l", "S_i", "S_l`＋S_i", "：活荷重による最大せん断力", "：衝撃係数による最大せん断力"},
    {"R_l", "R_i", "R_l`＋R_i", "：活荷重による中間杭の最大反力", "：衝撃係数による中間杭の最大反力"},
};

} // namespace

namespace beam_print {

std::string LiveLoadKindName(int kind) { return listing_kind::name(listing_kind::ofRecord(kind)); }
std::string LiveLoadKindState(int kind) { return listing_kind::state(listing_kind::ofRecord(kind)); }
const char* LiveLoadDirectionText(int kind, int direction) {
    if (halvane::codes::isLLoad(kind))
        return "---";
    return direction == 1 ? "直交" : "平行";
}

} // namespace beam_print

std::string PrintLoadCaseCaptionText(int kind, int subNumber, int direction, int effect, int withEffect,
                                     int detailOutput) {
    std::string text = "　";
    if (subNumber >= 0) {
        text += ReportSectionNumber(subNumber);
        text += "）";
    } else {
        text += "　　";
    }
    const char* d = direction == 1 ? "直交" : "平行";
    switch (listing_kind::captionForm(kind)) {
    case CaptionForm::Loaded:
        text += listing_kind::name(kind) + "が主桁に対して" + d + "に載荷する場合";
        break;
    case CaptionForm::LoadedInState:
        text += listing_kind::name(kind) + "が" + listing_kind::state(kind) + "において主桁に対し" + d + "に載荷する場合";
        break;
    case CaptionForm::LLoad:
        text += listing_kind::name(kind) + "が載荷する場合";
        break;
    case CaptionForm::Arbitrary:
        text += "任意荷重が載荷する場合";
        break;
    case CaptionForm::None:
        break;
    }
    if (withEffect != 0 && detailOutput == 0) {
        if (g_CurrentCheck >= kCheckIntermediatePile)
            text += "(中間杭の最大反力)";
        else
            text += effect == 0 ? "(最大曲げモーメント)" : "(最大せん断力)";
    }
    return text;
}

void LiveLoadPrint::PrintLoadCaseCaption(PrintItemContext& c, int kind, int subNumber, int direction, int effect,
                                         int withEffect) {
    const std::string text =
        PrintLoadCaseCaptionText(kind, subNumber, direction, effect, withEffect, detailOutputOf(c.document));
    c.page.PrintIndentedText(c.dc, c.y, text, 2);
}

void LiveLoadPrint::PrintLiveMomentShearHeading(PrintItemContext& c, const int* words) {
    const int loadCounter = LowHalf(words[0]);
    const int effect = HighHalf(words[0]);
    const int member = LowHalf(words[2]);
    const int subsection = HighHalf(words[3]);
    const int memberBlock = LowHalf(words[4]);
    if (memberBlock == 0 && loadCounter == 0)
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y,
                                      effect == 1 ? "活荷重による最大せん断力" : "活荷重による最大曲げモーメント",
                                      subsection, 2);
    if (loadCounter == 0 && memberCount(g_CurrentCheck) >= 2)
        memberCaption(c, member);
}

void LiveLoadPrint::PrintLiveSummary(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    const int subsection = LowHalf(numbering);
    // Words come from the page list; an effect or member past its record
    // must not index past it.
    const int effect = std::clamp(HighHalf(numbering), 0, kPileReaction);
    const int member = std::clamp(HighHalf(flags), 0, kMaxCheckMembers - 1);
    const SummaryTexts& t = kSummaryTexts[effect];
    const auto format = [effect](double v) { return effect == 0 ? FormatMomentValue(v, 0) : FormatForceValue(v, 0); };

    if (member == 0)
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "計算結果一覧", subsection, 2);
    if (memberCount(check) > 1)
        memberCaption(c, member);

    constexpr int kColumns = 7;
    const std::string unit = effect == 0 ? UnitLabelMoment(0) : UnitLabelForce(0);
    const std::vector<std::string> headers = {"荷重名称", "状態", "方向", t.live, "i", t.impact, t.total,
                                              "",         "",     "",     unit,   "",  unit,     unit};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(kColumns) * (kMaxLiveCaseRows + 1));
    int rows = 0;
    if (check >= 0 && check < kLiveLoadCheckCount) {
        const SLiveLoadSetting& setting = g_LiveLoadSettings[check];
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                if (setting.enabled[d][k] == 0)
                    continue;
                const CaseValues v = caseValues(check, effect, d, k, member);
                cells.insert(cells.end(), {LiveLoadKindName(k), LiveLoadKindState(k), LiveLoadDirectionText(k, d),
                                           format(v.live), FormatFixed5p3(setting.impact[d][k]), format(v.impact),
                                           format(v.total)});
                ++rows;
            }
        }
        const SFreeLoads& free = g_FreeLoads[check];
        if (std::clamp(free.count, 0, kMaxFreeLoads) > 0) {
            const int decimals = g_UnitSystem == 1 ? 2 : 3;
            const double total = arbitraryTotal(check, effect, member);
            // An impact coefficient of -1 leaves no live part to split off.
            const double live = RoundToDecimals(SafeDivide(total, free.impact + 1.0), decimals);
            const double impact = RoundToDecimals(total - live, decimals);
            cells.insert(cells.end(), {"任意荷重", "", "", format(live),
                                       CPrintPage::FormatPrintValue("%4.2lf", free.impact), format(impact),
                                       format(total)});
            ++rows;
        }
    }
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, rows, headers, cells, kColumns, 7, 2);

    c.page.AdvanceLines(c.y, 1);
    const std::string bracketed = effect == 0 ? UnitLabelMoment(1) : UnitLabelForce(1);
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, t.live, 0);
    c.page.PrintText(c.dc, c.x16, c.y, t.liveText + bracketed, 1);
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, "i", 0);
    c.page.PrintText(c.dc, c.x16, c.y, "：衝撃係数", 1);
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, t.impact, 0);
    c.page.PrintText(c.dc, c.x16, c.y, t.impactText + bracketed, 1);
    trailingBlank(c, flags);
}
