// The soil-layer screen, the bearing-formula screens and the constant list
// driven offscreen with the real widgets.

#include "data/CheckState.h"
#include "data/Defaults.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "ui/controls/FocusControls.h"
#include "input/SoilLayerTable.h"
#include "ui/controls/GridCellEdit.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TableListBox.h"
#include "ui/dialogs/common/BearingFormulaDlg.h"
#include "ui/dialogs/common/ConstructionConstantDlg.h"
#include "ui/dialogs/common/SoilLayerDlg.h"
#include "tests/support/DialogItems.h"
#include "tests/support/RecordingMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two passes, because handling an event in the first pass can post another; the second pass picks
// that one up before the test looks at the result.
void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// Selecting and deleting first makes the typed text replace the old value instead of joining it.
// The edit is not ended here: a test that needs the field's leave rule must still press Tab or
// Enter, or confirm the dialog.
void type(CNumEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    settle();
}

std::string res(unsigned id) {
    return std::string(halvane::LoadResourceString(id));
}

// The layer grid, the layer-count field and the pile-tip check, found by
// their control ids.
CGridCtrl* layerGrid(const QWidget& dlg) {
    // EXPECT is used because a gtest ASSERT cannot return from a function with a value. A missing
    // control is therefore reported and null still comes back to the caller. The two finders below
    // work the same way.
    auto* grid = testsupport::item<CGridCtrl>(dlg, 1073);
    EXPECT_NE(grid, nullptr);
    return grid;
}

CNumEdit* countField(const QWidget& dlg) {
    auto* edit = testsupport::item<CNumEdit>(dlg, 1065);
    EXPECT_NE(edit, nullptr);
    return edit;
}

QCheckBox* tipCheck(const QWidget& dlg) {
    auto* check = testsupport::item<QCheckBox>(dlg, 1369);
    EXPECT_NE(check, nullptr);
    return check;
}

// Shared ground for the screen tests. The open helpers put the formula kind in the global
// conditions, build a real dialog, load its record and show it. Tests then drive it by key, click
// or OnCommand and read three results: the dialog's Data(), the messages caught by the sink and
// the command ids collected in posted.
class SoilBearingDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The unit system, guided mode and conditions are process-wide, so a value left by an
        // earlier test would change which columns, texts and buttons the next screen shows.
        g_UnitSystem = 0;
        g_GuidedDesignMode = 0;
        g_CalcConditions = SCalcConditions{};
        halvane::SetMessageSink(&messages);
    }
    void TearDown() override {
        // The sink points at a member of this fixture, so it is detached before that member is
        // destroyed.
        halvane::SetMessageSink(nullptr);
        g_UnitSystem = 0;
        g_GuidedDesignMode = 0;
    }

    // A soil screen of the kind on the record, shown and initialised.
    std::unique_ptr<CSoilLayerDlg> openSoil(int kind, const SSoilLayers& data) {
        // The kind is handed to the soil screen through this global alone, so it has to be set
        // before the dialog is constructed.
        g_CalcConditions.bearingFormulaKind = kind;
        auto d = std::make_unique<CSoilLayerDlg>();
        d->SetData(data);
        // Commands the screen posts are recorded instead of run. The callback holds this fixture's
        // pointer, so the dialog must not outlive the test.
        d->SetPoster([this](int id) { posted.push_back(id); });
        d->show();
        settle();
        return d;
    }
    // Layers that OK accepts unchanged: depths rise by 1 (1.0, 2.0, 3.0 for a count of 3), since
    // equal depths are refused. The modulus 140 is 28 x 5, which agrees with N = 5 under the rule
    // that turns 12 into 336 further down.
    static SSoilLayers layers(int count) {
        SSoilLayers s{};
        InitSoilLayers(&s);
        s.layerCount = count;
        for (int i = 0; i < count; ++i) {
            s.depth[i] = 1.0 + i;
            s.nValue[i] = 5;
            s.deformationModulus[i] = 140;
            s.bearing[i] = 1.0;
        }
        return s;
    }
    // Unlike the soil screen, a bearing screen is also told its kind directly. The default
    // coefficients are made for that same kind, so the record and the screen agree.
    template <class Dialog>
    std::unique_ptr<Dialog> openBearing(int kind) {
        g_CalcConditions.bearingFormulaKind = kind;
        auto d = std::make_unique<Dialog>();
        SBearingFormula defaults{};
        InitBearingFormulaDefaults(&defaults, kind);
        d->SetData(defaults);
        d->SetFormulaKind(kind);
        d->SetPoster([this](int id) { posted.push_back(id); });
        d->show();
        settle();
        return d;
    }
    // Answers the constant list that the next modal run opens with its row.
    static void chooseRowLater(int row) {
        // Must be called before the command that opens the list, because that command does not
        // return until the list closes. The zero timer fires inside the list's own event loop,
        // where the list is the active modal widget, and its OK ends the modal run.
        QTimer::singleShot(0, [row] {
            auto* list = qobject_cast<CConstructionConstantDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(list, nullptr);
            auto* rows = testsupport::item<CTableListBox>(*list, 1098);
            ASSERT_NE(rows, nullptr);
            rows->setCurrentRow(row);
            list->OnCommand(IDOK, 0);
        });
    }

    halvane::RecordingMessages messages;
    std::vector<int> posted;
};

