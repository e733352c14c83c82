// The T-load, L-load and crane screens driven offscreen: fields, figure
// labels, checks on OK, default-value files and the crane list.

#include "data/Catalog.h"
#include "data/DefaultFiles.h"
#include "data/Defaults.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/controls/TableListBox.h"
#include "ui/dialogs/common/CrawlerCraneDlg.h"
#include "ui/dialogs/common/LLoadDlg.h"
#include "ui/dialogs/common/LoadDialogSupport.h"
#include "ui/dialogs/common/MachineFileDlg.h"
#include "ui/dialogs/common/TLoadDlg.h"
#include "ui/dialogs/common/TruckCraneDlg.h"
#include "ui/dialogs/common/TruckCranePages.h"
#include "tests/support/DialogItems.h"
#include "tests/support/TestFiles.h"
#include "tests/support/RecordingMessages.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string>

namespace files = halvane::files;

namespace {

using testsupport::item;

// A numeric field of a screen by its control id.
CNumEdit* field(const QWidget& screen, int id) {
    // A missing control adds a failure but does not leave the test, and null is returned. Where a
    // test would go on to dereference the result, an ASSERT_NE on it in the test itself is what
    // stops it.
    auto* edit = item<CNumEdit>(screen, id);
    EXPECT_NE(edit, nullptr) << id;
    return edit;
}

// Recorded message boxes, temporary data folders and saved globals.
class LoadScreensTest : public ::testing::Test {
protected:
    // The globals are copied before they are overwritten, so TearDown can put back what the
    // process had. 1 selects SI units and 0 the conventional ones; a test that needs the other
    // system sets it after this.
    void SetUp() override {
        halvane::SetMessageSink(&m_messages);
        m_unit = g_UnitSystem;
        m_dataUnit = g_DataUnitSystem;
        m_conditions = g_CalcConditions;
        g_UnitSystem = 1;
        g_DataUnitSystem = 1;
        // A fatal failure in SetUp skips the test body, so no default-value file is written to a
        // path that lacks its folder. TearDown still runs and restores the globals.
        ASSERT_FALSE(m_program.empty() || m_user.empty());
    }
    void TearDown() override {
        // The sink points into this fixture, which is destroyed after TearDown; left in place it
        // would dangle when the next message is shown.
        halvane::SetMessageSink(nullptr);
        g_UnitSystem = m_unit;
        g_DataUnitSystem = m_dataUnit;
        g_CalcConditions = m_conditions;
    }
    static void type(CNumEdit* edit, double value) { edit->SetDouble(value, true); }
    // Needs at least one recorded message, since back() on an empty list is undefined.
    const std::string& lastText() const { return m_messages.shown().back().text; }

