#include "content/sections/GirderLiveContent.h"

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

namespace {

constexpr int kGirderLiveCaptionMargin = 6;
constexpr int kGirderLiveMargin = 8;
constexpr int kGirderLiveSymbolColumn = 12;
constexpr int kGirderLiveTextColumn = 16;

// The layouts of the load tables: a range heads a wide first column.
constexpr int kRangeLayout = 41;
constexpr int kGirderLivePointLayout = 43;

// How a table column shows its entry value; the influence-line ordinates
// have no unit.
using Fmt = content::EntryCell;

struct TableColumn {
    Fmt cell;
    int field;   // relative to the table's column offset
};

struct LoadTable {
    int layout;
    int columns;
    TableColumn column[5];
};

// Item 22: position or range, intensity, ordinate or area, reaction share.
constexpr LoadTable kPointReaction{kGirderLivePointLayout, 4, {{Fmt::X, 0}, {Fmt::Force, 1}, {Fmt::Ratio, 2}, {Fmt::Force, 3}}};
constexpr LoadTable kPointLineReaction{kGirderLivePointLayout, 4,
                                        {{Fmt::X, 0}, {Fmt::Line, 1}, {Fmt::Ratio, 2}, {Fmt::Line, 3}}};
constexpr LoadTable kAreaReaction{kRangeLayout, 4,
                                   {{Fmt::Range, 0}, {Fmt::Area, 2}, {Fmt::Ratio, 3}, {Fmt::Line, 4}}};
constexpr LoadTable kStripReaction{kRangeLayout, 4,
                                    {{Fmt::Range, 0}, {Fmt::Line, 2}, {Fmt::Ratio, 3}, {Fmt::Force, 4}}};
constexpr LoadTable kTrapezoidAreaReaction{kRangeLayout, 4,
                                            {{Fmt::Range, 0}, {Fmt::Area, 2}, {Fmt::Area, 3}, {Fmt::Line, 4}}};
constexpr LoadTable kTrapezoidStripReaction{kRangeLayout, 4,
                                             {{Fmt::Range, 0}, {Fmt::Line, 2}, {Fmt::Line, 3}, {Fmt::Force, 4}}};
// Item 23: the loads along the girder and their contributions.
constexpr LoadTable kPointForce{kGirderLivePointLayout, 3, {{Fmt::X, 0}, {Fmt::Force, 1}, {Fmt::Section, 2}}};
constexpr LoadTable kUniformForce{kRangeLayout, 4,
                                   {{Fmt::Range, 0}, {Fmt::Line, 2}, {Fmt::Force, 3}, {Fmt::Section, 4}}};
constexpr LoadTable kTrapezoidForce{
    kRangeLayout, 5, {{Fmt::Range, 0}, {Fmt::Line, 2}, {Fmt::Line, 3}, {Fmt::Force, 4}, {Fmt::Section, 5}}};

std::string girderLiveSectionUnit(int effect, int bracketed) {
    return effect == 0 ? UnitLabelMoment(bracketed) : UnitLabelForce(bracketed);
}

// The section-force symbols in their effect-1 form: M becomes S.
std::string forEffect(std::string symbol, int effect) {
    if (effect == 1 && !symbol.empty() && symbol[0] == 'M')
        symbol[0] = 'S';
    return symbol;
}

std::string withoutLeadingBlanks(const std::string& s) {
    const size_t at = s.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : s.substr(at);
}

// A case of the main girder's records and what its blocks read.
struct GirderCase {
    int check;
    const SGirderCaseRecord* record;
    int effect;
    int direction;
    int listingKind;
};

int boundedCount(int count) { return std::clamp(count, 0, kGirderPieceCapacity); }

const SCrawlerLoadCase& crawlerCase(int check) {
    static const SCrawlerLoadCase kNone{};
    return check >= 0 && check < kLiveLoadCheckCount ? g_CrawlerLoadCases[check] : kNone;
}

const STruckLoadCase& truckCase(int check) {
    static const STruckLoadCase kNone{};
    return check >= 0 && check < kLiveLoadCheckCount ? g_TruckLoadCases[check] : kNone;
}

double increaseFactor(int check, int direction) {
    return check >= 0 && check < kLiveLoadCheckCount ? g_TLoads[2].increaseFactor[check][direction] : 0.0;
}

// The blocks of one case: tables and legends at margin 8, symbols at 12,
// values at 16.
class CaseBlocks {
public:
    CaseBlocks(ItemContent& out, int effect, UnitNotation notation)
        : m_out(out), m_effect(effect), m_notation(notation) {}

