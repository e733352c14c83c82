#include "tests/support/ProjectGenerator.h"

#include "data/Catalog.h"
#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileDamage.h"
#include "data/ScreenFieldRules.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"
#include "data/DesignCodes.h"
#include "input/BoltDesign.h"
#include "input/ConditionRangeChecks.h"
#include "input/InputRangeChecks.h"
#include "input/MemberCatalogEdit.h"
#include "input/LoadScreenRules.h"
#include "input/PileDesignRules.h"
#include "input/ScreenOkRules.h"
#include "input/SoilLayerTable.h"
#include "input/SubstructureMemberPages.h"
#include "platform/Files.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <limits>
#include <numeric>
#include <sstream>
#include <vector>

namespace testsupport {

namespace {

using K = CheckFieldKey;
constexpr int kTries = 50;

double unitOf(int decimals) {
    return decimals < 0 ? 1.0 : std::pow(10.0, -decimals);
}

// Shown with `decimals`: the screen stores what it shows.
double atDecimals(double x, int decimals) {
    const double unit = unitOf(decimals);
    return std::round(x / unit) * unit;
}

// The fields whose value is a length a load train is built of or moves
// along: with moving loads on the trial grid their positions meet those of
// the mirror image only when these lie on it too.
bool trainLength(CheckFieldKey key) {
    switch (key) {
    case K::OldTWheelSpacing: case K::OldTVehicleSpacing: case K::OldTAxleDistance: case K::OldTFollowingSpacing:
    case K::TLoadAWheelSpacing: case K::TLoadAVehicleSpacing: case K::TLoadBWheelSpacing:
    case K::TLoadBVehicleSpacing: case K::LLoadALength: case K::LLoadBLength:
    case K::CrawlerTumblerDistance: case K::CrawlerShoeWidth: case K::CrawlerShoeSpacing:
    case K::TruckTreadWidth: case K::TruckContactLength: case K::TruckAxleContactWidth: case K::TruckAxleSpacing:
    case K::TruckFloatSpacingAlong: case K::TruckFloatSpacingAcross: case K::TruckFloatContactWidth:
    case K::TruckFloatContactLength:
        return true;
    default:
        return false;
    }
}

// Fields this generator draws itself: the spans with the structure, the
// axle count before the axles' rows, the interval within the settings, the
// handrail within half the deck.
bool drawnElsewhere(CheckFieldKey key) {
    switch (key) {
    case K::ShapeSpan: case K::ShapeAdjacentSpan: case K::ShapeOverhangLeft: case K::ShapeOverhangRight:
    case K::TruckAxleCount: case K::TrialInterval: case K::HandrailLeftPosition: case K::HandrailRightPosition:
        return true;
    default:
        return false;
    }
}

// n shares at `decimals` summing to 1 exactly as the screen adds them.
void drawShares(ProjectGenerator& g, double* shares, int n, int decimals) {
    const int whole = static_cast<int>(std::lround(1.0 / unitOf(decimals)));
    std::vector<int> cuts{0, whole};
    for (int i = 1; i < n; ++i)
        cuts.push_back(g.integer(0, whole));
    std::sort(cuts.begin(), cuts.end());
    for (int i = 0; i < n; ++i)
        shares[i] = (cuts[i + 1] - cuts[i]) * unitOf(decimals);
}

double width() {
    return GetShapeExtent(0);
}
double whole() {
    return GetShapeExtent(1);
}

// The steel catalogue the program ships for the current unit system, as its
// lines stand (type, H, B, t1, t2, A, W, I, R, Z), read once.
const std::vector<SMemberSection>& shippedCatalogue() {
    static std::map<std::string, std::vector<SMemberSection>> read;
    const std::string name = MemberFileName();
    auto [it, added] = read.try_emplace(name);
    if (!added)
        return it->second;
    std::string text;
    if (!halvane::files::ReadWholeFile(testsupport::SourceDir() + "/res/data/" + name, text))
        return it->second;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        SMemberSection m{};
        if (in >> m.shapeType >> m.H >> m.B >> m.t1 >> m.t2 >> m.area >> m.unitWeight >> m.secondMoment
               >> m.radiusOfGyration >> m.sectionModulus)
            it->second.push_back(m);
    }
    return it->second;
}

const RecordChoiceField* recordChoice(ProjectFilePart part) {
    for (const RecordChoiceField& choice : RecordChoiceFields())
        if (choice.part == part)
            return &choice;
    return nullptr;
}

// The member grid of checks 0 to 2 holds what its section-modulus column
// applies to.
bool superstructureGrid(int check) {
    return check >= 0 && check < kLiveLoadCheckCount && (CheckFieldOf(K::SectionModulus).checks & (1u << check)) != 0;
}

// The deck's reinforcing section as a row of its member grid, and back: the
// record holds the section as the grid shows it (its web area in mm2).
SMemberSection reinforcingMember(const SDeckReinforcement& r) {
    SMemberSection m{};
    m.shapeType = r.reinforcingShape;
    m.H = r.H, m.B = r.B, m.t1 = r.t1, m.t2 = r.t2, m.area = r.area, m.unitWeight = r.unitWeight;
    m.secondMoment = r.secondMoment, m.radiusOfGyration = r.radiusOfGyration, m.sectionModulus = r.sectionModulus;
    m.webArea = r.webArea;
    return m;
}
void putReinforcingMember(SDeckReinforcement& r, const SMemberSection& m) {
    r.reinforcingShape = m.shapeType;
    r.H = m.H, r.B = m.B, r.t1 = m.t1, r.t2 = m.t2, r.area = m.area, r.unitWeight = m.unitWeight;
    r.secondMoment = m.secondMoment, r.radiusOfGyration = m.radiusOfGyration, r.sectionModulus = m.sectionModulus;
    r.webArea = m.webArea;
}

} // namespace

ProjectGenerator::ProjectGenerator(std::uint64_t seed, GeneratorSettings settings)
    : m_rng(seed), m_substructureRng(seed ^ 0x9e3779b97f4a7c15ULL), m_settings(settings) {}

bool ProjectGenerator::coin(double p) {
    return real(0.0, 1.0) < p;
}
int ProjectGenerator::integer(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(m_rng);
}
double ProjectGenerator::real(double lo, double hi) {
    return hi <= lo ? lo : std::uniform_real_distribution<double>(lo, hi)(m_rng);
}

