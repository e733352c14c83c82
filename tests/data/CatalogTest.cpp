/*
 * Checks that crane and member catalogues survive being written to text files and read back, and
 * that damaged files are refused. A test fills records with the builder functions, writes them,
 * looks at the raw text, then reads them back and compares bytes. Malformed text is put straight
 * into the user's folder instead. The process-wide g_UnitSystem picks which file a call touches,
 * so a test sets it before the call that depends on it. The last test leaves the temporary program
 * folder and checks the shipped member files for engineering consistency.
 */
#include "data/Catalog.h"

#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace files = halvane::files;

namespace {

// Points the program and the user's data folder at fresh temporary folders.
class CatalogTest : public ::testing::Test {
protected:
    // The unit system is saved before the folder check, because TearDown runs even when SetUp
    // fails and must have the real value to put back.
    void SetUp() override {
        m_savedUnitSystem = g_UnitSystem;
        g_UnitSystem = 0;
        // With an empty folder name, m_user + name would be a path relative to the working
        // directory, and the tests would write there.
        ASSERT_FALSE(m_program.empty() || m_user.empty());
    }
    void TearDown() override {
        g_UnitSystem = m_savedUnitSystem;
    }

    // The name is joined to the folder without a separator, so m_user has to end in one. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void putFile(const std::string& name, const std::string& text) {
        ASSERT_TRUE(files::WriteFileAtomically(m_user + name, text));
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the read
    // fails, the test is marked as failed but still gets whatever text holds.
    std::string fileText(const std::string& name) {
        std::string text;
        // What the program reads: the user's copy once written, else the shipped one.
        EXPECT_TRUE(files::ReadWholeFile(files::DataFileForReading(name), text));
        return text;
    }