    // A table of the entries rows[0 .. count) from column offset; the Σ row
    // holds sigma in its last column. One blank line follows.
    void table(const LoadTable& t, std::initializer_list<const char*> symbols, const double (*rows)[kGirderEntryValues],
               int count, int offset, double sigma) const {
        const size_t given = symbols.size();
        std::vector<content::EntryColumn> columns;
        columns.reserve(static_cast<size_t>(t.columns));
        for (int j = 0; j < t.columns; ++j) {
            const size_t at = static_cast<size_t>(j);
            columns.push_back({at < given ? forEffect(symbols.begin()[at], m_effect) : std::string(),
                               t.column[j].cell, offset + t.column[j].field});
        }
        const content::EntryRows entries{&rows[0][0], kGirderEntryValues, boundedCount(count)};
        m_out.table(kGirderLiveMargin, content::EntryTable(t.layout, columns, entries, sigma, m_effect, m_notation));
        m_out.blank();
    }

    void legend(const char* symbol, const std::string& text) const {
        m_out.legend(kGirderLiveSymbolColumn, forEffect(symbol, m_effect), kGirderLiveTextColumn, text);
    }
    std::string sectionText() const {
        return (m_effect == 0 ? "：x@_{max}に生じる曲げモーメント" : "：x@_{max}に生じるせん断力") +
               girderLiveSectionUnit(m_effect, 1);
    }
    void formula(int margin, const std::string& text) const { m_out.formula(margin, text); }
    void valueLine(const char* symbol, const ReportFormatPair& fmt, double value) const {
        m_out.legend(kGirderLiveSymbolColumn, symbol, kGirderLiveTextColumn, FormatRounded(fmt, value));
    }
    void blank() const { m_out.blank(); }
    ItemContent& out() const { return m_out; }
    UnitNotation notation() const { return m_notation; }

private:
    ItemContent& m_out;
    int m_effect;
    UnitNotation m_notation;
};

// ---- legends of item 22 ----

void pointReactionLegend(const CaseBlocks& w, const char* x, const char* load, const char* y, const char* r,
                         bool lineLoads) {
    const std::string unit = lineLoads ? UnitLabelLineLoad(1) : UnitLabelForce(1);
    w.legend(x, "：荷重載荷位置（m）");
    w.legend(load, "：荷重強度" + unit);
    w.legend(y, "：縦距");
    w.legend(r, "：主桁反力" + unit);
}

// Strip: line-load intensity, force reaction; area: area-load intensity,
// line-load reaction.
void areaReactionLegend(const CaseBlocks& w, const char* q, const char* a, const char* r, bool strip) {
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
    return lead + "@frac{" + numerator + "  }{" + denominator + denominatorClose + first;
}

std::string girderLiveForce(double v) { return FormatForceValue(v, 0); }
std::string eqForce(double v) { return FormatRounded(ReportFmtEqForce, v); }
std::string eqLineLoad(double v) { return FormatRounded(ReportFmtEqLineLoad, v); }

// Q_2 of the second track from Q_1 by the ratio of the track pressures;
// areaClose closes the denominator of the area-load form.
void secondTrackLines(const CaseBlocks& w, double q1, double q2, double sum0, double sum1, bool lineMode,
                      const char* areaClose) {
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
    const int set = c.direction == 0 ? 0 : full ? 1 : 2;
    static constexpr const char* kLoad[3] = {"p@_{f}", "p@_{1}", "p@_{ }"};
    static constexpr const char* kReaction[3] = {"P@_{f}", "P@_{1}", "P@_{ }"};
    const double sum0 = r.girderLoad;
    const double sum1 = r.girderLoad2;
    w.table(kPointReaction, {"x", kLoad[set], "y", kReaction[set]}, r.across, r.acrossCount[0], 0,
            c.direction == 0 ? sum1 : sum0);
    pointReactionLegend(w, "x@_{ }", kLoad[set], "y@_{ }", kReaction[set], false);

    if (c.direction == 0) {
        // The rear-to-front wheel-load ratio of the T load is 4.
        w.blank();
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
    const double P2 = SafeDivide(W[1], W[0]) * P1;
    const double P3 = SafeDivide(W[2], W[0]) * P1;
    const std::string w1 = withoutLeadingBlanks(girderLiveForce(W[0]));
    w.blank();
    w.valueLine("P@_{1}", ReportFmtEqForce, P1);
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
    const int record = c.listingKind == 3 ? 2 : 1;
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
    w.formula(kGirderLiveTextColumn, eqForce(SafeDivide(p2, p1) * P1));
}

// Kinds 4 and 6: running (state 0) or lifting sideways (state 2).
void crawlerTrackReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    const bool sideways = c.listingKind == 6;
    const bool lineMode = GetDesignSelector(4) == 1;
    const double sum0 = r.girderLoad;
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
    const int axles = std::clamp(g_TruckCrane.axleCount, 1, kMaxTruckAxles);
    const double p1 = wheels[0];
    for (int i = 2; i <= axles; ++i) {
        const double pi = wheels[i - 1];
        const std::string symbol = FormatPlain("P@_{%d}　＝ @frac{p@_{%d}}{p@_{1}}･ΣP@_{1i}", i, i);
        w.formula(kGirderLiveSymbolColumn, symbol + fractionLine("＝ ", girderLiveForce(pi), girderLiveForce(p1), "  }×", girderLiveForce(sum0)));
        w.formula(kGirderLiveSymbolColumn, " @_{ }　" + eqForce(SafeDivide(pi * sum0, p1)));
    }
}

void truckCraneWorkReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
    w.table(kAreaReaction, {"荷重載荷区間", "q@_{1}", "a@_{1}", "Q@_{1}"}, r.across, r.acrossCount[0], 0, r.girderLoad);
    areaReactionLegend(w, "q@_{1}", "a@_{1}", "Q@_{1}", false);
    w.blank();
    w.valueLine("Q@_{1}", ReportFmtEqLineLoad, r.girderLoad);
    w.valueLine("Q@_{2}", ReportFmtEqLineLoad, r.girderLoad2);
}

void lineLoadReaction(const CaseBlocks& w, const GirderCase& c) {
    const SGirderCaseRecord& r = *c.record;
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
    const int start = out.lines();
    AddLiveCaseHeading(out, item);
    const SGirderCaseRecord* record = GirderLiveCaseRecord(w.effect, w.direction, w.member, w.listingKind);
    if (record == nullptr) {
        content::EndSection(out, item.words);
        return;
    }
    const GirderCase c{item.check, record, w.effect, w.direction, w.listingKind};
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
    const int figureLines = reactionLeadInLines(item, second, lLoad, flat) - (out.lines() - start) - 1;
    out.figure(ContentFigure::GirderLiveReaction, item.check,
               LiveCaseNumbers{w.effect, w.direction, w.member, w.listingKind}, figureLines);
    out.blank();

    const CaseBlocks blocks(out, w.effect, item.notation);
    switch (w.listingKind) {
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
    const double sums[3] = {r.effect, r.effectPart1, r.effectPart2};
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
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::MainGirderLiveReaction, buildReaction},
        {ReportItem::MainGirderLiveMomentShear, girderLiveBuildMomentShear},
    };
    return kBindings;
}
