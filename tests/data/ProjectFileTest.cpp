/*
 * Pins the project file format byte by byte: the fixed size and header, the offset of each block,
 * the round trip through memory, the defaults given to older versions and the refusal of damaged
 * files. Data goes from the global records and the document through Serialize into a byte string,
 * which a test may patch, shorten or rewrite as an older version before loading it again. The
 * globals outlive a document, so tests take the bytes or a copy of the records before they create
 * the next one. The member catalogue is part of loading, and a missing one refuses the file.
 */
#include "data/ProjectFile.h"

#include "data/ByteStream.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFileDamage.h"
#include "data/ScreenFieldRules.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "tests/support/ProjectFileSupport.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace testsupport {

namespace {

// Saving and loading go through the same Serialize call, chosen by the stream type, so the tests
// need no file on disk. The base class supplies m_doc and the private folder with the catalogues.
class ProjectFileTest : public PrivateProjectTest {
protected:

    std::string save() const {
        ByteWriter out;
        m_doc->Serialize(out);
        return out.bytes();
    }
    // Loads into m_doc and the global records. A refused load also changes them: they become those
    // of a new project.
    LoadStatus load(const std::string& bytes) {
        ByteReader in(bytes);
        return m_doc->Serialize(in);
    }
    // The records of a new project of the current data unit system.
    std::unique_ptr<ProjectRecords> newProjectState() {
        // captureAll copies the global records too, so creating the document here puts those back
        // to their defaults. Anything wanted from the old project must be saved before this call.
        auto fresh = std::make_unique<ProjectDocument>();
        return captureAll(*fresh);
    }
};

// Byte comparison of two whole copies of the file's records.
bool sameRecords(const ProjectRecords& a, const ProjectRecords& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(ProjectFileTest, Version13HasFixedSizeAndHeader) {
    // Saved before the sample is filled in, so an almost empty and a filled project are compared:
    // rows beyond a count are stored as well, and the size does not depend on the counts.
    const std::string fresh = save();
    fillSampleProject(*m_doc);
    const std::string filled = save();
    for (const std::string* bytes : {&fresh, &filled}) {
        ASSERT_EQ(bytes->size(), kProjectFileSize);
        // The header field is 40 bytes long: 31 characters and nine NULs. The version number
        // follows at 40 and the first unit copy at 44.
        EXPECT_EQ(bytes->substr(0, 31), "Qm7 Project File Version Number");
        EXPECT_EQ(bytes->substr(31, 9), std::string(9, '\0'));
        EXPECT_EQ(intAt(*bytes, 40), 13);
    }
    g_DataUnitSystem = 0;
    const std::string conventional = save();
    // The unit system is stored twice, at 44 and again at 17652, just ahead of the output choices.
    EXPECT_EQ(intAt(conventional, 44), 0);
    EXPECT_EQ(intAt(conventional, 17652), 0);
    g_DataUnitSystem = 1;
    const std::string si = save();
    EXPECT_EQ(intAt(si, 44), 1);
    EXPECT_EQ(intAt(si, 17652), 1);
}

TEST_F(ProjectFileTest, BlocksSitAtTheirOffsets) {
    fillSampleProject(*m_doc);
    const std::string bytes = save();
    struct IntCase {
        std::size_t offset;
        int32_t want;
        const char* what;
    };
    // The offsets are sums of whole rows. A live-load row has 44 bytes with 24 rows a check, 12
    // for each direction, so check 1, direction 1, kind 5 is row 24 + 12 + 5 = 41. A member has
    // 116 bytes and a check five slots, so check 5, slot 1 is row 5 * 5 + 1 = 26. The L-load kind
    // lies behind three doubles at byte 24 of its row, although the record in memory has it ahead
    // of the doubles.
    const IntCase ints[] = {
        {48, g_ShapeData.girderCount, "girderCount"},
        {132, g_ShapeData.pileCount, "pileCount"},
        {288, g_CalcConditions.bearingFormulaKind, "bearingFormulaKind"},
        {292, g_CalcConditions.oldTLoadVehicles, "oldTLoadVehicles"},
        {308, g_CalcConditions.computeGirderReactions, "computeGirderReactions"},
        {312 + 41 * 44, g_LiveLoadSettings[1].enabled[1][5], "enabled check 1 dir 1 kind 5"},
        {4704 + 2 * 36 + 24, g_LLoads[2].kind, "L-load kind 2"},
        {4928, g_TruckCrane.axleCount, "axleCount"},
        {5172 + 280, g_CheckDeadLoads[1].miscCount, "miscCount check 1"},
        {6292 + 4 * 4, g_CheckMemberCount[4], "member count check 4"},
        {6328 + 26 * 116, g_CheckMembers[5][1].shapeType, "shapeType check 5 slot 1"},
        {11548 + 24 + 52, g_CheckAllowables[0].steelGrade[1], "steelGrade check 0 member 1"},
        {14728, g_BearingFormula.tipShape, "tipShape"},
        {14764, g_SoilLayers.layerCount, "layerCount"},
        {14768 + 56, g_SoilLayers.soilType[1], "soilType layer 1"},
        {17416 + 16 + 24, g_BoltData.boltCount[0], "boltCount 0"},
        {17656 + 120 + 4, m_doc->m_itemSelection[1].listB[0], "listB check 1 group 0"},
        {17656 + 116, m_doc->m_itemSelection[0].headingOption, "headingOption check 0"},
        {17656 + 4 + 64 + 20 + 4, m_doc->m_itemSelection[0].fromPage, "fromPage before totalPages"},
        {18736, g_BracingData.memberForceKind, "memberForceKind"},
        {18748 + 764, g_FreeLoads[1].count, "free-load count check 1"},
        {21804, g_SoilLayers.n1n2Entered, "n1n2Entered"},
        {21912 + 4, g_SoilLayers.frictionFromN[1], "frictionFromN 1"},
        {22316, g_CalcConditions.machineryHorizontalLoad, "machineryHorizontalLoad"},
        {22644, g_BracingData.setCount, "bracing setCount"},
        {22652, g_TieData.tieCount, "tieCount"},
        {22656, g_CalcConditions.n2Method, "n2Method"},
        {22668, g_CalcConditions.reinforceWithHSection, "reinforceWithHSection"},
        {22880, g_DeckReinforcement.reinforce, "deck ints"},
        {23040, g_HandrailLoad.leftApplied, "handrail leftApplied"},
        {23048, g_SoilLayers.smallNFriction, "smallNFriction"},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(intAt(bytes, c.offset), c.want);
    }
    struct DoubleCase {
        std::size_t offset;
        double want;
        const char* what;
    };
    // The order in the file is not the order in memory. The self weight intensity directly follows
    // the section name here, while the record has H there. One record can also be split over
    // distant blocks: the loading values of the T-loads start at 4536 and their increase factors
    // at 22072. A new member therefore needs its own place in the file and does not get one by
    // being added to a record.
    const DoubleCase doubles[] = {
        {52, g_ShapeData.girderPos[0], "girderPos 0"},
        {224, g_ShapeData.span, "span"},
        {300, g_CalcConditions.youngModulus, "youngModulus"},
        {312 + 41 * 44 + 4, g_LiveLoadSettings[1].impact[1][5], "impact check 1 dir 1 kind 5"},
        {4536 + 56, g_TLoads[1].loadData[0], "T-load 1 loadData 0"},
        {4836, g_CrawlerCrane.tumblerDistance, "tumblerDistance"},
        {4964, g_TruckCrane.axleLoadRatio[0], "axleLoadRatio 0 after contactWidth 0"},
        {5172 + 4 + 40 + 140 + 8, g_CheckDeadLoads[0].girderSelfWeight.intensity, "self weight intensity first"},
        {6328 + 26 * 116 + 84, g_CheckMembers[5][1].secondMomentOther, "secondMomentOther"},
        {6328 + 26 * 116 + 108, g_CheckMembers[5][1].shareOrCount, "shareOrCount"},
        {11548 + 284 + 16, g_CheckAllowables[1].increaseFactor, "increaseFactor check 1"},
        {14104 + 5 * 48, g_PileMembers[1][0].pileWidth, "pileWidth check 5"},
        {14104 + 40, g_PileMembers[0][0].directAllowableBearing, "directAllowableBearing"},
        {14584 + 72 + 40, g_PileConditions.youngModulus, "pile youngModulus"},
        {14768 + 56 + 16, g_SoilLayers.depth[1], "depth layer 1"},
        {17008, g_GirderReactions.reactionForMoment[0], "reactionForMoment 0"},
        {17168 + 40, g_BracingData.slendernessLimit, "bracing slendernessLimit"},
        {17296, g_BracingData.limitIncreaseFactor, "bracing limitIncreaseFactor"},
        {17408, g_TieData.limitIncreaseFactor, "tie limitIncreaseFactor"},
        {18740, g_CalcConditions.trialInterval, "trialInterval"},
        {21808, g_SoilLayers.tipN1, "tipN1"},
        {21824 + 8, g_FreeLoads[1].impact, "free-load impact check 1"},
        {21856, g_CalcConditions.reservedValue, "reservedValue"},
        {21880, g_CalcConditions.deflectionDivisor[1], "deflectionDivisor 1"},
        {22072 + 64 + 8, g_TLoads[1].increaseFactor[0][1], "T-load 1 check 0 perpendicular"},
        {22264, g_ShapeData.bracingHeight[0], "bracingHeight 0"},
        {22320, g_SoilLayers.deformationModulus[0], "deformationModulus 0"},
        {22672 + 96, g_LiveLoadSettings[0].loadShare[1][0], "loadShare dir 1 kind 0"},
        {22888 + 9 * 8, g_DeckReinforcement.sectionModulus, "deck sectionModulus"},
        {22976 + 24, g_FreeLoads[3].loadShare, "free-load loadShare check 3"},
        {23052 + 72, g_PileMembers[1][4].pileWidthOther, "pileWidthOther check 5 member 4"},
    };
    for (const DoubleCase& c : doubles) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(doubleAt(bytes, c.offset), c.want);
    }
    // Text fields are copied whole, bytes after the NUL included.
    EXPECT_EQ(bytes.substr(4812, 20), std::string(g_CrawlerCrane.name, 20));
    EXPECT_EQ(bytes[4812 + 19], 'X');
    EXPECT_EQ(bytes.substr(5356, 8), std::string(g_CheckDeadLoads[0].girderSelfWeight.sectionName, 8));
}

TEST_F(ProjectFileTest, SaveThenLoadGivesTheSameRecords) {
    fillSampleProject(*m_doc);
    // Taken before saving, so that it serves two comparisons: the records right after the save and
    // those after the load.
    auto before = captureAll(*m_doc);
    const std::string bytes = save();
    // Storing changes nothing in memory.
    EXPECT_TRUE(sameRecords(*before, *captureAll(*m_doc)));

    // A new document returns the records to defaults, so what matches afterwards must have come
    // from the bytes.
    m_doc = std::make_unique<ProjectDocument>();
    ASSERT_EQ(load(bytes), LoadStatus::Ok);
    // Loading does not restore these two fields: mode always becomes 0 and headingOption 1,
    // whatever the file holds. The expected records are adjusted to match.
    for (SOutputItemSelection& sel : before->itemSelection) {
        sel.mode = 0;
        sel.headingOption = 1;
    }
    EXPECT_TRUE(sameRecords(*before, *captureAll(*m_doc)));
    // A second save may differ from the first only in these two integers of each 120-byte output
    // block, the first at byte 0 and the last at byte 116.
    std::string expected = bytes;
    for (int k = 0; k < kDesignCheckCount; ++k) {
        putInt(expected, 17656 + 120 * k, 0);
        putInt(expected, 17656 + 120 * k + 116, 1);
    }
    const std::string again = save();
    ASSERT_EQ(again.size(), expected.size());
    // Gives the position of the first differing byte, which names the place in the file when the
    // test fails. The sizes must be equal for this, hence the ASSERT before it.
    EXPECT_EQ(std::mismatch(again.begin(), again.end(), expected.begin()).first - again.begin(), long(expected.size()));
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(m_doc->m_memberCatalogCount, 3);
}

TEST_F(ProjectFileTest, ProjectOfTheOtherUnitSystemSwitchesUnitsAndCatalogue) {
    g_DataUnitSystem = 0;
    // The defaults are set again after the unit switch, so that the saved project is a new one in
    // conventional units.
    ProjectDocument::ResetDesignData();
    const std::string conventional = save();
    // Back to SI, so that the load itself has to change the unit system and replace the catalogue
    // read here.
    g_DataUnitSystem = 1;
    m_doc = std::make_unique<ProjectDocument>();
    ASSERT_TRUE(m_doc->LoadMemberCatalog());
    ASSERT_EQ(g_UnitSystem, 1);
    ASSERT_EQ(load(conventional), LoadStatus::Ok);
    EXPECT_EQ(g_DataUnitSystem, 0);
    EXPECT_EQ(g_UnitSystem, 0);
    EXPECT_DOUBLE_EQ(m_doc->m_memberCatalog[0].unitWeight, 94.0);   // the conventional catalogue
}

// Adds the way to older files: the current version is saved and makeOlderProjectFile rewrites
// those bytes as the wanted version. LegacyFields carries the values that only old layouts hold.
class OlderVersionTest : public ProjectFileTest {
protected:
    // Loads the sample project written as an older version.
    void loadAs(int version, const LegacyFields& legacy = {}) {
        fillSampleProject(*m_doc);
        // The sample must be captured before the new document is made, which resets the global
        // records it is read from.
        m_sample = captureAll(*m_doc);
        const std::string old = makeOlderProjectFile(save(), version, legacy);
        m_doc = std::make_unique<ProjectDocument>();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(load(old), LoadStatus::Ok) << "version " << version;
    }
    std::unique_ptr<ProjectRecords> m_sample;
};

TEST_F(OlderVersionTest, VersionsLackingAFieldGetItsDefault) {
    // Every version loads; a field the version holds keeps its stored value.
    for (int version = 1; version <= 13; ++version) {
        SCOPED_TRACE(version);
        loadAs(version);
        EXPECT_EQ(g_ShapeData.girderCount, m_sample->shape.girderCount);
        EXPECT_EQ(g_SoilLayers.layerCount, m_sample->soil.layerCount);
        EXPECT_EQ(g_BoltData.shearStress[4], m_sample->bolts.shearStress[4]);
        // Versions 1 and 2 store no unit system, so they take the current one, which is SI here.
        EXPECT_EQ(g_DataUnitSystem, 1);

        EXPECT_EQ(g_CalcConditions.n2Method, version >= 11 ? m_sample->conditions.n2Method : 2);
        EXPECT_EQ(g_CalcConditions.floorDeckSteel, version >= 12 ? m_sample->conditions.floorDeckSteel : 1);
        EXPECT_EQ(g_CalcConditions.autoTLoadBFactor, version >= 12 ? m_sample->conditions.autoTLoadBFactor : 1);
        EXPECT_EQ(g_LiveLoadSettings[0].loadShare[1][11],
                  version >= 12 ? m_sample->liveLoads[0].loadShare[1][11] : 0.4);
        EXPECT_EQ(g_DeckReinforcement.webArea, version >= 12 ? m_sample->deckReinforcement.webArea : 0.0);
        EXPECT_EQ(g_HandrailLoad.rightIntensity, version >= 12 ? m_sample->handrail.rightIntensity : 0.0);
        EXPECT_EQ(g_FreeLoads[2].loadShare, version >= 12 ? m_sample->freeLoads[2].loadShare : 0.0);
        // The sample stores 1. Older files get 0, so their friction values are not treated in a
        // way they were not made for.
        EXPECT_EQ(g_SoilLayers.smallNFriction, version >= 13 ? 1 : 0);
        EXPECT_EQ(g_PileMembers[1][2].pileWidthOther, version >= 13 ? m_sample->pileMembers[1][2].pileWidthOther : 0.0);
        // The sample stores 10: the 2003 expressway formula from version 12
        // on, the direct input before.
        EXPECT_EQ(g_CalcConditions.bearingFormulaKind, version >= 12 ? halvane::codes::kBearingExpressway2003
                                                                      : halvane::codes::kBearingDirectInput);

        // The fallback 1 differs from the sample's 0, so the two origins can be told apart; the
        // same holds for the next fields up to the tie count.
        EXPECT_EQ(g_CalcConditions.girderSupportInputMode, version >= 10 ? 0 : 1);
        EXPECT_EQ(g_CalcConditions.trialPatternAcross, version >= 10 ? 0 : 1);
        EXPECT_EQ(g_BracingData.setCount, version >= 10 ? 7 : 1);
        EXPECT_EQ(g_TieData.tieCount, version >= 10 ? 1 : 2);
        EXPECT_EQ(g_SoilLayers.deformationModulus[3], version >= 10 ? m_sample->soil.deformationModulus[3] : 0.0);
        EXPECT_EQ(g_PileMembers[0][1].directAllowableBearing,
                  version >= 9 ? m_sample->pileMembers[0][1].directAllowableBearing : 0.0);

        EXPECT_EQ(g_CalcConditions.reservedValue, version >= 8 ? m_sample->conditions.reservedValue : 0.0);
        // Before version 8 friction follows the soil type: sand (type 0) 1.
        EXPECT_EQ(g_SoilLayers.frictionFromN[0], version >= 8 ? 0 : 1);
        // Layer 1 is the reverse of layer 0: the sample stores 1 for it, and its soil type gives 0
        // in files before version 8.
        EXPECT_EQ(g_SoilLayers.frictionFromN[1], version >= 8 ? 1 : 0);

        EXPECT_EQ(g_PileConditions.momentOther, version >= 7 ? m_sample->pileConditions.momentOther : 0.0);
        EXPECT_EQ(g_TieData.limitIncreaseFactor, version >= 7 ? m_sample->ties.limitIncreaseFactor : 1.0);
        EXPECT_EQ(g_CheckAllowables[3].allowable[2][5], version >= 7 ? m_sample->allowables[3].allowable[2][5] : 0.0);
        // For used members, files before version 7 get 100 as the share.
        EXPECT_EQ(g_CheckMembers[2][0].shareOrCount, version >= 7 ? m_sample->checkMembers[2][0].shareOrCount : 100.0);
        // Beyond the member count nothing is looked up or set.
        EXPECT_EQ(g_CheckMembers[2][4].shareOrCount, version >= 7 ? m_sample->checkMembers[2][4].shareOrCount : 0.0);

        EXPECT_EQ(g_FreeLoads[1].impact, version >= 6 ? m_sample->freeLoads[1].impact : 0.0);
        EXPECT_EQ(g_SoilLayers.tipN2, version >= 5 ? m_sample->soil.tipN2 : 0.0);
        EXPECT_EQ(g_FreeLoads[3].count, version >= 4 ? m_sample->freeLoads[3].count : 0);
        EXPECT_EQ(g_BracingData.memberForceKind, version >= 4 ? 0 : 0);
        EXPECT_EQ(g_CalcConditions.trialInterval, version >= 4 ? m_sample->conditions.trialInterval : 0.1);
        EXPECT_EQ(m_doc->m_itemSelection[4].listB[1], version >= 2 ? m_sample->itemSelection[4].listB[1] : 0);
        EXPECT_EQ(m_doc->m_itemSelection[4].totalPages, version >= 2 ? m_sample->itemSelection[4].totalPages : 0);
        // Holds for every version, since loading sets the heading option to 1 and ignores the
        // stored value.
        EXPECT_EQ(m_doc->m_itemSelection[4].headingOption, 1);
    }
}

// Every choice of every record other than the conditions, one below and one
// past its screen's list in its last row, in every file version: refused
// naming the choice where the version stores it (a live-load case flag of 2
// showed ticked and loaded nothing, a bracing kind of 2 printed compression
// and took the tension limit), loaded with the version's default where it
// does not; either end of the list loads.
TEST_F(OlderVersionTest, RecordChoicesOutsideTheirListsAreRefusedInEveryVersionThatStoresThem) {
    fillSampleProject(*m_doc);
    const std::unique_ptr<ProjectRecords> sample = captureAll(*m_doc);
    ASSERT_FALSE(RecordChoiceFields().empty());
    for (const RecordChoiceField& choice : RecordChoiceFields()) {
        // The last row the sample uses. Rows past a count are not checked on loading, so a bad
        // value there would not refuse the file.
        const int row = choice.rows(*sample) - 1;
        ASSERT_GE(row, 0) << choice.name << ": the sample has no row of it";
        // A list that starts at 1 and has 3 choices ends at 3, so the values tried are 0, 4, 1 and
        // 3.
        const int last = choice.first + choice.count - 1;
        for (int version = 1; version <= kProjectFileVersion; ++version) {
            for (const int value : {choice.first - 1, last + 1, choice.first, last}) {
                const bool outside = !InChoiceList(choice, value);
                // Values inside the list are tried only in the current version, which stores every
                // choice; older versions are run for the outside values.
                if (!outside && version < kProjectFileVersion)
                    continue;
                SCOPED_TRACE(testing::Message() << choice.name << " = " << value << ", version " << version);
                // Each value goes into its own copy of the sample, so one bad choice never meets
                // another.
                auto records = std::make_unique<ProjectRecords>(*sample);
                choice.value(*records, row) = value;
                ByteWriter out;
                // Writes the copy directly from the records, without going through the globals or
                // the document.
                writeProjectFile(out, *records);
                const std::string bytes =
                    version == kProjectFileVersion ? out.bytes() : makeOlderProjectFile(out.bytes(), version, {});
                m_doc = std::make_unique<ProjectDocument>();
                // A choice first stored in version 4 cannot damage a file of version 3: the bad
                // value is not in those bytes, and the load succeeds.
                if (!outside || version < choice.sinceVersion) {
                    EXPECT_EQ(load(bytes), LoadStatus::Ok);
                    continue;
                }
                EXPECT_EQ(load(bytes), LoadStatus::NotProjectFile);
                // Works from the bytes alone, not from the refused load, and must come to the same
                // record and choice.
                const ProjectFileDamage damage = FindProjectFileDamage(bytes);
                EXPECT_EQ(damage.part, choice.part);
                // The field name can be null, as not all damage is a choice outside its list.
                ASSERT_NE(damage.field, nullptr);
                EXPECT_STREQ(damage.field, choice.name);
            }
        }
    }
}

TEST_F(OlderVersionTest, Version7TakesIncreaseFactorsFromTheTLoadRecords) {
    LegacyFields legacy;
    legacy.p[1] = 1.2;
    legacy.q[1] = 1.1;
    legacy.x = 500.0;
    legacy.y = 20.0;
    // Version 7 holds one pair of factors for each T-load record and one pair of deflection
    // limits, where the current version has a pair for each live-load check and three entries of
    // each limit.
    loadAs(7, legacy);
    // The one old pair, 1.2 and 1.1, is copied to every check. Record 0 had no values set and
    // comes out with the neutral factor 1.0.
    for (int k = 0; k < kLiveLoadCheckCount; ++k) {
        EXPECT_EQ(g_TLoads[1].increaseFactor[k][0], 1.2);
        EXPECT_EQ(g_TLoads[1].increaseFactor[k][1], 1.1);
        EXPECT_EQ(g_TLoads[0].increaseFactor[k][0], 1.0);
    }
    // The seven loading values stand around (p, q) and keep their order.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(g_TLoads[1].loadData[i], m_sample->tLoads[1].loadData[i]);
    // The single old pair, 500 and 20, fills all three entries.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g_CalcConditions.deflectionDivisor[k], 500.0);
        EXPECT_EQ(g_CalcConditions.deflectionLimitMm[k], 20.0);
    }
}

