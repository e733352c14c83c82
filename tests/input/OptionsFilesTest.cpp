#include "input/OptionsFiles.h"

#include "data/Catalog.h"
#include "input/MemberCatalogEdit.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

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

SMemberSection siMemberOfHeight(double H, double unitWeight) {
    SMemberSection m{};
    m.H = H;
    m.B = 200.0;
    m.t1 = 8.0;
    m.t2 = 12.0;
    m.area = 6353.0;
    m.unitWeight = unitWeight;
    m.secondMoment = 4720.0;
    m.radiusOfGyration = 86.2;
    m.sectionModulus = 472.0;
    return m;
}

// Writes the member file as a registration does, but first lets the other
// program start its build and gives it time to write: a build that waited
// for the registration's lock has not written yet.
struct SlowRegistration {
    static inline int startBuild = -1;
    static int write(const SMemberSection catalogue[], int count, std::string* failure) {
        const char go = 1;
        if (::write(startBuild, &go, 1) != 1)
            return 0;
        usleep(300 * 1000);
        return WriteMemberFile(catalogue, count, failure);
    }
};

// One program builds the SI member file while another registers SI members.
// The build starts inside a registration (between its read and its write)
// and waits for it; a second registration, from the catalogue as it last
// read or wrote it, comes after the build. The file holds the build's
// weights and the later registration: no registration wrote back weights it
// had read before the build. (The build replaces the SI file, as its
// question says, so the member registered before it goes with it.)
TEST_F(OptionsFilesTest, BuildingTheSiFileBesideARegistrationKeepsBoth) {
    g_UnitSystem = 0;
    const double weights[] = {15.22, 16.22, 17.22};   // kgf/m; no product lands on a half
    SMemberSection conventional[3];
    for (int i = 0; i < 3; ++i)
        conventional[i] = siMemberOfHeight(100.0 + 25.0 * i, weights[i]);
    ASSERT_EQ(WriteMemberFile(conventional, 3), 1);
    ASSERT_EQ(BuildSiMemberFile(9.8), SiMemberFileStatus::Written);
    constexpr double kFactor = 9.81;

    int startBuild[2];
    ASSERT_EQ(pipe(startBuild), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        char go = 0;
        if (read(startBuild[0], &go, 1) != 1)
            _exit(2);
        _exit(BuildSiMemberFile(kFactor) == SiMemberFileStatus::Written ? 0 : 1);
    }
    testsupport::ReapChild child{pid};
    SlowRegistration::startBuild = startBuild[1];

    g_UnitSystem = 1;
    auto file = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    auto now = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    int fileCount = ReadMemberFile(file.get());
    auto registerOne = [&](double H, MemberFileWriter write) {
        std::memcpy(now.get(), file.get(), sizeof(SMemberSection) * kCatalogCapacity);
        int count = fileCount;
        now[count++] = siMemberOfHeight(H, 500.0);
        if (CommitCatalogChange(file.get(), fileCount, now.get(), count, write) != CatalogCommit::Written)
            return false;
        std::memcpy(file.get(), now.get(), sizeof(SMemberSection) * kCatalogCapacity);
        fileCount = count;
        return true;
    };
    EXPECT_TRUE(registerOne(1000.0, SlowRegistration::write));
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    child.pid = 0;
    close(startBuild[0]);
    close(startBuild[1]);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the build failed";
    EXPECT_TRUE(registerOne(2000.0, WriteMemberFile));

    auto read = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    const int count = ReadMemberFile(read.get());
    std::vector<double> heights;
    for (int i = 0; i < count; ++i) {
        const SMemberSection& m = read[i];
        heights.push_back(m.H);
        const int k = int(std::lround((m.H - 100.0) / 25.0));
        if (k >= 0 && k < 3) {
            EXPECT_NEAR(m.unitWeight, std::round(weights[k] * kFactor * 10.0) / 10.0, 1e-9) << m.H;
        }
    }
    EXPECT_EQ(heights, (std::vector<double>{100.0, 125.0, 150.0, 2000.0}));
}

} // namespace