// The whole record is compared, layers beyond the count included, so a value rewritten from its
// rounded cell text would show up: 2.123456 must not come back as the shorter number on the grid.
TEST_F(SoilBearingDlgTest, OkWithoutEditsChangesNoByte) {
    SSoilLayers s = layers(3);
    s.depth[1] = 2.123456;  // more decimals than the grid shows
    s.deformationModulus[2] = 140.75;
    s.unitWeight[0] = 0.0;  // shown as the default, stored as shown where the kind has the column
    for (int kind : {0, 3, 7, 9}) {
        SCOPED_TRACE(kind);
        SSoilLayers want = s;
        // Of the four kinds tried, kind 0 is the one where OK writes the displayed default over
        // the stored 0.0. The other three must leave the zero alone.
        if (kind == 0)
            want.unitWeight[0] = 1.8;
        auto d = openSoil(kind, s);
        d->OnCommand(IDOK, 0);
        settle();
        EXPECT_EQ(d->result(), IDOK);
        EXPECT_EQ(std::memcmp(&d->Data(), &want, sizeof want), 0);
    }
}

// However the edit of N ends (Tab then OK, Enter, or a click on OK with no
// pause after the typing), the cell-left rule sets E0 from N before OK reads
// the grid: N 7 gives 2800 x 7 = 19600 kN/m2, never the 140 stored before.
TEST_F(SoilBearingDlgTest, EveryWayOfEndingAnEditStoresTheSameLayers) {
    g_UnitSystem = 1;
    int kind = -1;
    // Takes the lowest kind whose N drives the modulus, so the test does not depend on a
    // particular kind number. If there is none, kind stays -1 and the assertion stops the test.
    for (int k = 0; k < 16 && kind < 0; ++k)
        if (SoilNSetsModulus(k))
            kind = k;
    ASSERT_GE(kind, 0);
    enum class End { TabThenOk, Enter, ClickOk };
    const struct {
        const char* name;
        End end;
    } ways[] = {{"Tab, then OK", End::TabThenOk}, {"Enter", End::Enter}, {"instant click on OK", End::ClickOk}};
    std::vector<SSoilLayers> stored;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        auto d = openSoil(kind, layers(3));
        CGridCtrl* grid = layerGrid(*d);
        grid->setFocus();
        grid->SetCurrentCell(SoilColumnOfField(kind, SoilField::NValue), kSoilFirstLayerRow);
        // The key goes to the grid, not to an editor: the first character is what opens the cell
        // editor, and it becomes the start of the new text.
        QTest::keyClick(grid, Qt::Key_7);
        settle();  // the grid hands the key to its editor after the event
        CGridCellEdit* edit = testsupport::shown<CGridCellEdit>(*grid);
        ASSERT_NE(edit, nullptr);
        auto* ok = qobject_cast<QPushButton*>(d->GetDlgItem(IDOK));
        ASSERT_NE(ok, nullptr);
        switch (way.end) {
        case End::TabThenOk:
            QTest::keyClick(edit, Qt::Key_Tab);
            // Lets the effects of leaving the cell finish before the click. The ClickOk case
            // leaves this pause out on purpose, so the click arrives while the editor is still
            // open.
            settle();
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case End::Enter: QTest::keyClick(edit, Qt::Key_Return); break;
        case End::ClickOk: QTest::mouseClick(ok, Qt::LeftButton); break;
        }
        settle();
        settle();
        ASSERT_EQ(d->result(), IDOK);
        EXPECT_EQ(d->Data().nValue[0], 7);
        EXPECT_EQ(d->Data().deformationModulus[0], 19600.0);
        stored.push_back(d->Data());
    }
    ASSERT_EQ(stored.size(), 3U);
    // Comparing the second and third results with the first covers the complete records, not just
    // the two fields checked in the loop.
    EXPECT_EQ(std::memcmp(&stored[1], &stored[0], sizeof stored[0]), 0);
    EXPECT_EQ(std::memcmp(&stored[2], &stored[0], sizeof stored[0]), 0);
}

