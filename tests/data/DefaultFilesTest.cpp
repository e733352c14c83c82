#include "data/DefaultFiles.h"

#include "data/Defaults.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {


// Default-value files live in a fresh program folder; the user's data folder
// is empty and separate.
class DefaultFilesTest : public testing::Test {
protected:
    void SetUp() override {
        m_program = testsupport::makeTempFolder();
        m_user = testsupport::makeTempFolder();
        ASSERT_FALSE(m_program.empty() || m_user.empty());
        halvane::files::SetProgramFolder(m_program);
        halvane::files::SetUserDataFolder(m_user);
        g_DataUnitSystem = 0;
        g_UnitSystem = 0;
        InitInputRecordDefaults(&g_CalcConditions);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_program);
        std::filesystem::remove_all(m_user);
        halvane::files::SetProgramFolder("");
        halvane::files::SetUserDataFolder("");
        g_DataUnitSystem = 1;
        g_UnitSystem = 1;
    }

    void put(const std::string& name, const std::string& text) {
        ASSERT_TRUE(halvane::files::WriteFileAtomically(m_user + name, text));
    }
    std::string get(const std::string& name) {
        std::string text;
        // What the program reads: the user's copy once written, else the shipped one.
        EXPECT_TRUE(halvane::files::ReadWholeFile(halvane::files::DataFileForReading(name), text)) << name;
        return text;
    }
    bool exists(const std::string& name) { return halvane::files::FileExists(halvane::files::DataFileForReading(name)); }

    std::string m_program;
    std::string m_user;
};

// Fourteen choices, then Young's modulus, trial interval, the three deflection
// pairs and the reserved value.
const char* const kConditionsLine =
    "  1   1   0   1   1   0   1   2   1   2  10   2   1   0        200000.0  0.250 500  30 600  40 700  50      1.500\n";

} // namespace

TEST_F(DefaultFilesTest, FileNamesFollowTheirUnitSystems) {
    g_DataUnitSystem = 1;
    g_UnitSystem = 0;
    STLoad t{};
    SLLoad l{};
    const double bolt[2] = {1.0, 2.0};
    EXPECT_TRUE(WriteConditionDefaults(&g_CalcConditions));
    EXPECT_TRUE(WriteTLoadDefaults(&t, 2, 1));
    EXPECT_TRUE(WriteLLoadDefaults(&l, 1));
    EXPECT_EQ(WriteBoltDefaults(bolt), 1);
    // Conditions, T- and L-loads by the data's unit system; bolts by the process's.
    EXPECT_TRUE(exists("Qm7D1.def"));
    EXPECT_TRUE(exists("Qm7T311.def"));
    EXPECT_TRUE(exists("Qm7L21.def"));
    EXPECT_TRUE(exists("Qm7bolt0.def"));
    EXPECT_FALSE(exists("Qm7D0.def"));
    EXPECT_FALSE(exists("Qm7bolt1.def"));
    std::vector<std::string> names{"a"};
    EXPECT_EQ(WriteMiscLoadNames(&names), 1);
    EXPECT_TRUE(exists("Qm7Zatu.def"));
}

TEST_F(DefaultFilesTest, ReadingPicksTheFileOfItsUnitSystem) {
    put("Qm7D0.def", "0 0 1 0 0 1 0 1 0 0 3 3 3 1 2100000.0 0.1 400 25 400 25 400 25 0\n");
    put("Qm7D1.def", "0 0 1 0 0 1 0 1 0 0 5 3 3 1 200000.0 0.1 400 25 400 25 400 25 0\n");
    put("Qm7bolt0.def", "3000.000 1000.000\n");
    put("Qm7bolt1.def", "300.000 100.000\n");

    // After the data's unit system changes, the next reset reads the other
    // conditions file, while the bolt file follows the process's unit system.
    struct Case {
        int data, process, formulaKind;
        double bearing;
    };
    const Case cases[] = {{0, 0, 3, 3000.0}, {1, 1, 5, 300.0}, {1, 0, 5, 3000.0}, {0, 1, 3, 300.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "data " << c.data << " process " << c.process);
        g_DataUnitSystem = c.data;
        g_UnitSystem = c.process;
        ReadConditionDefaults(&g_CalcConditions);
        EXPECT_EQ(g_CalcConditions.bearingFormulaKind, c.formulaKind);
        double pair[2] = {0, 0};
        EXPECT_EQ(ReadBoltDefaults(pair), 1);
        EXPECT_EQ(pair[0], c.bearing);
    }
}

