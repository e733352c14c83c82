// Registrations into the catalogues of cranes and members from more than one
// program: each reads the file afresh under the lock and keeps what another
// program registered; a damaged catalogue is named with its cause and never
// rewritten.

#include "data/Catalog.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "data/UnitSystem.h"
#include "input/CraneCatalog.h"
#include "input/MemberCatalogEdit.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace files = halvane::files;

namespace {

class CatalogRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedUnitSystem = g_UnitSystem;
        g_UnitSystem = 0;
        ASSERT_FALSE(m_folders.user.empty());
    }
    void TearDown() override { g_UnitSystem = m_savedUnitSystem; }

    std::string fileText(const std::string& name) {
        std::string text;
        return files::ReadWholeFile(m_folders.user + name, text) ? text : std::string("<missing>");
    }

    testsupport::PrivateDataFolders m_folders;
    int m_savedUnitSystem = 0;
};

const CatalogQuestion kAskNothing = [] { return false; };

SCrawlerCrane newCrawler(const std::string& name) {
    SCrawlerCrane c{};
    halvane::text::setFieldUtf8(c.name, sizeof c.name, name.c_str());
    c.selfWeight = 30.0;
    c.tumblerDistance = 4.0;
    return c;
}

STruckCrane newTruck(const std::string& name) {
    STruckCrane t{};
    halvane::text::setFieldUtf8(t.name, sizeof t.name, name.c_str());
    t.axleCount = 2;
    t.contactWidth[0] = 0.5;
    return t;
}

SMemberSection newMember(double H) {
    SMemberSection m{};
    m.shapeType = 0;
    m.H = H;
    m.B = 200.0;
    m.t1 = 8.0;
    m.t2 = 12.0;
    m.area = 6353.0;
    m.unitWeight = 49.9;
    m.secondMoment = 4720.0;
    m.radiusOfGyration = 86.2;
    m.sectionModulus = 472.0;
    return m;
}

// One program's registrations: everything read first, then (once the other
// program has read too) a crawler crane, a truck crane and a member of its
// own. 0 when every registration reports success.
int registerAfterBothRead(const std::string& tag, double memberHeight, int signalFd, int waitFd) {
    CrawlerCraneCatalog crawlers;
    crawlers.Load();
    TruckCraneCatalog trucks;
    trucks.Load();
    auto saved = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    auto now = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    const int savedCount = ReadMemberFile(saved.get());
    int count = savedCount;
    std::memcpy(now.get(), saved.get(), sizeof(SMemberSection) * kCatalogCapacity);
    now[count++] = newMember(memberHeight);

    char byte = 1;
    if (write(signalFd, &byte, 1) != 1 || read(waitFd, &byte, 1) != 1)
        return 1;
    if (crawlers.Register(newCrawler(tag), kAskNothing) != RegisterStatus::Added)
        return 2;
    if (trucks.Register(newTruck(tag), kAskNothing) != RegisterStatus::Added)
        return 3;
    if (CommitCatalogChange(saved.get(), savedCount, now.get(), count, WriteMemberFile) != CatalogCommit::Written)
        return 4;
    return 0;
}

// Two programs that read the catalogues before either registers: both
// entries end in each file, and each program's table is the file as it
// wrote it.
TEST_F(CatalogRegistrationTest, TwoProgramsRegisteringAtOnceKeepBothEntries) {
    int toChild[2];
    int toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
        _exit(registerAfterBothRead("Child", 300.0, toParent[1], toChild[0]));
    testsupport::ReapChild child{pid};
    EXPECT_EQ(registerAfterBothRead("Parent", 400.0, toChild[1], toParent[0]), 0);
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    child.pid = 0;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]})
        close(fd);

    CrawlerCraneCatalog crawlers;
    crawlers.Load();
    EXPECT_EQ(crawlers.Count(), 2);
    EXPECT_GE(crawlers.Find("Child"), 0);
    EXPECT_GE(crawlers.Find("Parent"), 0);
    TruckCraneCatalog trucks;
    trucks.Load();
    EXPECT_EQ(trucks.Count(), 2);
    EXPECT_GE(trucks.Find("Child"), 0);
    EXPECT_GE(trucks.Find("Parent"), 0);
    auto members = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    ASSERT_EQ(ReadMemberFile(members.get()), 2);
    EXPECT_EQ(members[0].H + members[1].H, 700.0);
}

