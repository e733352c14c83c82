/*
 * Writes the tables, legends and derivation lines that show how a load standing across the girders
 * becomes a girder reaction. addReactionBlocks picks one function by listing kind; that function
 * reads the case record, prints the rows with their sum and, where further wheels, axles or tracks
 * exist, states their reactions, mostly by the ratio of their intensity to the first one. Loading
 * direction and the design selectors 4, 11 and 12 decide the form of the load. Table, legend and
 * units depend on that form together, so a change to one needs the others. The functions append to
 * the output in calling order and expect a record that is not null, which buildReaction has
 * tested.
 */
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
namespace {

// Item 22: position or range, intensity, ordinate or area, reaction share.
constexpr LoadTable kPointReaction{kGirderLivePointLayout, 4, {{Fmt::X, 0}, {Fmt::Force, 1}, {Fmt::Ratio, 2}, {Fmt::Force, 3}}};
// Same fields as the point table, but the load is given per length, and since the ordinate has no
// unit the reaction is per length too.
constexpr LoadTable kPointLineReaction{kGirderLivePointLayout, 4,
                                        {{Fmt::X, 0}, {Fmt::Line, 1}, {Fmt::Ratio, 2}, {Fmt::Line, 3}}};
// Units carry through the row: an intensity per area times a loaded width in metres leaves a line
// load. The strip table below starts from a line load and so ends in a force.
constexpr LoadTable kAreaReaction{kRangeLayout, 4,
                                   {{Fmt::Range, 0}, {Fmt::Area, 2}, {Fmt::Ratio, 3}, {Fmt::Line, 4}}};
constexpr LoadTable kStripReaction{kRangeLayout, 4,
                                    {{Fmt::Range, 0}, {Fmt::Line, 2}, {Fmt::Ratio, 3}, {Fmt::Force, 4}}};
// Start and end intensity take fields 2 and 3, where the plain range tables hold intensity and
// width; the reaction stays in field 4.
constexpr LoadTable kTrapezoidAreaReaction{kRangeLayout, 4,
                                            {{Fmt::Range, 0}, {Fmt::Area, 2}, {Fmt::Area, 3}, {Fmt::Line, 4}}};
constexpr LoadTable kTrapezoidStripReaction{kRangeLayout, 4,
                                             {{Fmt::Range, 0}, {Fmt::Line, 2}, {Fmt::Line, 3}, {Fmt::Force, 4}}};

// Drops the padding of a formatted number so that it sits tight inside a fraction: "  100" becomes
// "100", and a string of blanks only becomes empty.
std::string withoutLeadingBlanks(const std::string& s) {
    const size_t at = s.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : s.substr(at);
}

// An index outside the live-load checks yields a value-initialised case, so callers can subscript
// the result without testing the check first. It is static because a reference to it is returned.
const SCrawlerLoadCase& crawlerCase(int check) {
    static const SCrawlerLoadCase kNone{};
    return check >= 0 && check < kLiveLoadCheckCount ? g_CrawlerLoadCases[check] : kNone;
}

const STruckLoadCase& truckCase(int check) {
    static const STruckLoadCase kNone{};
    return check >= 0 && check < kLiveLoadCheckCount ? g_TruckLoadCases[check] : kNone;
}

// ---- legends of item 22 ----

void pointReactionLegend(const CaseBlocks& w, const char* x, const char* load, const char* y, const char* r,
                         bool lineLoads) {
    // One unit serves both the load and the reaction, as the ordinate between them has no unit.
    const std::string unit = lineLoads ? UnitLabelLineLoad(1) : UnitLabelForce(1);
    w.legend(x, "：荷重載荷位置（m）");
    w.legend(load, "：荷重強度" + unit);
    w.legend(y, "：縦距");
    w.legend(r, "：主桁反力" + unit);
}

// Strip: line-load intensity, force reaction; area: area-load intensity,
// line-load reaction.
void areaReactionLegend(const CaseBlocks& w, const char* q, const char* a, const char* r, bool strip) {
    // The flag must match the table shown above the legend: strip for kStripReaction, otherwise
    // kAreaReaction, or the units of the two would disagree.
    w.legend(q, "：荷重強度" + (strip ? UnitLabelLineLoad(1) : UnitLabelAreaLoad(1, w.notation())));
    w.legend(a, "：分布下の面積（m）");
    w.legend(r, "：主桁反力" + (strip ? UnitLabelForce(1) : UnitLabelLineLoad(1)));
}

void trapezoidReactionLegend(const CaseBlocks& w, const char* qs, const char* qe, const char* r, bool strip) {
    const std::string intensity = strip ? UnitLabelLineLoad(1) : UnitLabelAreaLoad(1, w.notation());
    w.legend(qs, "：載荷開始点における荷重強度" + intensity);
    w.legend(qe, "：載荷終了点における荷重強度" + intensity);
    w.legend(r, "：主桁反力" + (strip ? UnitLabelForce(1) : UnitLabelLineLoad(1)));
}

// "lead@frac{num  }{den }×first"
std::string fractionLine(const std::string& lead, const std::string& numerator, const std::string& denominator,
                         const char* denominatorClose, const std::string& first) {
    // The caller's denominatorClose has to bring the closing brace and the multiplication sign.
    // With lead "＝ ", 80 over 100, close " }×" and first "50" the result is "＝ @frac{80  }{100
    // }×50".
    return lead + "@frac{" + numerator + "  }{" + denominator + denominatorClose + first;
}

std::string girderLiveForce(double v) { return FormatForceValue(v, 0); }
std::string eqForce(double v) { return FormatRounded(ReportFmtEqForce, v); }
std::string eqLineLoad(double v) { return FormatRounded(ReportFmtEqLineLoad, v); }

// Q_2 of the second track from Q_1 by the ratio of the track pressures;
// areaClose closes the denominator of the area-load form.
void secondTrackLines(const CaseBlocks& w, double q1, double q2, double sum0, double sum1, bool lineMode,
                      const char* areaClose) {
    // The pressures q1 and q2 only fill the printed fraction; the result sum1 comes from the
    // record and is not recomputed. Without line mode both Q are line loads, with it they are
    // forces, and the line form closes its fraction itself without using areaClose.
    w.blank();
    if (!lineMode) {
        w.formula(kGirderLiveSymbolColumn, "Q@_{1}　" + eqLineLoad(sum0));
        w.formula(kGirderLiveSymbolColumn, "Q@_{2}　＝ @frac{q@_{2}}{q@_{1}}･Q@_{1}");
        w.formula(kGirderLiveSymbolColumn, fractionLine(" @_{ }　＝ ", FormatAreaLoadValue(q2, 0), FormatAreaLoadValue(q1, 0),
                                              areaClose, FormatLineLoadValue(sum0, 0)));
        w.formula(kGirderLiveSymbolColumn, " @_{ }　" + eqLineLoad(sum1));
        return;
    }
    w.valueLine("Q@_{1}", ReportFmtEqForce, sum0);
    w.formula(kGirderLiveSymbolColumn, "Q@_{2} ＝ @frac{q@_{2}}{q@_{1}}･Q@_{1}");
    w.formula(kGirderLiveSymbolColumn, fractionLine("Q@_{2} ＝ ", FormatLineLoadValue(q2, 0), FormatLineLoadValue(q1, 0), " }×",
                                          girderLiveForce(sum0)));
    w.formula(kGirderLiveTextColumn, eqForce(sum1));
}

// ---- the blocks of item 22 ----

void tLoadReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    const bool full = GetDesignSelector(11) == 3;
    // Chooses the symbols: 0 for direction 0 (front wheel, subscript f), 1 for direction 1 when
    // selector 11 is 3 and further wheels follow, 2 for direction 1 with a single load and no
    // subscript.
    const int set = c.direction == 0 ? 0 : full ? 1 : 2;
    static constexpr const char* kLoad[3] = {"p@_{f}", "p@_{1}", "p@_{ }"};
    static constexpr const char* kReaction[3] = {"P@_{f}", "P@_{1}", "P@_{ }"};
    const double sum0 = r.girderLoad;
    const double sum1 = r.girderLoad2;
    // In direction 0 the rows describe the front wheel, so the table closes with girderLoad2,
    // while girderLoad holds the rear wheel's reaction printed further down.
    w.table(kPointReaction, {"x", kLoad[set], "y", kReaction[set]}, r.across, r.acrossCount[0], 0,
            c.direction == 0 ? sum1 : sum0);
    pointReactionLegend(w, "x@_{ }", kLoad[set], "y@_{ }", kReaction[set], false);