TEST_F(DefaultFilesTest, ConditionsFileRoundTrip) {
    put("Qm7D0.def", kConditionsLine);
    SCalcConditions read{};
    ReadConditionDefaults(&read);
    EXPECT_EQ(read.overhangMethodAlong, 1);
    EXPECT_EQ(read.bendingVariant, 1);
    EXPECT_EQ(read.bearingFormulaKind, 10);
    EXPECT_EQ(read.oldTLoadVehicles, 2);
    EXPECT_EQ(read.tLoadVehicles, 1);
    EXPECT_EQ(read.computeGirderReactions, 0);
    EXPECT_EQ(read.youngModulus, 200000.0);
    EXPECT_EQ(read.trialInterval, 0.25);
    EXPECT_EQ(read.deflectionDivisor[2], 700.0);
    EXPECT_EQ(read.deflectionLimitMm[1], 40.0);
    EXPECT_EQ(read.reservedValue, 1.5);

    // Written with the fixed widths, it reads back to the same record.
    ASSERT_TRUE(WriteConditionDefaults(&read));
    EXPECT_EQ(get("Qm7D0.def"), kConditionsLine);
    SCalcConditions again{};
    ReadConditionDefaults(&again);
    EXPECT_EQ(std::memcmp(&again, &read, sizeof read), 0);
}