double ProjectGenerator::grid(int decimals) const {
    if (m_grid <= 0.0)
        return unitOf(decimals);
    // The least common multiple of the trial grid and the field's unit, in
    // thousandths (every interval has three decimals).
    const long a = std::lround(m_grid * 1000.0), b = std::lround(unitOf(decimals) * 1000.0);
    const long g = std::max(1L, std::gcd(a, std::max(1L, b)));
    return static_cast<double>(a / g * std::max(1L, b)) / 1000.0;
}

double ProjectGenerator::drawLength(double lo, double hi, int decimals) {
    const double step = grid(decimals);
    const double first = std::ceil(lo / step - 1e-9), last = std::floor(hi / step + 1e-9);
    // No multiple of the grid in range: the screen's decimals alone.
    if (last < first) {
        const double unit = unitOf(decimals);
        const double lowest = std::ceil(lo / unit - 1e-9) * unit, highest = std::floor(hi / unit + 1e-9) * unit;
        return highest > lowest ? std::clamp(atDecimals(real(lowest, highest), decimals), lowest, highest) : lowest;
    }
    return atDecimals(std::uniform_int_distribution<long>(long(first), long(last))(m_rng) * step, 3);
}

double ProjectGenerator::drawValue(const CheckField& field, double lo, double hi, bool onGrid) {
    const FieldBounds b = BoundsOf(field);
    const int decimals = DecimalsOf(field);
    // The narrowed range's ends at the screen's decimals, inside it; a range
    // with none gives its lower end.
    const double unit = unitOf(decimals);
    lo = std::ceil(std::max(lo, b.lower) / unit - 1e-9) * unit;
    // A field that refuses its lower bound starts one unit above it.
    if (b.aboveLower && !WithinBounds(lo, b))
        lo += unit;
    hi = std::floor(std::min(hi, b.upper) / unit + 1e-9) * unit;
    if (!(hi > lo))
        return lo;
    if (onGrid)
        return drawLength(lo, hi, decimals);
    // Counts and whole values below the deck meet their bounds as often as
    // the reals do (a modulus or an N of 0, fifty blows).
    if (decimals < 0 && m_substructure && coin(0.1))
        return coin(0.5) ? lo : hi;
    if (decimals < 0)
        return integer(static_cast<int>(std::lround(lo)), static_cast<int>(std::lround(hi)));
    // A tenth of the draws at a bound: the screens' ends are where rounding
    // and comparisons break.
    if (coin(0.1))
        return coin(0.5) ? lo : hi;
    // Wide ranges drawn evenly in their logarithm as well, so that small
    // values come up.
    double x = real(lo, hi);
    if (lo > 0.0 && hi / lo > 100.0 && coin(0.5))
        x = lo * std::pow(hi / lo, real(0.0, 1.0));
    return std::clamp(atDecimals(x, decimals), lo, hi);
}

bool ProjectGenerator::draw() {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        m_liveLoads = coin(m_settings.liveLoadShare);
        m_grid = 0.0;
        drawConditions();
        drawShape();
        drawLiveLoadCases();
        drawFreeLoads();
        drawFields();
        drawRecordChoices();
        drawSections();
        mendRules();
        drawLoadingRanges();
        drawHandrail();
        drawReactions();
        std::swap(m_rng, m_substructureRng);
        m_substructure = true;
        drawSubstructure();
        m_substructure = false;
        std::swap(m_rng, m_substructureRng);
        if (ScreenRefusal().empty())
            return true;
    }
    return false;
}

void ProjectGenerator::drawConditions() {
    for (const ChoiceField& choice : ConditionChoiceFields())
        g_CalcConditions.*choice.value = choice.first + integer(0, choice.count - 1);
    const CheckField& interval = CheckFieldOf(K::TrialInterval);
    const double lo = std::max(m_settings.finestInterval, BoundsOf(interval).lower);
    const double hi = std::min(m_settings.coarsestInterval, BoundsOf(interval).upper);
    // Fine intervals as often as coarse ones.
    const double x = lo > 0.0 && hi > lo ? lo * std::pow(hi / lo, real(0.0, 1.0)) : lo;
    g_CalcConditions.trialInterval = std::clamp(atDecimals(x, DecimalsOf(interval)), lo, hi);
    if (m_liveLoads && m_settings.lengthsOnTrialGrid) {
        // The trains' own fixed sizes (a wheel's 0.2 m contact, 0.5 m
        // across) lie on the grid only of an interval that divides 0.1 m.
        std::vector<double> dividing;
        for (const int thousandths : {1, 2, 4, 5, 10, 20, 25, 50, 100})
            if (thousandths * 0.001 >= lo - 1e-12 && thousandths * 0.001 <= hi + 1e-12)
                dividing.push_back(thousandths * 0.001);
        if (!dividing.empty())
            g_CalcConditions.trialInterval = dividing[integer(0, static_cast<int>(dividing.size()) - 1)];
        m_grid = 2.0 * g_CalcConditions.trialInterval;
    }
}

