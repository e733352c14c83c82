/*
 * Prepares project files and their surroundings for tests. The fixture points the program at a
 * temporary folder with small catalogues, then loads a document from it. A filler writes
 * recognisable values straight into the global design records and into the document's output
 * choices, and a capture gathers both into one set of records for comparison. Older file versions
 * are made by walking a table of byte offsets once over a version-13 file, cutting or inserting
 * pieces on the way. Since the design records are global, whatever a case writes stays until
 * TearDown resets it.
 */
#include "tests/support/ProjectFileSupport.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace testsupport {

// The folder has to be in place before LoadMemberCatalog runs, because the catalogue files are
// written there. A failed ASSERT_TRUE here makes GoogleTest skip the test body, but TearDown still
// runs and restores the global state.
void PrivateProjectTest::SetUp() {
    m_folder = usePrivateProgramFolder(true, true);
    m_doc = std::make_unique<ProjectDocument>();
    ASSERT_TRUE(m_doc->LoadMemberCatalog());
}

// m_doc is still alive at this point and is destroyed only with the fixture object, after the
// global records have been reset.
void PrivateProjectTest::TearDown() {
    halvane::files::SetProgramFolder("");
    halvane::files::SetUserDataFolder("");
    ProjectDocument::ResetDesignData();
}
namespace {

// Two strong-axis H sections and the weak-axis partner of the first, in the
// catalogue line format.
constexpr char kConventionalCatalog[] =
    "  0   300   300  10.0  15.0    11980.0      94.00   20400.00      13.1    1360.00\n"
    "  1   300   300  10.0  15.0    11980.0      94.00    6750.00       7.5     450.00\n"
    "  0   400   400  13.0  21.0    21870.0     172.00   66600.00      17.5    3330.00\n";
// Same sections as the conventional table; only the seventh column differs, by a factor of 9.8:
// 94.00 becomes 921.2 and 172.00 becomes 1685.6. A change to a section has to be made in both
// tables.
constexpr char kSiCatalog[] =
    "  0   300   300  10.0  15.0    11980.0      921.2   20400.00      13.1    1360.00\n"
    "  1   300   300  10.0  15.0    11980.0      921.2    6750.00       7.5     450.00\n"
    "  0   400   400  13.0  21.0    21870.0     1685.6   66600.00      17.5    3330.00\n";

// Source of distinct values: 0.125, 0.25, 0.375 and so on. Multiples of 1/8 are exact in binary at
// this size, so a stored and reloaded value can be compared for equality without a tolerance.
class Counter {
public:
    // Adds before returning, so the first value is 0.125 and no field receives 0, which would look
    // the same as a field left cleared.
    double next() { return m_value += 0.125; }
    // Writes n consecutive doubles from v. Callers also pass the address of a single member to
    // fill a run of neighbouring members, so n must match the record's declaration.
    void fill(double* v, int n) {
        for (int i = 0; i < n; ++i)
            v[i] = next();
    }

private:
    double m_value = 0.0;
};

void setName(char* field, std::size_t size, const char* utf8) { halvane::text::setFieldUtf8(field, size, utf8); }

} // namespace

std::string usePrivateProgramFolder(bool conventionalCatalog, bool siCatalog) {
    // File names are appended to this string directly, so it has to end with a path separator.
    const std::string folder = makeTempFolder();
    halvane::files::SetProgramFolder(folder);
    halvane::files::SetUserDataFolder(folder);
    if (conventionalCatalog)
        (void)halvane::files::WriteFileAtomically(folder + "Wx4Buzai0.dat", kConventionalCatalog);
    if (siCatalog)
        (void)halvane::files::WriteFileAtomically(folder + "Wx4Buzai1.dat", kSiCatalog);
    return folder;
}