TEST_F(OlderVersionTest, Version5GetsTheBuiltInDeflectionLimits) {
    loadAs(5);
    // A version 5 file holds no deflection limits, so 400 and 25 come from the program. Compare
    // version 7, where the file's own pair is used.
    EXPECT_EQ(g_CalcConditions.deflectionDivisor[2], 400.0);
    EXPECT_EQ(g_CalcConditions.deflectionLimitMm[2], 25.0);
}

TEST_F(OlderVersionTest, Version6FillsTheOtherAxisOfPileMembersFromTheCatalogue) {
    // Check 5 uses its first g_CheckMemberCount[5] = 1 member; make it the
    // strong-axis H 300 and the weak-axis partner of the catalogue is found.
    fillSampleProject(*m_doc);
    // Starts from an empty member, so the other-axis values of the sample are gone and can come
    // only from the catalogue.
    g_CheckMembers[5][0] = SMemberSection{};
    g_CheckMembers[5][0].shapeType = 0;
    g_CheckMembers[5][0].H = 300;
    g_CheckMembers[5][0].B = 300;
    g_CheckMembers[5][0].t1 = 10;
    g_CheckMembers[5][0].t2 = 15;
    const std::string old = makeOlderProjectFile(save(), 6, {});
    m_doc = std::make_unique<ProjectDocument>();
    ASSERT_EQ(load(old), LoadStatus::Ok);
    // The catalogue gives 6750 and 450; the factors 10000 and 1000 turn them into mm^4 and mm^3.
    // The radius needs no factor.
    EXPECT_DOUBLE_EQ(g_CheckMembers[5][0].secondMomentOther, 6750.0 * 10000.0);
    EXPECT_DOUBLE_EQ(g_CheckMembers[5][0].radiusOfGyrationOther, 7.5);
    EXPECT_DOUBLE_EQ(g_CheckMembers[5][0].sectionModulusOther, 450.0 * 1000.0);
    // Slot 1 lies beyond the member count, so no look-up is made for it.
    EXPECT_EQ(g_CheckMembers[5][1].secondMomentOther, 0.0);
}