TEST_F(DefaultFilesTest, ConditionsValuesOutOfRangeAreRepaired) {
    struct Case {
        const char* tail;   // trial interval, then divisor and limit of check 0
        double interval, divisor, limit;
    };
    const Case cases[] = {
        {"2.0 500 30", 0.1, 500.0, 30.0},
        {"0.0009 500 30", 0.1, 500.0, 30.0},
        {"0.001 500 30", 0.001, 500.0, 30.0},   // the screen's lower bound
        {"0.01 0.5 30", 0.01, 400.0, 30.0},
        {"1.0 999 100", 1.0, 999.0, 25.0},
        {"0.5 1000 99", 0.5, 400.0, 99.0},
        {"0.5 1 1", 0.5, 1.0, 1.0},
        {"0.5 400 0.9", 0.5, 400.0, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        put("Qm7D0.def", std::string("0 0 1 0 0 1 0 1 0 0 7 3 3 1 2100000.0 ") + c.tail + " 400 25 400 25 0\n");
        SCalcConditions rec{};
        ReadConditionDefaults(&rec);
        EXPECT_EQ(rec.trialInterval, c.interval);
        EXPECT_EQ(rec.deflectionDivisor[0], c.divisor);
        EXPECT_EQ(rec.deflectionLimitMm[0], c.limit);
        EXPECT_EQ(rec.bearingFormulaKind, 7);   // the rest of the line was taken
    }
}

// A line that cannot be taken whole gives the same record as no file at all:
// the built-in fields are set and every other field keeps its value.
TEST_F(DefaultFilesTest, MalformedConditionsLineLeavesTheBuiltInValues) {
    SCalcConditions prepared{};
    prepared.pileModel = 1;
    prepared.youngModulus = 123.0;
    prepared.bearingFormulaKind = 4;
    prepared.trialInterval = 0.5;
    SCalcConditions missing = prepared;
    ReadConditionDefaults(&missing);
    EXPECT_EQ(missing.trialInterval, 0.1);
    EXPECT_EQ(missing.tLoadVehicles, 3);
    EXPECT_EQ(missing.youngModulus, 123.0);
    EXPECT_EQ(missing.pileModel, 1);

    const std::string good = "0 0 1 0 0 1 0 1 0 0 7 3 3 1 2100000.0 0.1 400 25 400 25 400 25";
    const std::string lines[] = {
        "",
        "0 0 1 0 0 1 0 1 0 0 7 3 3 1 2100000.0 0.1 400 25 400 25\n",       // short
        good + " 0 7\n",                                                   // left over
        good + " 0x\n",                                                    // junk in a number
        "0 0 1 0 0 1 0 1 0 0 7.5 3 3 1 2100000.0 0.1 400 25 400 25 400 25 0\n",
        "0 0 1 0 0 1 0 1 0 0 12 3 3 1 2100000.0 0.1 400 25 400 25 400 25 0\n",  // formula kind
        "0 0 1 0 0 1 0 1 0 0 7 0 3 1 2100000.0 0.1 400 25 400 25 400 25 0\n",   // vehicles
        "0 0 1 0 0 1 0 1 0 0 7 3 4 1 2100000.0 0.1 400 25 400 25 400 25 0\n",
        "0 0 1 0 0 1 0 3 0 0 7 3 3 1 2100000.0 0.1 400 25 400 25 400 25 0\n",   // pile stress check
        "0 0 1 0 0 1 0 1 0 0 7 3 3 1 nan 0.1 400 25 400 25 400 25 0\n",
        "0 0 1 0 0 1 0 1 0 0 7 3 3 1 2100000.0 0.1 400 25 400 25 400 25 inf\n",
        "0 0 1 0 0 1 0 1 0 0 7 3 3 99999999999 2100000.0 0.1 400 25 400 25 400 25 0\n",
        "0,0 1 0 0 1 0 1 0 0 7 3 3 1 2100000.0 0.1 400 25 400 25 400 25 0\n",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        put("Qm7D0.def", line);
        SCalcConditions rec = prepared;
        std::string failure;
        ReadConditionDefaults(&rec, &failure);
        EXPECT_EQ(std::memcmp(&rec, &missing, sizeof rec), 0);
        EXPECT_EQ(failure.rfind(m_user + "Qm7D0.def: ", 0), 0u) << failure;
    }
}

// A saved file that is there but cannot be read whole is named with its path
// and what is wrong with it, the built-in values are taken as if it were
// missing (which says nothing), and the file is left as it was.
TEST_F(DefaultFilesTest, DamagedSavedFileIsNamedWithItsCauseAndLeftAsItIs) {
    using Read = std::string (*)(std::string* failure);   // the record's bytes
    const Read conditions = [](std::string* failure) {
        SCalcConditions rec{};
        ReadConditionDefaults(&rec, failure);
        return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
    };
    const Read tLoad = [](std::string* failure) {
        STLoad rec{};
        ReadTLoadDefaults(&rec, 0, 1, failure);
        return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
    };
    const Read lLoad = [](std::string* failure) {
        SLLoad rec{};
        ReadLLoadDefaults(&rec, 0, failure);
        return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
    };
    namespace files = halvane::files;
    const std::string damaged = files::FileErrorText(files::FileError::Damaged);
    struct Case {
        const char* what;
        const char* name;
        Read read;
        std::string text;
        std::string cause;
    };
    const Case cases[] = {
        {"cut conditions", "Qm7D0.def", conditions, "0 0 1", damaged + "途中で切れています (値 3 個、23 個必要)。"},
        {"unparsable conditions", "Qm7D0.def", conditions,
         "0 x 1 0 0 1 0 1 0 0 7 3 3 1 2100000.0 0.1 400 25 400 25 400 25 0\n",
         damaged + "2番目の値が数値として読めません。"},
        {"bad vehicle choice", "Qm7D0.def", conditions,
         "0 0 1 0 0 1 0 1 0 0 7 3 4 1 2100000.0 0.1 400 25 400 25 400 25 0\n",
         damaged + "13番目の値 4 が 1～3 の範囲にありません。"},
        {"cut conditions doubles", "Qm7D0.def", conditions, "0 0 1 0 0 1 0 1 0 0 7 3 3 1 2100000.0 0.1\n",
         damaged + "途中で切れています (値 16 個、23 個必要)。"},
        {"cut T-load", "Qm7T110.def", tLoad, "200 0 0", damaged + "途中で切れています (値 3 個、15 個必要)。"},
        {"unparsable T-load", "Qm7T110.def", tLoad, "200 0 0 1.75 0 4 0 1 1 1 1 1,5 1 1 1\n",
         damaged + "12番目の値が数値として読めません。"},
        {"L-load with more values", "Qm7L10.def", lLoad, "4000 300 0 0 7\n",
         damaged + "4 個の値の後に余分な値があります。"},
        {"blank L-load", "Qm7L10.def", lLoad, " \r\n\n", damaged + "空のﾌｧｲﾙです。"},
        {"oversized L-load", "Qm7L10.def", lLoad, "4000 300 0 0\n" + std::string((1u << 20) + 1, ' '),
         files::FileErrorText(files::FileError::TooLarge) + "(上限 1 MB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(m_user + c.name);
        std::string failure = "stale";
        const std::string builtIn = c.read(&failure);
        EXPECT_EQ(failure, "");   // a missing file is the first use

        put(c.name, c.text);
        EXPECT_EQ(c.read(&failure), builtIn);
        EXPECT_EQ(failure, m_user + c.name + ": " + c.cause);
        EXPECT_EQ(get(c.name), c.text);
    }
}

TEST_F(DefaultFilesTest, CrlfAndLfLinesBothRead) {
    for (const char* end : {"\n", "\r\n", ""}) {
        SCOPED_TRACE(testing::Message() << "line end of " << std::strlen(end) << " bytes");
        put("Qm7L10.def", std::string("\r\n 4000.0 300.0 0 0 ") + end);
        put("Qm7bolt0.def", std::string("2000.000 900.000") + end);
        SLLoad l{};
        ReadLLoadDefaults(&l, 0);
        EXPECT_EQ(l.p1Bending, 4000.0);
        EXPECT_EQ(l.p1Shear, 300.0);
        double pair[2] = {0, 0};
        ReadBoltDefaults(pair);
        EXPECT_EQ(pair[0], 2000.0);
        EXPECT_EQ(pair[1], 900.0);
    }
}

TEST_F(DefaultFilesTest, TLoadFileRoundTripAndFactorRepair) {
    STLoad written{};
    const double data[7] = {25.5, 12.25, 6.125, 1.75, 1.5, 4.0, 3.0};
    std::memcpy(written.loadData, data, sizeof data);
    for (int k = 0; k < kLiveLoadCheckCount; ++k) {
        written.increaseFactor[k][0] = 1.0 + 0.125 * k;
        written.increaseFactor[k][1] = 1.0 + 0.0625 * k;
    }
    ASSERT_TRUE(WriteTLoadDefaults(&written, 0, 3));
    EXPECT_EQ(get("Qm7T130.def"),
              "  25.50000   12.25000    6.12500    1.75000    1.50000    4.00000    3.00000    1.00000    1.00000 "
              "    1.12500    1.06250     1.25000    1.12500     1.37500    1.18750 \n");
    STLoad read;
    std::memset(&read, 0xAB, sizeof read);
    ReadTLoadDefaults(&read, 0, 3);
    EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);
    EXPECT_EQ(CompareTLoad(&read, &written), 0);

    // Increase factors below 0.001 become 1.0; 0.001 is kept.
    put("Qm7T220.def", "20 0 0 1.75 1 0 0  0.0005 0.001  -3 0  1 1  1 1\n");
    STLoad a{};
    ReadTLoadDefaults(&a, 1, 2);
    EXPECT_EQ(a.increaseFactor[0][0], 1.0);
    EXPECT_EQ(a.increaseFactor[0][1], 0.001);
    EXPECT_EQ(a.increaseFactor[1][0], 1.0);
    EXPECT_EQ(a.increaseFactor[1][1], 1.0);

    // Fourteen values are not a T-load: the built-ins of the current
    // conditions (full loading) apply.
    put("Qm7T320.def", "9 9 9 9 9 9 9 1 1 1 1 1 1 1\n");
    STLoad b{};
    ReadTLoadDefaults(&b, 2, 2);
    EXPECT_EQ(b.loadData[0], 20.0);
    EXPECT_EQ(b.loadData[1], 20.0);
    EXPECT_EQ(b.loadData[4], 1.0);
}

TEST_F(DefaultFilesTest, LLoadFileKeepsTheRecordKind) {
    SLLoad written{2, 0, 1000.5, 1200.25, 350.125, 10.0};
    ASSERT_TRUE(WriteLLoadDefaults(&written, 2));
    EXPECT_EQ(get("Qm7L30.def"), "1000.50000 1200.25000  350.12500   10.00000 \n");
    SLLoad read{};
    ReadLLoadDefaults(&read, 2);
    EXPECT_EQ(read.kind, 0);   // a file leaves the kind alone
    EXPECT_EQ(read.p1Bending, 1000.5);
    EXPECT_EQ(read.p2, 350.125);
    EXPECT_EQ(read.loadingLength, 10.0);
}

TEST_F(DefaultFilesTest, BoltFileRoundTripAndMissingFile) {
    double pair[2] = {0, 0};
    EXPECT_EQ(ReadBoltDefaults(pair), 1);
    EXPECT_EQ(pair[0], 3150.0);
    EXPECT_EQ(pair[1], 1350.0);
    const double written[2] = {2800.5, 1200.25};
    ASSERT_EQ(WriteBoltDefaults(written), 1);
    EXPECT_EQ(get("Qm7bolt0.def"), "  2800.500   1200.250\n");
    EXPECT_EQ(ReadBoltDefaults(pair), 1);
    EXPECT_EQ(pair[0], 2800.5);
    EXPECT_EQ(pair[1], 1200.25);

    put("Qm7bolt0.def", "2800.5\n");   // one value: malformed
    EXPECT_EQ(ReadBoltDefaults(pair), 1);
    EXPECT_EQ(pair[0], 3150.0);
}

TEST_F(DefaultFilesTest, MiscLoadNames) {
    const std::vector<std::string> builtIn = {halvane::text::toCp932("覆工板"), halvane::text::toCp932("雪荷重"),
                                              halvane::text::toCp932("群集荷重")};
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(ReadMiscLoadNames(&names), 0);   // no file
    EXPECT_EQ(names, builtIn);
    put("Qm7Zatu.def", "");
    EXPECT_EQ(ReadMiscLoadNames(&names), 0);
    EXPECT_EQ(names, builtIn);
    put("Qm7Zatu.def", " \r\n\r\n");
    EXPECT_EQ(ReadMiscLoadNames(&names), 0);
    EXPECT_EQ(names, builtIn);

    // The first word of every line, CRLF or LF.
    const std::string snow = halvane::text::toCp932("雪荷重");
    put("Qm7Zatu.def", snow + " extra\r\n\r\n  crowd\nlast");
    EXPECT_EQ(ReadMiscLoadNames(&names), 3);
    EXPECT_EQ(names, (std::vector<std::string>{snow, "crowd", "last"}));

    const std::vector<std::string> written = {snow, "deck"};
    EXPECT_EQ(WriteMiscLoadNames(&written), 2);
    EXPECT_EQ(get("Qm7Zatu.def"), snow + "\ndeck\n");
    EXPECT_EQ(ReadMiscLoadNames(&names), 2);
    EXPECT_EQ(names, written);
}

// The names list changed here while another program changed the file: both
// changes are in it, each name once (the other program's removal of a name
// this list still shows included).
TEST_F(DefaultFilesTest, MiscLoadNamesMeetTheFileAsItIsNow) {
    const std::vector<std::string> before = {"A", "B", "C"};
    put("Qm7Zatu.def", "A\nC\nE\nF\n");          // elsewhere: B removed, E and F added
    const std::vector<std::string> mine = {"A", "B", "D", "F"};   // here: C removed, D and F added
    std::vector<std::string> written;
    EXPECT_EQ(WriteMiscLoadNames(&mine, nullptr, &before, &written), 4);
    EXPECT_EQ(written, (std::vector<std::string>{"A", "D", "F", "E"}));
    EXPECT_EQ(get("Qm7Zatu.def"), "A\nD\nF\nE\n");
}

TEST_F(DefaultFilesTest, WritesFallBackToTheUsersFolderAndFailCleanly) {
    // The user's copy is read first, so an existing one is the one updated.
    ASSERT_TRUE(halvane::files::WriteFileAtomically(m_user + "Qm7bolt0.def", "1 2\n"));
    const double pair[2] = {5.0, 6.0};
    ASSERT_EQ(WriteBoltDefaults(pair), 1);
    EXPECT_FALSE(halvane::files::FileExists(m_program + "Qm7bolt0.def"));
    double read[2] = {0, 0};
    ReadBoltDefaults(read);
    EXPECT_EQ(read[0], 5.0);

    // Neither folder usable: nothing is written and the writers say so.
    halvane::files::SetProgramFolder("/nonexistent-halvane-folder/");
    halvane::files::SetUserDataFolder("/dev/null/halvane/");
    EXPECT_EQ(WriteBoltDefaults(pair), 0);
    const std::vector<std::string> names = {"a"};
    EXPECT_EQ(WriteMiscLoadNames(&names), 0);
    EXPECT_FALSE(WriteConditionDefaults(&g_CalcConditions));
    SLLoad l{};
    EXPECT_FALSE(WriteLLoadDefaults(&l, 0));
    // Reading from there gives the built-ins.
    ReadBoltDefaults(read);
    EXPECT_EQ(read[0], 3150.0);
}

TEST_F(DefaultFilesTest, ResetReadsTheDefaultFiles) {
    put("Qm7D0.def", "0 0 1 0 0 1 0 1 0 0 7 1 2 1 2100000.0 0.2 400 25 400 25 400 25 0\n");
    put("Qm7T110.def", "11 0 0 1.5 0 4 0 1 1 1 1 1 1 1 1\n");
    put("Qm7T220.def", "22 0 0 1.5 1 0 0 1 1 1 1 1 1 1 1\n");
    put("Qm7L30.def", "1 2 3 4\n");
    put("Qm7bolt0.def", "10 20\n");
    g_DataUnitSystem = 0;
    ResetInputRecordsToDefaults();
    EXPECT_EQ(g_CalcConditions.trialInterval, 0.2);
    // The vehicle counts just read choose the T-load files.
    EXPECT_EQ(g_TLoads[0].loadData[0], 11.0);
    EXPECT_EQ(g_TLoads[1].loadData[0], 22.0);
    EXPECT_EQ(g_TLoads[2].loadData[0], 20.0);   // no B file for two vehicles
    EXPECT_EQ(g_TLoads[2].loadData[1], 0.0);
    EXPECT_EQ(g_LLoads[2].loadingLength, 4.0);
    EXPECT_EQ(g_LLoads[2].kind, 0);
    EXPECT_EQ(g_BoltData.allowableBearingStress, 10.0);
    EXPECT_EQ(g_BoltData.allowableShearStress, 20.0);
    EXPECT_TRUE(UnreadDefaultFiles().empty());

    // Each damaged file once, in the order read; the others still count.
    put("Qm7T110.def", "11 0 0\n");
    put("Qm7L30.def", "1 2 x 4\n");
    ResetInputRecordsToDefaults();
    EXPECT_EQ(g_CalcConditions.trialInterval, 0.2);
    EXPECT_EQ(g_TLoads[0].loadData[0], 20.0);
    EXPECT_EQ(g_TLoads[1].loadData[0], 22.0);
    ASSERT_EQ(UnreadDefaultFiles().size(), 2u);
    EXPECT_EQ(UnreadDefaultFiles()[0].rfind(m_user + "Qm7T110.def: ", 0), 0u);
    EXPECT_EQ(UnreadDefaultFiles()[1].rfind(m_user + "Qm7L30.def: ", 0), 0u);
}