// One counter runs through the whole function, so each value depends on the order of the
// statements: an added or moved call shifts every later value. Choices, counts and flags are set
// by hand to stay in range. Arrays are filled to their full capacity and not just to the count
// beside them, so unused slots carry recognisable values too.
void fillSampleProject(ProjectDocument& doc) {
    Counter c;
    SShapeData& s = g_ShapeData;
    s.girderCount = 7;
    s.pileCount = 4;
    c.fill(s.girderPos, kMaxGirders);
    c.fill(s.pilePos, kMaxPiles);
    s.overhangLeft = c.next();
    s.span = c.next();
    s.adjacentSpan = c.next();
    s.overhangRight = c.next();
    c.fill(s.bracingHeight, 4);

    SCalcConditions& k = g_CalcConditions;
    k.overhangMethodAlong = 1;
    k.overhangMethodAcross = 1;
    k.considerAdjacentSpan = 0;
    k.tLoadWheelMode = 1;
    k.crawlerLoadMode = 1;
    k.autoAllowableStress = 0;
    k.bendingVariant = 1;
    k.pileStressCheck = 2;
    k.pileModel = 1;
    k.pileBoundary = 2;
    k.bearingFormulaKind = 10;
    k.reservedValue = c.next();
    k.oldTLoadVehicles = 2;
    k.tLoadVehicles = 1;
    k.youngModulus = c.next();
    k.computeGirderReactions = 0;
    k.trialInterval = c.next();
    c.fill(k.deflectionDivisor, 3);
    c.fill(k.deflectionLimitMm, 3);
    k.trialPatternAcross = 0;
    k.trialPatternAlong = 0;
    k.pileCalcType = 1;
    k.girderSupportInputMode = 0;
    k.kHMode = 1;
    k.machineryHorizontalLoad = 1;
    k.n2Method = 1;
    k.autoTLoadBFactor = 0;
    k.floorDeckSteel = 0;
    k.reinforceWithHSection = 1;

    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SLiveLoadSetting& l = g_LiveLoadSettings[check];
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int i = 0; i < kLiveLoadKindCount; ++i) {
                // Alternates along each index: check 0 gives 0, 1, 0, 1 in direction 0 and 1, 0,
                // 1, 0 in direction 1. Mixing up neighbouring kinds, directions or checks
                // therefore changes the flags.
                l.enabled[d][i] = (d + i + check) % 2;
                l.impact[d][i] = c.next();
                l.rangeStartAcross[d][i] = c.next();
                l.rangeEndAcross[d][i] = c.next();
                l.rangeStartAlong[d][i] = c.next();
                l.rangeEndAlong[d][i] = c.next();
                // Only the floor system's load shares are stored.
                l.loadShare[d][i] = check == 0 ? c.next() : 0.0;
            }
    }
    for (STLoad& t : g_TLoads) {
        c.fill(t.loadData, 7);
        c.fill(&t.increaseFactor[0][0], 8);
    }
    for (int i = 0; i < kLLoadRecordCount; ++i) {
        g_LLoads[i].kind = i;
        g_LLoads[i].p1Bending = c.next();
        g_LLoads[i].p1Shear = c.next();
        g_LLoads[i].p2 = c.next();
        g_LLoads[i].loadingLength = c.next();
    }
    SCrawlerCrane& cc = g_CrawlerCrane;
    setName(cc.name, sizeof cc.name, "ＣＣ－１００ｔ");
    cc.name[sizeof cc.name - 1] = 'X';   // bytes after the NUL are stored as they stand
    cc.reservedInt = 77;
    c.fill(&cc.tumblerDistance, 9);
    STruckCrane& tc = g_TruckCrane;
    setName(tc.name, sizeof tc.name, "ＴＣ－２５ｔ");
    tc.axleCount = 3;
    // The terms add up to 30 doubles, group by group, starting at vehicleWeight. These members
    // must stay adjacent and all of type double; a new one among them needs its term here.
    c.fill(&tc.vehicleWeight, 3 + 6 + 6 + 5 + 6 + 4);
    for (SGirderReactions* g : {&g_GirderReactions}) {
        c.fill(g->reactionForMoment, kMaxGirders);
        c.fill(g->reactionForShear, kMaxGirders);
    }
    g_HandrailLoad.leftPosition = c.next();
    g_HandrailLoad.rightPosition = c.next();
    g_HandrailLoad.leftIntensity = c.next();
    g_HandrailLoad.rightIntensity = c.next();
    g_HandrailLoad.leftApplied = 1;
    g_HandrailLoad.rightApplied = 1;

    for (int check = 0; check < kDesignCheckCount; ++check) {
        // Cycles through 1 to 5: check 4 gets 5 members and check 5 starts again at 1.
        g_CheckMemberCount[check] = 1 + check % 5;
        for (int m = 0; m < kMaxCheckMembers; ++m) {
            SMemberSection& mem = g_CheckMembers[check][m];
            // The fifth slot gets 55, outside the 0 to 8 that the formula gives the other slots.
            mem.shapeType = m == 4 ? 55 : (check + m) % 9;
            c.fill(&mem.H, 14);
        }
        SCheckAllowables& a = g_CheckAllowables[check];
        a.flangeFixingDistance = c.next();
        a.bucklingLength = c.next();
        a.increaseFactor = c.next();
        for (int m = 0; m < kMaxCheckMembers; ++m) {
            a.steelGrade[m] = (check + m) % 4;
            c.fill(a.allowable[m], kAllowableValueCount);
        }
    }
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SCheckDeadLoad& d = g_CheckDeadLoads[check];
        d.miscCount = check + 2;
        c.fill(d.memberValue, kMaxCheckMembers);
        for (int i = 0; i < kMaxMiscDeadLoads; ++i) {
            setName(d.misc[i].name, sizeof d.misc[i].name, i % 2 ? "覆工板" : "雪荷重");
            d.misc[i].intensity = c.next();
        }
        for (SSelfWeightEntry* w : {&d.girderSelfWeight, &d.supportSelfWeight}) {
            setSectionName(*w, halvane::text::toCp932("Ｈ形鋼 Y"));
            c.fill(&w->H, 5);
        }
        SFreeLoads& f = g_FreeLoads[check];
        f.count = 3 + check;
        for (int i = 0; i < kMaxFreeLoads; ++i)
            f.type[i] = i % 4;
        // Covers nine arrays of kMaxFreeLoads doubles in one run, which relies on their being
        // declared one after another from startAcross on.
        c.fill(f.startAcross, 9 * kMaxFreeLoads);
        f.impact = c.next();
        f.loadShare = c.next();
    }
    SDeckReinforcement& dr = g_DeckReinforcement;
    dr.deckSectionModulus = c.next();
    dr.deckWebArea = c.next();
    dr.reinforce = 1;
    dr.reinforcingShape = 2;
    c.fill(&dr.H, 11);
    for (auto& check : g_PileMembers)
        for (SPileMember& p : check)
            c.fill(&p.pileWidth, 7);
    c.fill(&g_EmbedmentConditions.verticalLoad, 9);
    c.fill(&g_PileConditions.verticalLoad, 9);
    g_BearingFormula.tipShape = 1;
    c.fill(g_BearingFormula.coefficient, 4);

    SSoilLayers& soil = g_SoilLayers;
    soil.layerCount = 6;
    for (int i = 0; i < kMaxSoilLayers; ++i) {
        soil.soilType[i] = i % 2;
        soil.nValue[i] = 1 + i;
        soil.unitWeight[i] = c.next();
        soil.depth[i] = c.next();
        soil.cohesion[i] = c.next();
        soil.skinFriction[i] = c.next();
        soil.bearing[i] = c.next();
        soil.unconfinedStrength[i] = c.next();
        soil.frictionFromN[i] = i % 2;   // the opposite of what old files derive
        soil.deformationModulus[i] = c.next();
    }
    soil.n1n2Entered = 1;
    soil.tipN1 = c.next();
    soil.tipN2 = c.next();
    soil.smallNFriction = 1;

    SBracingData& b = g_BracingData;
    b.verticalDimension = c.next();
    b.horizontalForce = c.next();
    c.fill(b.memberStress, kMaxCheckMembers);
    b.horizontalDimension = c.next();
    b.axialForce = c.next();
    b.angleDegrees = c.next();
    c.fill(b.slenderness, kMaxCheckMembers);
    b.slendernessLimit = c.next();
    b.memberForceKind = 0;
    b.limitIncreaseFactor = c.next();
    b.tierCount = 3;
    b.setCount = 7;
    STieData& t = g_TieData;
    t.horizontalDimension = c.next();
    t.horizontalForce = c.next();
    c.fill(t.memberStress, kMaxCheckMembers);
    c.fill(t.slenderness, kMaxCheckMembers);
    t.slendernessLimit = c.next();
    t.limitIncreaseFactor = c.next();
    t.tierCount = 2;
    t.tieCount = 1;
    SBoltData& bolt = g_BoltData;
    bolt.allowableBearingStress = c.next();
    bolt.allowableShearStress = c.next();
    c.fill(bolt.shearForce, kMaxCheckMembers);
    c.fill(bolt.boltDiameter, kMaxCheckMembers);
    c.fill(bolt.requiredCount, kMaxCheckMembers);
    for (int m = 0; m < kMaxCheckMembers; ++m)
        bolt.boltCount[m] = 2 + m;
    c.fill(bolt.bearingStress, kMaxCheckMembers);
    c.fill(bolt.shearStress, kMaxCheckMembers);

    // Integer counterpart of the counter: nine fields a check, so check 0 takes 2 to 10 and check
    // 1 takes 11 to 19.
    int value = 2;
    for (int check = 0; check < kDesignCheckCount; ++check) {
        SOutputItemSelection& sel = doc.m_itemSelection[check];
        sel.mode = 2;   // a load always makes it 0
        for (int j = 0; j < kStoredOutputGroups; ++j)
            sel.listB[j] = (j + check) % 2;
        for (int32_t* v : {&sel.reservedOption, &sel.drawFrame, &sel.sectionNumbers, &sel.subsectionNumbers,
                           &sel.pageNumbers, &sel.firstPageNumber, &sel.totalPages, &sel.fromPage, &sel.toPage})
            *v = value++;
        sel.pageNumberPosition = check % 4;
        sel.pageNumberStyle = check % 7;
        sel.pageNumberFill = 0;
        sel.headingOption = 0;  // a load always makes it 1
    }
}