    halvane::RecordingMessages m_messages;
    testsupport::PrivateDataFolders m_folders;
    // These two refer to strings inside m_folders, so they are valid as long as the fixture is.
    // Each test gets a fresh fixture and with it its own folders.
    const std::string& m_program = m_folders.program;
    const std::string& m_user = m_folders.user;
    int m_unit = 0;
    int m_dataUnit = 0;
    // The whole structure is kept, so a test may change any of its settings without restoring it.
    SCalcConditions m_conditions{};
};

// Builds a record for the T-load screen: slots 0 and 1 hold the loads, 3 and 4 the distances. Slot
// 2 and the rest stay zero.
STLoad tLoad(double p1, double p2, double a, double b) {
    STLoad t{};
    t.loadData[0] = p1;
    t.loadData[1] = p2;
    t.loadData[3] = a;
    t.loadData[4] = b;
    // Neutral factors of 1.0 keep the factor check from refusing a record that is meant to fail
    // elsewhere or to pass.
    for (auto& check : t.increaseFactor)
        check[0] = check[1] = 1.0;
    return t;
}

// Opens the screen once for each vehicle count and compares the label positions with the picture's
// template rectangles, so no pixel values are fixed here. The count is a global and is set before
// the dialog is built.
TEST_F(LoadScreensTest, TLoadEnablesTheFieldsAndPlacesTheLabelsOfTheVehicleCount) {
    struct Case {
        int vehicles;
        bool p2, b;
        bool label1231Shown;
    };
    const Case cases[] = {{1, false, false, false}, {2, false, true, true}, {3, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicles);
        g_CalcConditions.tLoadVehicles = c.vehicles;
        CTLoadDlg dialog(1);
        dialog.SetData(tLoad(100, 100, 1.75, 1.0));
        dialog.show();
        EXPECT_TRUE(item(dialog, 1120)->isEnabled());
        EXPECT_TRUE(item(dialog, 1122)->isEnabled());
        EXPECT_EQ(item(dialog, 1121)->isEnabled(), c.p2);
        EXPECT_EQ(item(dialog, 1123)->isEnabled(), c.b);
        // isVisibleTo asks whether the label itself is hidden, whatever the state of the window
        // around it.
        EXPECT_EQ(item(dialog, 1231)->isVisibleTo(&dialog), c.label1231Shown);
        QWidget* p1 = item(dialog, 1230);
        auto* picture = item<load_dlg::CFigurePicture>(dialog, 1163);
        ASSERT_NE(picture, nullptr);
        const QRect t1231 = picture->TemplateRect(1231);
        const QRect t1230 = picture->TemplateRect(1230);
        // With one vehicle the single load label drops its index and moves to the x of label 1231,
        // which is hidden, while it keeps its own height in the picture.
        if (c.vehicles == 1) {
            EXPECT_EQ(p1->pos(), QPoint(t1231.left(), t1230.top()));
            EXPECT_EQ(qobject_cast<QLabel*>(p1)->text(), QStringLiteral("Ｐ"));
            EXPECT_EQ(picture->pictureId(), 139);
        } else if (c.vehicles == 2) {
            // s is half the distance between labels 1232 and 1233, in whole pixels: with left
            // edges at 100 and 161 it is 30. Label 1230 moves left by s, and 1231 goes s to the
            // right of the left edge of 1502.
            const int s = (picture->TemplateRect(1233).left() -
                           picture->TemplateRect(1232).left()) / 2;
            EXPECT_EQ(p1->pos(), QPoint(t1230.left() - s, t1230.top()));
            EXPECT_EQ(item(dialog, 1231)->pos(),
                      QPoint(picture->TemplateRect(1502).left() + s, t1230.top()));
            EXPECT_EQ(picture->pictureId(), 141);
        } else {
            // Three vehicles are the layout of the template itself, so the label stays where it
            // was drawn.
            EXPECT_EQ(p1->pos(), t1230.topLeft());
            EXPECT_EQ(picture->pictureId(), 147);
        }
        dialog.reject();
    }
}

TEST_F(LoadScreensTest, OldTLoadRefusesASecondVehicleHeavierThanTheFirst) {
    // The old T-load screen has a vehicle count of its own, separate from tLoadVehicles.
    g_CalcConditions.oldTLoadVehicles = 3;
    COldTLoadDlg dialog;
    STLoad opened{};
    opened.loadData[0] = 100;
    // 120 against 100 breaks the order of the first two loads. The other values are acceptable, so
    // this is the one reason for the refusal.
    opened.loadData[1] = 120;
    opened.loadData[2] = 0;  // W3 = 0 skips the W2/W3 test
    opened.loadData[3] = 1.75;
    opened.loadData[4] = 1.0;
    opened.loadData[5] = 4.0;
    opened.loadData[6] = 3.0;
    dialog.SetData(opened);
    dialog.show();
    dialog.OnOK();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(m_messages.shown().empty());
    EXPECT_EQ(lastText(), "Ｗ1とＷ2の荷重が  Ｗ1 ＞ Ｗ2\n\nの関係を満たすように入力してください。");
    EXPECT_EQ(m_messages.shown().back().caption, "総重量");
    EXPECT_EQ(dialog.focusWidget(), item(dialog, 1113));
    // A byte comparison covers the fields without a control too: a refused OK must not have copied
    // anything into the record.
    EXPECT_EQ(std::memcmp(&dialog.Data(), &opened, sizeof opened), 0);

    // Equal loads pass, and OK without edits gives back the same bytes.
    field(dialog, 1113)->SetDouble(100, true);   // W2
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.Data().loadData[1], 100);
}