    if (c.direction == 0) {
        // The rear-to-front wheel-load ratio of the T load is 4.
        w.blank();
        // The product line shows 4 times the front reaction, but the line after it prints the
        // stored girderLoad. A front sum of 25 thus needs 100 in the record for the two lines to
        // agree.
        w.formula(kGirderLiveSymbolColumn, "P@_{f} " + eqForce(sum1));
        w.formula(kGirderLiveSymbolColumn, "P@_{r} ＝ @frac{p@_{r}}{p@_{f}}･P@_{f}");
        w.formula(kGirderLiveSymbolColumn, " @_{ } " + FormatRounded(ReportFmtEqProductOne, 4.0, sum1));
        w.formula(kGirderLiveSymbolColumn, " @_{ } " + eqForce(sum0));
        return;
    }
    if (!full)
        return;
    const double* W = g_TLoads[0].loadData;
    const double P1 = sum0;
    // The ordinates are the same for each wheel load, so reactions scale with the loads: with W of
    // 40 and 80 and a P1 of 30, P2 is 80 / 40 × 30 = 60.
    const double P2 = SafeDivide(W[1], W[0]) * P1;
    const double P3 = SafeDivide(W[2], W[0]) * P1;
    const std::string w1 = withoutLeadingBlanks(girderLiveForce(W[0]));
    w.blank();
    w.valueLine("P@_{1}", ReportFmtEqForce, P1);
    // The pattern decides which ratios are worth printing: 0 sets all three equal, 1 derives only
    // P3, 2 derives P2 and reuses it for P3, and the default derives both from P1.
    switch (ClassifyTLoadPattern(0)) {
    case 0: w.formula(kGirderLiveSymbolColumn, "P@_{2} ＝ P@_{3} ＝ P@_{1}"); break;
    case 1:
        w.formula(kGirderLiveSymbolColumn, "P@_{2} ＝ P@_{1}");
        w.formula(kGirderLiveSymbolColumn, "P@_{3} ＝ @frac{W@_{3}}{W@_{1}}･P@_{1}");
        w.formula(kGirderLiveSymbolColumn, fractionLine("P@_{3} ＝", girderLiveForce(W[2]), w1, " }×", girderLiveForce(P1)));
        w.formula(kGirderLiveTextColumn, eqForce(P3));
        break;
    case 2:
        w.formula(kGirderLiveSymbolColumn, "P@_{2} ＝ @frac{W@_{2}}{W@_{1}}･P@_{1}");
        w.formula(kGirderLiveTextColumn, fractionLine("＝ ", girderLiveForce(W[1]), w1, " }×", girderLiveForce(P1)));
        w.out().text(kGirderLiveTextColumn, eqForce(P2));
        w.formula(kGirderLiveSymbolColumn, "P@_{3} ＝ P@_{2}");
        break;
    default:
        w.formula(kGirderLiveSymbolColumn, "P@_{2} ＝ @frac{W@_{2}}{W@_{1}}･P@_{1}");
        w.formula(kGirderLiveSymbolColumn, fractionLine(" @_{ } ＝ ", girderLiveForce(W[1]), w1, " }×", girderLiveForce(P1)));
        w.formula(kGirderLiveTextColumn, eqForce(P2));
        w.formula(kGirderLiveSymbolColumn, "P@_{3} ＝ @frac{W@_{3}}{W@_{1}}･P@_{1}");
        w.formula(kGirderLiveTextColumn, fractionLine("＝ ", girderLiveForce(W[2]), w1, " }×", girderLiveForce(P1)));
        w.formula(kGirderLiveTextColumn, eqForce(P3));
        break;
    }
}

void tLoadABReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    // Kind 2 reads T-load entry 1 and kind 3 entry 2; the pattern test below must use the same
    // entry as the loads.
    const int record = c.listingKind == 3 ? 2 : 1;
    // The further reaction is shown only in direction 1 with selector 12 at 3. Otherwise the
    // symbols lose their subscript and the block ends after the legend.
    const bool full = c.direction == 1 && GetDesignSelector(12) == 3;
    const char* load = full ? "p@_{1}" : "p";
    const char* reaction = full ? "P@_{1}" : "P";
    w.table(kPointReaction, {"x", load, "y", reaction}, r.across, r.acrossCount[0], 0, r.girderLoad);
    pointReactionLegend(w, "x", load, "y", reaction, false);
    if (!full)
        return;
    const double p1 = g_TLoads[record].loadData[0];
    const double p2 = g_TLoads[record].loadData[1];
    const double P1 = r.girderLoad;
    w.blank();
    w.valueLine(reaction, ReportFmtEqForce, P1);
    if (ClassifyTLoadPattern(record) == 0) {
        w.out().legend({{kGirderLiveSymbolColumn, "P@_{2} ＝ P@_{1}"}});
        return;
    }
    w.formula(kGirderLiveSymbolColumn, "P@_{2} ＝ @frac{p@_{2}}{p@_{1}}･P@_{1}");
    w.formula(kGirderLiveSymbolColumn,
              fractionLine(" @_{ } ＝ ", girderLiveForce(p2), girderLiveForce(p1), " }×", withoutLeadingBlanks(girderLiveForce(P1))));
    // This reaction is worked out here instead of being read from the record: p1 = 100, p2 = 50
    // and P1 = 80 give 50 / 100 × 80 = 40.
    w.formula(kGirderLiveTextColumn, eqForce(SafeDivide(p2, p1) * P1));
}