// Only the output choices come from doc. Everything else is read from the global records, so the
// result shows their state at the time of the call, whichever document is passed.
std::unique_ptr<ProjectRecords> captureAll(const ProjectDocument& doc) {
    auto r = std::make_unique<ProjectRecords>();
    captureProjectRecords(*r, doc.m_itemSelection);
    return r;
}

namespace {

// A piece of the version-13 layout that older versions lack, by its offset in
// a version-13 file, or bytes that older versions hold there instead.
struct Piece {
    // Counted in the version-13 file, without allowing for pieces dropped earlier. A piece with
    // size 0 is an insertion and uses both version bounds; for the others lastVersion is ignored.
    int offset;
    int size;               // bytes of the version-13 file dropped (0 for an insertion)
    int firstVersion;       // the piece is version-13 content from this version on
    int lastVersion;        // insertions: held by versions up to this one
    std::string inserted;
};

// Writes the least significant byte first by shifting, whatever the host's byte order: 1.0 becomes
// six zero bytes, then F0 and 3F.
std::string doubles(std::initializer_list<double> values) {
    std::string out;
    for (double v : values) {
        const uint64_t u = std::bit_cast<uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    return out;
}

// Entries must be in ascending offset order, because makeOlderProjectFile never moves back.
// Repeated records are addressed as table start + record size * index + offset inside the record.
std::vector<Piece> versionPieces(const LegacyFields& legacy) {
    std::vector<Piece> pieces;
    pieces.push_back({44, 4, 3, 0, {}});                                      // first unit copy
    // A record here is seven doubles (56 bytes), so +24 lies after the third: the insertions fall
    // at 4560, 4616 and 4672.
    for (int r = 0; r < 3; ++r)                                               // (p, q) after loadData[2]
        pieces.push_back({4536 + 56 * r + 24, 0, 0, 7, doubles({legacy.p[r], legacy.q[r]})});
    // A member takes 116 bytes: a 4-byte integer and 14 doubles. Offset 84 is past the integer and
    // ten doubles, so the last four doubles (32 bytes) are cut.
    for (int m = 0; m < 45; ++m)                                              // other-axis members
        pieces.push_back({6328 + 116 * m + 84, 32, 7, 0, {}});
    // A record is three doubles (24 bytes) and five rows of 52, each a 4-byte grade and six
    // doubles. Within a row, 36 skips the grade and four values; the first cut is at 11608.
    for (int k = 0; k < 9; ++k)                                               // allowable[m][4..5]
        for (int m = 0; m < 5; ++m)
            pieces.push_back({11548 + 284 * k + 24 + 52 * m + 36, 16, 7, 0, {}});
    for (int p = 0; p < 10; ++p)                                              // directAllowableBearing
        pieces.push_back({14104 + 48 * p + 40, 8, 9, 0, {}});
    for (int h = 0; h < 2; ++h)                                               // pile-head weak axis
        pieces.push_back({14584 + 72 * h + 56, 16, 7, 0, {}});
    pieces.push_back({17168 + 128, 8, 7, 0, {}});                             // bracing limit factor
    pieces.push_back({17304 + 104, 8, 7, 0, {}});                             // tie limit factor
    // From here the pieces adjoin, each starting where the one before ends: 17656 + 1080 = 18736,
    // 18736 + 3068 = 21804, and so on to 23132.
    pieces.push_back({17656, 1080, 2, 0, {}});                                // output choices
    pieces.push_back({18736, 3068, 4, 0, {}});                                // force kind, interval, free loads
    pieces.push_back({21804, 20, 5, 0, {}});                                  // tip N values
    // Shares its offset with the next entry and must precede it. In the other order the copy
    // position would already be at 21856, and the unsigned length offset - at would wrap round.
    pieces.push_back({21824, 0, 6, 7, doubles({legacy.x, legacy.y})});       // deflection pair
    pieces.push_back({21824, 32, 6, 0, {}});                                  // free-load impacts
    pieces.push_back({21856, 408, 8, 0, {}});
    pieces.push_back({22264, 392, 10, 0, {}});
    pieces.push_back({22656, 4, 11, 0, {}});
    pieces.push_back({22660, 388, 12, 0, {}});
    pieces.push_back({23048, 84, 13, 0, {}});
    return pieces;
}

} // namespace

// Copies the bytes between pieces unchanged and decides for each piece by version. For version 7,
// both legacy groups go in (48 and 16 bytes), while the directAllowableBearing values and the
// blocks from 21856 on are left out, so 23132 bytes become 21840. Version 13 keeps every piece and
// inserts nothing.
std::string makeOlderProjectFile(const std::string& v13, int version, const LegacyFields& legacy) {
    std::string out;
    std::size_t at = 0;
    for (const Piece& piece : versionPieces(legacy)) {
        out.append(v13, at, std::size_t(piece.offset) - at);
        at = std::size_t(piece.offset);
        if (piece.size == 0) {
            if (version >= piece.firstVersion && version <= piece.lastVersion)
                out += piece.inserted;
            continue;
        }
        if (version >= piece.firstVersion)
            out.append(v13, at, std::size_t(piece.size));
        // Moves past the piece whether it was copied or not, since at counts in the version-13
        // file and not in out.
        at += std::size_t(piece.size);
    }
    // Bytes after the last piece are kept for every version.
    out.append(v13, at, std::string::npos);
    // The version number can be patched at its usual offset because the first piece starts at 44,
    // just behind it.
    putInt(out, 40, version);
    return out;
}

// Reads four bytes, lowest first. The cast to unsigned char keeps a byte such as 0xFF from being
// sign-extended over the higher bits. at() throws when the offset runs past the end.
int32_t intAt(const std::string& bytes, std::size_t offset) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= uint32_t(static_cast<unsigned char>(bytes.at(offset + i))) << (8 * i);
    return static_cast<int32_t>(u);
}

// Inverse of doubles(): rebuilds the bit pattern, so the value comes back exactly.
double doubleAt(const std::string& bytes, std::size_t offset) {
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= uint64_t(static_cast<unsigned char>(bytes.at(offset + i))) << (8 * i);
    return std::bit_cast<double>(u);
}

// Overwrites four bytes in place and never lengthens the string; an offset past the end throws
// from at().
void putInt(std::string& bytes, std::size_t offset, int32_t value) {
    const uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<char>((u >> (8 * i)) & 0xFF);
}

} // namespace testsupport
