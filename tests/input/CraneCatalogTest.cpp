/*
 * Exercises the crawler and truck crane catalogues against files in private data folders. A test
 * loads a catalogue, calls Register or Delete with a callback that answers the confirmation
 * question, and then compares the status, the list in memory and the bytes on disk. A second
 * catalogue loaded from the same file often confirms that what was written can be read back. Load
 * has to come before any change, since a file that was not read whole blocks both operations. The
 * tests share the global g_UnitSystem, which the fixture saves and restores around each one.
 */
#include "input/CraneCatalog.h"

#include "data/Catalog.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace files = halvane::files;

namespace {

// Both data folders in fresh temporary folders; conventional units.
class CraneCatalogTest : public ::testing::Test {
protected:
    // Saves the global unit system before setting it, as a test may switch it and later tests in
    // the same process would inherit the change.
    void SetUp() override {
        m_savedUnitSystem = g_UnitSystem;
        g_UnitSystem = 0;
        // Paths are made by joining folder and name, so an empty folder would send the files to
        // the working directory.
        ASSERT_FALSE(m_program.empty() || m_user.empty());
    }
    void TearDown() override {
        g_UnitSystem = m_savedUnitSystem;
    }
    // The catalogues are the user's copies; the program folder is never written.
    void putFile(const std::string& name, const std::string& text) {
        // The name is appended directly, so m_user must already end in its separator.
        ASSERT_TRUE(files::WriteFileAtomically(m_user + name, text));
    }
    std::string fileText(const std::string& name) {
        std::string text;
        // The marker keeps a file that can't be read apart from an empty one, which comes back as
        // an empty string.
        return files::ReadWholeFile(m_user + name, text) ? text : std::string("<missing>");
    }
    // The file the catalogue would write for these cranes; the file there is
    // put back, as the catalogue reads it afresh for every change.
    std::string expectedFile(const SCrawlerCrane* table, int count) {
        // Taken before the writer below replaces the file. The expected text comes from the real
        // writer, so a comparison tests which cranes are stored and in what order, not the file
        // format itself.
        const std::string kept = fileText(CrawlerCraneFileName());
        EXPECT_EQ(WriteCrawlerCraneFile(table, count), count);
        std::string text = fileText(CrawlerCraneFileName());
        (void)files::RemoveDataFile(CrawlerCraneFileName());
        // Without this test the marker itself would be written as file content; a file that was
        // absent stays absent.
        if (kept != "<missing>")
            putFile(CrawlerCraneFileName(), kept);
        return text;
    }

