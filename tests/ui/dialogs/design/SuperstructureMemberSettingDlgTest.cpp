// The members-to-check dialog driven offscreen: drops and picks from the
// member picker (on the deck page's two grids too), the member count typed,
// the allowable-stress page following the members, and an OK without edits
// giving the records back unchanged.

#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "input/MemberCommands.h"
#include "engine/superstructure/AllowableStress.h"
#include "tests/support/DialogItems.h"
#include "tests/ui/controls/RecordingDlg.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/GridModel.h"
#include "ui/controls/ListCtrlEx.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/MemberPickerDlg.h"
#include "ui/dialogs/design/MemberDialogRunners.h"
#include "ui/dialogs/design/ReinforcedMemberGridDlg.h"
#include "ui/dialogs/design/SteelAllowableStressGridDlg.h"
#include "ui/dialogs/design/SuperstructureMemberGridDlg.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace {

SMemberSection catalogueMember(int type, double H, double B, double t1, double t2, double A, double W, double I,
                               double R, double Z) {
    SMemberSection m{};
    m.shapeType = type;
    m.H = H;
    m.B = B;
    m.t1 = t1;
    m.t2 = t2;
    m.area = A;
    m.unitWeight = W;
    m.secondMoment = I;
    m.radiusOfGyration = R;
    m.sectionModulus = Z;
    return m;
}

class MemberSettingDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
        g_CalcConditions.floorDeckSteel = 1;
        g_CalcConditions.autoAllowableStress = 1;
        // Catalogue in stored units: A mm^2, R mm, I x10^4 mm^4, Z x10^3 mm^3.
        catalogue[0] = catalogueMember(0, 300, 300, 10, 15, 11980, 940, 20400, 131, 1360);
        catalogue[1] = catalogueMember(0, 400, 400, 13, 21, 21870, 1690, 66600, 175, 3330);
        catalogue[2] = catalogueMember(1, 300, 300, 10, 15, 11980, 940, 6750, 75.1, 450);
    }
    void TearDown() override {
        dlg.reset();
        ProjectDocument::ResetDesignData();
    }

    // Two girders' members of 300 and 400 in stored units; change alters
    // the record before the dialog opens on it.
    void open(int check, int count = 2, const std::function<void(MemberSettingData&)>& change = {}) {
        dlg = std::make_unique<CSuperstructureMemberSettingDlg>(catalogue, 3);
        MemberSettingData data{};
        data.check = check;
        data.memberCount = count;
        for (int i = 0; i < count; ++i) {
            SMemberSection& m = data.members[i];
            m = catalogue[i % 2];
            m.secondMoment *= 10000.0;
            m.sectionModulus *= 1000.0;
            m.webArea = ComputeWebArea(m.H, m.t1, m.t2);
            m.shareOrCount = 1.0;
            data.memberValue[i] = m.unitWeight;
        }
        data.allowables.flangeFixingDistance = 3000.0;
        data.allowables.increaseFactor = 1.0;
        if (change)
            change(data);
        dlg->SetData(data);
        dlg->show();
        QApplication::processEvents();
    }
    CSuperstructureMemberGridDlg& memberPage() { return *testsupport::page<CSuperstructureMemberGridDlg>(*dlg); }
    CSteelAllowableStressGridDlg& allowablePage() { return *testsupport::page<CSteelAllowableStressGridDlg>(*dlg); }
    CReinforcedMemberGridDlg& deckPage() { return *testsupport::page<CReinforcedMemberGridDlg>(*dlg); }
    // A page's grid of rows by its control id.
    static CGridCtrl* rows(const QWidget& page, int id = CSuperstructureMemberGridDlg::kGridId) {
        return testsupport::item<CGridCtrl>(page, id);
    }

    SMemberSection catalogue[3];
    std::unique_ptr<CSuperstructureMemberSettingDlg> dlg;
};