void ProjectGenerator::drawShape() {
    SShapeData& s = g_ShapeData;
    const int decimals = 3;
    s.girderCount = integer(2, kMaxGirders);
    s.girderPos[0] = 0.0;
    // Narrow decks as often as wide ones: a floor of short spans is where
    // wheels stand beside two girders at once.
    const double widest = coin(0.5) ? 1.5 : kGirderSpacingMax;
    for (int g = 1; g < s.girderCount; ++g)
        s.girderPos[g] = atDecimals(s.girderPos[g - 1] + drawLength(kGirderSpacingMin, widest, decimals), 3);
    for (int g = s.girderCount; g < kMaxGirders; ++g)
        s.girderPos[g] = 0.0;
    const double w = width();

    // Piles under girders, between them and at the edges, spaced as the
    // screen takes them.
    std::vector<double> piles;
    const int wanted = integer(1, kMaxPiles);
    for (int i = 0; i < wanted; ++i) {
        const int where = integer(0, 2);
        if (where == 0)
            piles.push_back(s.girderPos[integer(0, s.girderCount - 1)]);
        else
            piles.push_back(atDecimals(real(0.0, w), decimals));
    }
    std::sort(piles.begin(), piles.end());
    std::vector<double> spaced;
    for (double p : piles)
        if (spaced.empty() || p - spaced.back() >= kPileSpacingMin)
            spaced.push_back(p);
    // A spacing beyond the screen's limit takes a pile between.
    for (std::size_t i = 1; i < spaced.size(); ++i)
        if (spaced[i] - spaced[i - 1] > kPileSpacingMax)
            spaced.insert(spaced.begin() + long(i), atDecimals((spaced[i] + spaced[i - 1]) * 0.5, 3));
    if (spaced.size() > std::size_t(kMaxPiles))
        spaced.resize(kMaxPiles);
    s.pileCount = static_cast<int>(spaced.size());
    for (int i = 0; i < kMaxPiles; ++i)
        s.pilePos[i] = i < s.pileCount ? spaced[i] : 0.0;

    const CheckField& span = CheckFieldOf(K::ShapeSpan);
    s.span = drawValue(span, 0.5, m_settings.longestSpan, m_grid > 0.0);
    const double r = real(0.0, 1.0);
    s.adjacentSpan = r < 0.4 ? 0.0 : r < 0.6 ? s.span
                                             : drawValue(CheckFieldOf(K::ShapeAdjacentSpan), 0.5, s.span, m_grid > 0.0);
    const CheckField& left = CheckFieldOf(K::ShapeOverhangLeft);
    const CheckField& right = CheckFieldOf(K::ShapeOverhangRight);
    s.overhangLeft = coin(0.3) ? 0.0 : drawValue(left, unitOf(DecimalsOf(left)), 2.0, m_grid > 0.0);
    s.overhangRight = coin(0.3) ? 0.0 : drawValue(right, unitOf(DecimalsOf(right)), 2.0, m_grid > 0.0);
}

void ProjectGenerator::drawLiveLoadCases() {
    for (SLiveLoadSetting& setting : g_LiveLoadSettings) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                setting.enabled[d][k] = 0;
                setting.rangeStartAcross[d][k] = setting.rangeEndAcross[d][k] = 0.0;
                setting.rangeStartAlong[d][k] = setting.rangeEndAlong[d][k] = 0.0;
            }
        }
    }
    if (!m_liveLoads)
        return;
    // One to three kinds, in one or both directions, in each check that a
    // coin gives (every check at least once over the kinds).
    const int kinds = integer(1, 3);
    for (int i = 0; i < kinds; ++i) {
        const int kind = integer(0, kLiveLoadKindCount - 1);
        const int directions = integer(1, 3);   // 1 parallel, 2 orthogonal, 3 both
        for (int check = 0; check < kLiveLoadCheckCount; ++check) {
            if (i > 0 && coin(0.3))
                continue;
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                // The old L-load runs in the parallel direction only.
                if ((directions & (1 << d)) == 0 || (d == kLoadingOrthogonal && kind >= LiveLoadKind::kLLoadOld))
                    continue;
                g_LiveLoadSettings[check].enabled[d][kind] = 1;
            }
        }
    }
    // The truck's axles: every count the screen takes.
    g_TruckCrane.axleCount = static_cast<int>(drawValue(CheckFieldOf(K::TruckAxleCount), 2, kMaxTruckAxles));
}

void ProjectGenerator::drawFreeLoads() {
    for (SFreeLoads& f : g_FreeLoads)
        f.count = 0;
    if (m_liveLoads && !coin(0.2))
        return;
    const SShapeData& s = g_ShapeData;
    const double spanEnd = s.overhangLeft + s.span;
    // Ends at the deck's edges, on the girders, at the overhangs' tips and
    // the supports, or anywhere at the screen's three decimals.
    const auto across = [this]() {
        switch (integer(0, 3)) {
        case 0: return 0.0;
        case 1: return width();
        case 2: return s.girderPos[integer(0, s.girderCount - 1)];
        default: return atDecimals(real(0.0, width()), 3);
        }
    };
    const auto along = [this, spanEnd](double end) {
        switch (integer(0, 4)) {
        case 0: return 0.0;
        case 1: return std::min(end, whole());
        case 2: return std::min(end, s.overhangLeft);
        case 3: return std::min(end, spanEnd);
        default: return atDecimals(real(0.0, end), 3);
        }
    };
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SFreeLoads& f = g_FreeLoads[check];
        // A few loads mostly, now and then as many as the screen takes.
        f.count = coin(0.1) ? integer(1, kMaxFreeLoads) : integer(1, 3);
        // The main girder takes no load that starts in the adjacent span;
        // the girder support none there when it leaves that span out.
        double alongEnd = whole();
        if ((check == kCheckMainGirder && s.adjacentSpan > 0.0)
            || (check == kCheckGirderSupport && GirderSupportLeavesOutAdjacentSpan()))
            alongEnd = spanEnd;
        for (int i = 0; i < f.count; ++i) {
            f.type[i] = integer(0, 3);
            double a0 = across(), a1 = across(), y0 = along(alongEnd), y1 = along(alongEnd);
            if (a0 > a1)
                std::swap(a0, a1);
            if (y0 > y1)
                std::swap(y0, y1);
            // A load that spans a length has ends apart.
            if (f.type[i] != 0 && !FreeLoadSpansALength(a0, a1)) {
                if (a1 + 0.3 <= width())
                    a1 = atDecimals(a1 + 0.3, 3);
                else
                    a0 = atDecimals(std::max(0.0, a0 - 0.3), 3);
            }
            if (f.type[i] != 0 && !FreeLoadSpansALength(y0, y1)) {
                if (y1 + 0.3 <= alongEnd)
                    y1 = atDecimals(y1 + 0.3, 3);
                else
                    y0 = atDecimals(std::max(0.0, y0 - 0.3), 3);
            }
            f.startAcross[i] = a0;
            f.endAcross[i] = f.type[i] == 0 ? a0 : a1;
            f.startAlong[i] = y0;
            f.endAlong[i] = f.type[i] == 0 ? y0 : y1;
        }
    }
}