// Files before version 3 hold no unit copy, so nothing reads a catalogue on
// their account. The pile members' look-up must find the catalogue of the
// file's units all the same: in a document that has none loaded (the command
// line, the print switches, the tools) as in one that has (File-Open).
TEST_F(OlderVersionTest, Versions1And2FillThePileMembersWithoutALoadedCatalogue) {
    fillSampleProject(*m_doc);
    // The files made below carry no unit system, so the current one decides which catalogue is
    // right. The expected numbers hold for SI only.
    ASSERT_EQ(g_DataUnitSystem, 1);
    // Both slots must count as used, or the second member would not be looked up.
    g_CheckMemberCount[5] = 2;
    SMemberSection strong{};
    strong.shapeType = 0;
    strong.H = 300;
    strong.B = 300;
    strong.t1 = 10;
    strong.t2 = 15;
    SMemberSection weak = strong;
    weak.shapeType = 1;
    // Values that no catalogue entry has, so it is visible below that they were kept and moved,
    // not looked up.
    weak.secondMoment = 1.5;
    weak.radiusOfGyration = 2.5;
    weak.sectionModulus = 3.5;
    g_CheckMembers[5][0] = strong;
    g_CheckMembers[5][1] = weak;
    // All cases are derived from this one file, since the global records change with each load.
    const std::string v13 = save();

    struct Case {
        int version;
        bool catalogueLoaded;
    };
    const Case cases[] = {{1, false}, {2, false}, {1, true}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << (c.catalogueLoaded ? ", loaded" : ""));
        // A new document has no catalogue loaded, which is the situation of the first two cases.
        m_doc = std::make_unique<ProjectDocument>();
        if (c.catalogueLoaded) {
            ASSERT_TRUE(m_doc->LoadMemberCatalog());
        }
        ASSERT_EQ(load(makeOlderProjectFile(v13, c.version, {})), LoadStatus::Ok);
        // The strong-axis member gets the weak-axis partner's values (SI
        // catalogue: I in 10^4 mm^4, Z in 10^3 mm^3).
        const SMemberSection& s = g_CheckMembers[5][0];
        EXPECT_DOUBLE_EQ(s.secondMomentOther, 6750.0 * 10000.0);
        EXPECT_DOUBLE_EQ(s.radiusOfGyrationOther, 7.5);
        EXPECT_DOUBLE_EQ(s.sectionModulusOther, 450.0 * 1000.0);
        // The weak-axis member keeps its own values as the other axis and
        // takes the strong axis from the catalogue.
        const SMemberSection& w = g_CheckMembers[5][1];
        EXPECT_DOUBLE_EQ(w.secondMoment, 20400.0 * 10000.0);
        EXPECT_DOUBLE_EQ(w.radiusOfGyration, 13.1);
        EXPECT_DOUBLE_EQ(w.sectionModulus, 1360.0 * 1000.0);
        EXPECT_EQ(w.secondMomentOther, 1.5);
        EXPECT_EQ(w.radiusOfGyrationOther, 2.5);
        EXPECT_EQ(w.sectionModulusOther, 3.5);
    }

    // Without a catalogue of the file's units the file is refused, never
    // loaded with zeros that a later Save would write.
    usePrivateProgramFolder(true, false);
    // Also a new document, so that no catalogue read for an earlier case can stand in for the
    // missing one.
    m_doc = std::make_unique<ProjectDocument>();
    auto fresh = newProjectState();
    EXPECT_EQ(load(makeOlderProjectFile(v13, 1, {})), LoadStatus::MemberCatalogMissing);
    EXPECT_TRUE(sameRecords(*fresh, *captureAll(*m_doc)));
}