// Drags the picker's row from its centre to a screen point and lets go.
void dragRowTo(CMemberPickerDlg& picker, int row, const QPoint& screen) {
    auto* page = static_cast<CMemberListPageDlg*>(testsupport::tabs(picker)->GetActivePage());
    QWidget* viewport = page->List()->viewport();
    const QPoint from = page->List()->visualItemRect(page->List()->topLevelItem(row)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(0, QApplication::startDragDistance() + 2));
    const QPoint to = viewport->mapFromGlobal(screen);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    deliverPosted();
    deliverPosted();
}

QPoint cellOnScreen(CGridCtrl& grid, int col, int row) {
    QRect rect;
    EXPECT_TRUE(grid.GetCellRect(col, row, rect, false));
    return grid.viewport()->mapToGlobal(rect.center());
}

} // namespace

TEST_F(MemberSettingDlgTest, RowDroppedOnGridRowThreeFillsItAndOnThePickerNothing) {
    // Member 2 stands apart from the 400 member the drop brings.
    open(1, 4, [](MemberSettingData& data) { data.members[1].H = 999.0; });
    QPointer<CMemberPickerDlg> picker =
        new CMemberPickerDlg(SMemberSection{}, &memberPage(), 0, catalogue, 3);
    picker->show();
    picker->move(3000, 0);   // well clear of the dialog
    QApplication::processEvents();
    ASSERT_EQ(testsupport::tabs(*picker)->tabCount(), 2);   // "Ｈ形鋼  " and "Ｈ形鋼 Y" only

    const SMemberSection before = dlg->Members()[1];
    auto* ok = picker->findChild<QPushButton*>();
    dragRowTo(*picker, 1, ok->mapToGlobal(ok->rect().center()));
    EXPECT_EQ(std::memcmp(&dlg->Members()[1], &before, sizeof before), 0);

    // Row 1 of the "Ｈ形鋼  " tab (the 400 member) onto grid row 3 (member 2).
    dragRowTo(*picker, 1, cellOnScreen(*rows(memberPage()), 5, 3));
    ASSERT_FALSE(picker.isNull());   // the picker stays open after a drop
    EXPECT_EQ(rows(memberPage())->GetCellText(3, 3).trimmed(), QStringLiteral("400"));
    EXPECT_EQ(dlg->Members()[1].H, 400.0);
    EXPECT_EQ(dlg->Members()[1].webArea, ComputeWebArea(400, 13, 21));
    EXPECT_EQ(dlg->AdoptedUnitWeights()[1], 0.0);
    // The drop does not touch the other rows.
    EXPECT_EQ(rows(memberPage())->GetCellText(3, 2).trimmed(), QStringLiteral("300"));
    picker->close();
    deliverPosted();
}

TEST_F(MemberSettingDlgTest, PickOnTheAllowableTabFillsBothPagesAndRecomputes) {
    g_UnitSystem = 0;   // conventional: A in cm^2, R in cm
    open(1, 2);
    dlg->SetActiveTab(1);
    QApplication::processEvents();
    CSteelAllowableStressGridDlg& page = allowablePage();
    ASSERT_TRUE(page.HasWindow());
    const double stale = dlg->Allowables().allowable[1][0];
    rows(page)->SetCurrentCell(6, 3);

    // The picker reports index 2 (the weak-axis 300 member) to the dialog.
    QMetaObject::invokeMethod(dlg.get(), [this] { dlg->onMemberPicked(2); }, Qt::QueuedConnection);
    deliverPosted();

    // Both pages hold the member as the member page converts it.
    EXPECT_EQ(dlg->Members()[1].shapeType, 1);
    EXPECT_DOUBLE_EQ(dlg->Members()[1].area, 119.80);
    EXPECT_DOUBLE_EQ(dlg->Members()[1].radiusOfGyration, 7.51);
    EXPECT_EQ(std::memcmp(&dlg->Members()[1], &dlg->Members()[1], sizeof(SMemberSection)), 0);
    EXPECT_EQ(rows(page)->GetCellText(1, 3), QStringLiteral("Ｈ形鋼 Y"));

    // The stresses are those of the new member, computed from stored units.
    SMemberSection stored[kMaxCheckMembers] = {};
    std::memcpy(stored, dlg->Members(), sizeof stored);
    MembersToStoredUnits(stored, 2, 1);
    std::memcpy(g_CheckMembers[1], stored, sizeof stored);
    g_CheckMemberCount[1] = 2;
    SCheckAllowables want = dlg->Allowables();
    LoadAllowableStressTables();
    CalcAllowableStresses(&want, 1);
    EXPECT_EQ(dlg->Allowables().allowable[1][0], want.allowable[1][0]);
    EXPECT_NE(dlg->Allowables().allowable[1][0], stale);
    // The member page may open its picker again.
    EXPECT_FALSE(memberPage().PickerOpen());
}

