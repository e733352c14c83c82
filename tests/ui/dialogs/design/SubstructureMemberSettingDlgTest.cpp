// The members-to-check dialog of checks 4 to 7 driven offscreen through its
// command and directly: every kind on both examples confirmed without edits,
// a pick reaching a page not yet shown, the rows following the count, a
// failure selecting its tab and cell, the data link and Previous. Also the
// dead-load pages' "参照" and "床組" through the member picker.

#include "tests/support/DialogItems.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/TestFiles.h"
#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "input/PickedMembers.h"
#include "input/SubstructureMemberPages.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/MemberPickerDlg.h"
#include "ui/dialogs/design/BraceAllowableStressGridDlg.h"
#include "ui/dialogs/design/DeadLoadSettingDlg.h"
#include "ui/dialogs/design/PileAllowableStressGridDlg.h"
#include "ui/dialogs/design/PileConditionGridDlg.h"
#include "ui/dialogs/design/SubstructureMemberDialogRunner.h"
#include "ui/dialogs/design/SubstructureGridSupport.h"
#include "ui/dialogs/design/SubstructureMemberGridDlg.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/LoadProject.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

using Host = testsupport::FakeCommandHost;
using testsupport::bytesOf;

void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

SMemberSection hMember(double H, double B) {
    SMemberSection m{};
    m.H = H;
    m.B = B;
    m.t1 = 10;
    m.t2 = 15;
    m.area = 11980;
    m.unitWeight = 940;
    m.secondMoment = 204000000;
    m.radiusOfGyration = 131;
    m.sectionModulus = 1360000;
    return m;
}

class SubstructureMemberSettingDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_messages.clear();
        halvane::SetMessageSink(&m_messages);
        g_GuidedDesignMode = 0;
        g_UnitSystem = 1;
        m_document.m_memberCatalogCount = 2;
        m_document.m_memberCatalog[0] = hMember(300, 300);
        m_document.m_memberCatalog[1] = hMember(400, 400);
        for (SMemberSection& m : m_document.m_memberCatalog) {   // catalogue units: I x10^4, Z x10^3
            m.secondMoment *= 0.0001;
            m.sectionModulus *= 0.001;
        }
    }
    void TearDown() override {
        m_dlg.reset();
        halvane::SetMessageSink(nullptr);
        g_GuidedDesignMode = 0;
        ProjectDocument::ResetDesignData();
    }
    // Kind with two members of 300 in record units; the pile data typed.
    // The grid of rows of a page, and the pile-condition page, as the screen
    // holds them.
    static CGridCtrl* rows(const QWidget& page) { return testsupport::item<CGridCtrl>(page, sub_dlg::kGridId); }
    CPileConditionGridDlg* pilePage() const { return testsupport::page<CPileConditionGridDlg>(*m_dlg); }

    void open(int kind, int count = 2) {
        m_dlg = std::make_unique<CSubstructureMemberSettingDlg>(&m_document);
        SubstructureMemberData data{};
        data.kind = kind;
        data.memberCount = count;
        for (int i = 0; i < count; ++i) {
            data.members[i] = hMember(300 + 100 * i, 300);
            data.pileMembers[i] = {300, 90000, 1200, 4.5, 6.0, 0, 0};
        }
        data.allowables.increaseFactor = 1.0;
        data.allowables.flangeFixingDistance = 3000.0;
        data.allowables.bucklingLength = 5000.0;
        m_dlg->SetData(data);
        m_dlg->SetPoster([this](int id) { m_posted.push_back(id); });
        m_dlg->show();
        settle();
    }

    ProjectDocument m_document;
    halvane::RecordingMessages m_messages;
    std::unique_ptr<CSubstructureMemberSettingDlg> m_dlg;
    std::vector<int> m_posted;
};