// The record choices of the table that no other step draws, each from its
// list: the steel grades, the L-loads' kinds and the deck's reinforcement.
// The live-load cases and the arbitrary loads' types are drawn with their
// loads, the members' shapes with their sections; the rest belong to checks
// below the deck or to no calculation.
void ProjectGenerator::drawRecordChoices() {
    auto records = std::make_unique<ProjectRecords>();
    SOutputItemSelection selection[kDesignCheckCount] = {};
    captureProjectRecords(*records, selection);
    for (const RecordChoiceField& choice : RecordChoiceFields()) {
        if (choice.part != ProjectFilePart::Allowables && choice.part != ProjectFilePart::LLoads
            && choice.part != ProjectFilePart::DeckReinforcement)
            continue;
        const int rows = choice.rows(*records);
        for (int row = 0; row < rows; ++row) {
            int value = drawChoice(choice);
            // An L-load record holds its own screen's kind, which the screen's
            // reset writes, or the first one of a record cleared while saved
            // defaults were at hand (they leave the kind as it is).
            if (choice.part == ProjectFilePart::LLoads)
                value = coin(0.5) && InChoiceList(choice, row) ? row : choice.first;
            choice.value(*records, row) = value;
        }
    }
    commitProjectRecords(*records, selection);
    // The members screen writes the deck's reinforcement and the conditions'
    // flag together.
    g_CalcConditions.reinforceWithHSection = g_DeckReinforcement.reinforce;
}

int ProjectGenerator::drawChoice(const RecordChoiceField& choice) {
    const bool other = choice.alsoAdmitted != kNoOtherChoice;
    const int i = integer(0, choice.count - (other ? 0 : 1));
    return i < choice.count ? choice.first + i : choice.alsoAdmitted;
}

// A row of the member grid as the grid shows it, of shape `kind`: a
// catalogue entry of that kind as the picker puts it there, or the section
// entered by its values, each in its column's range.
SMemberSection ProjectGenerator::drawSection(int kind, const SMemberSection** entry) {
    const bool conventional = g_UnitSystem == 0;
    std::vector<const SMemberSection*> entries;
    for (const SMemberSection& e : shippedCatalogue())
        if (e.shapeType == kind)
            entries.push_back(&e);
    SMemberSection row[kMaxCheckMembers] = {};
    double adopted[kMaxCheckMembers] = {};
    if (entry != nullptr)
        *entry = nullptr;
    if (!entries.empty() && coin(0.6)) {
        const SMemberSection* picked = entries[integer(0, static_cast<int>(entries.size()) - 1)];
        if (PutCatalogMemberIntoRow(picked, 1, 0, conventional, 0, row, adopted)) {
            if (entry != nullptr)
                *entry = picked;
            return row[0];
        }
    }
    row[0].shapeType = kind;
    for (const SuperstructureMemberColumn& column : SuperstructureMemberColumns()) {
        if (column.field == nullptr)
            continue;
        // OK takes no zero in a section column.
        const CheckField& field = CheckFieldOf(column.key);
        const FieldBounds b = BoundsOf(field);
        row[0].*column.field = drawValue(field, std::max(b.lower, unitOf(DecimalsOf(field))), b.upper);
    }
    return row[0];
}

// The members of checks 0 to 2 and the deck's reinforcing section, each a
// shape of the table's list with a section that goes with it. The girder
// support's share is the table's draw, typed after the section.
void ProjectGenerator::drawSections() {
    const RecordChoiceField* shape = recordChoice(ProjectFilePart::Members);
    if (shape == nullptr)
        return;
    const bool conventional = g_UnitSystem == 0;
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        if (!superstructureGrid(check))
            continue;
        for (int m = 0; m < std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); ++m) {
            SMemberSection section = drawSection(drawChoice(*shape));
            section.shareOrCount = g_CheckMembers[check][m].shareOrCount;
            MembersToStoredUnits(&section, 1, conventional);
            g_CheckMembers[check][m] = section;
        }
    }
    putReinforcingMember(g_DeckReinforcement, drawSection(drawChoice(*shape)));
    // The web area is held in mm2 whatever the grid shows.
    CheckFieldOf(K::ReinforcementWebArea).store(kCheckFloorSystem, 0, g_DeckReinforcement.webArea);
}

void ProjectGenerator::drawFields() {
    drawTableFields(0, kLiveLoadCheckCount);
}

// Every numeric field of the table that checks firstCheck to endCheck - 1
// read, twice: a field whether read depends on another (a handrail's
// position on its intensity) takes the state of the first pass. With
// `shown`, once, every member-grid value of every counted row whether read
// or not: the members screens test each column they show.
void ProjectGenerator::drawTableFields(int firstCheck, int endCheck, bool shown) {
    const unsigned mask = ((1u << endCheck) - 1) & ~((1u << firstCheck) - 1);
    for (int pass = 0; pass < (shown ? 1 : 2); ++pass) {
        for (const CheckField& field : CheckFields()) {
            if ((field.checks & mask) == 0 || field.store == nullptr || drawnElsewhere(field.key)
                || (shown && field.screen != FieldScreen::Members))
                continue;
            for (int check = firstCheck; check < endCheck; ++check) {
                if ((field.checks & (1u << check)) == 0 || (!shown && !ReadByCheck(field, check)))
                    continue;
                const int rows = field.rows != nullptr ? RowsOf(field, check) : 1;
                for (int row = 0; row < rows; ++row) {
                    if (!shown && field.readsRow != nullptr && !ReadsRow(field, check, row))
                        continue;
                    const FieldBounds b = BoundsOf(field);
                    field.store(check, row, drawValue(field, b.lower, b.upper, m_grid > 0.0 && trainLength(field.key)));
                }
            }
        }
    }
}