TEST_F(LoadScreensTest, BFactorOutOfRangeFailsOnItsCell) {
    g_CalcConditions.tLoadVehicles = 3;
    g_CalcConditions.autoTLoadBFactor = 0;
    CTLoadDlg dialog(2);
    STLoad opened = tLoad(100, 100, 1.75, 1.0);
    // The one factor out of range among factors of 1.0. Index 1 in both directions is column 2,
    // row 2 of the grid, and that cell must be current after the refusal.
    opened.increaseFactor[1][1] = 2.5;  // 主桁, 直交載荷
    dialog.SetData(opened);
    dialog.show();
    auto* factors = testsupport::item<CGridCtrl>(dialog, 1290);
    ASSERT_NE(factors, nullptr);
    dialog.OnOK();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(lastText(), "割増係数（直角）の入力が不正です。");
    int col = 0;
    int row = 0;
    factors->GetCurrentCell(col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
}

// Drives field 1183 to either side of its bound in both unit systems. The hint shown on focus has
// to name the same bounds that OK applies.
TEST_F(LoadScreensTest, LLoadBoundsFollowTheUnitSystem) {
    struct Case {
        int unit;
        double accepted;
        double refused;
        const char* hint;
    };
    // The first two rows step over the upper bound by 0.01, and that bound is 100 times larger in
    // conventional units. The third goes below the lower bound of 1.00, which is the same in both
    // systems.
    const Case cases[] = {
        {1, 30.0, 30.01, "等分布荷重ｐ１（曲げﾓｰﾒﾝﾄ算出）を    1.00 ～  30.00 の範囲で入力してください。"},
        {0, 3000.0, 3000.01, "等分布荷重ｐ１（曲げﾓｰﾒﾝﾄ算出）を    1.00 ～3000.00 の範囲で入力してください。"},
        {0, 50.0, 0.99, "等分布荷重ｐ１（曲げﾓｰﾒﾝﾄ算出）を    1.00 ～3000.00 の範囲で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        g_UnitSystem = c.unit;
        for (const double value : {c.accepted, c.refused}) {
            // A new dialog for each value, so that the result of an accepted OK cannot be taken
            // for that of the next one.
            CLLoadDlg dialog(1);
            // Scales the three loads with the unit, for example 10 to 1000 and 3.5 to 350, so the
            // fields not under test stay acceptable. The last value, 6, does not depend on the
            // unit.
            const double f = c.unit == 1 ? 1.0 : 100.0;
            dialog.SetData(SLLoad{1, 0, 10 * f, 12 * f, 3.5 * f, 6});
            dialog.show();
            dialog.OnFieldFocus(1183, 0);
            EXPECT_EQ(dialog.statusText().toStdString(), c.hint);
            item<CNumEdit>(dialog, 1183)->SetDouble(value, true);
            dialog.OnOK();
            // The exact comparison is sound because value is a plain copy of one of the two table
            // entries. The result is read before reject(), which would overwrite it.
            EXPECT_EQ(dialog.result() == IDOK, value == c.accepted) << value;
            dialog.reject();
        }
    }
}

// The user folder starts empty, so the reset falls back to the built-in values. Saving then writes
// the edited 150 to a file at once, independent of how the dialog is closed later.
TEST_F(LoadScreensTest, ResetWithoutFileGivesTheBuiltInValuesAndCancelKeepsASavedFile) {
    g_CalcConditions.tLoadVehicles = 1;
    CTLoadDlg dialog(1);
    dialog.SetData(tLoad(123, 0, 2.5, 0));
    dialog.show();
    dialog.OnResetDefaults();
    // The reset changes the record as well as the fields, without waiting for OK.
    EXPECT_EQ(dialog.Data().loadData[0], 200.0);
    EXPECT_EQ(dialog.Data().loadData[3], 1.75);
    EXPECT_EQ(field(dialog, 1120)->GetDouble(), 200.0);   // P1

    field(dialog, 1120)->SetDouble(150, true);
    // Answers are queued before the call that asks, because the question is put and answered
    // inside OnSaveDefaults.
    m_messages.queueAnswer(halvane::MessageAnswer::Yes);
    dialog.OnSaveDefaults();
    EXPECT_EQ(m_messages.shown().back().caption, "Ｔ荷重(Ａ活荷重)");
    dialog.reject();
    STLoad saved{};
    // Read back after the cancel through the program's own reader: the file must hold 150, not the
    // built-in 200.
    ReadTLoadDefaults(&saved, 1, 1);
    EXPECT_EQ(saved.loadData[0], 150.0);
}

TEST_F(LoadScreensTest, ResetFromADamagedSavedFileSaysSoAndTakesTheBuiltInValues) {
    g_CalcConditions.tLoadVehicles = 1;
    const std::string path = m_user + TLoadDefaultsFileName(1, 1, 1);
    // The file breaks off after three numbers, although the first of them is readable.
    ASSERT_TRUE(halvane::files::WriteFileAtomically(path, "150 0 0\n"));
    CTLoadDlg dialog(1);
    dialog.SetData(tLoad(123, 0, 2.5, 0));
    dialog.show();
    dialog.OnResetDefaults();
    // One warning for the whole reset. Its text has to give the file's path, the cause and the
    // fact that built-in values are used.
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].icon, halvane::MessageIcon::Warning);
    EXPECT_NE(lastText().find("組み込みの初期値を使います"), std::string::npos) << lastText();
    EXPECT_NE(lastText().find(path + ": "), std::string::npos) << lastText();
    EXPECT_NE(lastText().find("途中で切れています"), std::string::npos) << lastText();
    // 200 and not 150: a damaged file is dropped as a whole, and the numbers before the break are
    // not mixed with built-in ones.
    EXPECT_EQ(field(dialog, 1120)->GetDouble(), 200.0);
    std::string kept;
    ASSERT_TRUE(halvane::files::ReadWholeFile(path, kept));
    // The reset reads the damaged file but must not replace or delete it.
    EXPECT_EQ(kept, "150 0 0\n");
    dialog.reject();
}