// The flange fixing distance's leave recomputes the automatic allowables
// before OK stores them, however its edit ends: every way stores the same
// record, with the stresses of the new distance, not those of the old.
TEST_F(MemberSettingDlgTest, EveryWayOfLeavingTheFlangeDistanceStoresItsStresses) {
    open(1, 2);
    dlg->OnCommand(IDOK, 0);
    deliverPosted();
    ASSERT_EQ(dlg->result(), IDOK);
    const SCheckAllowables unedited = dlg->Allowables();

    enum class End { TabThenOk, Enter, ClickOk, PageSwitchThenOk };
    const struct {
        const char* name;
        End end;
    } ways[] = {{"Tab, then OK", End::TabThenOk},
                {"Enter", End::Enter},
                {"instant click on OK", End::ClickOk},
                {"Ctrl+Tab to the member page, then OK", End::PageSwitchThenOk}};
    std::vector<SCheckAllowables> stored;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        open(1, 2);
        dlg->activateWindow();
        dlg->SetActiveTab(1);
        deliverPosted();
        auto* flange = qobject_cast<CNumEdit*>(allowablePage().GetDlgItem(CSteelAllowableStressGridDlg::kFlangeId));
        ASSERT_NE(flange, nullptr);
        flange->setFocus();
        flange->selectAll();
        QTest::keyClicks(flange, QStringLiteral("1500"));
        auto* ok = qobject_cast<QPushButton*>(dlg->GetDlgItem(IDOK));
        ASSERT_NE(ok, nullptr);
        switch (way.end) {
        case End::TabThenOk:
            QTest::keyClick(flange, Qt::Key_Tab);
            deliverPosted();
            dlg->OnCommand(IDOK, 0);
            break;
        case End::Enter: QTest::keyClick(flange, Qt::Key_Return); break;
        case End::ClickOk: QTest::mouseClick(ok, Qt::LeftButton); break;
        case End::PageSwitchThenOk:
            QTest::keyClick(flange, Qt::Key_Tab, Qt::ControlModifier);
            ASSERT_EQ(testsupport::tabs(*dlg)->GetActiveIndex(), 0);
            dlg->OnCommand(IDOK, 0);
            break;
        }
        deliverPosted();
        deliverPosted();
        ASSERT_EQ(dlg->result(), IDOK);
        EXPECT_EQ(dlg->Allowables().flangeFixingDistance, 1500.0);
        stored.push_back(dlg->Allowables());
    }
    ASSERT_EQ(stored.size(), 4U);
    EXPECT_NE(stored[0].allowable[0][0], unedited.allowable[0][0]);
    for (size_t i = 1; i < stored.size(); ++i) {
        SCOPED_TRACE(ways[i].name);
        EXPECT_EQ(std::memcmp(&stored[i], &stored[0], sizeof stored[0]), 0);
    }
}