// Every value column of the members grid, of each kind, with and without the
// pile's weak axis, in both unit systems, takes its limits and its hint's
// range from its row of the field table; a column without a row fails.
TEST_F(SubstructureMemberSettingDlgTest, GridColumnsTakeTheirRangesFromTheFieldTable) {
    for (int units : {1, 0}) {
        for (int kind = 0; kind < kSubstructureKindCount; ++kind) {
            for (int stressCheck : {0, int(halvane::codes::kBothAxes)}) {
                SCOPED_TRACE(testing::Message() << "units " << units << ", kind " << kind << ", stress check "
                                                << stressCheck);
                g_UnitSystem = units;
                g_CalcConditions.pileStressCheck = stressCheck;
                open(kind);
                const CSubstructureMemberGridDlg& page = *m_dlg->MemberPage();
                CGridCtrl* grid = testsupport::item<CGridCtrl>(page, sub_dlg::kGridId);
                ASSERT_NE(grid, nullptr);
                for (int col = 3; col < grid->GetColumnCount(); ++col) {
                    const CheckFieldKey key = page.ColumnKey(col);
                    ASSERT_NE(key, CheckFieldKey::None) << "column " << col << " has no row";
                    const CheckField& field = CheckFieldOf(key);
                    SCOPED_TRACE(field.name);
                    const FieldBounds b = BoundsOf(field);
                    EXPECT_EQ(grid->ColumnLimits(col), std::make_pair(b.lower, b.upper));
                    emit grid->cellEntered(col, 3);   // the hint line tells the column's range
                    const std::string hint = m_dlg->statusText().toStdString();
                    EXPECT_TRUE(hint.ends_with(NamedRangeMessage("", b, DecimalsOf(field)))) << hint;
                }
                m_dlg.reset();
            }
        }
    }
}

TEST_F(SubstructureMemberSettingDlgTest, EveryKindOnBothExamplesConfirmedUneditedKeepsTheRecords) {
    for (const char* project : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        for (int kind = 0; kind < kSubstructureKindCount; ++kind) {
            SCOPED_TRACE(std::string(project) + " kind " + std::to_string(kind));
            ProjectDocument::ResetDesignData();
            ASSERT_EQ(testsupport::LoadProjectFile(m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + project),
                      LoadStatus::Ok);
            for (int k = 0; k < kDesignCheckCount; ++k)
                g_CheckState[k] = 2;
            // As after check 4 was calculated: its L' stored.
            for (SPileMember& p : g_PileMembers[0])
                p.requiredEmbedment = 4.321;
            // What an example leaves to enter, so that its unedited OK passes.
            // Missing tips are proposed from the section and adopted by OK:
            // give them as the screen would, in record units.
            for (int pile = 0; pile < 2; ++pile) {
                for (int i = 0; i < g_CheckMemberCount[kCheckEmbedment + pile] && i < kMaxCheckMembers; ++i) {
                    SPileMember& p = g_PileMembers[pile][i];
                    const SMemberSection& m = g_CheckMembers[kCheckEmbedment + pile][i];
                    if (pile == 1 && p.embedmentLength == 0.0)
                        p.embedmentLength = 10.0;
                    if (p.pileWidth != 0.0 && p.tipArea != 0.0 && p.perimeter != 0.0)
                        continue;
                    p.pileWidth = g_CalcConditions.pileStressCheck == 2 ? m.B : m.H;
                    p.tipArea = m.H * m.B;
                    p.perimeter = 2.0 * (m.H + m.B);
                }
            }
            const auto members = bytesOf(g_CheckMembers), piles = bytesOf(g_PileMembers),
                              allowables = bytesOf(g_CheckAllowables), counts = bytesOf(g_CheckMemberCount);
            const SPileMember pile0 = g_PileMembers[1][0];
            const bool complete4 = IsCheckInputComplete(kCheckEmbedment) != 0;
            int tabs = 0;
            bool linkVisible = false;
            bool linkEnabled = false;
            int lastColumn = 0;
            common_dlg::DialogRunner run = [&](QDialog& d) {
                auto& dlg = static_cast<CSubstructureMemberSettingDlg&>(d);
                dlg.show();
                settle();
                for (int i = testsupport::tabs(dlg)->tabCount() - 1; i >= 0; --i)
                    testsupport::tabs(dlg)->SetActivePage(i);
                settle();
                tabs = testsupport::tabs(dlg)->tabCount();
                linkVisible = dlg.GetDlgItem(CSubstructureMemberSettingDlg::kDataLink)->isVisible();
                linkEnabled = dlg.GetDlgItem(CSubstructureMemberSettingDlg::kDataLink)->isEnabled();
                lastColumn = testsupport::item<CGridCtrl>(*dlg.MemberPage(), sub_dlg::kGridId)->GetColumnCount() - 1;
                dlg.OnOK();
                settle();
                const int result = dlg.isVisible() ? -1 : dlg.result();
                dlg.hide();
                return result;
            };
            Host host;
            SubstructureMemberDialogRunner runner(m_document, run, [](int) {});
            ASSERT_TRUE(OnSubstructureMemberSetting(host, kind, runner))
                << (m_messages.shown().empty() ? std::string() : m_messages.shown().back().text);
            EXPECT_EQ(tabs, kind == 1 ? 3 : 2);
            EXPECT_EQ(linkVisible, kind == 1);
            if (kind == 1) {
                EXPECT_EQ(linkEnabled, complete4);
                EXPECT_EQ(lastColumn, g_CalcConditions.pileStressCheck == 2 ? 14 : 12);   // the weak radius beside the own
            }
            EXPECT_FALSE(host.modified);
            EXPECT_EQ(g_CheckState[kCheckEmbedment + kind], 2);
            // Compared as flags: a byte dump of the records says nothing.
            EXPECT_TRUE(bytesOf(g_CheckMembers) == members);
            EXPECT_TRUE(bytesOf(g_PileMembers) == piles);
            EXPECT_TRUE(bytesOf(g_CheckAllowables) == allowables);
            EXPECT_TRUE(bytesOf(g_CheckMemberCount) == counts);
            EXPECT_EQ(pile0.pileWidth, g_PileMembers[1][0].pileWidth);
            EXPECT_EQ(pile0.pileWidthOther, g_PileMembers[1][0].pileWidthOther);
            EXPECT_EQ(pile0.tipArea, g_PileMembers[1][0].tipArea);
            EXPECT_EQ(pile0.perimeter, g_PileMembers[1][0].perimeter);
        }
    }
}