// Next walks on to a calculation that needs the layers: with none it stays
// and says so, as the calculate command would.
TEST_F(SoilBearingDlgTest, NextWithoutLayersSaysWhatIsMissing) {
    // Guided mode 3 with kind 6 is a pairing whose Next button is enabled and posts 32787 when a
    // layer exists, so an empty posted list here comes from the missing layers.
    g_GuidedDesignMode = 3;
    auto d = openSoil(6, layers(2));
    type(countField(*d), QStringLiteral("0"));
    d->OnCommand(1068, 0);  // 次(&>)
    settle();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(posted.empty());
    ASSERT_EQ(messages.shown().size(), 1U);
    // rfind with position 0 tests for a prefix: the message must begin with this sentence, and
    // whatever follows it is left open.
    EXPECT_EQ(messages.shown()[0].text.rfind("土層データが入力されていません。", 0), 0U);
}

// The layer count's leave rule (its range question) runs before OK reads the
// count, however the edit ends: a count in range stores the same layers every
// way and asks nothing; 41 is asked about once and keeps the screen open.
TEST_F(SoilBearingDlgTest, EveryWayOfLeavingTheLayerCountRunsItsRuleOnce) {
    enum class End { TabThenOk, Enter, ClickOk };
    const struct {
        const char* name;
        End end;
    } ways[] = {{"Tab, then OK", End::TabThenOk}, {"Enter", End::Enter}, {"instant click on OK", End::ClickOk}};
    const std::string question = "土層数を 0～40 の範囲で入力してください。";
    std::vector<SSoilLayers> stored;
    for (const char* count : {"2", "41"}) {
        const bool inRange = std::string(count) == "2";
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + ", count " + count);
            messages.clear();
            auto d = openSoil(6, layers(3));
            // Focus changes, and with them the field's leave rule, depend on the window being
            // active.
            d->activateWindow();
            type(countField(*d), QString::fromLatin1(count));
            auto* ok = qobject_cast<QPushButton*>(d->GetDlgItem(IDOK));
            ASSERT_NE(ok, nullptr);
            switch (way.end) {
            case End::TabThenOk:
                QTest::keyClick(countField(*d), Qt::Key_Tab);
                settle();
                // For 41, leaving by Tab has already asked the question by now. OK must stay
                // blocked without asking again, which is why exactly one message is expected
                // below.
                d->OnCommand(IDOK, 0);
                break;
            case End::Enter: QTest::keyClick(countField(*d), Qt::Key_Return); break;
            case End::ClickOk: QTest::mouseClick(ok, Qt::LeftButton); break;
            }
            settle();
            settle();
            if (inRange) {
                EXPECT_TRUE(messages.shown().empty());
                ASSERT_EQ(d->result(), IDOK);
                EXPECT_EQ(d->Data().layerCount, 2);
                stored.push_back(d->Data());
            } else {
                ASSERT_EQ(messages.shown().size(), 1U);
                EXPECT_EQ(messages.shown()[0].text, question);
                EXPECT_TRUE(d->isVisible());
                // A result of 0 means the dialog has not been closed by OK or Cancel.
                EXPECT_EQ(d->result(), 0);
            }
        }
    }
    // Three records, one for each way of ending the edit with count 2; the rounds with 41 store
    // nothing.
    ASSERT_EQ(stored.size(), 3U);
    EXPECT_EQ(std::memcmp(&stored[1], &stored[0], sizeof stored[0]), 0);
    EXPECT_EQ(std::memcmp(&stored[2], &stored[0], sizeof stored[0]), 0);
}