// Kinds 4 and 6: running (state 0) or lifting sideways (state 2).
void crawlerTrackReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    const bool sideways = c.listingKind == 6;
    const bool lineMode = GetDesignSelector(4) == 1;
    const double sum0 = r.girderLoad;
    // The two track pressures are needed only for lifting sideways in direction 1, where the
    // tracks differ; in the other cases one table without subscripts is enough.
    const double q1 = crawlerCase(c.check)[6];
    const double q2 = crawlerCase(c.check)[7];
    if (!lineMode) {
        if (sideways && c.direction == 1) {
            w.table(kAreaReaction, {"荷重載荷区間", "q@_{1}", "a@_{1}", "Q@_{1}"}, r.across, r.acrossCount[0], 0,
                    sum0);
            areaReactionLegend(w, "q@_{1 }", "a@_{1 }", "Q@_{1 }", false);
            secondTrackLines(w, q1, q2, sum0, r.girderLoad2, false, " }×");
            return;
        }
        w.table(kAreaReaction, {"荷重載荷区間", "q", "a", "Q"}, r.across, r.acrossCount[0], 0, sum0);
        areaReactionLegend(w, "q", "a", "Q", false);
        return;
    }
    // In line mode and direction 0 each track counts as a line load at a position x, so the point
    // table with an ordinate applies; in direction 1 it covers a range and needs the strip table.
    if (c.direction == 0) {
        w.table(kPointLineReaction, {"x@_{i}", "q", "y", "Q"}, r.across, r.acrossCount[0], 0, sum0);
        pointReactionLegend(w, "x@_{i}", "q", "y", "Q", true);
        return;
    }
    if (!sideways) {
        w.table(kStripReaction, {"荷重載荷区間", "q", "a", "Q"}, r.across, r.acrossCount[0], 0, sum0);
        areaReactionLegend(w, "q", "a", "Q", true);
        return;
    }
    w.table(kStripReaction, {"荷重載荷区間", "q@_{1}", "a@_{1}", "Q@_{1}"}, r.across, r.acrossCount[0], 0, sum0);
    areaReactionLegend(w, "q@_{1 }", "a@_{1 }", "Q@_{1 }", true);
    secondTrackLines(w, q1, q2, sum0, r.girderLoad2, true, " }×");
}

