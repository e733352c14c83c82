#include "input/OptionsFiles.h"

#include "data/Catalog.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace files = halvane::files;

namespace {

class OptionsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedUnitSystem = g_UnitSystem;
        m_savedDataUnitSystem = g_DataUnitSystem;
        ASSERT_FALSE(m_program.empty() || m_user.empty());
    }
    void TearDown() override {
        g_UnitSystem = m_savedUnitSystem;
        g_DataUnitSystem = m_savedDataUnitSystem;
    }

    testsupport::PrivateDataFolders m_folders;
    const std::string& m_program = m_folders.program;
    const std::string& m_user = m_folders.user;
    int m_savedUnitSystem = 0;
    int m_savedDataUnitSystem = 0;
};

TEST_F(OptionsFilesTest, TheListNamesTheFilesOfTheDataUnitSystem) {
    struct Case {
        int dataUnit;
        int item;
        const char* text;
        const char* file;
    };
    const Case cases[] = {
        {0, 0, "計算条件", "Qm7D0.def"},          {1, 0, "計算条件", "Qm7D1.def"},
        {0, 2, "Ｔ荷重（旧）２台", "Qm7T120.def"}, {1, 9, "Ｔ荷重（Ｂ活荷重）満載", "Qm7T331.def"},
        {0, 10, "Ｌ荷重（旧）", "Qm7L10.def"},     {1, 12, "Ｌ荷重（Ｂ活荷重）", "Qm7L31.def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        g_DataUnitSystem = c.dataUnit;
        g_UnitSystem = 1 - c.dataUnit;  // the flag of the labels does not choose the digit
        const DefaultValueFile f = DefaultValueFileAt(c.item);
        EXPECT_STREQ(f.text, c.text);
        EXPECT_EQ(f.fileName, c.file);
    }
}

// Only the user's saved defaults are offered and deleted; the shipped copy
// is what a reset goes back to.
TEST_F(OptionsFilesTest, DeletingRemovesOnlyTheUsersCopy) {
    ASSERT_TRUE(files::WriteFileAtomically(m_program + "Qm7T120.def", "x"));
    ASSERT_TRUE(files::WriteFileAtomically(m_user + "Qm7T120.def", "x"));
    ASSERT_TRUE(files::WriteFileAtomically(m_user + "Qm7T110.def", "x"));
    EXPECT_TRUE(DefaultValueFileExists("Qm7T120.def"));
    EXPECT_FALSE(DefaultValueFileExists("Qm7T130.def"));
    EXPECT_TRUE(DeleteDefaultValueFile("Qm7T120.def"));
    EXPECT_FALSE(DefaultValueFileExists("Qm7T120.def"));
    EXPECT_TRUE(files::FileExists(m_program + "Qm7T120.def"));
    EXPECT_TRUE(DefaultValueFileExists("Qm7T110.def"));
}

TEST_F(OptionsFilesTest, TheSiMemberFileScalesUnitWeightsToOneDecimal) {
    g_UnitSystem = 0;
    SMemberSection members[2] = {};
    members[0].shapeType = 0;
    members[0].H = 200;
    members[0].area = 63.5;
    members[0].unitWeight = 10.50;
    members[1].shapeType = 8;
    members[1].unitWeight = 20.0;
    ASSERT_EQ(WriteMemberFile(members, 2), 1);
    std::string conventional;
    ASSERT_TRUE(files::ReadWholeFile(m_user + "Wx4Buzai0.dat", conventional));

    for (int unit : {0, 1}) {
        g_UnitSystem = unit;
        EXPECT_EQ(BuildSiMemberFile(9.80665), SiMemberFileStatus::Written);
        EXPECT_EQ(g_UnitSystem, unit);
    }
    g_UnitSystem = 1;
    SMemberSection si[kMemberCatalogCapacity] = {};
    ASSERT_EQ(ReadMemberFile(si), 2);
    EXPECT_DOUBLE_EQ(si[0].unitWeight, 103.0);
    EXPECT_DOUBLE_EQ(si[1].unitWeight, 196.1);
    EXPECT_DOUBLE_EQ(si[0].area, 63.5);
    std::string after;
    ASSERT_TRUE(files::ReadWholeFile(m_user + "Wx4Buzai0.dat", after));
    EXPECT_EQ(after, conventional);
}

TEST_F(OptionsFilesTest, RefusalsWriteNothingAndKeepTheUnitSystem) {
    g_UnitSystem = 1;
    EXPECT_EQ(BuildSiMemberFile(100.0), SiMemberFileStatus::FactorOutOfRange);
    EXPECT_EQ(BuildSiMemberFile(0.09), SiMemberFileStatus::FactorOutOfRange);
    EXPECT_EQ(BuildSiMemberFile(9.8), SiMemberFileStatus::NoConventionalFile);
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_FALSE(files::FileExists(m_user + "Wx4Buzai1.dat"));
}

// A unit weight of -1e308 turns infinite when scaled; written as "-inf" the
// SI file would be refused whole by its reader. Nothing is written, so the
// SI catalogue there stays readable.
TEST_F(OptionsFilesTest, AWeightThatScalesBeyondADoubleLeavesTheSiFileAsItWas) {
    const std::string shipped = "  0   100   100   6.0   8.0     2104.0      162.0     369.05       41.9      73.81\n";
    ASSERT_TRUE(files::WriteFileAtomically(m_program + "Wx4Buzai1.dat", shipped));
    ASSERT_TRUE(files::WriteFileAtomically(
        m_program + "Wx4Buzai0.dat", "  0   125   125   6.5   9.0     2945.5     -1e308     824.78       52.9     131.96\n"));
    g_UnitSystem = 0;
    EXPECT_EQ(BuildSiMemberFile(9.80665), SiMemberFileStatus::WriteFailed);
    EXPECT_EQ(g_UnitSystem, 0);
    std::string si;
    ASSERT_TRUE(files::ReadWholeFile(m_program + "Wx4Buzai1.dat", si));
    EXPECT_EQ(si, shipped);
}

} // namespace
