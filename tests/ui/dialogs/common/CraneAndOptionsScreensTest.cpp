// The old T-load figure per vehicle count, the crane screens' catalogue
// buttons, the crane list's size and the options screen, driven offscreen in
// temporary program and user folders.

#include "data/Catalog.h"
#include "data/Defaults.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "input/OptionsFiles.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TableListBox.h"
#include "ui/controls/TextEdit.h"
#include "ui/dialogs/common/CrawlerCraneDlg.h"
#include "ui/dialogs/common/LoadDialogSupport.h"
#include "ui/dialogs/common/MachineFileDlg.h"
#include "ui/dialogs/common/OptionsDlg.h"
#include "ui/dialogs/common/TLoadDlg.h"
#include "ui/dialogs/common/TruckCraneDlg.h"
#include "ui/dialogs/common/TruckCranePages.h"
#include "tests/support/DialogItems.h"
#include "tests/support/TestFiles.h"
#include "tests/support/RecordingMessages.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace files = halvane::files;

namespace {

using testsupport::item;

// Opens the old T-load, crane and options dialogs in code, sets their controls by id, calls their
// handlers directly and then checks controls, records, catalogue files and messages. The fixture
// sends messages to a recorder and keeps files in private folders, while the unit systems and
// calculation conditions are process-wide globals saved and restored around each test. A dialog
// takes its starting state from those globals and files, so a test sets them before it builds the
// dialog. Where a handler asks a question, the answer has to be queued before the call, because
// the handler asks and acts within that one call.
class CraneAndOptionsScreensTest : public ::testing::Test {
protected:
    // The globals are saved before the assertion, because googletest runs TearDown even when SetUp
    // fails and would otherwise write the zero initial values back. The folders are checked
    // because file names are simply appended to them: with an empty string the tests would read
    // and write in the working directory.
    void SetUp() override {
        halvane::SetMessageSink(&m_messages);
        m_unit = g_UnitSystem;
        m_dataUnit = g_DataUnitSystem;
        m_conditions = g_CalcConditions;
        g_UnitSystem = 1;
        g_DataUnitSystem = 1;
        ASSERT_FALSE(m_program.empty() || m_user.empty());
    }
    // The sink is a global pointer to a member of this fixture, so it is cleared here, before the
    // recorder is destroyed and the pointer is left dangling.
    void TearDown() override {
        halvane::SetMessageSink(nullptr);
        g_UnitSystem = m_unit;
        g_DataUnitSystem = m_dataUnit;
        g_CalcConditions = m_conditions;
    }
    // The name is appended with no separator between, so the folder strings have to end in one
    // themselves.
    bool inEitherFolder(const std::string& name) const {
        return files::FileExists(m_program + name) || files::FileExists(m_user + name);
    }
    // At least one message must have been shown, since back() on an empty list is undefined. Tests
    // therefore call it after a step that shows a message, or assert on the count first.
    const std::string& lastCaption() const { return m_messages.shown().back().caption; }