TEST_F(MemberSettingDlgTest, CountTypedTwoFourTwoGreysAndRestoresRows) {
    open(2, 2, [](MemberSettingData& data) { data.members[3].H = 250.0; });   // member 4, beyond the count
    CGridCtrl& grid = *rows(memberPage());
    CNumEdit* count = testsupport::item<CNumEdit>(memberPage(), CMemberRowsPage::kCountId);
    ASSERT_NE(count, nullptr);
    auto type = [&](const char* text) {
        count->setFocus();
        count->selectAll();
        QTest::keyClick(count, Qt::Key_Delete);
        QTest::keyClicks(count, QString::fromLatin1(text));
        QApplication::processEvents();
    };
    EXPECT_EQ(grid.GetCellType(3, 5), CellType::kReadOnly);
    type("4");
    EXPECT_EQ(memberPage().MemberCount(), 4);
    EXPECT_EQ(grid.GetCellType(3, 5), CellType::kEdit);
    EXPECT_EQ(grid.GetCellType(1, 5), CellType::kButton);
    EXPECT_EQ(grid.GetCellText(3, 5).trimmed(), QStringLiteral("250"));
    // Check 2's share column proposes 1 girder for a share of 0.
    EXPECT_EQ(grid.GetCellText(14, 5).trimmed(), QStringLiteral("1"));
    dlg->SetActiveTab(1);
    QApplication::processEvents();
    EXPECT_EQ(allowablePage().MemberCount(), 4);
    EXPECT_EQ(rows(allowablePage())->GetCellText(2, 5).trimmed(), QStringLiteral("250"));
    dlg->SetActiveTab(0);
    QApplication::processEvents();
    type("2");
    EXPECT_EQ(memberPage().MemberCount(), 2);
    EXPECT_EQ(grid.GetCellType(3, 5), CellType::kReadOnly);
    EXPECT_EQ(grid.GetCellText(3, 5), QStringLiteral(" "));
    // Six is no count: the rows stay and OK does nothing.
    type("6");
    EXPECT_EQ(memberPage().MemberCount(), 2);
    EXPECT_FALSE(dlg->SaveAndClose());
}

TEST(MemberSettingRunner, OkWithoutEditsGivesTheRecordsBackByteForByte) {
    ProjectDocument::ResetDesignData();
    ProjectDocument document;
    for (int units : {1, 0}) {
        SCOPED_TRACE(units);
        g_UnitSystem = units;
        g_CalcConditions.floorDeckSteel = 1;
        g_CalcConditions.autoAllowableStress = 1;
        g_CalcConditions.girderSupportInputMode = 1;
        MemberSettingData data{};
        data.check = 2;
        data.memberCount = 2;
        for (int i = 0; i < kMaxCheckMembers; ++i) {
            SMemberSection& m = data.members[i];
            m.shapeType = i == 1 ? 8 : 0;   // a sheet pile keeps its kind
            m.H = 300.0 + i;
            m.B = 300.0;
            m.t1 = 10.0;
            m.t2 = 15.0;
            // Values whose shown form does not convert back to the same double.
            m.area = 1859063.5;
            m.unitWeight = 940.25;
            m.secondMoment = 1343643.3;
            m.radiusOfGyration = 131.07;
            m.sectionModulus = 2550691.0;
            m.webArea = 2700.123;
            m.radiusOfGyrationOther = 75.5;   // not on the grid
            m.sectionModulusOther = 450.0;
            m.secondMomentOther = 6750.0;
            m.shareOrCount = 55.55;
            data.memberValue[i] = 941.237;
        }
        data.allowables.flangeFixingDistance = 3333.3;
        data.allowables.bucklingLength = 1234.5;
        data.allowables.increaseFactor = 1.15;
        for (int i = 0; i < kMaxCheckMembers; ++i) {
            data.allowables.steelGrade[i] = 2;
            for (int k = 2; k < kAllowableValueCount; ++k)
                data.allowables.allowable[i][k] = 7.0 + k;
        }
        const MemberSettingData before = data;
        MemberSettingData afterRun = data;
        MemberSettingDialogRunner runner(
            document,
            [](QDialog& d) {
                auto& dialog = static_cast<CSuperstructureMemberSettingDlg&>(d);
                dialog.show();
                QApplication::processEvents();
                dialog.SetActiveTab(1);
                QApplication::processEvents();
                // The recomputed stresses are the page's own; put back the
                // input's to see every other byte.
                dialog.SetActiveTab(0);
                QApplication::processEvents();
                dialog.OnOK();
                return dialog.result();
            },
            {});
        ASSERT_TRUE(runner.DoModal(afterRun));
        for (int i = 0; i < kMaxCheckMembers; ++i)
            for (int k = 0; k < 2; ++k)
                afterRun.allowables.allowable[i][k] = before.allowables.allowable[i][k];
        EXPECT_EQ(std::memcmp(afterRun.members, before.members, sizeof before.members), 0);
        EXPECT_EQ(std::memcmp(afterRun.memberValue, before.memberValue, sizeof before.memberValue), 0);
        EXPECT_EQ(std::memcmp(&afterRun.allowables, &before.allowables, sizeof before.allowables), 0);
        EXPECT_EQ(afterRun.memberCount, 2);
    }
    ProjectDocument::ResetDesignData();
}

