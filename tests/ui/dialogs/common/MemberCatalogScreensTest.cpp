// The member picker and the catalogue registration driven offscreen.

#include "ui/dialogs/common/MemberPickerDlg.h"
#include "ui/dialogs/common/MemberRegistrationDlg.h"

#include "data/Catalog.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "data/UnitSwitch.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "tests/support/DialogItems.h"
#include "tests/support/TestFiles.h"
#include "tests/ui/controls/RecordingDlg.h"
#include "ui/controls/GridCellEdit.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/ListCtrlEx.h"
#include "ui/controls/TabControls.h"
#include "tests/support/RecordingMessages.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

SMemberSection entry(int type, double H) {
    SMemberSection m{};
    m.shapeType = type;
    m.H = H;
    m.B = 200;
    m.t1 = 8;
    m.t2 = 12;
    m.area = 11980;
    m.unitWeight = 500;
    m.secondMoment = 4000;
    m.radiusOfGyration = 80;
    m.sectionModulus = 400;
    return m;
}

// Counts the member files written.
int g_writes = 0;
int countingWriter(const SMemberSection[], int, std::string*) {
    ++g_writes;
    return 1;
}

// The first tab's page (section type 0), as the screen's tab control holds it.
CMemberRegistrationGridDlg* firstPage(const CMemberRegistrationDlg& dlg) {
    auto* page = dynamic_cast<CMemberRegistrationGridDlg*>(testsupport::tabs(dlg)->GetPage(0));
    EXPECT_NE(page, nullptr);
    return page;
}

struct MessageScope {
    MessageScope() { halvane::SetMessageSink(&messages); }
    ~MessageScope() { halvane::SetMessageSink(nullptr); }
    halvane::RecordingMessages messages;
};

} // namespace

TEST(MemberPicker, OkOnAnUngroupedCatalogueSendsTheEntryItselfAndCloseSendsClosed) {
    ProjectDocument::ResetDesignData();
    g_UnitSystem = 1;
    // Not grouped by type: the second channel is entry 3.
    const SMemberSection catalogue[4] = {entry(6, 150), entry(0, 200), entry(0, 250), entry(6, 180)};
    RecordingDlg owner;
    owner.show();
    // What the owner hears, connected as a dialog connects it: queued.
    std::vector<int> picked;
    int closed = 0;
    auto listen = [&](CMemberPickerDlg* p) {
        QObject::connect(p, &CMemberPickerDlg::memberPicked, &owner, [&](int index) { picked.push_back(index); },
                         Qt::QueuedConnection);
        QObject::connect(p, &CMemberPickerDlg::pickerClosed, &owner, [&] { ++closed; }, Qt::QueuedConnection);
    };
    QPointer<CMemberPickerDlg> picker = new CMemberPickerDlg(catalogue[3], &owner, 0, catalogue, 4);
    listen(picker);
    picker->show();
    QApplication::processEvents();
    deliverPosted();
    ASSERT_EQ(testsupport::tabs(*picker)->tabCount(), 2);
    QString caption;
    testsupport::tabs(*picker)->GetTabText(1, caption);
    EXPECT_EQ(caption, QStringLiteral("溝形鋼  "));
    // Opened on the member of entry 3: its tab and row are selected.
    EXPECT_EQ(testsupport::tabs(*picker)->GetActiveIndex(), 1);
    EXPECT_EQ(picker->SelectedIndex(), 3);
    picker->OnCommand(IDOK, 0);
    deliverPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], 3);
    EXPECT_TRUE(picker.isNull());   // gone after OK

    QPointer<CMemberPickerDlg> second = new CMemberPickerDlg(SMemberSection{}, &owner, 0, catalogue, 4);
    listen(second);
    second->show();
    deliverPosted();
    EXPECT_EQ(testsupport::tabs(*second)->GetActiveIndex(), 0);
    EXPECT_EQ(second->SelectedIndex(), 1);   // row 0 of the H-sections
    second->close();
    deliverPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_TRUE(second.isNull());
}