// The rules between fields, mended the way a user would: the shares spread
// to sum to 1, a wheel within its tread, a shoe gap, the floats within their
// spacing.
void ProjectGenerator::mendRules() {
    STruckCrane& t = g_TruckCrane;
    const int shareDecimals = DecimalsOf(CheckFieldOf(K::TruckAxleShare));
    drawShares(*this, t.axleLoadRatio, std::clamp(t.axleCount, 2, kMaxTruckAxles), shareDecimals);
    drawShares(*this, t.floatLoadRatio, kOutriggerFloatCount, DecimalsOf(CheckFieldOf(K::TruckFloatShare)));
    const auto redrawBelow = [this](CheckFieldKey key, double& value, double limit) {
        const CheckField& field = CheckFieldOf(key);
        const double below = limit - unitOf(DecimalsOf(field));
        value = drawValue(field, BoundsOf(field).lower, below, m_grid > 0.0);
        if (value >= limit)
            value = atDecimals(BoundsOf(field).lower, DecimalsOf(field));
    };
    for (int i = 0; i < std::clamp(t.axleCount, 0, kMaxTruckAxles); ++i)
        if (!WheelWithinTread(t.contactWidth[i], t.treadWidth))
            redrawBelow(K::TruckAxleContactWidth, t.contactWidth[i], t.treadWidth);
    double shortestSpacing = BoundsOf(CheckFieldOf(K::TruckAxleSpacing)).upper;
    for (int i = 0; i + 1 < std::clamp(t.axleCount, 0, kMaxTruckAxles); ++i)
        shortestSpacing = std::min(shortestSpacing, t.axleSpacing[i]);
    if (!AxlesClearContact(shortestSpacing, t.contactLength))
        redrawBelow(K::TruckContactLength, t.contactLength, shortestSpacing);
    if (!FloatWithinSpacing(t, true))
        redrawBelow(K::TruckFloatContactWidth, t.floatContactWidth, t.floatSpacingAcross);
    if (!FloatWithinSpacing(t, false))
        redrawBelow(K::TruckFloatContactLength, t.floatContactLength, t.floatSpacingAlong);
    // The shoes' spacing above their width (the narrowest width leaves the
    // most room on the grid).
    SCrawlerCrane& c = g_CrawlerCrane;
    if (!CrawlerShoesLeaveAGap(c)) {
        const CheckField& spacing = CheckFieldOf(K::CrawlerShoeSpacing);
        c.shoeSpacing = drawValue(spacing, c.shoeWidth + 0.002, BoundsOf(spacing).upper, m_grid > 0.0);
    }
    if (!CrawlerShoesLeaveAGap(c))
        redrawBelow(K::CrawlerShoeWidth, c.shoeWidth, c.shoeSpacing - 0.001);
    // A lifting triangle is three times the centre's distance (the tumbler
    // distance times its ratio) long: on the grid as well, a ratio that puts
    // it there.
    if (m_grid > 0.0) {
        const auto ratiosOnGrid = [this](const CheckField& field) {
            std::vector<double> ratios;
            const double unit = unitOf(DecimalsOf(field));
            for (int i = 0; BoundsOf(field).lower + i * unit <= BoundsOf(field).upper + 1e-9; ++i) {
                const double r = atDecimals(BoundsOf(field).lower + i * unit, DecimalsOf(field));
                const double length = 3.0 * c.tumblerDistance * r / m_grid;
                if (std::fabs(length - std::round(length)) < 1e-6)
                    ratios.push_back(r);
            }
            return ratios;
        };
        const CheckField& front = CheckFieldOf(K::CrawlerFrontCentre);
        const CheckField& oblique = CheckFieldOf(K::CrawlerObliqueCentre);
        // No ratio fits: a tumbler distance of five grid steps a multiple
        // takes at least a ratio of 0.2.
        if (ratiosOnGrid(front).empty() || ratiosOnGrid(oblique).empty()) {
            const CheckField& tumbler = CheckFieldOf(K::CrawlerTumblerDistance);
            const double step = 5.0 * m_grid;
            const double steps = std::max(1.0, std::floor(c.tumblerDistance / step));
            c.tumblerDistance = std::clamp(atDecimals(steps * step, 3), BoundsOf(tumbler).lower, BoundsOf(tumbler).upper);
        }
        for (const CheckField* field : {&front, &oblique}) {
            const std::vector<double> ratios = ratiosOnGrid(*field);
            if (!ratios.empty())
                field->store(0, 0, ratios[integer(0, static_cast<int>(ratios.size()) - 1)]);
        }
    }
}

void ProjectGenerator::drawLoadingRanges() {
    const auto range = [this](double& start, double& end, double extent) {
        if (!coin(0.3))
            return;
        double a = drawLength(0.0, extent, 2), b = drawLength(0.0, extent, 2);
        if (a > b)
            std::swap(a, b);
        if (!LoadingRangeInOrder(a, b))
            return;
        start = a;
        end = b;
    };
    for (SLiveLoadSetting& setting : g_LiveLoadSettings)
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < LiveLoadKind::kLLoadOld; ++k)
                if (setting.enabled[d][k] != 0) {
                    range(setting.rangeStartAcross[d][k], setting.rangeEndAcross[d][k], width());
                    range(setting.rangeStartAlong[d][k], setting.rangeEndAlong[d][k], whole());
                }
}

void ProjectGenerator::drawHandrail() {
    SHandrailLoad& h = g_HandrailLoad;
    // Within half the deck from its girder, as the handrail screen takes it.
    const double half = atDecimals(width() * 0.5, 3);
    const CheckField& left = CheckFieldOf(K::HandrailLeftPosition);
    const CheckField& right = CheckFieldOf(K::HandrailRightPosition);
    h.leftPosition = drawValue(left, 0.0, half);
    h.rightPosition = drawValue(right, 0.0, half);
    if (coin(0.3))
        h.leftIntensity = 0.0;
    if (coin(0.3))
        h.rightIntensity = 0.0;
}

void ProjectGenerator::drawReactions() {
    for (int g = 0; g < kMaxGirders; ++g) {
        if (coin(0.3))
            g_GirderReactions.reactionForMoment[g] = 0.0;
        if (coin(0.3))
            g_GirderReactions.reactionForShear[g] = 0.0;
    }
}

// ---- checks 4 to 8 and the soil ----

void ProjectGenerator::drawSubstructure() {
    // The member counts first: the table's member rows follow them.
    const CheckField& count = CheckFieldOf(K::MemberCount);
    for (int check = kCheckEmbedment; check < kDesignCheckCount; ++check)
        count.store(check, 0, drawValue(count, BoundsOf(count).lower, BoundsOf(count).upper));
    drawSoil();
    drawBracingHeights();
    drawTableFields(kCheckEmbedment, kDesignCheckCount, true);
    drawTableFields(kCheckEmbedment, kDesignCheckCount);
    const bool conventional = g_UnitSystem == 0;
    for (int check = kCheckEmbedment; check < kDesignCheckCount; ++check) {
        const int members = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
        for (int m = 0; m < members; ++m) {
            SMemberSection section = drawSubstructureSection(check);
            SubstructureToRecordUnits(&section, nullptr, 1, conventional);
            g_CheckMembers[check][m] = section;
        }
        if (check == kCheckEmbedment || check == kCheckPile)
            drawPileTips(check);
    }
    drawSubstructureChoices();
    drawDeckValues();
}