    // Must stay declared above the two references: members are initialised in declaration order,
    // and both bind to strings inside this object.
    testsupport::PrivateDataFolders m_folders;
    const std::string& m_program = m_folders.program;
    const std::string& m_user = m_folders.user;
    int m_savedUnitSystem = 0;
};

// Each of the first five numbers gets its own offset from the base, so swapped columns show up and
// cranes with different bases differ. Base 1 gives a self weight of 1.4, base 9 gives 9.4.
SCrawlerCrane crawler(const char* name, double base) {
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

const CatalogQuestion kYes = [] { return true; };
const CatalogQuestion kNo = [] { return false; };
// Fails the test when a question comes up where none is due, and answers no so that the change is
// not confirmed.
const CatalogQuestion kNeverAsked = [] {
    ADD_FAILURE() << "no question expected";
    return false;
};

// Whether the catalogue took its file whole, told by what it does: one not
// read whole refuses every change before it looks for the name.
template <class Catalog>
bool takesChanges(Catalog& catalog) {
    // Relies on no test crane having this name: a whole catalogue then answers NotFound without
    // asking or changing anything.
    return catalog.Delete("no such crane", kNeverAsked) != DeleteStatus::FileNotWhole;
}

std::string nameOf(int i) { return "C" + std::to_string(i); }

TEST_F(CraneCatalogTest, RegisterPutsNewCranesFirstAndWritesAtOnce) {
    CrawlerCraneCatalog catalog;
    catalog.Load();
    EXPECT_EQ(catalog.Count(), 0);
    EXPECT_EQ(catalog.Register(crawler("A", 1), kNeverAsked), RegisterStatus::Added);
    EXPECT_EQ(catalog.Register(crawler("B", 2), kNeverAsked), RegisterStatus::Added);
    ASSERT_EQ(catalog.Count(), 2);
    EXPECT_EQ(catalog.Name(0), "B");
    EXPECT_EQ(catalog.Name(1), "A");
    // Newest first, the reverse of the order of registration.
    const SCrawlerCrane want[] = {crawler("B", 2), crawler("A", 1)};
    const std::string written = fileText(CrawlerCraneFileName());
    const std::string expected = expectedFile(want, 2);
    EXPECT_EQ(written, expected);

    // A fresh catalogue reads the same order back.
    putFile(CrawlerCraneFileName(), written);
    CrawlerCraneCatalog again;
    again.Load();
    ASSERT_EQ(again.Count(), 2);
    EXPECT_EQ(again.Name(0), "B");
    EXPECT_TRUE(takesChanges(again));
}

// A catalogue that cannot be written registers and deletes nothing: the
// screen says why, and the list is what the next start reads.
TEST_F(CraneCatalogTest, AFailedWriteIsReportedAndChangesNothing) {
    const std::string name = CrawlerCraneFileName();
    const SCrawlerCrane two[] = {crawler("B", 2.0), crawler("A", 1.0)};
    ASSERT_EQ(WriteCrawlerCraneFile(two, 2), 2);
    const std::string before = fileText(name);
    // The file can still be read, so Load below takes both cranes and only the later writes fail.
    ASSERT_EQ(chmod((m_user + name).c_str(), 0444), 0);   // a read-only catalogue
    CrawlerCraneCatalog catalog;
    catalog.Load();
    ASSERT_EQ(catalog.Count(), 2);
    struct Step {
        const char* what;
        // The steps run in turn on one catalogue, so each also depends on the one before having
        // left the list alone. Questions are answered yes, which rules out a declined change as
        // the reason for the failure.
        std::function<bool()> failed;
    };
    const Step steps[] = {
        {"add", [&] { return catalog.Register(crawler("C", 3.0), kNeverAsked) == RegisterStatus::WriteFailed; }},
        {"overwrite", [&] { return catalog.Register(crawler("A", 9.0), kYes) == RegisterStatus::WriteFailed; }},
        {"delete", [&] { return catalog.Delete("B", kYes) == DeleteStatus::WriteFailed; }},
        {"delete the other", [&] { return catalog.Delete("A", kYes) == DeleteStatus::WriteFailed; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_TRUE(step.failed());
        EXPECT_EQ(catalog.WriteFailure(), m_user + name + ": " + files::FileErrorText(files::FileError::NoPermission));
        ASSERT_EQ(catalog.Count(), 2);
        EXPECT_EQ(catalog.Name(0), "B");
        EXPECT_EQ(catalog.Name(1), "A");
        // 1 + 0.4 from the first file; an overwrite that stayed in memory after its failed write
        // would show 9.4.
        EXPECT_EQ(catalog.Entry(1).selfWeight, 1.4);
        EXPECT_EQ(fileText(name), before);
    }
}

TEST_F(CraneCatalogTest, OverwriteKeepsThePlaceOnlyAfterYes) {
    CrawlerCraneCatalog catalog;
    catalog.Load();
    ASSERT_EQ(catalog.Register(crawler("A", 1), kNeverAsked), RegisterStatus::Added);
    ASSERT_EQ(catalog.Register(crawler("B", 2), kNeverAsked), RegisterStatus::Added);
    const std::string before = fileText(CrawlerCraneFileName());

    EXPECT_EQ(catalog.Register(crawler("A", 9), kNo), RegisterStatus::Declined);
    EXPECT_EQ(fileText(CrawlerCraneFileName()), before);

    EXPECT_EQ(catalog.Register(crawler("A", 9), kYes), RegisterStatus::Overwritten);
    // A keeps its second place and takes the new values; only a crane with a new name goes to the
    // front.
    const SCrawlerCrane want[] = {crawler("B", 2), crawler("A", 9)};
    const std::string overwritten = fileText(CrawlerCraneFileName());
    EXPECT_EQ(overwritten, expectedFile(want, 2));

    // Case matters: "a" is another crane.
    EXPECT_EQ(catalog.Register(crawler("a", 3), kNeverAsked), RegisterStatus::Added);
    // A third entry proves that "a" did not match "A", and no question was asked for it.
    EXPECT_EQ(catalog.Count(), 3);
}

TEST_F(CraneCatalogTest, TheLimitComesAfterTheDuplicateTestAndEmptyNamesAreRefused) {
    CrawlerCraneCatalog catalog;
    catalog.Load();
    // An empty name is refused before anything is written, so not even an empty catalogue file
    // appears.
    EXPECT_EQ(catalog.Register(crawler("", 1), kNeverAsked), RegisterStatus::EmptyName);
    EXPECT_EQ(fileText(CrawlerCraneFileName()), "<missing>");

    // Fills the catalogue with C0 to C49, leaving C49 in front.
    for (int i = 0; i < kCraneCatalogLimit; ++i)
        ASSERT_EQ(catalog.Register(crawler(nameOf(i).c_str(), i), kNeverAsked), RegisterStatus::Added);
    const std::string full = fileText(CrawlerCraneFileName());
    EXPECT_EQ(catalog.Register(crawler("C50", 50), kNeverAsked), RegisterStatus::Full);
    EXPECT_EQ(fileText(CrawlerCraneFileName()), full);
    EXPECT_EQ(catalog.Count(), kCraneCatalogLimit);

    // The catalogue is full, yet a known name can still be overwritten because that needs no
    // further place. Testing the limit first would return Full here.
    EXPECT_EQ(catalog.Register(crawler("C7", 77), kYes), RegisterStatus::Overwritten);
    EXPECT_EQ(catalog.Entry(catalog.Find("C7")).tumblerDistance, 77.1);
    // Each later crane pushed C7 one place down: with a limit of 50 it stands at 50 - 1 - 7 = 42,
    // and the overwrite has not moved it.
    EXPECT_EQ(catalog.Find("C7"), kCraneCatalogLimit - 1 - 7);
}

TEST_F(CraneCatalogTest, DeleteMovesTheFollowingEntriesUpAndTheLastRemovesTheFile) {
    CrawlerCraneCatalog catalog;
    catalog.Load();
    // The first letter doubles as the base, so the records differ: 'A' is 65 in ASCII, which gives
    // a self weight of 65.4.
    for (const char* name : {"A", "B", "C"})
        ASSERT_EQ(catalog.Register(crawler(name, name[0]), kNeverAsked), RegisterStatus::Added);
    // C, B, A
    EXPECT_EQ(catalog.Delete("X", kNeverAsked), DeleteStatus::NotFound);
    // The name exists, so the question is asked; a no leaves all three entries.
    EXPECT_EQ(catalog.Delete("B", kNo), DeleteStatus::Declined);
    EXPECT_EQ(catalog.Count(), 3);

    EXPECT_EQ(catalog.Delete("B", kYes), DeleteStatus::Deleted);
    ASSERT_EQ(catalog.Count(), 2);
    EXPECT_EQ(catalog.Name(1), "A");
    const SCrawlerCrane want[] = {crawler("C", 'C'), crawler("A", 'A')};
    const std::string afterDelete = fileText(CrawlerCraneFileName());
    EXPECT_EQ(afterDelete, expectedFile(want, 2));

    EXPECT_EQ(catalog.Delete("C", kYes), DeleteStatus::Deleted);
    EXPECT_EQ(catalog.Delete("A", kYes), DeleteStatus::Deleted);
    EXPECT_EQ(catalog.Count(), 0);
    // Deleting the last crane removes the file instead of leaving one with a count of 0.
    EXPECT_EQ(fileText(CrawlerCraneFileName()), "<missing>");
}

TEST_F(CraneCatalogTest, AFileNotReadWholeIsNeverRewritten) {
    // 51 announced: the first 50 are shown, nothing is written.
    std::string over = "51\n";
    for (int i = 0; i < 51; ++i)
        over += nameOf(i) + " 1 2 3 4 5 0.3 70 70 0.3\n";
    // The second entry breaks off at "x", so only the first crane is shown and the file counts as
    // not whole.
    const std::string malformed = "2\nA 1 2 3 4 5 0.3 70 70 0.3\nB 1 2 x\n";
    struct Case {
        const char* what;
        std::string text;
        int shown;
    };
    const Case cases[] = {{"over 50", over, 50}, {"malformed", malformed, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(CrawlerCraneFileName(), c.text);
        CrawlerCraneCatalog catalog;
        catalog.Load();
        EXPECT_FALSE(takesChanges(catalog));
        EXPECT_EQ(catalog.Count(), c.shown);
        if (c.shown == 50) {
            EXPECT_EQ(catalog.Name(49), "C49");
            // The entry has a single 1, directly after the name, so this also fixes self weight as
            // the first number in the file although the record sets other fields before it.
            EXPECT_EQ(catalog.Entry(0).selfWeight, 1.0);
            EXPECT_EQ(catalog.Entry(0).obliqueCentreRatio, 0.3);
        }
        // A new name and C3, which the long file contains, get the same refusal: the state of the
        // file is tested before the name, so no question comes up.
        EXPECT_EQ(catalog.Register(crawler("New", 1), kNeverAsked), RegisterStatus::FileNotWhole);
        EXPECT_EQ(catalog.Register(crawler("C3", 1), kNeverAsked), RegisterStatus::FileNotWhole);
        EXPECT_EQ(catalog.Delete("C3", kNeverAsked), DeleteStatus::FileNotWhole);
        // A rewrite from the loaded cranes would lose whatever was not read, such as the 51st
        // entry.
        EXPECT_EQ(fileText(CrawlerCraneFileName()), c.text);
    }
}

// A crane file the catalogue does not take whole is named with what is wrong
// with it; one it takes is not named at all.
TEST_F(CraneCatalogTest, ADamagedFileIsNamedWithItsCause) {
    const std::string entry = "A 1 2 3 4 5 0.3 70 70 0.3\n";
    const std::string truckEntry = "T 3 1 2 3 4 5 6 7 8 9\n0.5 0.5 0.5 0 0 0\n40 30 30 0 0 0\n3 1.5 0 0 0\n25 25 25 25\n";
    struct Case {
        const char* what;
        CatalogFile file;
        std::string text;
        const char* cause;   // nullptr: the file is whole
    };
    // The whole file holds the same name twice, so duplicates are no damage. Both short files
    // report entry 2, whether it is cut off or absent. The malformed entry is followed by a good
    // one, so the text does not simply end there. The oversized file is a valid one with 2 MiB of
    // blanks added, leaving its size as the only cause.
    const Case cases[] = {
        {"whole", CatalogFile::CrawlerCranes, "2\n" + entry + entry, nullptr},
        {"empty catalogue", CatalogFile::CrawlerCranes, "0\n", nullptr},
        {"cut inside the entries", CatalogFile::CrawlerCranes, "3\n" + entry + "B 1 2",
         "登録数 3 に対して、2件目の途中でﾌｧｲﾙが終わっています。"},
        {"fewer entries than counted", CatalogFile::TruckCranes, "2\n" + truckEntry,
         "登録数 2 に対して、2件目の途中でﾌｧｲﾙが終わっています。"},
        {"count above 50", CatalogFile::CrawlerCranes, "51\n" + entry, "登録数 51 が 0～50 の範囲にありません。"},
        {"no count", CatalogFile::TruckCranes, "T\n", "1行目に登録数がありません。"},
        {"empty file", CatalogFile::CrawlerCranes, "", "空のﾌｧｲﾙです。"},
        {"malformed entry", CatalogFile::TruckCranes, "2\n" + truckEntry + "U 9 1 2\n" + truckEntry,
         "2件目 (7行目) が読めません。"},
        {"oversized", CatalogFile::CrawlerCranes, "1\n" + entry + std::string(2u << 20, ' '),
         "ファイルが大きすぎます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = CatalogFileName(c.file, 0);
        putFile(name, c.text);
        const std::string message = DamagedUserCatalogFile(c.file, 0);
        // The catalogue refuses exactly the files that are named, and its
        // refusals name them the same way.
        bool whole = true;
        std::string problem;
        if (c.file == CatalogFile::CrawlerCranes) {
            CrawlerCraneCatalog catalog;
            catalog.Load();
            whole = takesChanges(catalog);
            problem = catalog.FileProblem();
        } else {
            TruckCraneCatalog catalog;
            catalog.Load();
            whole = takesChanges(catalog);
            problem = catalog.FileProblem();
        }
        EXPECT_EQ(problem, message);
        if (c.cause == nullptr) {
            EXPECT_EQ(message, "");
            EXPECT_TRUE(whole);
        } else {
            // rfind with position 0 matches only at the start, so the message must begin with the
            // full path; the cause may stand anywhere after it.
            EXPECT_EQ(message.rfind(m_user + name + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.cause), std::string::npos) << message;
            EXPECT_FALSE(whole);
        }
        EXPECT_EQ(fileText(name), c.text);
        // Clears the file for the next row, and after the last row for the check below that
        // expects none.
        ASSERT_TRUE(files::RemoveDataFile(name));
    }
    // No user's copy: nothing to name.
    EXPECT_EQ(DamagedUserCatalogFile(CatalogFile::CrawlerCranes, 0), "");
}

// One catalogue entry in the file's own form with the name's bytes as given.
std::string crawlerEntry(const std::string& name) { return name + " 1 2 3 4 5 0.3 70 70 0.3\n"; }
std::string truckEntry(const std::string& name) {
    return name + " 3 1 2 3 4 5 6 7 8 9\n0.5 0.5 0.5 0 0 0\n40 30 30 0 0 0\n3 1.5 0 0 0\n25 25 25 25\n";
}

STruckCrane truckNamed(const char* name) {
    STruckCrane t{};
    halvane::text::setFieldUtf8(t.name, sizeof t.name, name);
    t.axleCount = 2;
    t.contactWidth[0] = 0.5;
    return t;
}

template <class Catalog>
std::vector<std::string> namesOf(const Catalog& catalog) {
    // Holds its own strings, so the list can still be compared after the catalogue has changed.
    std::vector<std::string> names;
    for (int i = 0; i < catalog.Count(); ++i)
        names.emplace_back(catalog.Name(i));
    return names;
}

// Read, Register, read again: the same cranes and the new one first, or a
// refusal at the first read that leaves the file as it is; never a file that
// reads before a Register and not after it.
template <class Catalog, class Crane>
void readRegisterReadAgain(const std::string& fileName, const std::string& text, const Crane& added,
                           bool refused) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next row.
    ASSERT_EQ(files::SaveDataFile(fileName, text), files::FileError::None);
    Catalog first;
    first.Load();
    const RegisterStatus status = first.Register(added, kNeverAsked);
    std::string written;
    ASSERT_TRUE(files::ReadWholeFile(files::DataFileForReading(fileName), written));
    ASSERT_EQ(status == RegisterStatus::FileNotWhole, refused);
    if (refused) {
        EXPECT_EQ(status, RegisterStatus::FileNotWhole);
        EXPECT_EQ(written, text);
        return;
    }
    ASSERT_EQ(status, RegisterStatus::Added);
    Catalog again;
    again.Load();
    EXPECT_TRUE(takesChanges(again)) << written;
    // Taken from memory after Register, so the comparison shows that the list on screen and the
    // list read back agree.
    std::vector<std::string> want = namesOf(first);
    EXPECT_EQ(namesOf(again), want);
    EXPECT_EQ(want.front(), halvane::text::fieldText(added.name, sizeof added.name));
    // Two cranes from the file and the new one; an entry dropped for its odd name would leave
    // fewer.
    EXPECT_EQ(want.size(), 3u);
}

TEST_F(CraneCatalogTest, AnEntryWhoseNameReadsAsEmptyIsRefusedAndRegisterKeepsTheFileReadable) {
    // 0x81 opens a two-byte character in Shift_JIS, so alone or at the end of a name it is half a
    // character.
    const std::string lead = "\x81";
    struct Case {
        const char* what;
        std::string name;   // the name column's bytes in the file
        bool refused;
    };
    // Rows with NUL bytes pass an explicit length, since a string built from a plain literal would
    // end at the first NUL. A name is refused when nothing readable comes before the first NUL or
    // broken character; "AB" with a stray lead byte still has "AB" left.
    const Case cases[] = {
        {"NUL first", std::string("\0AB", 3), true},
        {"lone lead byte", lead, true},
        {"lead byte last", "AB" + lead, false},
        {"lead byte and NULs", lead + std::string("\0\0\0-25", 6), true},
        {"control bytes and a command", "\x01@f;\x02", false},
        {"100 bytes", std::string(100, 'N'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        readRegisterReadAgain<CrawlerCraneCatalog>(
            CrawlerCraneFileName(), "2\n" + crawlerEntry("Good") + crawlerEntry(c.name), crawler("New", 1),
            c.refused);
        readRegisterReadAgain<TruckCraneCatalog>(TruckCraneFileName(),
                                                 "2\n" + truckEntry("Good") + truckEntry(c.name), truckNamed("New"),
                                                 c.refused);
    }
}

// A name from a damaged project reaches Register unchanged: the crane goes in
// under the name the file will give back, and the file reads again.
TEST_F(CraneCatalogTest, RegisterKeepsANameAsTheFileReadsItBack) {
    const std::string lead = "\x81";
    struct Case {
        const char* what;
        std::string name;   // the record's name bytes
        const char* kept;   // nullptr: refused as an empty name
    };
    // The name is one blank-separated column in the file, so it is cut at the first blank, tab or
    // line end: "A B" is kept as "A". If nothing is left, the result is EmptyName.
    const Case cases[] = {
        {"lone lead byte", lead, nullptr},
        {"blanks only", "   ", nullptr},
        {"NUL first", std::string("\0AB", 3), nullptr},
        {"two words", "A B", "A"},
        {"lead byte last", "AB" + lead, "AB"},
        {"tab and line end", "X\tY\nZ", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)files::RemoveDataFile(CrawlerCraneFileName());
        CrawlerCraneCatalog catalog;
        catalog.Load();
        ASSERT_EQ(catalog.Register(crawler("Good", 1), kNeverAsked), RegisterStatus::Added);
        SCrawlerCrane hostile = crawler("", 2);
        std::memset(hostile.name, 0, sizeof hostile.name);
        // Copies the raw bytes past setFieldUtf8, which the other cranes go through, and stops at
        // the size of the field.
        std::memcpy(hostile.name, c.name.data(), std::min(c.name.size(), sizeof hostile.name));
        const RegisterStatus status = catalog.Register(hostile, kNeverAsked);
        // Loaded before the outcomes part, because the file must read whole after a refusal as
        // well as after an addition.
        CrawlerCraneCatalog again;
        again.Load();
        EXPECT_TRUE(takesChanges(again));
        if (c.kept == nullptr) {
            EXPECT_EQ(status, RegisterStatus::EmptyName);
            EXPECT_EQ(namesOf(again), std::vector<std::string>{"Good"});
            continue;
        }
        EXPECT_EQ(status, RegisterStatus::Added);
        EXPECT_EQ(namesOf(catalog), (std::vector<std::string>{c.kept, "Good"}));
        EXPECT_EQ(namesOf(again), namesOf(catalog));
    }
}

TEST_F(CraneCatalogTest, TruckCranesFollowTheSameRulesInTheirOwnFile) {
    // Must be set before the name is asked for, as the unit system picks the file; here it yields
    // Qm7tc1.dat.
    g_UnitSystem = 1;
    TruckCraneCatalog catalog;
    catalog.Load();
    STruckCrane t{};
    halvane::text::setFieldUtf8(t.name, sizeof t.name, "ﾄﾗｯｸ25t");
    t.axleCount = 3;
    // Values in later slots of their arrays are checked again in entry 49, so a slip in reading
    // any earlier entry would show there.
    t.contactWidth[2] = 0.5;
    t.floatLoadRatio[3] = 0.25;
    ASSERT_EQ(catalog.Register(t, kNeverAsked), RegisterStatus::Added);
    ASSERT_EQ(TruckCraneFileName(), "Qm7tc1.dat");
    const std::string written = fileText("Qm7tc1.dat");
    EXPECT_NE(written, "<missing>");

    // Over 50 announced: read the first 50 by the same entry format.
    std::string body = written.substr(written.find('\n') + 1);
    // Repeats the writer's own entry behind a new count, so the test needs no second copy of the
    // truck layout.
    std::string over = "60\n";
    for (int i = 0; i < 60; ++i)
        over += body;
    putFile("Qm7tc1.dat", over);
    TruckCraneCatalog big;
    big.Load();
    EXPECT_FALSE(takesChanges(big));
    ASSERT_EQ(big.Count(), 50);
    EXPECT_EQ(big.Entry(49).axleCount, 3);
    EXPECT_EQ(big.Entry(49).contactWidth[2], 0.5);
    EXPECT_EQ(big.Entry(49).floatLoadRatio[3], 0.25);
    EXPECT_EQ(big.Name(0), halvane::text::fieldText(t.name, sizeof t.name));
    // The name is present, yet the refusal comes first and no question is asked.
    EXPECT_EQ(big.Delete(big.Name(0), kNeverAsked), DeleteStatus::FileNotWhole);
    EXPECT_EQ(fileText("Qm7tc1.dat"), over);
}

} // namespace