TEST_F(SoilBearingDlgTest, CountZeroKeepsRowThreeAndATypedDepthStoresOneLayer) {
    auto d = openSoil(6, layers(2));
    EXPECT_EQ(layerGrid(*d)->GetCellText(0, 3).trimmed(), QStringLiteral("1"));
    type(countField(*d), QStringLiteral("0"));
    // The grid follows the count: the first row holds no layer, so no number.
    EXPECT_EQ(layerGrid(*d)->GetCellText(0, 3).trimmed(), QString());
    // With a count of 0 the first layer row still accepts a depth, so a layer can be started from
    // the grid. The row below it stays closed.
    EXPECT_TRUE(layerGrid(*d)->IsEditableInPlace(2, 3));
    EXPECT_FALSE(layerGrid(*d)->IsEditableInPlace(2, 4));
    layerGrid(*d)->SetCellValue(2, 3, 3.5);
    d->OnCommand(IDOK, 0);
    settle();
    ASSERT_EQ(d->result(), IDOK);
    // The typed depth raises the count from 0 to 1 by the time OK has stored the layers. The
    // second depth was 2.0 at opening and falls back to 0.0.
    EXPECT_EQ(d->Data().layerCount, 1);
    EXPECT_DOUBLE_EQ(d->Data().depth[0], 3.5);
    EXPECT_DOUBLE_EQ(d->Data().depth[1], 0.0);  // beyond the count: defaults
}

// A refused OK must leave the screen usable: correcting 41 to 2 on the same dialog lets the next
// OK through.
TEST_F(SoilBearingDlgTest, CountAboveFortyBlocksOk) {
    auto d = openSoil(1, layers(2));
    type(countField(*d), QStringLiteral("41"));
    d->OnCommand(IDOK, 0);
    settle();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->result(), 0);
    type(countField(*d), QStringLiteral("2"));
    d->OnCommand(IDOK, 0);
    settle();
    EXPECT_EQ(d->result(), IDOK);
}

TEST_F(SoilBearingDlgTest, InsertRefusedOnTheLastLayerAndAsksBeforeDropping) {
    auto d = openSoil(1, layers(3));
    // Layer rows start at 3, so row 5 is layer 3. Inserting is refused here with a notice, while
    // on row 3 below it asks first.
    layerGrid(*d)->SetCurrentCell(2, 5);  // layer 3 of 3
    d->OnCommand(1070, 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, res(61613));

    messages.clear();
    messages.queueAnswer(halvane::MessageAnswer::No);
    layerGrid(*d)->SetCurrentCell(2, 3);
    d->OnCommand(1070, 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, res(61615));
    EXPECT_DOUBLE_EQ(d->Data().depth[0], 1.0);  // No: nothing moved

    messages.clear();
    // No answer is queued this time, so the recorder's default applies. The depths 1, 2, 3 become
    // 0, 1, 2: a blank layer enters at the top, the others move down one and the old third layer
    // drops out. Data() shows this without an OK.
    d->OnCommand(1070, 0);  // Yes
    EXPECT_DOUBLE_EQ(d->Data().depth[0], 0.0);
    EXPECT_DOUBLE_EQ(d->Data().depth[1], 1.0);
    EXPECT_DOUBLE_EQ(d->Data().depth[2], 2.0);
    EXPECT_EQ(layerGrid(*d)->GetCellText(2, 5).trimmed(), QStringLiteral("2.00"));
}