TEST_F(SubstructureMemberSettingDlgTest, PickOnTheMemberTabReachesThePilePageWithDerivedTips) {
    open(1);
    ASSERT_FALSE(pilePage()->HasWindow());
    rows(*m_dlg->MemberPage())->SetCurrentCell(3, 3);   // member 2
    m_dlg->onMemberPicked(1);
    settle();
    m_dlg->SetActiveTab(1);
    settle();
    CPileConditionGridDlg& page = *pilePage();
    ASSERT_TRUE(page.HasWindow());
    EXPECT_EQ(m_dlg->Members()[1].H, 400.0);
    EXPECT_EQ(m_dlg->PileMembers()[1].pileWidth, 400.0);
    EXPECT_EQ(m_dlg->PileMembers()[1].tipArea, 160000.0);
    EXPECT_EQ(m_dlg->PileMembers()[1].perimeter, 1600.0);
    EXPECT_EQ(m_dlg->PileMembers()[0].tipArea, 90000.0);   // the other row keeps its values
    EXPECT_EQ(rows(page)->GetCellText(2, 3).trimmed(), QStringLiteral("400"));
}

// A catalogue line picked on the screen and confirmed is stored as the
// example projects are made (StoredCatalogMember): a weak-axis H line on the
// bracing keeps its own values, on the piles checked about both axes it takes
// the strong axis with its own as the other; in both unit systems.
TEST_F(SubstructureMemberSettingDlgTest, APickedLineIsStoredAsPickedMembersSays) {
    SMemberSection weak = m_document.m_memberCatalog[1];
    weak.shapeType = 1;
    weak.secondMoment = 6730.0;
    weak.radiusOfGyration = 101.0;
    weak.sectionModulus = 336.0;
    m_document.m_memberCatalog[2] = weak;
    m_document.m_memberCatalogCount = 3;
    struct Case {
        int units, kind, stressCheck, index;
    };
    const Case cases[] = {{1, 2, 0, 2}, {0, 3, 0, 2}, {1, 1, 2, 2}, {0, 1, 2, 1}, {1, 1, 1, 2}, {1, 1, 1, 1},
                          {0, 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "units " << c.units << " kind " << c.kind << " stress check "
                                        << c.stressCheck << " line " << c.index);
        g_UnitSystem = c.units;
        g_DataUnitSystem = c.units;
        g_CalcConditions.pileStressCheck = c.stressCheck;
        open(c.kind, 1);
        rows(*m_dlg->MemberPage())->SetCurrentCell(3, 2);   // the one member
        m_dlg->onMemberPicked(c.index);
        settle();
        m_dlg->OnOK();
        settle();
        ASSERT_FALSE(m_dlg->isVisible()) << (m_messages.shown().empty() ? "" : m_messages.shown().back().text);
        const SMemberSection want =
            StoredCatalogMember(m_document, kCheckEmbedment + c.kind, m_document.m_memberCatalog[c.index]);
        const SMemberSection& got = m_dlg->Members()[0];
        EXPECT_EQ(got.radiusOfGyration, want.radiusOfGyration);
        EXPECT_EQ(got.radiusOfGyrationOther, want.radiusOfGyrationOther);
        EXPECT_EQ(got.secondMoment, want.secondMoment);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
        m_dlg.reset();
    }
    g_DataUnitSystem = 1;
}