    halvane::RecordingMessages m_messages;
    testsupport::PrivateDataFolders m_folders;
    // These refer to members of m_folders and are bound in declaration order, so they must stay
    // declared after it.
    const std::string& m_program = m_folders.program;
    const std::string& m_user = m_folders.user;
    int m_unit = 0;
    int m_dataUnit = 0;
    SCalcConditions m_conditions{};
};

// Expected places are worked out from the template rectangles that each picture reports, not from
// fixed pixels, so the test does not depend on the font or the scale of the dialog. The vehicle
// count is set before the dialog is built, and each count gets a dialog of its own.
TEST_F(CraneAndOptionsScreensTest, OldTLoadPlacesItsLabelsForTheVehicleCount) {
    for (const int vehicles : {1, 2, 3}) {
        SCOPED_TRACE(vehicles);
        g_CalcConditions.oldTLoadVehicles = vehicles;
        COldTLoadDlg dialog;
        dialog.show();
        auto* transverse = item<load_dlg::CFigurePicture>(dialog, 1138);
        auto* longitudinal = item<load_dlg::CFigurePicture>(dialog, 1139);
        ASSERT_NE(transverse, nullptr);
        ASSERT_NE(longitudinal, nullptr);
        load_dlg::CFigurePicture& t = *transverse;
        load_dlg::CFigurePicture& l = *longitudinal;
        auto at = [&](int id) { return item(dialog, id)->pos(); };
        // isVisibleTo tells whether the label itself, or a parent inside the dialog, has been
        // hidden, whatever the state of the dialog's own window.
        auto shown = [&](int id) { return item(dialog, id)->isVisibleTo(&dialog); };
        auto text = [&](int id) { return qobject_cast<QLabel*>(item(dialog, id))->text(); };

        // Along the girders one or two vehicles stand as one: its ｃ takes
        // the place of ｄ and its wheel loads move with it.
        if (vehicles == 3) {
            EXPECT_EQ(l.pictureId(), 143);
            for (int id : {1241, 1242, 1243, 1244, 1245, 1246, 1247}) {
                EXPECT_TRUE(shown(id)) << id;
                EXPECT_EQ(at(id), l.TemplateRect(id).topLeft()) << id;
            }
        } else {
            EXPECT_EQ(l.pictureId(), 140);
            EXPECT_EQ(at(1241), l.TemplateRect(1242).topLeft());
            // Both wheel loads move sideways by the distance between the two template places and
            // keep their height. With left edges at 40 and 70, for example, the shift is 30, and a
            // load whose template place is (55, 90) is expected at (85, 90).
            const int shift = l.TemplateRect(1242).left() - l.TemplateRect(1241).left();
            for (int id : {1246, 1245})
                EXPECT_EQ(at(id), l.TemplateRect(id).topLeft() + QPoint(shift, 0)) << id;
            for (int id : {1247, 1242, 1244, 1243})
                EXPECT_FALSE(shown(id)) << id;
        }

        // Half the distance between the left edges of 1239 and 1240, in whole pixels: edges at 100
        // and 161 give 30. It is used for two vehicles, whose labels stand half a spacing away
        // from places laid out for three.
        const int s = (t.TemplateRect(1240).left() - t.TemplateRect(1239).left()) / 2;
        const QRect w1 = t.TemplateRect(1236);
        if (vehicles == 1) {
            EXPECT_EQ(t.pictureId(), 139);
            // The label borrows the left edge of 1237 but keeps its own top, so it moves sideways
            // only. Its text must also become the bare letter, as it must for two vehicles.
            EXPECT_EQ(at(1236), QPoint(t.TemplateRect(1237).left(), w1.top()));
            EXPECT_EQ(text(1236), QStringLiteral("Ｗ"));
            EXPECT_EQ(at(1239), t.TemplateRect(1249).topLeft());
            for (int id : {1237, 1238, 1240, 1248, 1249, 1250})
                EXPECT_FALSE(shown(id)) << id;
        } else if (vehicles == 2) {
            EXPECT_EQ(t.pictureId(), 141);
            // With two vehicles the labels do not stay near their own places: 1236 stands s to the
            // right of 1238's place, and 1237 stands s to the left of the place 1236 has in the
            // template.
            EXPECT_EQ(at(1236), QPoint(t.TemplateRect(1238).left() + s, w1.top()));
            EXPECT_EQ(at(1237), QPoint(w1.left() - s, w1.top()));
            EXPECT_EQ(at(1239), t.TemplateRect(1239).topLeft() + QPoint(s, 0));
            EXPECT_EQ(at(1240), t.TemplateRect(1249).topLeft());
            EXPECT_EQ(at(1250), QPoint(t.TemplateRect(1250).left() - s, t.TemplateRect(1249).top()));
            EXPECT_EQ(text(1236), QStringLiteral("Ｗ"));
            EXPECT_EQ(text(1237), QStringLiteral("Ｗ"));
            for (int id : {1238, 1248, 1249})
                EXPECT_FALSE(shown(id)) << id;
            for (int id : {1236, 1237, 1239, 1240, 1250})
                EXPECT_TRUE(shown(id)) << id;
        } else {
            EXPECT_EQ(t.pictureId(), 142);
            for (int id : {1236, 1237, 1238, 1239, 1240, 1248, 1249, 1250}) {
                EXPECT_TRUE(shown(id)) << id;
                EXPECT_EQ(at(id), t.TemplateRect(id).topLeft()) << id;
            }
        }
        dialog.reject();
    }
}

// Returns a string that owns its characters, so the result stays good when the same table is read
// into again. The field's size is passed because the name is a fixed-length array.
std::string crawlerName(const SCrawlerCrane& c) {
    return std::string(halvane::text::fieldText(c.name, sizeof c.name));
}

// Tab from the name walks the fields top to bottom as the screen shows
// them: W, T, L, B, H, then the front, side and oblique groups.
TEST_F(CraneAndOptionsScreensTest, CrawlerTabFollowsTheFieldsOnTheScreen) {
    CCrawlerCraneDlg dialog;
    dialog.show();
    std::vector<int> order;
    QWidget* name = item(dialog, 1187);
    ASSERT_NE(name, nullptr);
    // The focus chain is a ring, so the walk ends when it comes back to the name field. Numeric
    // fields that Tab does not stop at are left out, since they are no part of the order a user
    // meets.
    for (QWidget* w = name->nextInFocusChain(); w != name; w = w->nextInFocusChain())
        if (qobject_cast<CNumEdit*>(w) && (w->focusPolicy() & Qt::TabFocus))
            order.push_back(controlId(w));
    EXPECT_EQ(order, (std::vector<int>{1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196}));
}

TEST_F(CraneAndOptionsScreensTest, CrawlerRegisterAndDeleteRewriteTheCatalogueAtOnce) {
    CCrawlerCraneDlg dialog;
    dialog.SetRegisterMode(1);
    dialog.show();
    QWidget* reference = item(dialog, 1186);
    ASSERT_NE(reference, nullptr);
    // The private folders start without a catalogue, so there is nothing to refer to. The button
    // follows the entries from here on: enabled after registering, still enabled with one entry
    // left, disabled once the last is deleted.
    EXPECT_FALSE(reference->isEnabled());

    // Fills the controls only. The catalogue file changes when OnRegister or OnDelete is called
    // afterwards.
    auto enter = [&](const char* name, double tumbler) {
        item<CTextEdit>(dialog, 1187)->SetTextRedraw(QString::fromUtf8(name), true);
        item<CNumEdit>(dialog, 1190)->SetDouble(tumbler, true);   // L
    };
    SCrawlerCrane table[kCraneCatalogCapacity] = {};

    // An empty name registers nothing.
    enter("", 5.0);
    dialog.OnRegister();
    ASSERT_FALSE(m_messages.shown().empty());
    EXPECT_EQ(m_messages.shown().back().text,
              "空の名称は登録できません。\n\nﾃﾞｰﾀを登録する場合は何か名称をつけてください。");
    EXPECT_FALSE(inEitherFolder(CrawlerCraneFileName()));

    // New names come first; names differing in case are two entries.
    enter("K1", 5.0);
    dialog.OnRegister();
    enter("k1", 6.0);
    dialog.OnRegister();
    ASSERT_EQ(ReadCrawlerCraneFile(table), 2);
    EXPECT_EQ(crawlerName(table[0]), "k1");
    EXPECT_EQ(table[0].tumblerDistance, 6.0);
    EXPECT_EQ(crawlerName(table[1]), "K1");
    EXPECT_TRUE(reference->isEnabled());

    // The same name again overwrites it in place once confirmed.
    enter("K1", 7.5);
    // The match has to respect case: "K1" is the second entry, behind "k1". The count stays 2 and
    // the new 7.5 is expected in slot 1, not in a third entry.
    m_messages.queueAnswer(halvane::MessageAnswer::Yes);
    dialog.OnRegister();
    EXPECT_EQ(lastCaption(), "登録");
    ASSERT_EQ(ReadCrawlerCraneFile(table), 2);
    EXPECT_EQ(crawlerName(table[1]), "K1");
    EXPECT_EQ(table[1].tumblerDistance, 7.5);

    // A name not registered: the screen is reset, the file left as it is.
    enter("ZZ", 9.0);
    // Earlier steps have already left messages in the recorder, so the last caption alone would
    // not prove that this call showed anything. The count must grow by exactly one.
    const std::size_t before = m_messages.shown().size();
    dialog.OnDelete();
    ASSERT_EQ(m_messages.shown().size(), before + 1);
    EXPECT_EQ(lastCaption(), "初期化");
    SCrawlerCrane defaults{};
    InitCrawlerCrane(&defaults);
    // The comparison covers every byte of the record, including what follows the end of the name,
    // so it is stricter than comparing field by field.
    EXPECT_EQ(std::memcmp(&dialog.Data(), &defaults, sizeof defaults), 0);
    EXPECT_EQ(item<CTextEdit>(dialog, 1187)->GetText(), QString());
    EXPECT_EQ(ReadCrawlerCraneFile(table), 2);

    // Declining keeps the entry; deleting the last one removes the file.
    enter("K1", 7.5);
    m_messages.queueAnswer(halvane::MessageAnswer::No);
    dialog.OnDelete();
    EXPECT_EQ(ReadCrawlerCraneFile(table), 2);
    EXPECT_EQ(item<CTextEdit>(dialog, 1187)->GetText(), QStringLiteral("K1"));
    m_messages.queueAnswer(halvane::MessageAnswer::Yes);
    dialog.OnDelete();
    ASSERT_EQ(ReadCrawlerCraneFile(table), 1);
    EXPECT_EQ(crawlerName(table[0]), "k1");
    EXPECT_TRUE(reference->isEnabled());
    enter("k1", 6.0);
    m_messages.queueAnswer(halvane::MessageAnswer::Yes);
    dialog.OnDelete();
    EXPECT_FALSE(inEitherFolder(CrawlerCraneFileName()));
    EXPECT_FALSE(reference->isEnabled());
    dialog.reject();
}

// Writes a catalogue of two-axle trucks named T1, T2 and so on, in the order of the weights. The
// table has room for three, so no more weights may be passed. The shares of 0.5 and 0.5 add up to
// the whole weight. A failed assertion here returns from this helper only and does not stop the
// calling test.
void putTruckCatalogue(std::initializer_list<double> weights) {
    STruckCrane table[3] = {};
    int i = 0;
    for (const double w : weights) {
        const std::string name = "T" + std::to_string(i + 1);
        halvane::text::setFieldUtf8(table[i].name, sizeof table[i].name, name.c_str());
        table[i].axleCount = 2;
        table[i].vehicleWeight = w;
        table[i].axleLoadRatio[0] = table[i].axleLoadRatio[1] = 0.5;
        ++i;
    }
    ASSERT_EQ(WriteTruckCraneFile(table, i), i);
}

TEST_F(CraneAndOptionsScreensTest, TruckReferencePreviewsEachChoiceAndKeepsOnlyTheChosenOne) {
    putTruckCatalogue({210.0, 320.0});
    struct Case {
        int closeWith;
        double weightAfter;
        const char* nameAfter;
    };
    // Both cases preview the same line, T2 at 320. OK must leave it on the screen, while Cancel
    // must bring back the truck entered before, "mine" at 111.
    const Case cases[] = {{IDOK, 320.0, "T2"}, {IDCANCEL, 111.0, "mine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeWith);
        CTruckCraneDlg dialog(0);
        STruckCrane mine{};
        mine.axleCount = 2;
        mine.vehicleWeight = 111.0;
        halvane::text::setFieldUtf8(mine.name, sizeof mine.name, "mine");
        dialog.SetData(mine);
        dialog.show();
        CTruckTravelPageDlg& page = *testsupport::page<CTruckTravelPageDlg>(dialog);
        ASSERT_TRUE(page.HasWindow());
        auto* weight = item<CNumEdit>(page, 1207);
        ASSERT_NE(weight, nullptr);
        double firstShown = 0;
        double secondShown = 0;
        QString nameShown;
        // OnReference does not return until the list is closed, so the work on the list is queued
        // beforehand and runs in the list's own event loop. The results go into locals that are
        // checked after the call. The list is found as a child of the dialog.
        QTimer::singleShot(0, &dialog, [&] {
            auto* list = dialog.findChild<CMachineFileDlg*>();
            ASSERT_NE(list, nullptr);
            QApplication::processEvents();  // opening reports line 0
            firstShown = weight->GetDouble();
            auto* names = item<CTableListBox>(*list, 1198);
            ASSERT_NE(names, nullptr);
            names->setCurrentRow(1);
            QApplication::processEvents();
            secondShown = weight->GetDouble();
            nameShown = item<CTextEdit>(dialog, 1227)->GetText();
            list->OnCommand(c.closeWith, 0);
        });
        dialog.OnReference();
        EXPECT_EQ(firstShown, 210.0);
        EXPECT_EQ(secondShown, 320.0);
        EXPECT_EQ(nameShown, QStringLiteral("T2"));
        EXPECT_EQ(weight->GetDouble(), c.weightAfter);
        EXPECT_EQ(item<CTextEdit>(dialog, 1227)->GetText(), QString::fromUtf8(c.nameAfter));
        QApplication::processEvents();  // a stale selection changes nothing
        EXPECT_EQ(weight->GetDouble(), c.weightAfter);
        dialog.reject();
    }
}

// Lowering the axle count drops the last axles: the page keeps no share,
// wheel or spacing of them (a kept 4th share of 0.5 decided the heaviest
// axle), and keeps the axles it still counts.
TEST_F(CraneAndOptionsScreensTest, TruckPageLoweringTheAxleCountClearsTheDroppedAxles) {
    CTruckCraneDlg dialog(0);
    STruckCrane truck{};
    truck.axleCount = 4;
    truck.vehicleWeight = 600.0;
    truck.treadWidth = 2.0;
    truck.contactLength = 0.2;
    // The first three shares add up to 1.00, so the truck is complete without its fourth axle. The
    // fourth is larger than any of them: left behind, it would make the heaviest axle 0.5 x 600 =
    // 300 instead of 0.35 x 600 = 210.
    const double shares[4] = {0.30, 0.35, 0.35, 0.5};
    for (int i = 0; i < 4; ++i) {
        truck.contactWidth[i] = 0.5;
        truck.axleLoadRatio[i] = shares[i];
        truck.axleSpacing[i] = 3.0;
    }
    dialog.SetData(truck);
    dialog.show();
    CTruckTravelPageDlg& page = *testsupport::page<CTruckTravelPageDlg>(dialog);
    ASSERT_TRUE(page.HasWindow());
    auto* count = item<CNumEdit>(page, 1205);
    ASSERT_NE(count, nullptr);
    count->SetInt(3, true);
    page.Collect(true);
    const STruckCrane& kept = page.Data();
    EXPECT_EQ(kept.axleCount, 3);
    // Runs over all the slots a truck can have, not just the four filled above, so the unused ones
    // must be zero as well.
    for (int i = 0; i < kMaxTruckAxles; ++i) {
        EXPECT_EQ(kept.axleLoadRatio[i], i < 3 ? shares[i] : 0.0) << i;
        EXPECT_EQ(kept.contactWidth[i], i < 3 ? 0.5 : 0.0) << i;
    }
    // Three axles have two gaps between them: the spacing at index 1 is kept, while the one at
    // index 2, which led to the dropped fourth axle, is cleared even though the share at index 2
    // stays.
    EXPECT_EQ(kept.axleSpacing[1], 3.0);
    EXPECT_EQ(kept.axleSpacing[2], 0.0);
    dialog.reject();
}

TEST_F(CraneAndOptionsScreensTest, TheCraneListIsSizedFromTheDialogFont) {
    struct Case {
        int names;
        int rows;
    };
    // Rows include the heading, so 3 names need 4 rows and 10 names need 11. The height stops
    // there: 12 names still get 11 rows and are scrolled.
    const Case cases[] = {{3, 4}, {10, 11}, {12, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        QWidget owner;
        CMachineFileDlg list(&owner);
        QFont larger = list.font();
        larger.setPixelSize(20);
        list.setFont(larger);
        QFont smaller = larger;  // the list's own font does not size it
        smaller.setPixelSize(12);
        CTableListBox* box = item<CTableListBox>(list, 1198);
        ASSERT_NE(box, nullptr);
        box->setFont(smaller);
        QStringList names;
        for (int i = 0; i < c.names; ++i)
            names.push_back(QStringLiteral("N%1").arg(i + 1));
        list.SetNames(names);
        list.show();
        // The pixel size is taken from the font actually in use, which can differ from the 20
        // asked for. At 20 the width without frame and scroll bar is 14 x 20 = 280; sizing from
        // the box's own font of 12 would give 168.
        const int h = QFontInfo(list.font()).pixelSize();
        EXPECT_EQ(list.dialogFontHeight(), h);
        // The table takes the heading row off the top of the list, and a
        // scroll bar on the right once more names than ten are listed.
        const int edge = box->frameWidth();
        const bool scrolls = c.names > 10;
        EXPECT_EQ(box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, scrolls);
        const int bar = scrolls ? box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box) : 0;
        EXPECT_EQ(box->width(), 2 * edge + 14 * h + bar);
        EXPECT_EQ(box->height(), 2 * edge + (c.rows - 1) * box->itemHeight());
        EXPECT_EQ(box->count(), c.names);
        EXPECT_EQ(box->currentRow(), 0);
        list.reject();
    }
}

TEST_F(CraneAndOptionsScreensTest, ResetDeletesOnlyTheTickedFiles) {
    g_DataUnitSystem = 1;
    const std::string conditions = DefaultValueFileAt(0).fileName;
    const std::string oldTLoad = DefaultValueFileAt(2).fileName;
    const std::string bLLoad = DefaultValueFileAt(12).fileName;
    // The user's saved defaults are reset; the shipped copies in the program
    // folder are never touched, and never offered.
    ASSERT_TRUE(files::WriteFileAtomically(m_user + conditions, "x"));
    ASSERT_TRUE(files::WriteFileAtomically(m_user + oldTLoad, "x"));
    ASSERT_TRUE(files::WriteFileAtomically(m_program + bLLoad, "x"));
    ASSERT_TRUE(files::WriteFileAtomically(m_user + bLLoad, "x"));
    // Index 3 exists in the program folder alone, so it must come out unticked below, whereas
    // index 12 exists in both folders and is ticked because of the user's copy.
    ASSERT_TRUE(files::WriteFileAtomically(m_program + DefaultValueFileAt(3).fileName, "x"));

    // The dialog is never shown here and its ticks are read straight after construction, so the
    // files have to be in place before this line.
    COptionsDlg dialog(nullptr);
    QListWidget* fileList = item<QListWidget>(dialog, 1229);
    QPushButton* resetButton = item<QPushButton>(dialog, 1228);
    ASSERT_NE(fileList, nullptr);
    ASSERT_NE(resetButton, nullptr);
    ASSERT_EQ(fileList->count(), kDefaultValueFileCount);
    auto usable = [&](int i) { return bool(fileList->item(i)->flags() & Qt::ItemIsEnabled); };
    // Only the files present are offered, ticked.
    for (int i = 0; i < kDefaultValueFileCount; ++i) {
        const bool present = i == 0 || i == 2 || i == 12;
        EXPECT_EQ(fileList->item(i)->checkState() == Qt::Checked, present) << i;
    }
    EXPECT_TRUE(resetButton->isEnabled());

    fileList->item(0)->setCheckState(Qt::Unchecked);
    dialog.OnResetToFactory();
    EXPECT_TRUE(files::FileExists(m_user + conditions));
    EXPECT_FALSE(inEitherFolder(oldTLoad));
    EXPECT_FALSE(files::FileExists(m_user + bLLoad));
    EXPECT_TRUE(files::FileExists(m_program + bLLoad));   // the shipped copy stays
    // Resetting neither asks for confirmation nor reports success, so no answer is queued for it.
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_FALSE(usable(2));
    EXPECT_FALSE(usable(12));
    // File 0 is unticked but still on disk, so there is something left to reset and the button
    // stays enabled. After the second pass nothing is left and it is disabled.
    EXPECT_TRUE(resetButton->isEnabled());

    fileList->item(0)->setCheckState(Qt::Checked);
    dialog.OnResetToFactory();
    EXPECT_FALSE(files::FileExists(m_user + conditions));
    EXPECT_FALSE(resetButton->isEnabled());
}

TEST_F(CraneAndOptionsScreensTest, TheSiMemberFileIsBuiltOnlyWhenConfirmedWithAFactorInRange) {
    // The source catalogue has to be written under unit system 0. The switch to 1 afterwards makes
    // the later read return the converted file, and the dialog must leave that setting at 1
    // however its run ends.
    g_UnitSystem = 0;
    SMemberSection members[1] = {};
    members[0].shapeType = 0;
    members[0].H = 200;
    members[0].area = 63.5;
    members[0].unitWeight = 10.5;
    ASSERT_EQ(WriteMemberFile(members, 1), 1);
    g_UnitSystem = 1;
    const std::string siFile = m_user + "Wx4Buzai1.dat";

    struct Case {
        double factor;
        halvane::MessageAnswer answer;
        const char* message;  // the last message shown
        bool written;
    };
    // The cases share one folder, so the one that writes the file comes last; placed earlier, it
    // would make the checks that no file exists fail. In the first case the factor is out of
    // range, and the queued Yes must not lead to a file.
    const Case cases[] = {
        {100.0, halvane::MessageAnswer::Yes, "0.1 ～ 99.0 の範囲内で入力してください。", false},
        {9.80665, halvane::MessageAnswer::No, nullptr, false},
        {9.80665, halvane::MessageAnswer::Yes, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        // Cleared for each case, so that the last message checked below cannot be one left by the
        // case before.
        m_messages.clear();
        COptionsDlg dialog(nullptr);
        item<CNumEdit>(dialog, 1348)->SetDouble(c.factor, true);
        m_messages.queueAnswer(c.answer);
        dialog.OnCreateSiMemberFile();
        ASSERT_FALSE(m_messages.shown().empty());
        if (c.message) {
            EXPECT_EQ(m_messages.shown().back().text, c.message);
        } else {
            EXPECT_EQ(m_messages.shown().back().caption, "ﾌｧｲﾙ作成");
        }
        EXPECT_EQ(files::FileExists(siFile), c.written);
        EXPECT_EQ(g_UnitSystem, 1);
    }
    SMemberSection si[kMemberCatalogCapacity] = {};
    ASSERT_EQ(ReadMemberFile(si), 1);
    // The unit weight is multiplied by the factor and rounded: 10.5 x 9.80665 = 102.97, stored as
    // 103.0. The area is a plain dimension and is carried over unchanged.
    EXPECT_DOUBLE_EQ(si[0].unitWeight, 103.0);
    EXPECT_DOUBLE_EQ(si[0].area, 63.5);

    // A write that fails says so instead of passing for done: a folder
    // stands where the file would go.
    ASSERT_TRUE(std::filesystem::remove(siFile));
    std::filesystem::create_directory(siFile);
    m_messages.clear();
    COptionsDlg failing(nullptr);
    item<CNumEdit>(failing, 1348)->SetDouble(9.80665, true);
    m_messages.queueAnswer(halvane::MessageAnswer::Yes);
    failing.OnCreateSiMemberFile();
    ASSERT_FALSE(m_messages.shown().empty());
    EXPECT_EQ(m_messages.shown().back().text, "鋼材ﾌｧｲﾙ(Wx4Buzai1.dat)を作成できません。\n" + siFile + ": " +
                                                  files::FileErrorText(files::FileError::Folder));
    EXPECT_EQ(g_UnitSystem, 1);
}

} // namespace