// The bracing's heights on the shape, filled from the first up as the shape
// screen takes them, and the piles' projection: what the bracing, tie and
// pile screens propose their heights, tiers and projection from.
void ProjectGenerator::drawBracingHeights() {
    const int filled = integer(0, 3);
    const CheckFieldKey keys[] = {K::BracingHeight1, K::BracingHeight2, K::BracingHeight3};
    for (int i = 0; i < 3; ++i) {
        const CheckField& field = CheckFieldOf(keys[i]);
        field.store(0, 0, i < filled ? drawValue(field, unitOf(DecimalsOf(field)), BoundsOf(field).upper) : 0.0);
    }
    const CheckField& projection = CheckFieldOf(K::BracingProjection);
    projection.store(0, 0, drawValue(projection, BoundsOf(projection).lower, BoundsOf(projection).upper));
}

// A member of a check below the deck as its grid shows it: a section of
// the shape list (the bolts' list: eight shapes and none), with the other
// axis of the catalogue's partner entry or entered by its values.
SMemberSection ProjectGenerator::drawSubstructureSection(int check) {
    int kind = 0;
    if (check == kCheckBolt) {
        kind = BoltShapeTypeOfChoice(integer(0, kBoltSectionChoices - 1));
    } else if (const RecordChoiceField* shape = recordChoice(ProjectFilePart::Members)) {
        kind = drawChoice(*shape);
    }
    const SMemberSection* entry = nullptr;
    SMemberSection m = drawSection(kind, &entry);
    const SMemberSection* partner = nullptr;
    if (entry != nullptr) {
        const int other = entry->shapeType % 2 == 0 ? entry->shapeType + 1 : entry->shapeType - 1;
        for (const SMemberSection& e : shippedCatalogue())
            if (e.shapeType == other && e.H == entry->H && e.B == entry->B && e.t1 == entry->t1 && e.t2 == entry->t2)
                partner = &e;
    }
    SMemberSection row[kMaxCheckMembers] = {};
    double adopted[kMaxCheckMembers] = {};
    if (partner != nullptr && PutCatalogMemberIntoRow(partner, 1, 0, g_UnitSystem == 0, 0, row, adopted)) {
        m.secondMomentOther = row[0].secondMoment;
        m.radiusOfGyrationOther = row[0].radiusOfGyration;
        m.sectionModulusOther = row[0].sectionModulus;
        return m;
    }
    const auto other = [this](CheckFieldKey key) {
        const CheckField& field = CheckFieldOf(key);
        return drawValue(field, std::max(BoundsOf(field).lower, unitOf(DecimalsOf(field))), BoundsOf(field).upper);
    };
    m.secondMomentOther = other(K::SecondMomentOther);
    m.radiusOfGyrationOther = other(K::RadiusOfGyrationOther);
    m.sectionModulusOther = other(K::SectionModulusOther);
    return m;
}

// The pile tips as the table drew them, or, now and then, as the pile page
// derives them from the sections when they are empty (kept only where the
// page's range check takes them).
void ProjectGenerator::drawPileTips(int check) {
    if (!coin(0.4))
        return;
    const bool conventional = g_UnitSystem == 0;
    const int count = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
    SPileMember (&piles)[kMaxCheckMembers] = g_PileMembers[check - kCheckEmbedment];
    SMemberSection shown[kMaxCheckMembers];
    SPileMember derived[kMaxCheckMembers];
    std::copy(std::begin(g_CheckMembers[check]), std::end(g_CheckMembers[check]), shown);
    std::copy(std::begin(piles), std::end(piles), derived);
    SubstructureToDisplayUnits(shown, derived, count, conventional);
    for (int i = 0; i < count; ++i)
        derived[i].pileWidth = derived[i].tipArea = derived[i].perimeter = derived[i].pileWidthOther = 0.0;
    FillPileTips(shown, derived, count, -1);
    SubstructureToRecordUnits(shown, derived, count, conventional);
    int column = 0, row = 0;
    std::string message, title;
    if (CheckPileConditionInput(check - kCheckEmbedment, count, derived, &column, &row, message, title) == 0)
        std::copy(std::begin(derived), std::end(derived), piles);
}

// The soil layers as their screen takes them: a count from none to the
// most, depths increasing at the screen's decimals, every value of a layer
// the table holds in its range (the N value in the range of the bearing
// formula), the modulus the N column proposes now and then.
void ProjectGenerator::drawSoil() {
    SSoilLayers& soil = g_SoilLayers;
    const int kind = g_CalcConditions.bearingFormulaKind;
    const CheckField& countField = CheckFieldOf(K::SoilLayerCount);
    const double r = real(0.0, 1.0);
    const int most = static_cast<int>(BoundsOf(countField).upper);
    const int layers = r < 0.05 ? static_cast<int>(BoundsOf(countField).lower) : r < 0.1 ? most : integer(1, 6);
    countField.store(0, 0, layers);

    // The bottoms: distinct steps of the depth's decimals up to a deepest
    // layer that reaches the bottom of the range now and then.
    const CheckField& depth = CheckFieldOf(K::SoilDepth);
    const double unit = unitOf(DecimalsOf(depth));
    const long lowest = std::lround(BoundsOf(depth).lower / unit);
    const long deepest = std::lround(BoundsOf(depth).upper / unit);
    if (layers > 0) {
        const long bottom = std::max(lowest + layers - 1,
                                     std::lround(drawValue(depth, BoundsOf(depth).lower, BoundsOf(depth).upper) / unit));
        std::vector<long> steps{std::min(bottom, deepest)};
        while (static_cast<int>(steps.size()) < layers) {
            const long step = std::uniform_int_distribution<long>(lowest, steps[0])(m_rng);
            if (std::find(steps.begin(), steps.end(), step) == steps.end())
                steps.push_back(step);
        }
        std::sort(steps.begin(), steps.end());
        for (int i = 0; i < layers; ++i)
            depth.store(0, i, atDecimals(steps[i] * unit, DecimalsOf(depth)));
    }
    const CheckField& n = CheckFieldOf(SoilNValueKey(kind));
    for (const CheckField& field : CheckFields()) {
        if (field.screen != FieldScreen::Soil || field.store == nullptr)
            continue;
        const FieldBounds b = BoundsOf(field);
        // The tip's N1 and N2 are edits of their own; the grid's columns
        // hold one value a layer.
        if (field.column < 0) {
            if (field.key != K::SoilLayerCount)
                field.store(0, 0, drawValue(field, b.lower, b.upper));
            continue;
        }
        if (field.key == K::SoilDepth || field.key == K::SoilNValue || field.key == K::SoilNValueFromZero)
            continue;
        for (int i = 0; i < layers; ++i)
            field.store(0, i, drawValue(field, b.lower, b.upper));
    }
    for (int i = 0; i < layers; ++i) {
        n.store(0, i, drawValue(n, BoundsOf(n).lower, BoundsOf(n).upper));
        if (SoilNSetsModulus(kind) && soil.nValue[i] >= 1 && coin(0.5))
            soil.deformationModulus[i] = ComputeDeformationModulus(soil.nValue[i]);
    }
}