// A strong-axis line picked for a pile checked about one axis brings its
// weak axis's radius, about which the pile buckles: the grid shows it in a
// column of its own and stores it on OK.
TEST_F(SubstructureMemberSettingDlgTest, APilePickedForOneAxisShowsAndStoresItsWeakRadius) {
    SMemberSection weak = m_document.m_memberCatalog[1];
    weak.shapeType = 1;
    weak.radiusOfGyration = 101.0;
    m_document.m_memberCatalog[2] = weak;
    m_document.m_memberCatalogCount = 3;
    struct Case {
        int units, stressCheck;
        const char* shown;
    };
    for (const Case c : {Case{1, 1, "101.0"}, Case{0, 0, "10.10"}}) {
        SCOPED_TRACE(c.shown);
        g_UnitSystem = c.units;
        g_DataUnitSystem = c.units;
        g_CalcConditions.pileStressCheck = c.stressCheck;
        open(1, 1);
        CGridCtrl* grid = rows(*m_dlg->MemberPage());
        EXPECT_EQ(grid->GetCellText(11, 1), QStringLiteral("弱軸\nR"));
        EXPECT_EQ(grid->GetCellText(11, 2).toDouble(), 0.0);   // the member held none
        grid->SetCurrentCell(3, 2);
        m_dlg->onMemberPicked(1);
        settle();
        EXPECT_EQ(grid->GetCellText(11, 2).trimmed(), QString::fromUtf8(c.shown));
        m_dlg->OnOK();
        settle();
        ASSERT_FALSE(m_dlg->isVisible()) << (m_messages.shown().empty() ? "" : m_messages.shown().back().text);
        EXPECT_DOUBLE_EQ(m_dlg->Members()[0].radiusOfGyrationOther, 101.0);
        EXPECT_DOUBLE_EQ(m_dlg->Members()[0].radiusOfGyration, 131.0);
        m_dlg.reset();
    }
    g_DataUnitSystem = 1;
}

TEST_F(SubstructureMemberSettingDlgTest, CountFiveToTwoToFiveRestoresTheRows) {
    open(2, 5);
    CSubstructureMemberGridDlg& page = *m_dlg->MemberPage();
    const QString fifth = rows(page)->GetCellText(3, 6);
    auto* count = testsupport::item<CNumEdit>(page, CMemberRowsPage::kCountId);
    ASSERT_NE(count, nullptr);
    count->setText(QStringLiteral("2"));
    settle();
    EXPECT_EQ(page.MemberCount(), 2);
    EXPECT_EQ(rows(page)->GetCellText(3, 6), QStringLiteral(" "));
    count->setText(QStringLiteral("5"));
    settle();
    EXPECT_EQ(rows(page)->GetCellText(3, 6), fifth);
    EXPECT_EQ(rows(page)->GetCellText(3, 6).trimmed(), QStringLiteral("700"));
}