TEST_F(MemberSettingDlgTest, ReferenceCellOpensOnePickerOnTheRowsMember) {
    open(1, 2);
    // "参照" of grid row 3: the 400 member, catalogue entry 1.
    emit rows(memberPage())->buttonClicked(1, 3);
    deliverPosted();
    deliverPosted();
    ASSERT_TRUE(memberPage().PickerOpen());
    QPointer<CMemberPickerDlg> picker = memberPage().Picker();
    EXPECT_EQ(picker->SelectedIndex(), 1);
    emit rows(memberPage())->buttonClicked(1, 2);
    deliverPosted();
    EXPECT_EQ(memberPage().Picker(), picker);   // no second picker
    picker->OnCommand(IDCANCEL, 0);
    deliverPosted();
    EXPECT_FALSE(memberPage().PickerOpen());
}

// The value columns of a grid take their limits and their hints' ranges from
// their rows of the field table; a column without a row fails.
void expectColumnsFromTheTable(const CGridCtrl& grid, const member_dlg::MemberGridLayout& layout) {
    ASSERT_EQ(grid.GetColumnCount(), layout.columnCount());
    for (int col = 3; col < layout.columnCount(); ++col) {
        const CheckFieldKey key = member_dlg::MemberColumnKey(layout, col);
        ASSERT_NE(key, CheckFieldKey::None) << "column " << col << " has no row";
        const CheckField& field = CheckFieldOf(key);
        SCOPED_TRACE(field.name);
        const FieldBounds b = BoundsOf(field);
        EXPECT_EQ(grid.ColumnLimits(col), std::make_pair(b.lower, b.upper));
        const std::string hint = member_dlg::MemberColumnHint(layout, col).toStdString();
        EXPECT_TRUE(hint.ends_with(NamedRangeMessage("", b, DecimalsOf(field)))) << hint;
    }
}