// Writes a crane catalogue with recognisable values: the first crane gets distance 5.0 and weight
// 300, the second 6.0 and 301. The table has room for two names, so no more may be passed.
// ASSERT_EQ requires the void return type.
void putCrawlerCatalogue(std::initializer_list<const char*> names) {
    SCrawlerCrane table[2] = {};
    int i = 0;
    for (const char* n : names) {
        halvane::text::setFieldUtf8(table[i].name, sizeof table[i].name, n);
        table[i].tumblerDistance = 5.0 + i;
        table[i].selfWeight = 300.0 + i;
        ++i;
    }
    ASSERT_EQ(WriteCrawlerCraneFile(table, i), i);
}

TEST_F(LoadScreensTest, CrawlerFieldsTakeTheirBoundsAndFormatsFromTheCheck) {
    // By control id: 1190 L, 1188 W (a weight: its upper bound scales),
    // 1196 the oblique share.
    struct Case {
        int unit;
        int id;
        const char* format;
        double lower;
        double upper;
        const char* hint;
    };
    // The weight's upper bound is 9000 in SI and 900 in conventional units, while its lower bound
    // and its format stay the same.
    const Case cases[] = {
        {1, 1188, "%7.2lf", 1.0, 9000.0, "自重を   1.00 ～9000.00 の範囲で入力してください。"},
        {0, 1188, "%7.2lf", 1.0, 900.0, "自重を   1.00 ～900.00 の範囲で入力してください。"},
        {1, 1190, "%5.2lf", 0.1, 15.0, "ﾀﾝﾌﾞﾗ中心間隔を  0.10 ～15.00 の範囲で入力してください。"},
        {1, 1196, "%6.2lf", 10.0, 90.0, "分担率(斜方吊り)を  10.00 ～ 90.00 の範囲で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.id));
        g_UnitSystem = c.unit;
        const auto settle = [] {
            QApplication::processEvents();
            QApplication::processEvents();  // the focus notice is posted
        };
        CCrawlerCraneDlg dialog;
        dialog.show();
        dialog.activateWindow();
        settle();
        CNumEdit* edit = field(dialog, c.id);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->m_strFormat, c.format);
        EXPECT_EQ(edit->m_dMin, c.lower);
        EXPECT_EQ(edit->m_dMax, c.upper);
        edit->setFocus();
        settle();
        // Without the focus the hint would not have been set, so this separates a window that was
        // not activated from a wrong hint.
        ASSERT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(dialog.statusText().toStdString(), c.hint);
        dialog.reject();
    }
}