// The choices of the records below the deck, each from its list: the steel
// grades of the members of checks 4 to 8, the soil's, the bearing
// formula's and the bracing's. A layer the soil screen would refuse for its
// choices (sand whose skin friction takes the cohesion) has them drawn
// again.
void ProjectGenerator::drawSubstructureChoices() {
    auto records = std::make_unique<ProjectRecords>();
    SOutputItemSelection selection[kDesignCheckCount] = {};
    captureProjectRecords(*records, selection);
    int superstructureRows = 0;
    for (int check = 0; check < kCheckEmbedment; ++check)
        superstructureRows += std::clamp(records->checkMemberCount[check], 0, kMaxCheckMembers);
    const int kind = records->conditions.bearingFormulaKind;
    const auto drawRows = [&](int firstRow, int lastRow, bool soilOnly) {
        for (const RecordChoiceField& choice : RecordChoiceFields()) {
            const bool below = choice.part == ProjectFilePart::Soil || choice.part == ProjectFilePart::BearingFormula
                               || choice.part == ProjectFilePart::Bracing;
            if (soilOnly ? choice.part != ProjectFilePart::Soil : !below && choice.part != ProjectFilePart::Allowables)
                continue;
            const int first = choice.part == ProjectFilePart::Allowables ? superstructureRows : firstRow;
            for (int row = first; row < std::min(lastRow, choice.rows(*records)); ++row)
                choice.value(*records, row) = drawChoice(choice);
        }
    };
    drawRows(0, std::numeric_limits<int>::max(), false);
    std::string message, title;
    for (int layer = 0; layer < std::clamp(records->soil.layerCount, 0, kMaxSoilLayers); ++layer)
        for (int attempt = 0; attempt < kTries && ValidateSoilLayer(records->soil, kind, layer, message, title) != 0;
             ++attempt)
            drawRows(layer, layer + 1, true);
    commitProjectRecords(*records, selection);
}

// What the deck-plate page keeps for the report beside the reinforcing
// section: the deck's own modulus and web area, and the section's adopted
// unit weight, which the page only proposes.
void ProjectGenerator::drawDeckValues() {
    SDeckReinforcement& r = g_DeckReinforcement;
    const auto value = [this](CheckFieldKey key) {
        const CheckField& field = CheckFieldOf(key);
        return drawValue(field, std::max(BoundsOf(field).lower, unitOf(DecimalsOf(field))), BoundsOf(field).upper);
    };
    r.deckSectionModulus = value(K::SectionModulus);
    r.deckWebArea = value(K::WebArea);
    const CheckField& adopted = CheckFieldOf(K::AdoptedUnitWeight);
    r.adoptedUnitWeight = drawValue(adopted, BoundsOf(adopted).lower, BoundsOf(adopted).upper);
}

namespace {

// The screens of checks 4 to 8 and the soil's, on their records as they
// stand.
std::string substructureScreenRefusal() {
    std::string message, title;
    int column = 0, row = 0;
    const SCalcConditions& c = g_CalcConditions;
    if (auto r = CheckBracingHeights(g_ShapeData.bracingHeight); !r.ok())
        return "shape: " + r.message;
    if (CheckPileDesignInput(&g_EmbedmentConditions, 0, message, title) != 0)
        return "embedment conditions: " + message;
    if (c.pileCalcType == 0) {
        if (CheckPileScreenInput(g_PileConditions, EffectiveKHMode(c), message, title) != 0)
            return "pile conditions: " + message;
        if (c.pileStressCheck == halvane::codes::kBothAxes
            && CheckPileWeakAxisInput(&g_PileConditions, message, title) != 0)
            return "pile conditions: " + message;
    } else if (CheckSupportPileDesignInput(&g_PileConditions, 1, message, title) != 0) {
        return "supporting pile: " + message;
    }
    if (CheckBracingScreenInput(BracingWorkingOf(g_BracingData), message, title) != 0)
        return "bracing: " + message;
    if (CheckBracingScreenInput(TieWorkingOf(g_TieData), message, title) != 0)
        return "ties: " + message;
    for (int check = kCheckEmbedment; check <= kCheckHorizontalTie; ++check) {
        const int kind = check - kCheckEmbedment;
        const int count = g_CheckMemberCount[check];
        RangeTestResult r = CheckSubstructureMemberInput(SubstructureHasWeakAxis(kind, c.pileStressCheck), count,
                                                         g_CheckMembers[check], &column, &row, message, title);
        if (r == 0 && kind <= 1)
            r = CheckPileConditionInput(kind, count, g_PileMembers[kind], &column, &row, message, title);
        if (r == 0 && kind == 1)
            r = CheckPileAllowableStressInput(kind, count, &g_CheckAllowables[check], &column, &row, message, title);
        if (r == 0 && kind >= 2)
            r = CheckBraceAllowableStressInput(kind, count, &g_CheckAllowables[check], &column, &row, message, title);
        if (r != 0)
            return "members of check " + std::to_string(check) + ": " + title + ": " + message;
    }
    if (CheckBoltDesignInput(g_CheckMemberCount[kCheckBolt], g_CheckMembers[kCheckBolt], &g_BoltData, &column, &row,
                             message, title)
        != 0)
        return "bolts: " + title + ": " + message;
    SoilCheckFailure failure;
    if (!ValidateSoilLayers(g_SoilLayers, c.bearingFormulaKind, failure))
        return "soil: " + failure.message;
    return {};
}

} // namespace