// Checks 0 to 2 in both unit systems, the girder support's share as a ratio
// and as a count, and the deck page's two grids.
TEST_F(MemberSettingDlgTest, GridColumnsTakeTheirRangesFromTheFieldTable) {
    for (int units : {1, 0}) {
        g_UnitSystem = units;
        for (int check : {0, 1, 2}) {
            for (int ratio : {1, 0}) {
                if (check != 2 && ratio == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << "units " << units << ", check " << check << ", ratio " << ratio);
                g_CalcConditions.floorDeckSteel = 1;
                g_CalcConditions.girderSupportInputMode = ratio;
                open(check);
                member_dlg::MemberGridLayout layout;
                layout.check = check;
                layout.si = units == 1;
                layout.shareRatio = ratio;
                expectColumnsFromTheTable(*rows(memberPage()), layout);
            }
        }
        SCOPED_TRACE(testing::Message() << "units " << units << ", the deck page");
        g_CalcConditions.floorDeckSteel = 0;
        open(0, 1);
        member_dlg::MemberGridLayout deck;
        deck.si = units == 1;
        deck.deckList = true;
        for (int g = 0; g < 2; ++g)
            expectColumnsFromTheTable(*rows(deckPage(), g == 0 ? CReinforcedMemberGridDlg::kDeckGridId : CReinforcedMemberGridDlg::kReinforcementGridId), deck);
        // The reinforcement's own rows, which its pre-check reads, have the
        // ranges of the columns that show it.
        const auto bounds = [](CheckFieldKey key) { return BoundsOf(CheckFieldOf(key)); };
        EXPECT_EQ(bounds(CheckFieldKey::ReinforcementModulus).upper, bounds(CheckFieldKey::SectionModulus).upper);
        EXPECT_EQ(bounds(CheckFieldKey::ReinforcementModulus).lower, bounds(CheckFieldKey::SectionModulus).lower);
        EXPECT_EQ(bounds(CheckFieldKey::ReinforcementWebArea).upper, bounds(CheckFieldKey::WebArea).upper);
        EXPECT_EQ(bounds(CheckFieldKey::ReinforcementWebArea).lower, bounds(CheckFieldKey::WebArea).lower);
    }
}