// Two fields are wrong at once, and the order of the checks decides which is reported: one
// message, for the weight, with the focus on its field.
TEST_F(LoadScreensTest, CrawlerOkRefusedWarnsFocusesAndKeepsTheRecord) {
    CCrawlerCraneDlg dialog;
    SCrawlerCrane opened{};
    InitCrawlerCrane(&opened);
    // Each of these values is within its bounds, so the two fields changed below are the sole
    // cause of the refusal.
    opened.tumblerDistance = 5.0;
    opened.shoeWidth = 0.8;
    opened.shoeSpacing = 1.5;
    opened.selfWeight = 300.0;
    opened.sideShare = 50.0;
    opened.obliqueShare = 50.0;
    dialog.SetData(opened);
    dialog.show();
    field(dialog, 1188)->SetDouble(0.5, true);  // W below 1 kN
    field(dialog, 1190)->SetDouble(20.0, true); // L past 15, checked after W
    dialog.OnOK();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].caption, "自重");
    EXPECT_EQ(lastText(), "1.00 ～ 9000.00 の範囲で入力してください。");
    EXPECT_EQ(dialog.focusWidget(), field(dialog, 1188));
    EXPECT_EQ(std::memcmp(&dialog.Data(), &opened, sizeof opened), 0);

    // Both values lie exactly on a bound, 1.0 the lowest weight and 15.0 the largest distance, and
    // are accepted: the bounds are inclusive.
    field(dialog, 1188)->SetDouble(1.0, true);
    field(dialog, 1190)->SetDouble(15.0, true);
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.Data().selfWeight, 1.0);
    EXPECT_EQ(dialog.Data().tumblerDistance, 15.0);
}

TEST_F(LoadScreensTest, AListPreviewIsUndoneByCancel) {
    putCrawlerCatalogue({"K1", "K2"});
    CCrawlerCraneDlg dialog;
    SCrawlerCrane opened{};
    opened.tumblerDistance = 9.0;
    dialog.SetData(opened);
    dialog.show();
    bool previewed = false;
    // OnReference does not return until the list is closed, so the steps inside the list are
    // queued beforehand and run from its event loop.
    QTimer::singleShot(0, &dialog, [&] {
        auto* list = dialog.findChild<CMachineFileDlg*>();
        ASSERT_NE(list, nullptr);
        auto* names = item<CTableListBox>(*list, 1198);
        ASSERT_NE(names, nullptr);
        // Row 1 is K2 with distance 6.0. Selecting it shows that value in the crane screen before
        // anything is confirmed.
        names->setCurrentRow(1);
        QApplication::processEvents();
        previewed = field(dialog, 1190)->GetDouble() == 6.0;
        list->OnCommand(IDCANCEL, 0);
    });
    dialog.OnReference();
    EXPECT_TRUE(previewed);
    // The cancel has to bring back 9.0 in both places, the record and the field, since the preview
    // had put 6.0 on the screen.
    EXPECT_EQ(dialog.Data().tumblerDistance, 9.0);
    EXPECT_EQ(field(dialog, 1190)->GetDouble(), 9.0);
    QApplication::processEvents();  // a stale selection changes nothing
    EXPECT_EQ(field(dialog, 1190)->GetDouble(), 9.0);
}

// A field with a picture label highlights it and no other; a click on an
// unselected label puts the focus on its field.
TEST_F(LoadScreensTest, CrawlerFocusHighlightsTheFieldsLabel) {
    CCrawlerCraneDlg dialog;
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus exists in the active window alone, so without this wait setFocus would not
    // reach the labels.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The lambda below dereferences the labels unchecked, so they are asserted first.
    ASSERT_NE(item<CSelectLabel>(dialog, 1247), nullptr);
    ASSERT_NE(item<CSelectLabel>(dialog, 1249), nullptr);
    const auto selected = [&](int id) { return item<CSelectLabel>(dialog, id)->IsSelected(); };
    field(dialog, 1192)->setFocus();  // H
    QApplication::processEvents();
    EXPECT_TRUE(selected(1249));
    EXPECT_FALSE(selected(1247));
    // Label 1247 belongs to field 1190 and 1249 to 1192. The click moves the focus, and the
    // highlight has to follow from one label to the other.
    QTest::mouseClick(item<CSelectLabel>(dialog, 1247), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), field(dialog, 1190));
    EXPECT_TRUE(selected(1247));
    EXPECT_FALSE(selected(1249));
    dialog.reject();
}