TEST(MemberPicker, MembersToCheckModeListsExactlyTheCheckMembersScaled) {
    ProjectDocument::ResetDesignData();
    g_UnitSystem = 0;
    g_CheckMemberCount[1] = 3;
    for (int i = 0; i < 3; ++i) {
        g_CheckMembers[1][i] = entry(0, 300 + i);
        g_CheckMembers[1][i].secondMoment = 2.0e8;
    }
    RecordingDlg owner;
    auto* picker = new CMemberPickerDlg(SMemberSection{}, &owner, 2, nullptr, 0);
    picker->show();
    deliverPosted();
    QString caption;
    testsupport::tabs(*picker)->GetTabText(0, caption);
    EXPECT_EQ(caption, QStringLiteral("主桁の検討部材"));
    auto* page = static_cast<CMemberListPageDlg*>(testsupport::tabs(*picker)->GetActivePage());
    EXPECT_EQ(page->List()->topLevelItemCount(), 3);
    // Conventional A in cm^2; I in the members-to-check mode x 0.0001.
    EXPECT_EQ(page->List()->topLevelItem(2)->text(5), QStringLiteral("119.800"));
    EXPECT_EQ(page->List()->topLevelItem(2)->text(7), QStringLiteral("20000.00"));
    // The list is as tall as its three rows: made for three at least, and
    // no empty band under them.
    const int rowHeight = page->List()->visualItemRect(page->List()->topLevelItem(0)).height();
    EXPECT_EQ(page->List()->minimumHeight(),
              page->List()->header()->sizeHint().height() + 3 * rowHeight + 2 * page->List()->frameWidth());
    EXPECT_LE(page->List()->viewport()->height(), 3 * rowHeight + 1);
    delete picker;
    ProjectDocument::ResetDesignData();
}

TEST(MemberRegistration, OkKeepsSheetPilesAndWritesOnlyOnChange) {
    // No catalogue file: the OK writes the dialog's catalogue as it is.
    const testsupport::PrivateDataFolders folders;
    ProjectDocument::ResetDesignData();
    g_UnitSystem = 1;
    MessageScope scope;
    ProjectDocument document;
    document.m_memberCatalog[0] = entry(8, 400);   // sheet pile: no tab
    document.m_memberCatalog[1] = entry(0, 300);
    document.m_memberCatalog[2] = entry(0, 200);
    document.m_memberCatalogCount = 3;
    g_writes = 0;
    {
        CMemberRegistrationDlg dlg(document);
        dlg.SetMemberFileWriter(countingWriter);
        dlg.show();
        QApplication::processEvents();
        dlg.OnOK();
        EXPECT_EQ(dlg.result(), IDOK);
    }
    // Regrouped in type order: a change, written once; the pile kept last.
    EXPECT_EQ(g_writes, 1);
    ASSERT_EQ(document.m_memberCatalogCount, 3);
    EXPECT_EQ(document.m_memberCatalog[0].H, 300.0);
    EXPECT_EQ(document.m_memberCatalog[2].shapeType, 8);
    {
        CMemberRegistrationDlg dlg(document);
        dlg.SetMemberFileWriter(countingWriter);
        dlg.show();
        QApplication::processEvents();
        testsupport::tabs(dlg)->SetActivePage(3);   // an empty type's page made and left empty
        QApplication::processEvents();
        dlg.OnOK();
    }
    EXPECT_EQ(g_writes, 1);   // nothing changed: no file
    {
        CMemberRegistrationDlg dlg(document);
        dlg.SetMemberFileWriter(countingWriter);
        dlg.show();
        QApplication::processEvents();
        dlg.OnAscending();
        dlg.OnOK();
    }
    EXPECT_EQ(g_writes, 2);
    EXPECT_EQ(document.m_memberCatalog[0].H, 200.0);
    EXPECT_EQ(document.m_memberCatalog[2].shapeType, 8);
    EXPECT_TRUE(scope.messages.shown().empty());
}