// The member file between the dialog's opening and its OK changed by another
// program: what it added is kept and what it removed stays removed, next to
// the dialog's own change; a merge beyond 300 members writes nothing.
TEST_F(CatalogRegistrationTest, MemberChangesMeetTheFileAsItIsNow) {
    auto saved = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    auto now = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    auto file = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    saved[0] = newMember(100.0);
    saved[1] = newMember(200.0);
    ASSERT_EQ(WriteMemberFile(saved.get(), 2), 1);
    std::memcpy(now.get(), saved.get(), sizeof(SMemberSection) * kCatalogCapacity);
    now[2] = newMember(300.0);   // this dialog adds 300
    file[0] = newMember(100.0);
    file[1] = newMember(400.0);   // the other program removed 200 and added 400
    ASSERT_EQ(WriteMemberFile(file.get(), 2), 1);
    int count = 3;
    ASSERT_EQ(CommitCatalogChange(saved.get(), 2, now.get(), count, WriteMemberFile), CatalogCommit::Written);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(now[0].H, 100.0);
    EXPECT_EQ(now[1].H, 300.0);
    EXPECT_EQ(now[2].H, 400.0);
    auto read = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    ASSERT_EQ(ReadMemberFile(read.get()), 3);
    EXPECT_EQ(std::memcmp(read.get(), now.get(), sizeof(SMemberSection) * kCatalogCapacity), 0);

    // 299 when the dialog opened, 300 in the file at its OK: one more is 301.
    for (int i = 0; i < kCatalogCapacity; ++i)
        file[i] = newMember(1000.0 + i);
    std::memcpy(saved.get(), file.get(), sizeof(SMemberSection) * kCatalogCapacity);
    saved[kCatalogCapacity - 1] = SMemberSection{};
    ASSERT_EQ(WriteMemberFile(file.get(), kCatalogCapacity), 1);
    const std::string full = fileText(MemberFileName());
    std::memcpy(now.get(), saved.get(), sizeof(SMemberSection) * kCatalogCapacity);
    now[kCatalogCapacity - 1] = newMember(50.0);
    count = kCatalogCapacity;
    EXPECT_EQ(CommitCatalogChange(saved.get(), kCatalogCapacity - 1, now.get(), count, WriteMemberFile),
              CatalogCommit::Full);
    EXPECT_EQ(fileText(MemberFileName()), full);
}

// A project opened reads the member file again. The member this program
// could not write (50) stays; another program filled the file to 300 with
// 1299 meanwhile, which is left out of the list that would pass 300 with it.
// The next write would pass 300 too and is refused rather than drop 1299;
// once this program deletes one of its members, both go into the file.
TEST_F(CatalogRegistrationTest, OpeningAProjectPast300MembersKeepsOursAndDropsNoneOfTheirs) {
    ProjectDocument document;
    g_DataUnitSystem = 0;
    ProjectDocument::ResetDesignData();
    const std::string project = m_folders.user + "p.pzm";
    ASSERT_TRUE(document.SaveProjectFile(project));
    auto file = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    for (int i = 0; i < kCatalogCapacity; ++i)
        file[i] = newMember(1000.0 + i);
    ASSERT_EQ(WriteMemberFile(file.get(), kCatalogCapacity - 1), 1);
    ASSERT_TRUE(document.LoadMemberCatalog());
    // As a failed write leaves it.
    document.m_memberCatalog[kCatalogCapacity - 1] = MemberAsFiled(newMember(50.0));
    document.m_memberCatalogCount = kCatalogCapacity;
    ASSERT_EQ(WriteMemberFile(file.get(), kCatalogCapacity), 1);

    files::FileError cause = files::FileError::None;
    ASSERT_EQ(LoadProjectFileOrKeep(document, project, cause), LoadStatus::Ok);
    auto heights = [](const SMemberSection* members, int count) {
        std::vector<double> h;
        for (int i = 0; i < count; ++i)
            h.push_back(members[i].H);
        std::sort(h.begin(), h.end());
        return h;
    };
    std::vector<double> ours = heights(file.get(), kCatalogCapacity - 1);
    ours.insert(ours.begin(), 50.0);
    EXPECT_EQ(heights(document.m_memberCatalog, document.m_memberCatalogCount), ours);

    auto now = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    std::memcpy(now.get(), document.m_memberCatalog, sizeof(SMemberSection) * kCatalogCapacity);
    int count = document.m_memberCatalogCount;
    EXPECT_EQ(CommitCatalogChange(document.m_memberFileCatalog, document.m_memberFileCatalogCount, now.get(), count,
                                  WriteMemberFile),
              CatalogCommit::Full);
    auto read = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    EXPECT_EQ(heights(read.get(), ReadMemberFile(read.get())), heights(file.get(), kCatalogCapacity));

    // 1000 deleted here.
    std::memcpy(now.get(), document.m_memberCatalog, sizeof(SMemberSection) * kCatalogCapacity);
    count = document.m_memberCatalogCount;
    auto first = std::find_if(now.get(), now.get() + count, [](const SMemberSection& m) { return m.H == 1000.0; });
    ASSERT_NE(first, now.get() + count);
    std::copy(first + 1, now.get() + count, first);
    now[--count] = SMemberSection{};
    ASSERT_EQ(CommitCatalogChange(document.m_memberFileCatalog, document.m_memberFileCatalogCount, now.get(), count,
                                  WriteMemberFile),
              CatalogCommit::Written);
    std::vector<double> both = heights(file.get(), kCatalogCapacity);
    both.erase(both.begin());
    both.insert(both.begin(), 50.0);
    EXPECT_EQ(heights(read.get(), ReadMemberFile(read.get())), both);
    g_DataUnitSystem = 1;
    ProjectDocument::ResetDesignData();
}