// The working page's fields by control id: 1211 the vehicle weight (its
// upper bound scales with the unit, its lower one does not), 1215 a spacing.
// A fresh truck crane with two axles, all else zero.
STruckCrane twoAxles() {
    STruckCrane t{};
    t.axleCount = 2;
    return t;
}

TEST_F(LoadScreensTest, TruckWorkFieldsTakeTheirBoundsAndFormatsFromTheCheck) {
    struct Case {
        int unit;
        int id;
        const char* format;
        double lower;
        double upper;
        unsigned hint;
    };
    const Case cases[] = {
        {1, 1211, "%7.2lf", 1.0, 9000.0, 61594},
        {0, 1211, "%7.2lf", 1.0, 900.0, 61594},
        {1, 1215, "%6.3lf", 1.0, 20.0, 61598},
        {1, 1218, "%5.3lf", 0.1, 3.0, 61601},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.id));
        g_UnitSystem = c.unit;
        CTruckCraneDlg dialog(0);
        dialog.SetData(twoAxles());
        dialog.show();
        // A page's window is made when its tab is first shown; until then the working page has no
        // fields to look at.
        testsupport::tabs(dialog)->SetActivePage(1);
        auto* work = testsupport::page<CTruckWorkPageDlg>(dialog);
        ASSERT_NE(work, nullptr);
        ASSERT_TRUE(work->HasWindow());
        const CNumEdit* edit = field(*work, c.id);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->m_strFormat, c.format);
        EXPECT_EQ(edit->m_dMin, c.lower);
        EXPECT_EQ(edit->m_dMax, c.upper);
        // The hint shows the bounds the check applies.
        work->OnFieldFocus(controlId(edit), 0);
        // The expected hint is put together from the table's bounds, so it differs if the page
        // shows other limits than the ones tested above.
        EXPECT_EQ(dialog.statusText(), load_dlg::rangeHint(c.hint, c.lower, c.upper));
        dialog.reject();
    }
}

// A refused OK leaves the record as the screen was given it; the page keeps
// what was typed.
TEST_F(LoadScreensTest, RefusedTruckInputLeavesTheRecord) {
    CTruckCraneDlg dialog(0);
    dialog.SetData(twoAxles());
    dialog.show();
    testsupport::tabs(dialog)->SetActivePage(1);
    const double given = dialog.Data().workingWeight;
    ASSERT_NE(testsupport::page<CTruckWorkPageDlg>(dialog), nullptr);
    CNumEdit* weight = field(*testsupport::page<CTruckWorkPageDlg>(dialog), 1211);
    ASSERT_NE(weight, nullptr);
    weight->SetDouble(9500.0, true);  // beyond 900 tf in kN
    // OK first asks about the empty travelling page. No passes over it and lets the check of the
    // working page run, which then refuses the weight.
    m_messages.queueAnswer(halvane::MessageAnswer::No);  // ignore the empty travelling data
    dialog.OnOK();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_messages.shown().back().caption, "車輌重量");
    EXPECT_EQ(dialog.Data().workingWeight, given);
    EXPECT_EQ(weight->GetDouble(), 9500.0);
    dialog.reject();
}