TEST_F(SubstructureMemberSettingDlgTest, AFailureSelectsItsTabAndCell) {
    open(0);
    m_dlg->SetActiveTab(1);
    settle();
    CPileConditionGridDlg& page = *pilePage();
    rows(page)->SetCellText(8, 3, QString());   // perimeter of member 2
    m_dlg->SetActiveTab(0);
    settle();
    m_dlg->OnOK();
    settle();
    EXPECT_TRUE(m_dlg->isVisible());
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_dlg->ActiveTab(), 1);
    int col = 0;
    int row = 0;
    rows(page)->GetCurrentCell(col, row);
    EXPECT_EQ(col, 8);
    EXPECT_EQ(row, 3);
}

TEST_F(SubstructureMemberSettingDlgTest, DataLinkNoKeepsYesTakesCheckFour) {
    g_CheckMemberCount[kCheckEmbedment] = 3;
    for (int i = 0; i < 3; ++i) {
        g_CheckMembers[kCheckEmbedment][i] = hMember(500, 500);
        g_PileMembers[0][i] = {500, 250000, 2000, 7.25, 0, 0, 0};
    }
    open(1);
    m_dlg->SetActiveTab(2);
    settle();
    m_messages.queueAnswer(halvane::MessageAnswer::No);
    m_dlg->OnCommand(CSubstructureMemberSettingDlg::kDataLink, 0);
    settle();
    EXPECT_EQ(m_dlg->MemberPage()->MemberCount(), 2);
    EXPECT_EQ(m_dlg->Members()[0].H, 300.0);

    m_messages.queueAnswer(halvane::MessageAnswer::Yes);
    m_dlg->OnCommand(CSubstructureMemberSettingDlg::kDataLink, 0);
    settle();
    ASSERT_EQ(m_messages.shown().size(), 2u);
    EXPECT_EQ(m_messages.shown()[1].caption, "ﾃﾞｰﾀﾘﾝｸ");
    EXPECT_EQ(m_dlg->MemberPage()->MemberCount(), 3);
    EXPECT_EQ(rows(*m_dlg->MemberPage())->GetCellText(3, 4).trimmed(), QStringLiteral("500"));
    m_dlg->SetActiveTab(1);
    settle();
    CPileConditionGridDlg& piles = *pilePage();
    EXPECT_EQ(piles.MemberCount(), 3);
    EXPECT_EQ(rows(piles)->GetCellText(9, 4).trimmed(), QStringLiteral("7.250"));    // L'
    EXPECT_EQ(rows(piles)->GetCellText(10, 4).trimmed(), QStringLiteral("7.250"));   // L
    m_dlg->OnOK();
    settle();
    ASSERT_EQ(m_dlg->result(), IDOK) << m_messages.shown().back().text;
    EXPECT_TRUE(bytesOf(m_dlg->Members()[2]) == bytesOf(g_CheckMembers[kCheckEmbedment][2]));
    EXPECT_EQ(m_dlg->PileMembers()[2].embedmentLength, 7.25);
}

TEST_F(SubstructureMemberSettingDlgTest, PreviousPostsTheConditionsScreenOnlyAfterAPassingSave) {
    open(3);
    rows(*m_dlg->MemberPage())->SetCellText(3, 2, QString());   // H of member 1
    m_dlg->OnCommand(CSubstructureMemberSettingDlg::kPrevious, 0);
    settle();
    EXPECT_TRUE(m_posted.empty());
    EXPECT_EQ(m_dlg->ActiveTab(), 0);
    rows(*m_dlg->MemberPage())->SetCellText(3, 2, QStringLiteral("350"));
    m_dlg->OnCommand(CSubstructureMemberSettingDlg::kPrevious, 0);
    settle();
    EXPECT_EQ(m_posted, std::vector<int>{32879});
    EXPECT_EQ(m_dlg->Members()[0].H, 350.0);
}