TEST(MemberRegistration, NewCountsSheetPilesTowardsThreeHundred) {
    ProjectDocument::ResetDesignData();
    g_UnitSystem = 1;
    MessageScope scope;
    ProjectDocument document;
    for (int i = 0; i < kCatalogCapacity; ++i)
        document.m_memberCatalog[i] = entry(i == 0 ? 0 : 8, 100 + i);
    document.m_memberCatalogCount = kCatalogCapacity;
    CMemberRegistrationDlg dlg(document);
    dlg.SetMemberFileWriter(countingWriter);
    dlg.show();
    QApplication::processEvents();
    dlg.OnNew();
    ASSERT_EQ(scope.messages.shown().size(), 1u);
    EXPECT_EQ(scope.messages.shown()[0].text, "ﾃﾞｰﾀ数が300個を上回る登録は出来ません。");
    EXPECT_EQ(firstPage(dlg)->Count(), 1);
}

TEST(MemberRegistration, ConventionalAreaShownInSquareCentimetres) {
    ProjectDocument::ResetDesignData();
    MessageScope scope;
    ProjectDocument document;
    g_UnitSystem = 0;   // after the document, which starts in SI units
    document.m_memberCatalog[0] = entry(0, 300);
    document.m_memberCatalog[0].unitWeight = 94.0;
    document.m_memberCatalogCount = 1;
    g_writes = 0;
    CMemberRegistrationDlg dlg(document);
    dlg.SetMemberFileWriter(countingWriter);
    dlg.show();
    QApplication::processEvents();
    auto* rows = testsupport::item<CGridCtrl>(*firstPage(dlg), CMemberRegistrationGridDlg::kGridId);
    ASSERT_NE(rows, nullptr);
    CGridCtrl& grid = *rows;
    EXPECT_EQ(grid.GetCellText(5, 2).trimmed(), QStringLiteral("119.800"));
    EXPECT_EQ(grid.GetCellText(8, 2).trimmed(), QStringLiteral("8.00"));
    grid.SetCellText(5, 2, QStringLiteral("120.000"));
    dlg.OnOK();
    EXPECT_EQ(document.m_memberCatalog[0].area, 12000.0);
    EXPECT_EQ(document.m_memberCatalog[0].radiusOfGyration, 80.0);   // untouched: as stored
    EXPECT_EQ(g_writes, 1);
    ProjectDocument::ResetDesignData();
}