    // Must stay above the two references: members are initialised in the order of declaration, and
    // the references bind to strings inside this object.
    testsupport::PrivateDataFolders m_folders;
    const std::string& m_program = m_folders.program;
    const std::string& m_user = m_folders.user;
    int m_savedUnitSystem = 0;
};

SCrawlerCrane catalogCrawler(const char* name, double base) {
    SCrawlerCrane c{};
    halvane::text::setFieldUtf8(c.name, sizeof c.name, name);
    c.tumblerDistance = base + 0.1;
    c.shoeWidth = base + 0.2;
    c.shoeSpacing = base + 0.3;
    c.selfWeight = base + 0.4;
    c.liftedLoad = base + 0.5;
    c.frontCentreRatio = 0.3;
    c.sideShare = 70.0;
    c.obliqueShare = 65.5;
    c.obliqueCentreRatio = 0.25;
    return c;
}

// Fills every array slot whatever the axle count is. The round trip of a truck with 0 or 2 axles
// therefore also shows that the slots beyond its axle count are stored and read.
STruckCrane truck(const char* name, int axles) {
    STruckCrane t{};
    halvane::text::setFieldUtf8(t.name, sizeof t.name, name);
    t.axleCount = axles;
    t.vehicleWeight = 39.5;
    t.contactLength = 0.2;
    t.treadWidth = 2.1;
    // Literals, so that each value is the double its three decimals read back as.
    const double widths[] = {0.5, 0.51, 0.52, 0.53, 0.54, 0.55};
    const double ratios[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    const double spacings[] = {1.25, 2.25, 3.25, 4.25, 5.25};
    const double floats[] = {0.25, 0.251, 0.252, 0.253};
    // The sizes come from the source arrays, so lengthening a list here without room in the record
    // would write past the field. Six axles have five spacings between them.
    std::memcpy(t.contactWidth, widths, sizeof widths);
    std::memcpy(t.axleLoadRatio, ratios, sizeof ratios);
    std::memcpy(t.axleSpacing, spacings, sizeof spacings);
    std::memcpy(t.floatLoadRatio, floats, sizeof floats);
    t.workingWeight = 40.0;
    t.workingLiftedLoad = 12.0;
    t.floatSpacingAlong = 5.1;
    t.floatSpacingAcross = 6.2;
    t.floatContactWidth = 0.6;
    t.floatContactLength = 0.7;
    return t;
}

// Compares raw memory, including the bytes after a name's terminator and fields that the file does
// not hold. Both records must therefore start from zeroed memory, and such fields must be made
// equal before the call.
template <typename T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The columns do not follow the order in which catalogCrawler sets the fields: selfWeight (30.0)
// comes first after the name, tumblerDistance (4.5) third and obliqueCentreRatio last. The name
// takes fewer than the writer's 30 columns, so the reader cannot depend on that width.
const char kCrawlerLine[] = "   CC-1    30.000    5.000    4.500    0.760    3.500    0.300   70.000   70.000    0.300";

} // namespace

TEST_F(CatalogTest, CraneCataloguesRoundTrip) {
    // Values with three decimals survive the "%10.3lf" lines exactly; the
    // name is right-aligned in 30 columns and read back without the blanks.
    const SCrawlerCrane cranes[] = {catalogCrawler("CC-100", 3.0), catalogCrawler("ｸﾛｰﾗ7t", 12.0)};
    ASSERT_EQ(WriteCrawlerCraneFile(cranes, 2), 2);
    // Two characters for the count line, then the 30-column name: 24 blanks and the six letters of
    // CC-100.
    EXPECT_EQ(fileText("Qm7cc0.dat").substr(0, 2 + 30), "2\n                        CC-100");
    SCrawlerCrane readBack[kCraneCatalogCapacity] = {};
    readBack[1].reservedInt = 7;   // a field the file does not hold keeps the caller's value
    ASSERT_EQ(ReadCrawlerCraneFile(readBack), 2);
    EXPECT_TRUE(sameBytes(readBack[0], cranes[0]));
    EXPECT_EQ(readBack[1].reservedInt, 7);
    // Brings the field back to the zero it has in cranes[1], since the comparison below covers the
    // whole record.
    readBack[1].reservedInt = 0;
    EXPECT_TRUE(sameBytes(readBack[1], cranes[1]));

    // Covers both ends of the axle count, 0 and 6, and a value between them.
    const STruckCrane trucks[] = {truck("TC-25", 2), truck("TC-50", 6), truck("TC-0", 0)};
    ASSERT_EQ(WriteTruckCraneFile(trucks, 3), 3);
    STruckCrane trucksBack[kCraneCatalogCapacity] = {};
    ASSERT_EQ(ReadTruckCraneFile(trucksBack), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sameBytes(trucksBack[i], trucks[i])) << i;
}

TEST_F(CatalogTest, FilesFollowTheUnitSystem) {
    const SCrawlerCrane cranes[] = {catalogCrawler("SI-crane", 300.0)};
    g_UnitSystem = 1;
    ASSERT_EQ(WriteCrawlerCraneFile(cranes, 1), 1);
    EXPECT_TRUE(files::FileExists(m_user + "Qm7cc1.dat"));
    SCrawlerCrane table[kCraneCatalogCapacity] = {};
    // The file name is worked out anew at each call. The catalogue saved under system 1 is out of
    // sight under system 0, and having no file reads as 0 cranes.
    g_UnitSystem = 0;
    EXPECT_EQ(ReadCrawlerCraneFile(table), 0);
    g_UnitSystem = 1;
    EXPECT_EQ(ReadCrawlerCraneFile(table), 1);
    EXPECT_EQ(MemberFileName(), "Wx4Buzai1.dat");
    EXPECT_EQ(TruckCraneFileName(), "Qm7tc1.dat");
}

TEST_F(CatalogTest, CrawlerFileWithCrLfLines) {
    putFile("Qm7cc0.dat", std::string("2\r\n") + kCrawlerLine + "\r\n" + kCrawlerLine + "\r\n");
    SCrawlerCrane table[kCraneCatalogCapacity] = {};
    ASSERT_EQ(ReadCrawlerCraneFile(table), 2);
    EXPECT_STREQ(table[1].name, "CC-1");
    EXPECT_EQ(table[1].selfWeight, 30.0);
    EXPECT_EQ(table[1].tumblerDistance, 4.5);
    // The last value on the line stands directly before the carriage return, so it is the one that
    // a leftover "\r" would spoil.
    EXPECT_EQ(table[1].obliqueCentreRatio, 0.3);
}

// A crane file is taken whole or not at all. In the case with fewer values the first line is good,
// yet the table must stay untouched, so the reader may not store rows before it has accepted all
// of them.
TEST_F(CatalogTest, BadCraneFilesReadAsEmptyAndLeaveTheTable) {
    const std::string line = std::string(kCrawlerLine) + "\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // The NUL name is built with std::string(3, '\0') because a plain literal would end at its
    // first NUL and the bytes would never reach the file.
    const Case cases[] = {
        {"count above 50", "51\n" + line},
        {"negative count", "-1\n" + line},
        {"count not a number", "two\n" + line + line},
        {"fewer lines than the count", "3\n" + line + line},
        {"line with fewer values", "2\n" + line + "   CC-2    30.000    5.000\n"},
        {"value not a number", "1\n   CC-1    30.000    5.000    4.5x    0.760    3.500    0.300   70.000   70.000    0.300\n"},
        {"value not finite", "1\n   CC-1    30.000    5.000    inf    0.760    3.500    0.300   70.000   70.000    0.300\n"},
        // Its name would be written back as blanks, shifting the values.
        {"name of NUL bytes", "1\n" + std::string(3, '\0') + "    30.000    5.000    4.500    0.760    3.500    0.300   70.000   70.000    0.300\n"},
        {"empty file", ""},
        {"count zero", "0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile("Qm7cc0.dat", c.text);
        SCrawlerCrane table[kCraneCatalogCapacity] = {};
        // A row unlike both a zeroed one and kCrawlerLine, so that clearing it or storing a row
        // from the file would both be noticed.
        table[0] = catalogCrawler("keep", 1.0);
        const SCrawlerCrane before = table[0];
        EXPECT_EQ(ReadCrawlerCraneFile(table), 0);
        EXPECT_TRUE(sameBytes(table[0], before));
    }
}

TEST_F(CatalogTest, TruckAxleCountIsCheckedBeforeUse) {
    STruckCrane one[] = {truck("TC", 6)};
    ASSERT_EQ(WriteTruckCraneFile(one, 1), 1);
    std::string text = fileText("Qm7tc0.dat");
    // Nine blanks, the digit and one blank: 11 characters. The replacements below have the same
    // length, so this position stays right for every pass of the loop and the other columns do not
    // move.
    const std::size_t six = text.find("         6 ");
    ASSERT_NE(six, std::string::npos);
    STruckCrane table[kCraneCatalogCapacity] = {};
    for (const char* count : {"         7 ", "        -1 ", "       2.5 "}) {
        SCOPED_TRACE(count);
        text.replace(six, 11, count);
        putFile("Qm7tc0.dat", text);
        EXPECT_EQ(ReadTruckCraneFile(table), 0);
        // The table is shared by all passes, so a count stored by an earlier one would show here
        // too. A count of 7 would exceed the six axle slots of the record.
        EXPECT_EQ(table[0].axleCount, 0);
    }
}

TEST_F(CatalogTest, LongCraneNamesAreCutOnACharacterBoundary) {
    // 25 ASCII bytes keep 19; ten full-width characters (20 bytes) keep nine,
    // never half of the tenth.
    const std::string fullWidth = halvane::text::toCp932("ＡＢＣＤＥＦＧＨＩＪ");
    // Makes sure that the conversion gave two bytes per character, on which the expected cut at 18
    // bytes rests. A 19th byte would be the first half of the tenth character.
    ASSERT_EQ(fullWidth.size(), 20u);
    putFile("Qm7cc0.dat", "2\nABCDEFGHIJKLMNOPQRSTUVWXY 1 2 3 4 5 6 7 8 9\n" + fullWidth + " 1 2 3 4 5 6 7 8 9\n");
    SCrawlerCrane table[kCraneCatalogCapacity] = {};
    ASSERT_EQ(ReadCrawlerCraneFile(table), 2);
    EXPECT_STREQ(table[0].name, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(std::string(table[1].name), fullWidth.substr(0, 18));
    // The ninth number still lands in the last field, so the part of the name that was cut off is
    // dropped and not taken for a value.
    EXPECT_EQ(table[1].obliqueCentreRatio, 9.0);
}

TEST_F(CatalogTest, EmptyCraneTableDeletesItsFile) {
    const SCrawlerCrane cranes[] = {catalogCrawler("CC", 1.0)};
    ASSERT_EQ(WriteCrawlerCraneFile(cranes, 1), 1);
    ASSERT_TRUE(files::FileExists(m_user + "Qm7cc0.dat"));
    // The pointer still leads to a filled row; the count of 0 alone causes the deletion.
    EXPECT_EQ(WriteCrawlerCraneFile(cranes, 0), 0);
    EXPECT_FALSE(files::FileExists(m_user + "Qm7cc0.dat"));

    const STruckCrane trucks[] = {truck("TC", 2)};
    ASSERT_EQ(WriteTruckCraneFile(trucks, 1), 1);
    EXPECT_EQ(WriteTruckCraneFile(trucks, 0), 0);
    EXPECT_FALSE(files::FileExists(m_user + "Qm7tc0.dat"));
}

namespace {

// The fixed values have no more decimals than the file prints, so they read back exactly. webArea
// stays zero, which is also what a read leaves there.
SMemberSection catalogMember(int type, double h, double area, double weight) {
    SMemberSection m{};
    m.shapeType = type;
    m.H = h;
    m.B = 100;
    m.t1 = 6.5;
    m.t2 = 9;
    m.area = area;
    m.unitWeight = weight;
    m.secondMoment = 1234.56;
    m.radiusOfGyration = 41.9;
    m.sectionModulus = 73.81;
    return m;
}

// Member files have no count line, unlike crane files; the number of lines is the number of
// members.
std::string memberLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "  0   100   100   6.0   8.0     2104.0      16.52     369.05       41.9      73.81\n";
    return text;
}

} // namespace

TEST_F(CatalogTest, MemberCatalogueRoundTripsInBothUnitSystems) {
    struct Case {
        int unitSystem;
        double weight;
        const char* weightText;
    };
    // The weight column is ten characters wide in both systems, but has two decimals in system 0
    // and one in system 1.
    const Case cases[] = {{0, 16.52, "     16.52"}, {1, 161.9, "     161.9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitSystem);
        g_UnitSystem = c.unitSystem;
        SMemberSection written[2] = {catalogMember(0, 100, 2104.0, c.weight), catalogMember(7, 380, 6941.5, c.weight)};
        written[0].webArea = 500;   // not part of the file
        // The result here is 1 for success, not the number of members written. ReadMemberFile
        // below does return the number of rows.
        ASSERT_EQ(WriteMemberFile(written, 2), 1);
        const std::string text = fileText(MemberFileName());
        EXPECT_NE(text.find(std::string("2104.0") + " " + c.weightText + "    1234.56       41.9      73.81\n"),
                  std::string::npos)
            << text;
        // The array needs the full capacity, not just two rows, because the reader also clears
        // entries after the last row it read, as the check of entry 5 shows.
        std::vector<SMemberSection> catalogue(kMemberCatalogCapacity);
        catalogue[5].H = 99;   // left over from an earlier catalogue
        ASSERT_EQ(ReadMemberFile(catalogue.data()), 2);
        written[0].webArea = 0;
        EXPECT_TRUE(sameBytes(catalogue[0], written[0]));
        EXPECT_TRUE(sameBytes(catalogue[1], written[1]));
        EXPECT_EQ(catalogue[5].H, 0.0);
    }
}

TEST_F(CatalogTest, MemberFileCountsItsLines) {
    struct Case {
        int lines;
        int want;
    };
    // Lines beyond 300 are dropped and the first 300 are kept, whereas a crane file whose count is
    // too high is refused as a whole.
    const Case cases[] = {{120, 120}, {300, 300}, {301, 300}, {450, 300}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        putFile("Wx4Buzai0.dat", memberLines(c.lines));
        std::vector<SMemberSection> catalogue(kMemberCatalogCapacity);
        EXPECT_EQ(ReadMemberFile(catalogue.data()), c.want);
    }
    // An empty catalogue is written as an empty file.
    ASSERT_EQ(WriteMemberFile(nullptr, 0), 1);
    EXPECT_EQ(fileText("Wx4Buzai0.dat"), "");
}

TEST_F(CatalogTest, BadMemberFilesReadAsMissing) {
    const std::string good = memberLines(2);
    struct Case {
        const char* what;
        std::string text;
    };
    // Several cases put two good lines before the bad one, to show that one bad line rejects the
    // whole file. Type 9 is the first one refused, as 8 is still a valid type. The value "1OO" is
    // written with letters O.
    const Case cases[] = {
        {"shape type above the types", good + "  9   100   100   6.0   8.0     2104.0      16.52     369.05       41.9      73.81\n"},
        {"negative shape type", " -1   100   100   6.0   8.0     2104.0      16.52     369.05       41.9      73.81\n"},
        {"shape type not an integer", "0.5   100   100   6.0   8.0     2104.0      16.52     369.05       41.9      73.81\n"},
        {"line with fewer values", good + "  0   100   100   6.0   8.0     2104.0\n"},
        {"value not a number", good + "  0   100   1OO   6.0   8.0     2104.0      16.52     369.05       41.9      73.81\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile("Wx4Buzai0.dat", c.text);
        std::vector<SMemberSection> catalogue(kMemberCatalogCapacity);
        // Type 2 and height 150 differ from the good lines' type 0 and height 100, so a row stored
        // too early would be seen.
        catalogue[0] = catalogMember(2, 150, 1, 1);
        const SMemberSection before = catalogue[0];
        EXPECT_EQ(ReadMemberFile(catalogue.data()), 0);
        EXPECT_TRUE(sameBytes(catalogue[0], before));
    }
    // Missing file.
    std::filesystem::remove(m_program + "Wx4Buzai0.dat");
    std::vector<SMemberSection> catalogue(kMemberCatalogCapacity);
    EXPECT_EQ(ReadMemberFile(catalogue.data()), 0);
}

// A user's member file that the reader refuses is named with what is wrong
// with it and where; the shipped file behind it never is.
TEST_F(CatalogTest, DamagedUserMemberFileIsNamedWithItsCause) {
    const std::string good = memberLines(2);
    struct Case {
        const char* what;
        std::string text;
        const char* cause;   // nullptr: the file reads
    };
    const Case cases[] = {
        {"whole", good, nullptr},
        {"cut inside a line", good + "  0   100   100   6.0", "3行目の途中で切れています。"},
        {"malformed line", "\n" + good + "  0   100   1OO   6.0   8.0     2104.0      16.52     369.05       41.9      73.81\n" + good,
         "4行目が読めません。"},
        {"empty", "\n", "空のﾌｧｲﾙです。"},
        {"oversized", good + std::string(2u << 20, '\n'), "ファイルが大きすぎます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile("Wx4Buzai0.dat", c.text);
        const std::string message = DamagedUserMemberFile(0);
        if (c.cause == nullptr) {
            EXPECT_EQ(message, "");
            continue;
        }
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the full path of the file.
        EXPECT_EQ(message.rfind(m_user + "Wx4Buzai0.dat: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        std::vector<SMemberSection> catalogue(kMemberCatalogCapacity);
        EXPECT_EQ(ReadMemberFile(catalogue.data()), 0);
    }
    // The other unit system's file and the shipped one are not the user's.
    EXPECT_EQ(DamagedUserMemberFile(1), "");
    ASSERT_TRUE(files::WriteFileAtomically(m_program + "Wx4Buzai1.dat", "cut"));
    EXPECT_EQ(DamagedUserMemberFile(1), "");
}

TEST_F(CatalogTest, MemberFileAcceptsCrLfAndSheetPiles) {
    putFile("Wx4Buzai0.dat", "  0   100   100   6.0   8.0     2104.0      16.52     369.05       41.9      73.81\r\n"
                             "\r\n"
                             "  8   400   100  10.5  10.5    7624.0      59.85    2220.00       54.0     152.00\r\n");
    std::vector<SMemberSection> catalogue(kMemberCatalogCapacity);
    // The blank line between the two rows is skipped: it neither counts as a member nor makes the
    // file malformed.
    ASSERT_EQ(ReadMemberFile(catalogue.data()), 2);
    EXPECT_EQ(catalogue[1].shapeType, 8);
    EXPECT_EQ(catalogue[1].sectionModulus, 152.0);
}

// The catalogues that ship with the program: without them it cannot start.
TEST_F(CatalogTest, BundledMemberFilesHoldEveryShapeTypeInBothUnitSystems) {
    // The user's folder is still the fresh temporary one without member files, so the reads below
    // reach the shipped files.
    files::SetProgramFolder(HALVANE_RUNTIME_DIR);
    std::vector<SMemberSection> conventional(kMemberCatalogCapacity), si(kMemberCatalogCapacity);
    g_UnitSystem = 0;
    const int count = ReadMemberFile(conventional.data());
    g_UnitSystem = 1;
    // The loop below compares row i of one file with row i of the other, which makes sense only if
    // both have the same number of rows.
    ASSERT_EQ(ReadMemberFile(si.data()), count);
    ASSERT_GT(count, 0);

    int perType[8] = {};
    for (int i = 0; i < count; ++i) {
        const SMemberSection& c = conventional[i];
        const SMemberSection& s = si[i];
        SCOPED_TRACE(i);
        ASSERT_GE(c.shapeType, 0);
        // Has to stop the test before the increment below, because perType has eight slots. The
        // reader itself would also let type 8 through.
        ASSERT_LT(c.shapeType, 8);
        ++perType[c.shapeType];
        if (i > 0) {
            EXPECT_LE(conventional[i - 1].shapeType, c.shapeType);   // grouped by type
        }
        // One product stands for eight checks: a single field left at zero makes it zero.
        EXPECT_GT(c.H * c.B * c.t1 * c.t2 * c.area * c.secondMoment * c.radiusOfGyration * c.sectionModulus, 0.0);
        // For the 100 x 100 x 6 x 8 section, sqrt(369.05 x 10^4 / 2104) is 41.88 and the file
        // holds 41.9. The tolerance is slightly more than half a unit of the one decimal stored.
        EXPECT_NEAR(c.radiusOfGyration, std::sqrt(c.secondMoment * 1e4 / c.area), 0.06);   // I in 10^4 mm4
        // For the same section, 2104 x 0.00785 is 16.516, stored as 16.52. In N/m this becomes 9.8
        // x 16.52 = 161.896, rounded to 161.9.
        EXPECT_NEAR(c.unitWeight, c.area * 0.00785, 0.006);                                // steel, kgf/m
        // The SI file is the conventional one with N/m unit weights.
        EXPECT_NEAR(s.unitWeight, RoundToDecimals(9.8 * c.unitWeight, 1), 1e-9);
        // With the unit weight made equal, the byte comparison shows that nothing else differs
        // between the two files.
        SMemberSection same = s;
        same.unitWeight = c.unitWeight;
        EXPECT_TRUE(sameBytes(same, c));
    }
    for (int type = 0; type < 8; ++type)
        EXPECT_GT(perType[type], 0) << type;
    // Every weak-axis line has its section's strong-axis line, and is never
    // stiffer. (The weak axis of the smallest angles is left out: it lies
    // below the member screens' ranges.)
    for (int i = 0; i < count; ++i) {
        const SMemberSection& weak = conventional[i];
        // Even types are strong-axis lines, and each odd type is the weak axis of the type just
        // below it: type 3 belongs to type 2.
        if (weak.shapeType % 2 == 0)
            continue;
        SCOPED_TRACE(i);
        const auto end = conventional.begin() + count;
        // The four dimensions identify the section. Comparing them with == works because both rows
        // come from the same kind of printed number.
        const auto strong = std::find_if(conventional.begin(), end, [&](const SMemberSection& m) {
            return m.shapeType == weak.shapeType - 1 && m.H == weak.H && m.B == weak.B && m.t1 == weak.t1
                   && m.t2 == weak.t2;
        });
        // Stops the test before strong is dereferenced below, which would not be valid for the end
        // iterator.
        ASSERT_NE(strong, end);
        EXPECT_LE(weak.secondMoment, strong->secondMoment);
    }
    for (int type = 0; type < 8; type += 2)
        EXPECT_GE(perType[type], perType[type + 1]) << type;
    // H 100 x 100 x 6 x 8 without fillets: A = 2 (100 x 8) + 84 x 6 = 2104 mm2,
    // Ix = (100 x 100^3 - 94 x 84^3) / 12 = 3 690 528 mm4.
    EXPECT_EQ(conventional[0].H, 100.0);
    EXPECT_EQ(conventional[0].area, 2104.0);
    EXPECT_EQ(conventional[0].secondMoment, 369.05);
}