TEST_F(ProjectFileTest, HeaderTextEndsAtItsNul) {
    std::string bytes = save();
    // The text now ends one byte later than its last letter, as before, but the filler behind that
    // NUL is no longer zero. Only the part up to the NUL is compared.
    bytes[31] = '\0';
    std::memcpy(&bytes[32], "junk!!!", 7);
    EXPECT_EQ(load(bytes), LoadStatus::Ok);
}

// The records of a refused load are those of a new project; the reader finds
// in which record a damaged file ends early or holds a bad value.
TEST_F(ProjectFileTest, DamagedFilesAreRefusedWhole) {
    fillSampleProject(*m_doc);
    const std::string good = save();
    // Taken after the good bytes were saved, because it resets the global records.
    auto fresh = newProjectState();

    struct Case {
        const char* what;
        std::string bytes;
        LoadStatus want;
        ProjectFileDamage damage;
    };
    using Part = ProjectFilePart;
    constexpr LoadStatus refused = LoadStatus::NotProjectFile;
    // Empty damage: the file is refused before any record is reached, so no record can be named. A
    // wrong header, a file that ends before its version and an unknown version all give this.
    const ProjectFileDamage foreignFile{};
    // Copies the good file and overwrites one integer, so each case differs from a valid file in a
    // single value.
    auto withInt = [&good](std::size_t offset, int32_t value) {
        std::string b = good;
        putInt(b, offset, value);
        return b;
    };
    std::string foreign = good;
    foreign[0] = 'q';
    std::string shortHeader = good;
    // Sixteen letters and a NUL. The header is read up to its NUL, so this is a shorter text and
    // not the expected one, even though the remaining letters still follow.
    std::memcpy(&shortHeader[0], "Qm7 Project File\0", 17);
    // The cuts show how the place of the end names the record: byte 100 lies in the shape block
    // that starts at 48, byte 17656 is the exact start of the output choices, and the very last
    // byte belongs to the pile members. The counts are tried just outside their ranges, for
    // example 1 and 11 girders where 2 to 10 are allowed. Choices are patched in used rows, since
    // others are not looked at.
    const Case cases[] = {
        {"empty", std::string(), refused, foreignFile},
        {"cut in the header", good.substr(0, 39), refused, foreignFile},
        {"cut before the version", good.substr(0, 42), refused, foreignFile},
        {"cut in the shape block", good.substr(0, 100), refused, {Part::Shape, true}},
        {"cut before the output choices", good.substr(0, 17656), refused, {Part::OutputChoices, true}},
        {"one byte short", good.substr(0, kProjectFileSize - 1), refused, {Part::PileMembers, true}},
        {"foreign header", foreign, refused, foreignFile},
        {"header text cut short", shortHeader, refused, foreignFile},
        {"version 14", withInt(40, 14), LoadStatus::NewerVersion, foreignFile},
        {"version 0", withInt(40, 0), refused, foreignFile},
        {"unit copy 2", withInt(44, 2), refused, {Part::UnitSystem, false}},
        {"second unit copy -1", withInt(17652, -1), refused, {Part::UnitSystem, false}},
        {"girderCount 11", withInt(48, 11), refused, {Part::Shape, false}},
        {"girderCount 1", withInt(48, 1), refused, {Part::Shape, false}},
        {"pileCount 11", withInt(132, 11), refused, {Part::Shape, false}},
        {"bearingFormulaKind 12", withInt(288, 12), refused, {Part::Conditions, false}},
        {"oldTLoadVehicles 0", withInt(292, 0), refused, {Part::Conditions, false}},
        {"tLoadVehicles 4", withInt(296, 4), refused, {Part::Conditions, false}},
        {"axleCount 7", withInt(4928, 7), refused, {Part::TruckCrane, false}},
        {"miscCount 6", withInt(5172 + 280, 6), refused, {Part::DeadLoads, false}},
        {"member count 0", withInt(6292, 0), refused, {Part::Members, false}},
        {"member count 6", withInt(6292 + 8, 6), refused, {Part::Members, false}},
        {"shape type 9 of a used member", withInt(6328, 9), refused, {Part::Members, false}},
        {"steel grade 4 of a used member", withInt(11548 + 24, 4), refused, {Part::Allowables, false}},
        {"layerCount 41", withInt(14764, 41), refused, {Part::Soil, false}},
        {"layerCount -1", withInt(14764, -1), refused, {Part::Soil, false}},
        {"free-load count 11", withInt(18748, 11), refused, {Part::FreeLoads, false}},
        {"free-load type 4", withInt(18752, 4), refused, {Part::FreeLoads, false}},
        {"page number style 7", withInt(17656 + 108, 7), refused, {Part::OutputChoices, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled again for each case, so a new project afterwards is the work of the refused load
        // and not left over from the case before.
        fillSampleProject(*m_doc);
        EXPECT_EQ(load(c.bytes), c.want);
        EXPECT_TRUE(sameRecords(*fresh, *captureAll(*m_doc)));
        // A refusal keeps the unit system too, even where the bad value was one of the unit
        // copies.
        EXPECT_EQ(g_DataUnitSystem, 1);
        EXPECT_EQ(g_UnitSystem, 1);
        EXPECT_FALSE(LoadStatusMessage(c.want).empty());
        // The reader runs on the bytes again on its own, so the load status and the damage are two
        // separate results that have to agree.
        const ProjectFileDamage found = FindProjectFileDamage(c.bytes);
        EXPECT_EQ(found.part, c.damage.part);
        EXPECT_EQ(found.endsEarly, c.damage.endsEarly);
    }
    // Choices of unused slots are not read, so they do not refuse a file.
    EXPECT_EQ(load(withInt(6328 + 4 * 116, 99)), LoadStatus::Ok);   // check 0 uses one member
    EXPECT_EQ(FindProjectFileDamage(good).part, ProjectFilePart::None);
}

// A damaged file's message names the record, in words the screens use, and
// says whether the file ends early or holds a bad value; every record has a
// name.
TEST(ProjectFileDamageMessage, NamesTheRecordAndHow) {
    EXPECT_EQ(ProjectFileDamageMessage({ProjectFilePart::Soil, true}),
              "ファイルが壊れています (土層ﾃﾞｰﾀ の途中で終わっています)。");
    EXPECT_EQ(ProjectFileDamageMessage({ProjectFilePart::Members, false}),
              "ファイルが壊れています (検討部材 に範囲外の値があります)。");
    EXPECT_EQ(ProjectFileDamageMessage({}), "");
    // The message as it would read with an empty record name; getting it for a part means that the
    // part has no name.
    const std::string unnamed = "ファイルが壊れています ( に範囲外の値があります)。";
    const int first = static_cast<int>(ProjectFilePart::UnitSystem);
    // Runs through the parts by number, from UnitSystem to Handrail. This needs the enumerators to
    // be consecutive, and a part added after Handrail is reached only if the end of the loop is
    // moved.
    for (int p = first; p <= static_cast<int>(ProjectFilePart::Handrail); ++p) {
        SCOPED_TRACE(p);
        EXPECT_NE(ProjectFileDamageMessage({static_cast<ProjectFilePart>(p), false}), unnamed);
    }
}

TEST_F(ProjectFileTest, MissingCatalogueRefusesTheLoad) {
    fillSampleProject(*m_doc);
    const std::string si = save();
    // Only the unit system stored in the file changes; the sample's numbers stay the same and are
    // not converted.
    g_DataUnitSystem = 0;
    const std::string conventional = save();
    g_DataUnitSystem = 1;
    // Follows both saves, as it resets the records, and comes after the switch back to SI so that
    // the defaults are those of SI units.
    auto fresh = newProjectState();

    // No catalogue of the current (SI) units.
    usePrivateProgramFolder(true, false);
    EXPECT_EQ(load(si), LoadStatus::MemberCatalogMissing);
    EXPECT_TRUE(sameRecords(*fresh, *captureAll(*m_doc)));

    // The file's conventional catalogue is missing: refused whole, the data
    // unit system and the document's catalogue stay those of before.
    usePrivateProgramFolder(false, true);
    // A status of its own: here the missing catalogue is that of the file's units, not that of the
    // current ones.
    EXPECT_EQ(load(conventional), LoadStatus::MemberCatalogMissingForUnits);
    EXPECT_TRUE(sameRecords(*fresh, *captureAll(*m_doc)));
    EXPECT_EQ(g_DataUnitSystem, 1);
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(m_doc->m_memberCatalogCount, 3);
    EXPECT_EQ(LoadStatusMessage(LoadStatus::MemberCatalogMissingForUnits),
              "部材ﾌｧｲﾙ(Wx4Buzai.dat)が見つかりません。再度ｲﾝｽﾄｰﾙを行なってください。\n"
              "ﾃﾞｰﾀの管理が出来ないため、初期化します。");
}

TEST_F(ProjectFileTest, SavingGoesThroughAFileAndReportsFailure) {
    fillSampleProject(*m_doc);
    const std::string path = m_folder + "project.pzs";
    ASSERT_TRUE(m_doc->SaveProjectFile(path));
    std::string written;
    ASSERT_TRUE(halvane::files::ReadWholeFile(path, written));
    // The file holds exactly the bytes of the in-memory save, with nothing added on the way to
    // disk.
    EXPECT_EQ(written, save());
    EXPECT_FALSE(m_doc->SaveProjectFile(m_folder + "missing/project.pzs"));
    // The path treats an ordinary file as a folder, which fails in a different way from the
    // missing folder above.
    EXPECT_FALSE(m_doc->SaveProjectFile(path + "/inside-a-file.pzs"));

    m_doc = std::make_unique<ProjectDocument>();
    EXPECT_EQ(testsupport::LoadProjectFile(*m_doc, path), LoadStatus::Ok);
    // A file that does not exist gives the same status as one with foreign content; this loader
    // does not tell them apart.
    EXPECT_EQ(testsupport::LoadProjectFile(*m_doc, m_folder + "none.pzs"), LoadStatus::NotProjectFile);
    EXPECT_EQ(LoadStatusMessage(LoadStatus::NotProjectFile), "Halvane のファイル形式ではありません。");
    EXPECT_EQ(LoadStatusMessage(LoadStatus::NewerVersion), "Halvane のファイル形式のバージョンが異なります。");
}

} // namespace

namespace {

// The example projects are written by tools/make-examples; regenerate with
//   build/bin/make-examples res/data examples
TEST_F(ProjectFileTest, ExampleProjectsLoad) {
    struct Case {
        const char* file;
        int units;
        int girders;
        double span;
        int floorDeckSteel;
    };
    const Case cases[] = {
        {"examples/jetty-si.pzs", 1, 5, 8.0, 1},
        {"examples/deck-conventional.pzm", 0, 6, 5.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string bytes;
        ASSERT_TRUE(halvane::files::ReadWholeFile(std::string(HALVANE_SOURCE_DIR) + "/" + c.file, bytes));
        EXPECT_EQ(bytes.size(), kProjectFileSize);
        // The example must hold mode 0 and heading option 1 in its output blocks, because loading
        // sets these values and the save at the end of the loop has to give the same bytes.
        ASSERT_EQ(load(bytes), LoadStatus::Ok);
        EXPECT_EQ(g_DataUnitSystem, c.units);
        EXPECT_EQ(g_UnitSystem, c.units);
        // Girder count, span and deck choice differ between the two examples, so values left from
        // the first would show in the second.
        EXPECT_EQ(g_ShapeData.girderCount, c.girders);
        EXPECT_EQ(g_ShapeData.span, c.span);
        EXPECT_EQ(g_CalcConditions.floorDeckSteel, c.floorDeckSteel);
        EXPECT_GT(g_SoilLayers.layerCount, 0);
        EXPECT_GT(g_CheckMembers[kCheckMainGirder][0].secondMoment, 0.0);
        // The other axis only where a screen stores it: the piles checked
        // about both axes.
        EXPECT_EQ(g_CheckMembers[kCheckMainGirder][0].secondMomentOther, 0.0);
        // Applies only to an example that has its piles checked about both axes; the other one
        // skips it.
        if (g_CalcConditions.pileStressCheck == 2) {
            EXPECT_GT(g_CheckMembers[kCheckPile][0].secondMomentOther, 0.0);
        }
        EXPECT_GT(g_TruckCrane.axleCount, 0);
        EXPECT_NE(g_CrawlerCrane.name[0], '\0');
        // Saving the loaded example gives the same file.
        EXPECT_TRUE(save() == bytes);
    }
    // The second example leaves conventional units behind in a global, so SI is set again for the
    // tests that follow.
    g_DataUnitSystem = 1;
}

} // namespace

} // namespace testsupport