TEST_F(SoilBearingDlgTest, NLeftSetsTheModulusAndDepthOrderSelectsTheCell) {
    auto d = openSoil(1, layers(2));
    layerGrid(*d)->SetCellValue(4, 3, 12);
    // The value was set by code, not by an edit that ends, so the signal that starts the N rule is
    // sent by hand. The modulus then becomes 28 x 12 = 336 in place of 140.
    emit layerGrid(*d)->cellLeft(4, 3);
    EXPECT_EQ(layerGrid(*d)->GetCellText(5, 3).trimmed(), QStringLiteral("336"));
    layerGrid(*d)->SetCellValue(2, 4, 1.0);  // layer 2 as deep as layer 1
    d->OnCommand(IDOK, 0);
    settle();
    EXPECT_EQ(d->result(), 0);
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown().back().caption, "深度");
    int col = 0, row = 0;
    // The selected cell is the depth of layer 1, the upper one of the equal pair, although the
    // value changed was in row 4.
    layerGrid(*d)->GetCurrentCell(col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
}

TEST_F(SoilBearingDlgTest, KindSevenInSiShowsTheAlternativeLines) {
    g_UnitSystem = 1;
    auto d = openSoil(7, layers(1));
    EXPECT_FALSE(d->Line(1)->isVisible());
    EXPECT_TRUE(d->Line(2)->isVisible());
    EXPECT_EQ(d->Line(2)->text().toStdString(), res(62525));
    EXPECT_EQ(d->Line(3)->text().toStdString(), res(62528));
    EXPECT_TRUE(tipCheck(*d)->isVisible());
    // The check boxes of the pile-tip group show their hints too.
    d->activateWindow();
    // The hint appears when the check box receives focus, and Qt delivers that only in an active
    // window, so the test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    tipCheck(*d)->setFocus();
    settle();
    EXPECT_EQ(d->statusText(), QStringLiteral("杭先端のN1, N2値を入力する場合はチェックします。"));
    auto other = openSoil(3, layers(1));
    EXPECT_FALSE(tipCheck(*other)->isVisible());
}

TEST_F(SoilBearingDlgTest, PreviousAndNextPostTheirCommands) {
    // Where Next is disabled, command is a filler 0: the loop stops after checking the button and
    // does not press it.
    struct Case {
        int kind, guided, button, command;
        bool nextEnabled;
    };
    const Case cases[] = {
        {3, 0, 1069, 32772, true}, {3, 0, 1068, 32781, true}, {6, 3, 1068, 32787, true},
        {9, 1, 1068, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.guided);
        posted.clear();
        g_GuidedDesignMode = c.guided;
        auto d = openSoil(c.kind, layers(1));
        EXPECT_EQ(d->GetDlgItem(1068)->isEnabled(), c.nextEnabled);
        if (!c.nextEnabled)
            continue;
        d->OnCommand(c.button, 0);
        settle();
        // Comparing the whole list also catches a command posted twice, not just a wrong one.
        EXPECT_EQ(posted, std::vector<int>{c.command});
    }
    posted.clear();
    g_GuidedDesignMode = 0;
    auto b = openBearing<CBearingAlphaQdDlg>(3);
    EXPECT_FALSE(b->GetDlgItem(1104)->isEnabled());
    b->OnCommand(1103, 0);
    EXPECT_EQ(posted, std::vector<int>{32773});
    // Guided mode must be set before the screen opens. In mode 0 the Next button of the kind-3
    // screen was disabled; in mode 3 the kind-5 screen enables it and posts the same 32787 as the
    // kind-6 soil screen.
    g_GuidedDesignMode = 3;
    posted.clear();
    auto next = openBearing<CBearingKDlg>(5);
    EXPECT_TRUE(next->GetDlgItem(1110)->isEnabled());
    next->OnCommand(1110, 0);
    EXPECT_EQ(posted, std::vector<int>{32787});
}

