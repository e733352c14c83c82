/*
 * Turns one stored load case of the main girder into report content. Both builders unpack the same
 * entry words, fetch the case through GirderLiveCaseRecord and end the section even when there is
 * none. buildReaction writes heading, caption and figure, then leaves the tables to
 * addReactionBlocks; girderLiveBuildMomentShear draws its two figures and chooses table and legend
 * by listing kind. Loads and sums are read from the result records, so the work here is to pair
 * each kind with the right row count, column offset and sum. The helpers ahead of the unnamed
 * namespace also serve the reaction blocks.
 */
#include "content/sections/GirderLiveContent.h"
#include "content/sections/GirderLiveCommon.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/BeamEnvelopes.h"
#include "content/sections/ListingKinds.h"
#include "content/sections/LiveCaseEntryWords.h"
#include "content/sections/LiveLoadContent.h"
#include "content/sections/ValueTableContent.h"
#include "content/sections/SharedContent.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

using content::ContentFigure;
using content::LiveCaseNumbers;
using content::ItemContent;

namespace girder_live {

std::string girderLiveSectionUnit(int effect, int bracketed) {
    return effect == 0 ? UnitLabelMoment(bracketed) : UnitLabelForce(bracketed);
}

// The section-force symbols in their effect-1 form: M becomes S.
std::string forEffect(std::string symbol, int effect) {
    // Only the first character is looked at: with effect 1 "M@_{l}" becomes "S@_{l}", while
    // "R@_{A}", "Q" and "x" pass unchanged. That is why the tables and legends can run each symbol
    // through here and callers write the M form for both effects.
    if (effect == 1 && !symbol.empty() && symbol[0] == 'M')
        symbol[0] = 'S';
    return symbol;
}

// CaseBlocks::table reads as many rows as this returns, so a count above the capacity would run
// past the record's entries; a negative one gives a table without entries.
int boundedCount(int count) { return std::clamp(count, 0, kGirderPieceCapacity); }

namespace {

constexpr int kGirderLiveCaptionMargin = 6;

// Item 23: the loads along the girder and their contributions.
constexpr LoadTable kPointForce{kGirderLivePointLayout, 3, {{Fmt::X, 0}, {Fmt::Force, 1}, {Fmt::Section, 2}}};
// The range column starts at field 0 and the next column at field 2, because a range needs two
// values. A row therefore reaches to field 4, which fixes where a second component can start.
constexpr LoadTable kUniformForce{kRangeLayout, 4,
                                   {{Fmt::Range, 0}, {Fmt::Line, 2}, {Fmt::Force, 3}, {Fmt::Section, 4}}};
constexpr LoadTable kTrapezoidForce{
    kRangeLayout, 5, {{Fmt::Range, 0}, {Fmt::Line, 2}, {Fmt::Line, 3}, {Fmt::Force, 4}, {Fmt::Section, 5}}};

// Reads the T-load entry that listing kind 3 uses. Only the check is tested here; the direction
// has already passed the bounds test of GirderLiveCaseRecord when the caller gets this far.
double increaseFactor(int check, int direction) {
    return check >= 0 && check < kLiveLoadCheckCount ? g_TLoads[2].increaseFactor[check][direction] : 0.0;
}

// Called for L loads only, so the default stands for the second components of the A and B live
// loads, which share one wording.
const char* componentLine(int listingKind, int effect) {
    const bool moment = effect == 0;
    switch (listingKind) {
    case listing_kind::kLLoadOld: return moment ? "線荷重pによる曲げモーメント" : "線荷重pによるせん断力";
    case listing_kind::kLLoadOld + 1: return moment ? "等分布荷重qによる曲げモーメント" : "等分布荷重qによるせん断力";
    case listing_kind::kLLoadA:
    case listing_kind::kLLoadB:
        return moment ? "等分布荷重p@_{1}による曲げモーメント" : "等分布荷重p@_{1}によるせん断力";
    default: return moment ? "等分布荷重p@_{2}による曲げモーメント" : "等分布荷重p@_{2}によるせん断力";
    }
}

// ---- the legends of item 23 ----

void pointForceLegend(const CaseBlocks& w, const char* load, const char* section) {
    w.legend("x", "：荷重載荷位置（m）");
    w.legend(load, "：荷重強度" + UnitLabelForce(1));
    w.legend(section, w.sectionText());
}

void uniformForceLegend(const CaseBlocks& w, const char* load, const char* section) {
    w.legend(load, "：荷重強度" + UnitLabelLineLoad(1));
    w.legend("R@_{A }", "：支点反力" + UnitLabelForce(1));
    w.legend(section, w.sectionText());
}

void trapezoidForceLegend(const CaseBlocks& w) {
    w.legend("Q@_{s }", "：載荷開始点における荷重強度" + UnitLabelLineLoad(1));
    w.legend("Q@_{e }", "：載荷終了点における荷重強度" + UnitLabelLineLoad(1));
    w.legend("R@_{A }", "：支点反力" + UnitLabelForce(1));
    w.legend("M@_{l }  ", w.sectionText());
}

// The lines the page list gives item 22 down to its figure, the figure and
// its caption included: as the printed page lays them out, the section
// headings take two lines each.
int reactionLeadInLines(const ItemContext& item, bool second, bool lLoad, bool flat) {
    // Worked example: the first entry of a run, on a check with two members, first component, no L
    // load and the tall figure gives 2 + 2 + 3 + 0 + 2 + 15 = 24 lines. The sum has to follow the
    // lines buildReaction writes before its figure; a line added there needs its counterpart here.
    const LiveCaseEntryWords words = UnpackLiveCaseEntry(item.words);
    const bool firstOfRun = words.memberBlock == 0 && words.number == 0;
    const bool memberCaption = words.number == 0 && beam_check::memberCount(item.check) >= 2;
    constexpr int kFigureLines = 15;       // the figure and its caption
    constexpr int kFlatFigureLines = 10;   // the trapezoid of a crane lifting, loaded across
    return (firstOfRun ? 2 : 0) + (memberCaption ? 2 : 0) + (second ? 0 : 3) + (lLoad ? 2 : 0) + 2 +
           (flat ? kFlatFigureLines : kFigureLines);
}

void buildReaction(ItemContent& out, const ItemContext& item) {
    const LiveCaseEntryWords w = UnpackLiveCaseEntry(item.words);
    const int loadCounter = w.number;
    // Taken before the heading is written, so that the heading's own lines count against the space
    // of the figure.
    const int start = out.lines();
    AddLiveCaseHeading(out, item);
    const SGirderCaseRecord* record = GirderLiveCaseRecord(w.effect, w.direction, w.member, w.listingKind);
    if (record == nullptr) {
        content::EndSection(out, item.words);
        return;
    }
    const GirderCase c{item.check, record, w.effect, w.direction, w.listingKind};
    // The second component of an L load follows its first, so it leaves out the case caption and
    // the sentence naming the girder and keeps only its component line.
    const bool second = listing_kind::componentOf(w.listingKind) == 1;
    const bool lLoad = halvane::codes::isLLoad(listing_kind::recordOf(w.listingKind));
    if (!second)
        out.text(kGirderLiveCaptionMargin, LoadCaseCaptionText(item.check, w.listingKind, loadCounter, w.direction, 0, false, 1));
    if (lLoad) {
        if (!second)
            out.blank();
        out.formula(kGirderLiveMargin, componentLine(w.listingKind, w.effect));
    }
    out.blank();
    out.text(kGirderLiveMargin, "ａ）最大主桁反力");
    out.blank();
    if (!second)
        out.text(kGirderLiveMargin, "　　" + std::string(ReportSectionNumber(record->girder[0])) +
                              "本目の主桁に対して下図のように載荷したとき最大主桁反力が生じる");
    // The viewer's headings take a line where the printed page takes two:
    // the figure takes what the page list leaves it.
    const bool flat = w.direction == 1 && (w.listingKind == 5 || w.listingKind == 7);
    // With a lead-in of 24 lines and 8 written since start, the figure gets 24 - 8 - 1 = 15.
    const int figureLines = reactionLeadInLines(item, second, lLoad, flat) - (out.lines() - start) - 1;
    out.figure(ContentFigure::GirderLiveReaction, item.check,
               LiveCaseNumbers{w.effect, w.direction, w.member, w.listingKind}, figureLines);
    out.blank();

    const CaseBlocks blocks(out, w.effect, item.notation);
    addReactionBlocks(blocks, c, w.listingKind);
    content::EndSection(out, item.words);
}

constexpr int kAlongFigureLines = 8;

void girderLiveBuildMomentShear(ItemContent& out, const ItemContext& item) {
    const LiveCaseEntryWords cw = UnpackLiveCaseEntry(item.words);
    const bool moment = cw.effect == 0;
    out.text(kGirderLiveMargin, moment ? "ｂ）最大曲げモーメント" : "ｂ）最大せん断力");
    const SGirderCaseRecord* record = GirderLiveCaseRecord(cw.effect, cw.direction, cw.member, cw.listingKind);
    if (record == nullptr) {
        content::EndSection(out, item.words);
        return;
    }
    const SGirderCaseRecord& r = *record;
    const LiveCaseNumbers numbers{cw.effect, cw.direction, cw.member, cw.listingKind};
    out.figure(ContentFigure::GirderLiveLoadAlong, item.check, numbers, kAlongFigureLines);
    // The section-force figure has its caption on a line of its own.
    out.figure(ContentFigure::GirderLiveForceAlong, item.check, numbers, kAlongFigureLines + 1);
    out.blank();
    out.legend(kGirderLiveSymbolColumn, "x@_{max}", kGirderLiveTextColumn,
               moment ? "：最大曲げモーメント発生位置（m）" : "：最大せん断力発生位置（m）");
    out.blank();

    const CaseBlocks w(out, cw.effect, item.notation);
    const bool lineMode = GetDesignSelector(4) == 1;
    // Index 0 is the effect of the whole case, 1 and 2 its parts. A table must close with the sum
    // of the rows it lists, so cases split into parts pass 1 or 2 and the others 0.
    const double sums[3] = {r.effect, r.effectPart1, r.effectPart2};
    // Reads from field 0 with the first count, so it suits a first component only; uniform takes
    // count and offset because it also lists second components.
    const auto point = [&](const char* load, const char* section, const char* legendSection, double sigma) {
        w.table(kPointForce, {"x", load, section}, r.along, r.alongCount[0], 0, sigma);
        pointForceLegend(w, load, legendSection);
    };
    const auto uniform = [&](const char* load, const char* section, const char* legendSection, int count,
                             int offset, double sigma) {
        w.table(kUniformForce, {"荷重載荷区間", load, "R@_{A}", section}, r.along, count, offset, sigma);
        uniformForceLegend(w, load, legendSection);
    };
    switch (cw.listingKind) {
    case 1:
    case 2:
    case 8: point("P", "M@_{l}", "M@_{l }  ", sums[0]); break;
    case 3:
        // Kind 3 closes its table with the first part, not with the total; the factor lines below
        // receive both values together with the increase factor.
        point("P", "M@_{l}", "M@_{l }  ", sums[1]);
        AddLiveForceFactorLines(out, cw.effect, sums[1], sums[0], increaseFactor(item.check, cw.direction));
        break;
    case 4:
    case 6:
        if (lineMode && cw.direction == 1)
            point("Q", "M@_{l}", "M@_{l }  ", sums[0]);
        else
            uniform("Q", "M@_{l}", "M@_{l }  ", r.alongCount[0], 0, sums[0]);
        break;
    case 5:
    case 7:
        // In direction 0 the intensity varies along the range, which needs the table with start
        // and end values. In direction 1 the load is listed as points or as a uniform strip, as
        // for kinds 4 and 6.
        if (cw.direction == 0) {
            w.table(kTrapezoidForce, {"荷重載荷区間", "Q@_{s}", "Q@_{e}", "R@_{A}", "M@_{l}"}, r.along,
                    r.alongCount[0], 0, sums[0]);
            trapezoidForceLegend(w);
        } else if (lineMode) {
            point("Q", "M@_{l}", "M@_{l }  ", sums[0]);
        } else {
            uniform("Q", "M@_{l}", "M@_{l }  ", r.alongCount[0], 0, sums[0]);
        }
        break;
    case 9: uniform("Q", "M@_{l}", "M@_{l }  ", r.alongCount[0], 0, sums[0]); break;
    case listing_kind::kLLoadOld: point("P", "M@_{l1}", "M@_{l1}", sums[1]); break;
    case listing_kind::kLLoadOld + 1:
        // The second component's rows lie behind the first's in the same entries. The first
        // component of this load is a point table filling fields 0 to 2, hence offset 3; for the A
        // and B live loads it is a uniform table filling 0 to 4, hence offset 5.
        uniform("Q", "M@_{l2}", "M@_{l2}", r.alongCount[1], 3, sums[2]);
        AddLiveForceSum(out, cw.effect, sums);
        break;
    case listing_kind::kLLoadA:
    case listing_kind::kLLoadB: uniform("P", "M@_{l1}", "M@_{l1}", r.alongCount[0], 0, sums[1]); break;
    default:
        uniform("P", "M@_{l2}", "M@_{l2}", r.alongCount[1], 5, sums[2]);
        // The B live load ends with the sum of its two parts; the A live load
        // does not.
        if (cw.listingKind == listing_kind::kLLoadB + 1)
            AddLiveForceSum(out, cw.effect, sums);
        break;
    }
    content::EndSection(out, item.words);
}

} // namespace
} // namespace girder_live

// Hands out a pointer into the global results, not a copy, so the caller sees whatever they hold
// at that moment and must not free it. Callers have to test for nullptr before reading.
const SGirderCaseRecord* GirderLiveCaseRecord(int effect, int direction, int member, int listingKind) {
    if (effect < 0 || effect >= kGirderEffectCount || direction < 0 || direction >= kLoadingDirectionCount ||
        member < 0 || member >= kMaxCheckMembers)
        return nullptr;
    const int kind = listing_kind::recordOf(listingKind);
    if (kind < 0)
        return nullptr;
    return &g_GirderResults.effect[effect].caseRecords[direction][kind][member];
}

std::span<const ContentBinding> GirderLiveContent() {
    using namespace girder_live;
    // Static because the returned span refers to the array and has to stay valid after the call.
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::MainGirderLiveReaction, buildReaction},
        {ReportItem::MainGirderLiveMomentShear, girderLiveBuildMomentShear},
    };
    return kBindings;
}