TEST_F(LoadScreensTest, AxleCountRefillsReopenedRowsFromTheRecord) {
    CTruckCraneDlg dialog(0);
    STruckCrane four{};
    four.axleCount = 4;
    // Gives the axles widths of 0.5, 0.6, 0.7 and 0.8. In the grid, axle n stands in row n + 1, so
    // axle 2 is in row 3 and axle 4 in row 5.
    for (int i = 0; i < 4; ++i)
        four.contactWidth[i] = 0.5 + 0.1 * i;
    dialog.SetData(four);
    dialog.show();
    CTruckTravelPageDlg& page = *testsupport::page<CTruckTravelPageDlg>(dialog);
    ASSERT_TRUE(page.HasWindow());
    auto* axles = testsupport::item<CGridCtrl>(page, 1203);
    auto* spacings = testsupport::item<CGridCtrl>(page, 1204);
    ASSERT_NE(axles, nullptr);
    ASSERT_NE(spacings, nullptr);
    auto* count = item<CNumEdit>(page, 1205);
    ASSERT_NE(count, nullptr);
    axles->SetCellValue(1, 5, 0.99);  // axle 4 typed
    // The rows follow the text as it changes, with no OK or loss of focus needed.
    count->setText(QStringLiteral("2"));
    // Two rows stay, the rest close.
    EXPECT_EQ(axles->GetCellText(1, 3).trimmed(), QStringLiteral("0.600"));
    EXPECT_EQ(axles->GetCellText(1, 4), QString());
    EXPECT_EQ(spacings->GetCellText(0, 3), QString());
    count->setText(QStringLiteral("4"));
    // The reopened row shows 0.800 from the record, not the 0.99 typed before it was closed:
    // closing a row discards what was typed there.
    EXPECT_EQ(axles->GetCellText(1, 5).trimmed(), QStringLiteral("0.800"));
    // A count out of range leaves the four rows as they are.
    count->setText(QStringLiteral("7"));
    EXPECT_EQ(axles->GetCellText(1, 5).trimmed(), QStringLiteral("0.800"));
    EXPECT_EQ(axles->GetCellText(1, 6), QString());
}

// The travelling page is filled in completely, so OK does not ask about missing data and gets as
// far as the sum of the shares.
TEST_F(LoadScreensTest, SharesThatDoNotSumToOneFailOnAxleOne) {
    CTruckCraneDlg dialog(0);
    STruckCrane t{};
    t.axleCount = 3;
    t.vehicleWeight = 200;
    t.treadWidth = 2.0;
    t.contactLength = 0.2;
    for (int i = 0; i < 3; ++i) {
        t.contactWidth[i] = 0.5;
        // Three shares of 0.3 make 0.9. Each is acceptable alone, so the sum is what fails.
        t.axleLoadRatio[i] = 0.3;
    }
    t.axleSpacing[0] = t.axleSpacing[1] = 3.0;
    dialog.SetData(t);
    dialog.show();
    dialog.OnOK();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(lastText(), "荷重分担比が Σ(α[n]) = 1 を満たすように入力してください。");
    int col = 0;
    int row = 0;
    testsupport::item<CGridCtrl>(dialog, 1203)->GetCurrentCell(col, row);
    // No single axle is at fault for a wrong sum, so the share of the first one becomes the
    // current cell.
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
}

// The working page has no window yet, so its check has to take the values from the record.
TEST_F(LoadScreensTest, WorkingDataOfAPageNeverOpenedIsChecked) {
    CTruckCraneDlg dialog(0);
    STruckCrane heavy = twoAxles();
    heavy.workingWeight = 9000.5;  // beyond 900 f
    dialog.SetData(heavy);
    dialog.show();
    ASSERT_FALSE(testsupport::page<CTruckWorkPageDlg>(dialog)->HasWindow());
    m_messages.queueAnswer(halvane::MessageAnswer::No);  // ignore the empty travelling data
    dialog.OnOK();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_messages.shown().back().caption, "車輌重量");
    // The refusal also opens the working tab, so the user sees the field the message is about.
    EXPECT_EQ(testsupport::tabs(dialog)->GetActiveIndex(), 1);
}

// Nothing but the axle count is given. Yes keeps the screen open for input. No ends it with
// IDCANCEL, because there is no working data to check either.
TEST_F(LoadScreensTest, AFreshTruckAsksToEnterAgain) {
    for (const auto answer : {halvane::MessageAnswer::Yes, halvane::MessageAnswer::No}) {
        CTruckCraneDlg dialog(0);
        dialog.SetData(twoAxles());
        dialog.show();
        m_messages.queueAnswer(answer);
        dialog.OnOK();
        EXPECT_EQ(m_messages.shown().back().caption, "再入力");
        if (answer == halvane::MessageAnswer::Yes) {
            EXPECT_TRUE(dialog.isVisible());
        } else {
            // Read before the reject() below, which would give IDCANCEL in any case.
            EXPECT_EQ(dialog.result(), IDCANCEL);
        }
        dialog.reject();
    }
}

} // namespace