// Kinds 5 and 7: lifting forwards (state 1) or obliquely (state 3).
void crawlerTrapezoidReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    const bool oblique = c.listingKind == 7;
    const bool lineMode = GetDesignSelector(4) == 1;
    const double sum0 = r.girderLoad;
    // Across the girders in direction 0 the intensity does not vary, so the plain point or area
    // table serves and the start and end values appear only in direction 1.
    if (c.direction == 0) {
        if (lineMode) {
            w.table(kPointLineReaction, {"x@_{i}", "q", "y", "Q"}, r.across, r.acrossCount[0], 0, sum0);
            pointReactionLegend(w, "x@_{i}", "q", "y", "Q", true);
        } else {
            w.table(kAreaReaction, {"荷重載荷区間", "q", "a", "Q"}, r.across, r.acrossCount[0], 0, sum0);
            areaReactionLegend(w, "q", "a", "Q", false);
        }
        return;
    }
    const LoadTable& t = lineMode ? kTrapezoidStripReaction : kTrapezoidAreaReaction;
    if (!oblique) {
        w.table(t, {"荷重載荷区間", "q@_{s}", "q@_{e}", "Q"}, r.across, r.acrossCount[0], 0, sum0);
        trapezoidReactionLegend(w, "q@_{s }", "q@_{e }", "Q", lineMode);
        return;
    }
    w.table(t, {"荷重載荷区間", "q@_{1s}", "q@_{1e}", "Q@_{1}"}, r.across, r.acrossCount[0], 0, sum0);
    trapezoidReactionLegend(w, "q@_{1s}", "q@_{1e}", "Q@_{1 }", lineMode);
    // The second track's values follow from the first as for kinds 4 and 6, but the pressures come
    // from another pair of the crawler case, and the wider closing string affects the area form
    // only.
    secondTrackLines(w, crawlerCase(c.check)[12], crawlerCase(c.check)[13], sum0, r.girderLoad2, lineMode, "  }×");
}

void truckCraneRunReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    const double sum0 = r.girderLoad;
    if (c.direction == 1) {
        w.table(kPointReaction, {"x", "p", "y", "P"}, r.across, r.acrossCount[0], 0, sum0);
        pointReactionLegend(w, "x", "p", "y", "P", false);
        return;
    }
    w.table(kPointReaction, {"x", "p@_{1}", "y", "P@_{1}"}, r.across, r.acrossCount[0], 0, sum0);
    pointReactionLegend(w, "x@_{ }", "p@_{1}", "y@_{ }", "P@_{1}", false);
    w.blank();
    w.formula(kGirderLiveSymbolColumn, "P@_{1}　" + eqForce(sum0));
    // Each further axle's reaction follows from the first by the ratio of
    // the wheel loads.
    const STruckLoadCase& wheels = truckCase(c.check);
    // Keeps the loop inside the wheel loads of the truck case. At a count of 1 the loop does not
    // run and only the first axle's reaction is shown.
    const int axles = std::clamp(g_TruckCrane.axleCount, 1, kMaxTruckAxles);
    const double p1 = wheels[0];
    for (int i = 2; i <= axles; ++i) {
        const double pi = wheels[i - 1];
        const std::string symbol = FormatPlain("P@_{%d}　＝ @frac{p@_{%d}}{p@_{1}}･ΣP@_{1i}", i, i);
        w.formula(kGirderLiveSymbolColumn, symbol + fractionLine("＝ ", girderLiveForce(pi), girderLiveForce(p1), "  }×", girderLiveForce(sum0)));
        // Multiplies before dividing: with p1 = 50, pi = 100 and a first reaction of 60 the axle
        // gets 100 × 60 / 50 = 120.
        w.formula(kGirderLiveSymbolColumn, " @_{ }　" + eqForce(SafeDivide(pi * sum0, p1)));
    }
}

void truckCraneWorkReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    w.table(kAreaReaction, {"荷重載荷区間", "q@_{1}", "a@_{1}", "Q@_{1}"}, r.across, r.acrossCount[0], 0, r.girderLoad);
    areaReactionLegend(w, "q@_{1}", "a@_{1}", "Q@_{1}", false);
    w.blank();
    w.valueLine("Q@_{1}", ReportFmtEqLineLoad, r.girderLoad);
    // Both reactions are read from the record; no ratio is printed between them, unlike for the
    // crawler tracks. They are line loads because the table multiplies an area load by a width.
    w.valueLine("Q@_{2}", ReportFmtEqLineLoad, r.girderLoad2);
}

void lineLoadReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    // The old L load is a line load here, so its reaction is a force, which item 23 then places as
    // a point load. The A and B live loads are area loads, give a line-load reaction and reappear
    // there as a uniform load.
    if (c.listingKind == listing_kind::kLLoadOld) {
        w.table(kStripReaction, {"荷重載荷区間", "p", "a", "P"}, r.across, r.acrossCount[0], 0, r.girderLoad);
        areaReactionLegend(w, "p", "a", "P", true);
        return;
    }
    w.table(kAreaReaction, {"荷重載荷区間", "p@_{1}", "a", "P"}, r.across, r.acrossCount[0], 0, r.girderLoad);
    areaReactionLegend(w, "p@_{1 }", "a", "P", false);
}

void uniformLoadReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    // The first component's rows fill fields 0 to 4, so the second starts at 5, with its own count
    // and its own sum girderLoad2. Across the girders this holds for the old L load as well, whose
    // first component is a range table here, whereas item 23 uses offset 3 for it.
    constexpr int kSecondComponent = 5;
    if (c.listingKind == listing_kind::kLLoadOld + 1) {
        w.table(kAreaReaction, {"荷重載荷区間", "q", "a", "Q"}, r.across, r.acrossCount[1], kSecondComponent,
                r.girderLoad2);
        areaReactionLegend(w, "q", "a", "Q", false);
        return;
    }
    w.table(kAreaReaction, {"荷重載荷区間", "p@_{2}", "a", "P"}, r.across, r.acrossCount[1], kSecondComponent,
            r.girderLoad2);
    areaReactionLegend(w, "p@_{2 }", "a", "P", false);
}

} // namespace

// The functions look at c.listingKind again, so listingKind must be the same value, as
// buildReaction passes it. Kinds without a case of their own fall to the second component of an L
// load.
void addReactionBlocks(const CaseBlocks& blocks, const GirderCase& c, int listingKind) {
    switch (listingKind) {
    case 1: tLoadReaction(blocks, c); break;
    case 2:
    case 3: tLoadABReaction(blocks, c); break;
    case 4:
    case 6: crawlerTrackReaction(blocks, c); break;
    case 5:
    case 7: crawlerTrapezoidReaction(blocks, c); break;
    case 8: truckCraneRunReaction(blocks, c); break;
    case 9: truckCraneWorkReaction(blocks, c); break;
    case listing_kind::kLLoadOld:
    case listing_kind::kLLoadA:
    case listing_kind::kLLoadB: lineLoadReaction(blocks, c); break;
    default: uniformLoadReaction(blocks, c); break;
    }
}

} // namespace girder_live