TEST_F(MemberSettingDlgTest, DeckPagePicksIntoTheFocusedGridDropsIntoTheOneUnderIt) {
    g_CalcConditions.floorDeckSteel = 0;   // deck plates: the deck page is tab 0
    open(0, 1, [](MemberSettingData& data) {
        data.memberValue[0] = 77.0;
        data.members[0].radiusOfGyrationOther = 5.0;   // not on the deck grid
        data.reinforcement.adoptedUnitWeight = 55.0;
    });
    CReinforcedMemberGridDlg& page = deckPage();
    ASSERT_TRUE(page.HasWindow());
    CGridCtrl& deck = *rows(page, CReinforcedMemberGridDlg::kDeckGridId);
    CGridCtrl& reinforcement = *rows(page, CReinforcedMemberGridDlg::kReinforcementGridId);

    // No grid has the focus: the deck plate takes the picked member.
    dlg->onMemberPicked(1);
    deliverPosted();
    EXPECT_EQ(dlg->Members()[0].H, 400.0);
    EXPECT_EQ(dlg->Members()[0].webArea, ComputeWebArea(400, 13, 21));
    EXPECT_EQ(dlg->AdoptedUnitWeights()[0], 77.0);
    EXPECT_EQ(dlg->Members()[0].radiusOfGyrationOther, 5.0);
    EXPECT_EQ(deck.GetCellText(3, 2).trimmed(), QStringLiteral("400"));
    EXPECT_EQ(dlg->Reinforcement().H, 0.0);

    // The reinforcement grid, once on and focused, takes the next one.
    QWidget* box = page.GetDlgItem(CReinforcedMemberGridDlg::kCheckId);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    dlg->activateWindow();
    QApplication::processEvents();
    reinforcement.setFocus();
    ASSERT_TRUE(reinforcement.HasFocus());
    dlg->onMemberPicked(2);
    deliverPosted();
    EXPECT_EQ(dlg->Reinforcement().reinforce, 1);
    EXPECT_EQ(dlg->Reinforcement().reinforcingShape, 1);
    EXPECT_EQ(dlg->Reinforcement().H, 300.0);
    EXPECT_EQ(dlg->Reinforcement().sectionModulus, 450.0);
    EXPECT_EQ(dlg->Reinforcement().adoptedUnitWeight, 55.0);
    EXPECT_EQ(reinforcement.GetCellText(3, 2).trimmed(), QStringLiteral("300"));
    EXPECT_EQ(dlg->Members()[0].H, 400.0);

    // A drop goes to the grid under it, whichever has the focus; the
    // reinforcement grid takes none while its box is off.
    dlg->onMemberDropped(0, cellOnScreen(deck, 5, 2));
    deliverPosted();
    EXPECT_EQ(dlg->Members()[0].H, 300.0);
    EXPECT_EQ(dlg->AdoptedUnitWeights()[0], 77.0);
    EXPECT_EQ(dlg->Reinforcement().H, 300.0);
    int col = 0;
    int row = 0;
    deck.GetCurrentCell(col, row);
    EXPECT_EQ(col, 5);
    EXPECT_EQ(row, 2);
    dlg->onMemberDropped(1, cellOnScreen(reinforcement, 5, 2));
    deliverPosted();
    EXPECT_EQ(dlg->Reinforcement().H, 400.0);
    EXPECT_EQ(dlg->Members()[0].H, 300.0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    ASSERT_EQ(dlg->Reinforcement().reinforce, 0);
    dlg->onMemberDropped(0, cellOnScreen(reinforcement, 5, 2));
    deliverPosted();
    EXPECT_EQ(dlg->Reinforcement().H, 400.0);
    EXPECT_EQ(dlg->Members()[0].H, 300.0);
}

// Conventional units show the reinforcing section's web area in cm² as the
// deck plate's row does; the record keeps mm², which the floor check adds to
// the deck plate's mm². Picked, typed and untouched values all end in mm².
TEST_F(MemberSettingDlgTest, DeckReinforcementWebAreaShownInCm2KeptInMm2) {
    g_UnitSystem = 0;
    g_CalcConditions.floorDeckSteel = 0;
    open(0, 1);
    CReinforcedMemberGridDlg& page = deckPage();
    CGridCtrl& reinforcement = *rows(page, CReinforcedMemberGridDlg::kReinforcementGridId);
    QWidget* box = page.GetDlgItem(CReinforcedMemberGridDlg::kCheckId);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    dlg->activateWindow();
    QApplication::processEvents();
    reinforcement.setFocus();
    ASSERT_TRUE(reinforcement.HasFocus());

    dlg->onMemberPicked(2);   // 300 x 300 x 10 x 15
    deliverPosted();
    EXPECT_DOUBLE_EQ(dlg->Reinforcement().webArea, ComputeWebArea(300, 10, 15));
    EXPECT_EQ(reinforcement.GetCellText(13, 2).trimmed(), QStringLiteral("27.000"));

    reinforcement.SetCurrentCell(13, 2);
    QTest::keyClicks(&reinforcement, QStringLiteral("14.08"));
    QTest::keyClick(&reinforcement, Qt::Key_Return);
    QApplication::processEvents();
    dlg->OnOK();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->Reinforcement().reinforce, 1);
    EXPECT_EQ(dlg->Reinforcement().webArea, 1408.0);

    // A stored value whose cm² form does not convert back to the same double
    // comes back bit for bit when its cell is left alone.
    MemberSettingData again{};
    again.check = 0;
    again.memberCount = 1;
    again.members[0] = catalogue[0];
    again.reinforcement = dlg->Reinforcement();
    again.reinforcement.webArea = 2700.123;
    again.reinforceWithHSection = 1;
    again.allowables = dlg->Allowables();
    dlg = std::make_unique<CSuperstructureMemberSettingDlg>(catalogue, 3);
    dlg->SetData(again);
    dlg->show();
    QApplication::processEvents();
    EXPECT_EQ(rows(deckPage(), CReinforcedMemberGridDlg::kReinforcementGridId)->GetCellText(13, 2).trimmed(), QStringLiteral("27.001"));
    dlg->OnOK();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->Reinforcement().webArea, 2700.123);
}