const std::string kMemberLine = "  0   100   100   6.0   8.0     2104.0      16.52     369.05       41.9      73.81\n";

std::string memberFileLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += kMemberLine;
    return text;
}

std::string crawlerLine(const std::string& name) { return name + " 1 2 3 4 5 0.3 70 70 0.3\n"; }
std::string truckLines(const std::string& name) {
    return name + " 3 1 2 3 4 5 6 7 8 9\n0.5 0.5 0.5 0 0 0\n40 30 30 0 0 0\n3 1.5 0 0 0\n25 25 25 25\n";
}

// A catalogue whose count disagrees with its entries, that holds more than
// the program shows, or whose last entry is malformed: named at start with
// its cause, and a registration leaves it byte for byte as it was.
TEST_F(CatalogRegistrationTest, DamagedCataloguesAreNamedAndNeverRewritten) {
    struct Case {
        const char* what;
        CatalogFile file;
        std::string text;
        const char* cause;
    };
    const Case cases[] = {
        {"crawler count below its entries", CatalogFile::CrawlerCranes,
         "2\n" + crawlerLine("A") + crawlerLine("B") + crawlerLine("C"),
         "登録数 2 に対して、4行目以降にも登録が続いています。"},
        {"truck count below its entries", CatalogFile::TruckCranes, "1\n" + truckLines("A") + truckLines("B"),
         "登録数 1 に対して、7行目以降にも登録が続いています。"},
        {"crawler count above its entries", CatalogFile::CrawlerCranes, "3\n" + crawlerLine("A") + crawlerLine("B"),
         "登録数 3 に対して、3件目の途中でﾌｧｲﾙが終わっています。"},
        {"truck count above its entries", CatalogFile::TruckCranes, "2\n" + truckLines("A"),
         "登録数 2 に対して、2件目の途中でﾌｧｲﾙが終わっています。"},
        {"crawler with a malformed last entry", CatalogFile::CrawlerCranes,
         "2\n" + crawlerLine("A") + "B 1 2 x 4 5 0.3 70 70 0.3\n", "2件目 (3行目) が読めません。"},
        {"truck with a malformed last entry", CatalogFile::TruckCranes,
         "2\n" + truckLines("A") + "B 3 1 2 3 4 5 6 7 8 9\n0.5 0.5 0.5 0 0 0\n40 30 x 0 0 0\n3 1.5 0 0 0\n25 25 25 25\n",
         "2件目 (9行目) が読めません。"},
        {"members over the limit", CatalogFile::Members, memberFileLines(310), "部材が 300 件を超えています (301行目以降)。"},
        {"members with a malformed last line", CatalogFile::Members, memberFileLines(3) + "  0   100   x\n",
         "4行目が読めません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = CatalogFileName(c.file, 0);
        ASSERT_TRUE(files::WriteFileAtomically(m_folders.user + name, c.text));
        const std::string message = DamagedUserCatalogFile(c.file, 0);
        EXPECT_EQ(message.rfind(m_folders.user + name + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;

        switch (c.file) {
        case CatalogFile::CrawlerCranes: {
            CrawlerCraneCatalog catalog;
            catalog.Load();
            EXPECT_EQ(catalog.FileProblem(), message);
            EXPECT_EQ(catalog.Register(newCrawler("New"), kAskNothing), RegisterStatus::FileNotWhole);
            break;
        }
        case CatalogFile::TruckCranes: {
            TruckCraneCatalog catalog;
            catalog.Load();
            EXPECT_EQ(catalog.FileProblem(), message);
            EXPECT_EQ(catalog.Register(newTruck("New"), kAskNothing), RegisterStatus::FileNotWhole);
            break;
        }
        case CatalogFile::Members: {
            auto saved = std::make_unique<SMemberSection[]>(kCatalogCapacity);
            auto now = std::make_unique<SMemberSection[]>(kCatalogCapacity);
            const int savedCount = std::max(ReadMemberFile(saved.get()), 0);
            int count = savedCount;
            std::memcpy(now.get(), saved.get(), sizeof(SMemberSection) * kCatalogCapacity);
            now[count < kCatalogCapacity ? count++ : 0] = newMember(500.0);
            std::string failure;
            EXPECT_EQ(CommitCatalogChange(saved.get(), savedCount, now.get(), count, WriteMemberFile, &failure),
                      CatalogCommit::NotWhole);
            EXPECT_EQ(failure, message);
            break;
        }
        }
        EXPECT_EQ(fileText(name), c.text);
        ASSERT_TRUE(files::RemoveDataFile(name));
    }
}

} // namespace