std::string ScreenRefusal() {
    const SShapeData& s = g_ShapeData;
    if (auto r = CheckShapePositions(s.girderCount, s.girderPos, s.pileCount, s.pilePos); !r.ok())
        return "shape: " + r.message;
    if (auto r = CheckShapeSpans(s.span, s.adjacentSpan); !r.ok())
        return "shape: " + r.message;
    std::string message, title;
    int column = 0, row = 0;
    // A crane's screen where a check loads the deck with it.
    const auto inUse = [](int first, int last) {
        for (int check = 0; check < kLiveLoadCheckCount; ++check)
            for (int kind = first; kind <= last; ++kind)
                if (LiveLoadKindInUse(check, kind))
                    return true;
        return false;
    };
    if (inUse(LiveLoadKind::kCrawlerTravel, LiveLoadKind::kCrawlerOblique)
        && CheckCrawlerCraneInput(&g_CrawlerCrane, message, title) != 0)
        return "crawler: " + message;
    if (inUse(LiveLoadKind::kTruckTravel, LiveLoadKind::kTruckTravel)
        && CheckTruckCraneTravelInput(&g_TruckCrane, &row, message, title) != 0)
        return "truck travelling: " + message;
    if (inUse(LiveLoadKind::kTruckWork, LiveLoadKind::kTruckWork)
        && CheckTruckCraneWorkInput(&g_TruckCrane, &row, message, title) != 0)
        return "truck working: " + message;
    if (CheckHandrailLoadInput(&g_HandrailLoad, message, title) != 0)
        return "handrail: " + message;
    // The members screens (a deck-plate floor's the reinforcing section).
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        if (!superstructureGrid(check))
            continue;
        const bool deck = check == kCheckFloorSystem && DeckPlateFloor();
        SMemberSection reinforcing[kMaxCheckMembers] = {reinforcingMember(g_DeckReinforcement)};
        if (CheckMemberSectionInput(check, g_CalcConditions.reinforceWithHSection != 0,
                                    deck ? 1 : g_CheckMemberCount[check], deck ? reinforcing : g_CheckMembers[check],
                                    &g_CheckAllowables[check], &column, &row, message, title)
            != 0)
            return "members of check " + std::to_string(check) + ": " + title + ": " + message;
    }
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        if (CheckLiveLoadInput(&g_LiveLoadSettings[check], &column, &row, message, title) != 0)
            return "live loads of check " + std::to_string(check) + ": " + message;
        if (ValidateFreeLoads(check, g_FreeLoads[check], &column, &row, message) != FreeLoadFocus::None)
            return "arbitrary loads of check " + std::to_string(check) + ": " + message;
    }
    if (std::string refusal = substructureScreenRefusal(); !refusal.empty())
        return refusal;
    for (int check = 0; check < kDesignCheckCount; ++check)
        for (const FieldRule& rule : FieldRules())
            if (ReadByCheck(rule, check))
                if (std::string broken = rule.broken(check); !broken.empty())
                    return std::string(rule.title) + ": " + broken;
    return {};
}

bool MirrorableAlong() {
    return g_ShapeData.adjacentSpan == 0.0;
}

namespace {

void mirrorPositions(double* p, int n, double extent) {
    std::reverse(p, p + n);
    for (int i = 0; i < n; ++i)
        p[i] = extent - p[i];
}

// A range given (both ends not 0) seen from the other end.
void mirrorRange(double& start, double& end, double extent) {
    if (!LoadingRangeInOrder(start, end) || (start == 0.0 && end == 0.0))
        return;
    const double first = start;
    start = extent - end;
    end = extent - first;
}

} // namespace

void MirrorAcross() {
    SShapeData& s = g_ShapeData;
    const int girders = std::clamp<int>(s.girderCount, 0, kMaxGirders);
    const double w = s.girderPos[girders - 1];
    mirrorPositions(s.girderPos, girders, w);
    s.girderPos[0] = 0.0;
    mirrorPositions(s.pilePos, std::clamp<int>(s.pileCount, 0, kMaxPiles), w);
    std::reverse(g_GirderReactions.reactionForMoment, g_GirderReactions.reactionForMoment + girders);
    std::reverse(g_GirderReactions.reactionForShear, g_GirderReactions.reactionForShear + girders);
    for (SFreeLoads& f : g_FreeLoads) {
        for (int i = 0; i < std::clamp<int>(f.count, 0, kMaxFreeLoads); ++i) {
            const double start = f.startAcross[i];
            f.startAcross[i] = w - f.endAcross[i];
            f.endAcross[i] = w - start;
            if (f.type[i] == 2)
                std::swap(f.value1[i], f.value2[i]);
        }
    }
    for (SLiveLoadSetting& setting : g_LiveLoadSettings)
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                mirrorRange(setting.rangeStartAcross[d][k], setting.rangeEndAcross[d][k], w);
    SHandrailLoad& h = g_HandrailLoad;
    std::swap(h.leftPosition, h.rightPosition);
    std::swap(h.leftIntensity, h.rightIntensity);
}

void MirrorAlong() {
    SShapeData& s = g_ShapeData;
    const double extent = whole();
    std::swap(s.overhangLeft, s.overhangRight);
    for (SFreeLoads& f : g_FreeLoads) {
        for (int i = 0; i < std::clamp<int>(f.count, 0, kMaxFreeLoads); ++i) {
            const double start = f.startAlong[i];
            f.startAlong[i] = extent - f.endAlong[i];
            f.endAlong[i] = extent - start;
            if (f.type[i] == 3)
                std::swap(f.value3[i], f.value4[i]);
        }
    }
    for (SLiveLoadSetting& setting : g_LiveLoadSettings)
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                mirrorRange(setting.rangeStartAlong[d][k], setting.rangeEndAlong[d][k], extent);
}

} // namespace testsupport