// ---- dead loads ----

TEST_F(SubstructureMemberSettingDlgTest, DeadLoadPagesTakeMembersFromThePicker) {
    g_CheckMemberCount[1] = 1;
    g_CheckMembers[1][0] = hMember(600, 200);
    CDeadLoadSettingDlg dlg;
    dlg.SetDesign(3);
    dlg.SetCatalogue(m_document.m_memberCatalog, m_document.m_memberCatalogCount);
    dlg.show();
    settle();
    auto* fromFile = testsupport::item<QCheckBox>(dlg, 1339);
    ASSERT_NE(fromFile, nullptr);
    fromFile->setEnabled(true);
    fromFile->setChecked(false);
    // "参照" of the main girder's section: the members to check of check 1.
    auto* sectionPage = dynamic_cast<CGirderDeadLoadGridDlg*>(testsupport::tabs(dlg)->GetPage(0));
    ASSERT_NE(sectionPage, nullptr);
    auto* section = testsupport::item<CGridCtrl>(*sectionPage, design_dlg::kPlaceholder);
    ASSERT_NE(section, nullptr);
    const auto pickers = [](const QWidget& w) { return w.findChildren<CMemberPickerDlg*>().size(); };
    emit section->buttonClicked(1, 2);
    settle();
    EXPECT_EQ(pickers(dlg), 1);
    emit section->buttonClicked(1, 2);   // one picker at a time
    settle();
    EXPECT_EQ(pickers(dlg), 1);
    dlg.onMemberPicked(0);
    settle();
    EXPECT_EQ(section->GetCellText(3, 2).trimmed(), QStringLiteral("600"));
    // The pick ended that picker's turn: the button opens another.
    emit section->buttonClicked(1, 2);
    settle();
    EXPECT_EQ(pickers(dlg), 2);
    dlg.onPickerClosed();
    settle();

    // "床組" on the miscellaneous page with the member file ticked.
    fromFile->setChecked(true);
    testsupport::tabs(dlg)->SetActivePage(dlg.miscTab());
    settle();
    auto* miscPage = testsupport::page<CMiscLoadGridDlg>(dlg);
    ASSERT_NE(miscPage, nullptr);
    CMiscLoadGridDlg& misc = *miscPage;
    auto* count = testsupport::item<CNumEdit>(misc, 1299);
    auto* loads = testsupport::item<CGridCtrl>(misc, design_dlg::kPlaceholder);
    ASSERT_NE(count, nullptr);
    ASSERT_NE(loads, nullptr);
    count->setText(QStringLiteral("1"));
    settle();
    emit loads->choiceMade(0, 1, 1);
    settle();
    EXPECT_EQ(pickers(misc), 1);
    loads->SetCurrentCell(1, 1);
    dlg.onMemberPicked(1);
    settle();
    misc.Exchange(true);
    const std::string name = halvane::text::toUtf8(misc.Loads()[0].name);
    EXPECT_NE(name.find("(床組)"), std::string::npos) << name;
    EXPECT_GT(misc.Loads()[0].intensity, 0.0);
}

} // namespace

namespace {

// Every kind opens with its member grid whole, both axes included, and
// within the smallest screen the program is laid out for: nothing to
// scroll sideways and nothing for Show all to add.
TEST_F(SubstructureMemberSettingDlgTest, MemberGridsOpenWholeWithinTheScreen) {
    g_CalcConditions.pileStressCheck = 2;   // both axes: the widest grid
    for (int kind = 0; kind < kSubstructureKindCount; ++kind) {
        SCOPED_TRACE(kind);
        open(kind);
        EXPECT_EQ(m_dlg->MemberPage()->GetHiddenWidth(), 0);
        EXPECT_LE(m_dlg->frameGeometry().width(), 1366);
        m_messages.clear();
        m_dlg->OnCommand(CMemberSettingDlg::kShowAll, 0);
        ASSERT_EQ(m_messages.shown().size(), 1u);
        EXPECT_EQ(m_messages.shown()[0].text, "全ての項目が表示されています。");
    }
}

} // namespace