TEST(MemberPicker, OpensBesideItsDialog) {
    const QRect screen(0, 0, 1366, 728);
    const QSize picker(640, 330);
    struct Case {
        const char* name;
        QRect owner;
        QPoint want;
    };
    const Case cases[] = {
        {"room on the right", QRect(100, 50, 600, 400), QPoint(700, 50)},
        {"no room right: on the left", QRect(700, 80, 600, 400), QPoint(60, 80)},
        {"no room either side: against the right edge", QRect(300, 10, 900, 600), QPoint(726, 10)},
        {"kept on the screen vertically", QRect(100, 600, 500, 100), QPoint(600, 398)},
        {"no owner: the top-right corner", QRect(), QPoint(726, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PickerPosition(c.owner, picker, screen), c.want);
    }
}

// A member file that cannot be written is named with the cause, and the
// edited members stay in the document until the end.
TEST(MemberRegistration, WriteFailureNamesTheFileAndTheCause) {
    ProjectDocument::ResetDesignData();
    g_UnitSystem = 1;
    MessageScope scope;
    const testsupport::PrivateDataFolders folders;
    // A folder where the file would go: refused whatever the user may write.
    const std::string path = folders.user + MemberFileName();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
    ProjectDocument document;
    document.m_memberCatalog[0] = entry(0, 300);
    document.m_memberCatalog[1] = entry(0, 200);
    document.m_memberCatalogCount = 2;
    CMemberRegistrationDlg dlg(document);
    dlg.show();
    QApplication::processEvents();
    dlg.OnAscending();
    dlg.OnOK();
    EXPECT_EQ(document.m_memberCatalog[0].H, 200.0);
    ASSERT_EQ(scope.messages.shown().size(), 1u);
    const std::string& text = scope.messages.shown()[0].text;
    EXPECT_NE(text.find(path + ": " + halvane::files::FileErrorText(halvane::files::FileError::Folder)),
              std::string::npos)
        << text;
    ProjectDocument::ResetDesignData();
}

namespace {

SMemberSection hShape(double H, double B, double t1, double t2, double unitWeight) {
    SMemberSection m = entry(0, H);
    m.B = B;
    m.t1 = t1;
    m.t2 = t2;
    m.unitWeight = unitWeight;
    return m;
}

// Types m into a member row of the first page, as a user would (SI units:
// shown as stored).
void typeMember(CGridCtrl& grid, int member, const SMemberSection& m) {
    const double values[9] = {m.H,    m.B,          m.t1,           m.t2,
                              m.area, m.unitWeight, m.secondMoment, m.radiusOfGyration,
                              m.sectionModulus};
    for (int f = 0; f < 9; ++f)
        grid.SetCellText(f + 1, 2 + member, QString::number(values[f], 'f', 2));
}

CGridCtrl& firstGrid(const CMemberRegistrationDlg& dlg) {
    auto* grid = testsupport::item<CGridCtrl>(*firstPage(dlg), CMemberRegistrationGridDlg::kGridId);
    EXPECT_NE(grid, nullptr);
    return *grid;
}

void pressOk(CMemberRegistrationDlg& dlg) {
    auto* ok = testsupport::item<QPushButton>(dlg, IDOK);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The screen opened on the document, edited by `edit`, closed with OK.
void runRegistration(ProjectDocument& document, MemberFileWriter write,
                     const std::function<void(CMemberRegistrationDlg&)>& edit) {
    CMemberRegistrationDlg dlg(document);
    dlg.SetMemberFileWriter(write);
    dlg.show();
    QApplication::processEvents();
    edit(dlg);
    pressOk(dlg);
    EXPECT_EQ(dlg.result(), IDOK);
}

// A new member typed into the first row of the first page.
std::function<void(CMemberRegistrationDlg&)> adding(const SMemberSection& m) {
    return [m](CMemberRegistrationDlg& dlg) {
        dlg.OnNew();
        typeMember(firstGrid(dlg), 0, m);
    };
}

std::vector<double> heightsIn(const SMemberSection* members, int count) {
    std::vector<double> heights;
    for (int i = 0; i < count; ++i)
        heights.push_back(members[i].H);
    std::sort(heights.begin(), heights.end());
    return heights;
}

std::vector<double> fileHeights() {
    auto read = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    return heightsIn(read.get(), ReadMemberFile(read.get()));
}

// A full disk: nothing written, the cause said.
int diskFullWriter(const SMemberSection[], int, std::string* failure) {
    if (failure)
        *failure = halvane::files::FileErrorMessage(halvane::files::UserDataFolder() + MemberFileName(),
                                                    halvane::files::FileError::DiskFull);
    return 0;
}

} // namespace

// H 777 registered while its file cannot be written stays in the program
// and goes into the file with the next OK, whether that changes anything
// (H 888) or not; neither the program nor the file then lacks it. The same
// after a refusal for 300 members and after a lock that was not had.
TEST(MemberRegistration, AMemberNotWrittenGoesInWithTheNextWrite) {
    enum class Failure { DiskFull, CatalogueFull, LockNotHad };
    struct Case {
        const char* what;
        Failure failure;
        bool okWithoutChange;
        const char* cause;
    };
    const Case cases[] = {
        {"disk full, then OK without a change", Failure::DiskFull, true, "ディスクの空き容量"},
        {"disk full, then the next registration", Failure::DiskFull, false, "ディスクの空き容量"},
        {"300 members with another program's", Failure::CatalogueFull, false, "300件を超えます"},
        {"the lock not had", Failure::LockNotHad, true, "部材ﾌｧｲﾙの書き込みに失敗しました"},
    };
    const SMemberSection h300 = hShape(300, 300, 10, 15, 940.0);
    const SMemberSection h777 = hShape(777, 300, 14, 23, 1700.0);
    const SMemberSection h888 = hShape(888, 300, 15, 28, 2100.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::PrivateDataFolders folders;
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
        MessageScope scope;
        ASSERT_EQ(WriteMemberFile(&h300, 1), 1);
        ProjectDocument document;
        g_UnitSystem = 1;
        ASSERT_TRUE(document.LoadMemberCatalog());

        MemberFileWriter write = WriteMemberFile;
        auto others = std::make_unique<SMemberSection[]>(kCatalogCapacity);
        others[0] = h300;
        for (int i = 1; i < kCatalogCapacity; ++i)
            others[i] = hShape(3000 + i, 300, 10, 15, 940.0);
        switch (c.failure) {
        case Failure::DiskFull:
            write = diskFullWriter;
            break;
        case Failure::CatalogueFull:
            ASSERT_EQ(WriteMemberFile(others.get(), kCatalogCapacity), 1);
            break;
        case Failure::LockNotHad:
            halvane::files::SetUserDataFolder("/dev/null/halvane/");
            break;
        }
        runRegistration(document, write, adding(h777));
        ASSERT_EQ(scope.messages.shown().size(), 1u);
        EXPECT_NE(scope.messages.shown()[0].text.find("終了時まで修正した部材ﾃﾞｰﾀは有効です。"), std::string::npos);
        EXPECT_NE(scope.messages.shown()[0].text.find(c.cause), std::string::npos) << scope.messages.shown()[0].text;
        EXPECT_EQ(heightsIn(document.m_memberCatalog, document.m_memberCatalogCount),
                  (std::vector<double>{300, 777}));

        // The cause goes away: the disk freed, the other program's members
        // removed again, the lock free.
        halvane::files::SetUserDataFolder(folders.user);
        if (c.failure == Failure::CatalogueFull) {
            ASSERT_EQ(WriteMemberFile(&h300, 1), 1);
        }
        EXPECT_NE(fileHeights(), (std::vector<double>{300, 777}));
        if (c.okWithoutChange) {
            runRegistration(document, WriteMemberFile, [](CMemberRegistrationDlg&) {});
            EXPECT_EQ(fileHeights(), (std::vector<double>{300, 777}));
        }
        runRegistration(document, WriteMemberFile, adding(h888));
        EXPECT_EQ(fileHeights(), (std::vector<double>{300, 777, 888}));
        EXPECT_EQ(heightsIn(document.m_memberCatalog, document.m_memberCatalogCount),
                  (std::vector<double>{300, 777, 888}));
        EXPECT_EQ(scope.messages.shown().size(), 1u);
    }
    ProjectDocument::ResetDesignData();
}

// H 777, registered while the disk is full, stays through what reads the
// member file again: a project opened (also one of the other unit system
// first) and a switch of units and back. Meanwhile another program added
// H 600 to the SI file; the conventional catalogue never shows H 777, and the
// next OK with the disk free writes H 777 into the SI file beside H 600.
TEST(MemberRegistration, AMemberNotWrittenSurvivesOpeningAProjectAndSwitchingUnits) {
    enum class Reread { OpenProject, OpenConventionalThenSi, SwitchUnitsAndBack };
    struct Case {
        const char* what;
        Reread reread;
    };
    const Case cases[] = {
        {"an SI project opened", Reread::OpenProject},
        {"a conventional project opened, then an SI one", Reread::OpenConventionalThenSi},
        {"units switched to conventional and back", Reread::SwitchUnitsAndBack},
    };
    const SMemberSection h300 = hShape(300, 300, 10, 15, 940.0);
    const SMemberSection h300conventional = hShape(300, 300, 10, 15, 94.0);
    const SMemberSection h600 = hShape(600, 200, 11, 17, 1040.0);
    const SMemberSection h777 = hShape(777, 300, 14, 23, 1700.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::PrivateDataFolders folders;
        ProjectDocument document;
        const std::string conventionalProject = folders.user + "conventional.pzm";
        const std::string siProject = folders.user + "si.pzs";
        g_DataUnitSystem = 0;
        ProjectDocument::ResetDesignData();
        ASSERT_EQ(WriteMemberFile(&h300conventional, 1), 1);
        ASSERT_TRUE(document.SaveProjectFile(conventionalProject));
        g_DataUnitSystem = 1;
        ProjectDocument::ResetDesignData();
        ASSERT_EQ(WriteMemberFile(&h300, 1), 1);
        ASSERT_TRUE(document.SaveProjectFile(siProject));
        ASSERT_TRUE(document.LoadMemberCatalog());
        MessageScope scope;

        runRegistration(document, diskFullWriter, adding(h777));
        ASSERT_EQ(scope.messages.shown().size(), 1u);
        const SMemberSection theirs[] = {h300, h600};
        ASSERT_EQ(WriteMemberFile(theirs, 2), 1);

        halvane::files::FileError cause = halvane::files::FileError::None;
        switch (c.reread) {
        case Reread::OpenProject:
            ASSERT_EQ(LoadProjectFileOrKeep(document, siProject, cause), LoadStatus::Ok);
            break;
        case Reread::OpenConventionalThenSi:
            ASSERT_EQ(LoadProjectFileOrKeep(document, conventionalProject, cause), LoadStatus::Ok);
            ASSERT_EQ(g_UnitSystem, 0);
            EXPECT_EQ(heightsIn(document.m_memberCatalog, document.m_memberCatalogCount), std::vector<double>{300});
            ASSERT_EQ(LoadProjectFileOrKeep(document, siProject, cause), LoadStatus::Ok);
            break;
        case Reread::SwitchUnitsAndBack:
            ASSERT_EQ(SwitchProjectUnitSystem(document, 0), UnitSwitchStatus::Switched);
            EXPECT_EQ(heightsIn(document.m_memberCatalog, document.m_memberCatalogCount), std::vector<double>{300});
            ASSERT_EQ(SwitchProjectUnitSystem(document, 1), UnitSwitchStatus::Switched);
            break;
        }
        ASSERT_EQ(g_UnitSystem, 1);
        EXPECT_EQ(heightsIn(document.m_memberCatalog, document.m_memberCatalogCount),
                  (std::vector<double>{300, 600, 777}));

        runRegistration(document, WriteMemberFile, [](CMemberRegistrationDlg&) {});
        EXPECT_EQ(fileHeights(), (std::vector<double>{300, 600, 777}));
        EXPECT_EQ(heightsIn(document.m_memberCatalog, document.m_memberCatalogCount),
                  (std::vector<double>{300, 600, 777}));
        EXPECT_EQ(scope.messages.shown().size(), 1u);
        g_UnitSystem = 0;
        EXPECT_EQ(fileHeights(), std::vector<double>{300});
        g_UnitSystem = 1;
    }
    ProjectDocument::ResetDesignData();
}

// The screen's registration beside another program's edit of the file: here
// H125 deleted, W of H175 set to 400 and H700 added; there H150 removed, W of
// H175 set to 410, H600 added and the same H700. The file holds each member
// once, H175 as this screen set it, and the screen names H175 as changed by
// the other program too.
TEST(MemberRegistration, BesideAnotherProgramsEditEachMemberIsWrittenOnce) {
    const testsupport::PrivateDataFolders folders;
    ProjectDocument::ResetDesignData();
    g_UnitSystem = 1;
    MessageScope scope;
    const SMemberSection h125 = hShape(125, 125, 6.5, 9, 232.0);
    const SMemberSection h150 = hShape(150, 150, 7, 10, 309.0);
    const SMemberSection h175 = hShape(175, 175, 7.5, 11, 396.0);
    const SMemberSection h600 = hShape(600, 200, 11, 17, 1040.0);
    const SMemberSection h700 = hShape(700, 300, 13, 24, 1820.0);
    const SMemberSection start[] = {h125, h150, h175};
    ASSERT_EQ(WriteMemberFile(start, 3), 1);
    ProjectDocument document;
    g_UnitSystem = 1;
    ASSERT_TRUE(document.LoadMemberCatalog());

    runRegistration(document, WriteMemberFile, [&](CMemberRegistrationDlg& dlg) {
        CGridCtrl& grid = firstGrid(dlg);
        firstPage(dlg)->FocusCell(0, 0);
        scope.messages.queueAnswer(halvane::MessageAnswer::Yes);
        dlg.OnDelete();                                          // H125
        grid.SetCellText(6, 2 + 1, QStringLiteral("400.00"));   // W of H175, now the second row
        dlg.OnNew();
        typeMember(grid, 0, h700);

        SMemberSection theirs175 = h175;
        theirs175.unitWeight = 410.0;
        const SMemberSection elsewhere[] = {h125, theirs175, h600, h700};
        ASSERT_EQ(WriteMemberFile(elsewhere, 4), 1);
    });

    auto read = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    const int count = ReadMemberFile(read.get());
    EXPECT_EQ(heightsIn(read.get(), count), (std::vector<double>{175, 600, 700}));
    for (int i = 0; i < count; ++i) {
        if (read[i].H == 175) {
            EXPECT_EQ(read[i].unitWeight, 400.0);
        }
    }
    EXPECT_EQ(heightsIn(document.m_memberCatalog, document.m_memberCatalogCount),
              (std::vector<double>{175, 600, 700}));
    ASSERT_EQ(scope.messages.shown().size(), 2u);   // the delete's question, then the note
    const std::string& note = scope.messages.shown()[1].text;
    EXPECT_NE(note.find("他のﾌﾟﾛｸﾞﾗﾑ"), std::string::npos) << note;
    EXPECT_NE(note.find("Ｈ形鋼 175×175×7.5×11"), std::string::npos) << note;
    EXPECT_EQ(note.find("700×"), std::string::npos) << note;
    ProjectDocument::ResetDesignData();
}
// The user's locale writes numbers with a decimal comma (de_DE): a comma
// typed into the area is its decimal point, shown and stored as a point, so
// 114,2 cm2 is 11420 mm2, never ten times that. In a locale of decimal
// points the comma stays refused, and the question whether to take the
// number shown without it answers No to Enter alone: the area stays as it
// was. The program takes the user's locale as Qt's default one.
TEST(MemberRegistration, ADecimalCommaIsThePointWhereTheLocaleWritesOne) {
    struct Case {
        QLocale locale;
        const char* shown;       // in the cell's editor
        double storedArea;       // mm2 in the catalogue after OK
        bool asked;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "114.2", 11420.0, false},
        {QLocale::c(), "1142", 11980.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        struct DefaultLocale {
            explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
            ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
        } locale(c.locale);
        ProjectDocument::ResetDesignData();
        MessageScope scope;
        ProjectDocument document;
        g_UnitSystem = 0;   // the area in cm2
        document.m_memberCatalog[0] = entry(0, 300);
        document.m_memberCatalogCount = 1;
        {
            CMemberRegistrationDlg dlg(document);
            dlg.SetMemberFileWriter(countingWriter);
            dlg.show();
            dlg.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
            auto* grid = testsupport::item<CGridCtrl>(*firstPage(dlg), CMemberRegistrationGridDlg::kGridId);
            ASSERT_NE(grid, nullptr);
            grid->SetCurrentCell(5, 2);
            grid->setFocus(Qt::OtherFocusReason);
            deliverPosted();
            // The first key reaches the grid, which hands it to the editor.
            QTest::keyClick(grid, Qt::Key_1);
            deliverPosted();
            auto* edit = testsupport::shown<CGridCellEdit>(*grid);
            ASSERT_NE(edit, nullptr);
            QTest::keyClicks(edit, QStringLiteral("14,2"));
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
            // Leaving the cell takes the number typed.
            QTest::keyClick(edit, Qt::Key_Down);
            deliverPosted();
            ASSERT_EQ(scope.messages.shown().size(), c.asked ? 1u : 0u);
            if (c.asked) {
                // Unanswered, the question takes its default button: the
                // cell is not left, and nothing is stored.
                EXPECT_EQ(scope.messages.shown()[0].buttons, halvane::MessageButtons::YesNoDefaultNo);
                EXPECT_TRUE(edit->hasFocus());
                int col = 0, row = 0;
                grid->GetCurrentCell(col, row);
                EXPECT_EQ(row, 2);
                continue;
            }
            EXPECT_EQ(grid->GetCellText(5, 2).trimmed(), QStringLiteral("114.2"));
            dlg.OnOK();
        }
        EXPECT_EQ(document.m_memberCatalog[0].area, c.storedArea);
    }
    ProjectDocument::ResetDesignData();
}