TEST_F(SoilBearingDlgTest, ConstantListsFillTheFields) {
    auto d = openBearing<CBearingCoefficientsDlg>(7);
    EXPECT_FALSE(d->GetDlgItem(1095)->isVisible());
    // Scheduled ahead of the button command, which blocks until the row is chosen; the fields can
    // therefore be read right after it returns.
    chooseRowLater(1);  // "振動工法"
    d->OnCommand(1097, 0);
    EXPECT_EQ(qobject_cast<CNumEdit*>(d->GetDlgItem(1093))->text(), QStringLiteral("1.00"));   // α
    EXPECT_EQ(qobject_cast<CNumEdit*>(d->GetDlgItem(1094))->text(), QStringLiteral("0.90"));   // β
    d->OnCommand(IDOK, 0);
    // Ties the second field to coefficient index 1: the row's 0.90 has to reach the record through
    // OK, not just the display.
    EXPECT_DOUBLE_EQ(d->Data().coefficient[1], 0.9);

    auto n = openBearing<CBearingAlphaNDlg>(4);
    chooseRowLater(2);  // "埋め込み工法（根固め）"
    n->OnCommand(1105, 0);
    EXPECT_EQ(qobject_cast<CNumEdit*>(n->GetDlgItem(1104))->text().trimmed(), QStringLiteral("15"));   // α
    n->OnCommand(IDOK, 0);
    EXPECT_DOUBLE_EQ(n->Data().coefficient[0], 15.0);
}

TEST_F(SoilBearingDlgTest, FrictionAngleOutOfRangeDisablesTheCalculation) {
    auto d = openBearing<CTerzaghiBearingDlg>(0);
    QWidget* calc = d->GetDlgItem(1082);
    auto* automatic = qobject_cast<QCheckBox*>(d->GetDlgItem(1083));
    auto* phi = qobject_cast<CNumEdit*>(d->GetDlgItem(1078));
    auto* nc = qobject_cast<CNumEdit*>(d->GetDlgItem(1079));
    ASSERT_TRUE(calc && automatic && phi && nc);
    EXPECT_FALSE(calc->isEnabled());
    // Two conditions hold the calculate button: the automatic box must be checked and the angle in
    // range. 51 disables it and 30 brings it back, with no message in either case.
    automatic->setChecked(true);
    EXPECT_TRUE(calc->isEnabled());
    type(phi, QStringLiteral("51"));
    EXPECT_FALSE(calc->isEnabled());
    type(phi, QStringLiteral("30"));
    EXPECT_TRUE(calc->isEnabled());
    d->OnCalcFactors();
    // Checks that the calculation replaced the factor, not which value it produced.
    EXPECT_NE(nc->GetDouble(), 8.0);
    EXPECT_TRUE(messages.shown().empty());
}

// Runs without the fixture, as the list takes its kind through the constructor. No row is chosen
// before OK, so 30.0 proves that row 0 is selected from the start.
TEST(ConstructionConstantDlg, OpensWithRowZeroAndReturnsItsConstants) {
    CConstructionConstantDlg d(5);
    d.show();
    settle();
    ASSERT_NE(testsupport::item<CTableListBox>(d, 1098), nullptr);
    EXPECT_EQ(testsupport::item<CTableListBox>(d, 1098)->count(), 2);
    d.OnCommand(IDOK, 0);
    EXPECT_DOUBLE_EQ(d.Alpha(), 30.0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("施工条件による定数Ｋ"));
}

} // namespace
