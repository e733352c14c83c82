#include "ui/controls/DialogBases.h"

#include "tests/ui/controls/RecordingDlg.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/controls/TextEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

TEST(AnchorRect, MovesAndStretchesByGrowth) {
    const DlgRect r{10, 20, 110, 70};  // 100 x 50
    struct Case {
        int code, dx, dy, maxW, maxH;
        DlgRect want;
    };
    const Case cases[] = {
        {1, 7, 5, 9999, 9999, {17, 20, 117, 70}},
        {2, 7, 5, 9999, 9999, {10, 25, 110, 75}},
        {3, 7, 5, 9999, 9999, {17, 25, 117, 75}},
        {4, 7, 5, 9999, 9999, {13, 25, 113, 75}},    // odd growth halved towards zero
        {4, -7, 0, 9999, 9999, {7, 20, 107, 70}},    // towards zero also when shrinking
        {5, 7, 5, 9999, 9999, {10, 20, 117, 75}},
        {6, 7, 5, 9999, 9999, {10, 20, 117, 70}},
        {7, 7, 5, 9999, 9999, {10, 25, 117, 75}},
        {8, 7, 5, 9999, 9999, {10, 20, 110, 75}},
        {9, 7, 5, 9999, 9999, {17, 20, 117, 75}},
        {0, 7, 5, 9999, 9999, r},
        {10, 7, 5, 9999, 9999, r},
        {5, 0, 0, 9999, 9999, r},                    // at the initial size nothing moves
        {5, 50, 50, 60, 30, {10, 20, 70, 50}},       // cut from the left and top edges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " dx " << c.dx);
        EXPECT_EQ(AnchorRect(r, c.code, c.dx, c.dy, c.maxW, c.maxH), c.want);
    }
}

TEST(ResizableDlg, MinimumIsTheInitialSizeOnlyAfterInitialisation) {
    CResizableDlg dlg(1, nullptr);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(new QLineEdit(&dlg));
    EXPECT_FALSE(dlg.m_bInitialized);
    dlg.resize(300, 200);
    dlg.show();
    EXPECT_TRUE(dlg.m_bInitialized);
    EXPECT_EQ(dlg.minimumSize(), QSize(300, 200));
    dlg.resize(100, 100);
    EXPECT_EQ(dlg.size(), QSize(300, 200));
    dlg.resize(400, 260);
    auto* field = new QLineEdit(&dlg);
    field->setGeometry(10, 10, 50, 20);
    EXPECT_EQ(dlg.AnchorWindow(field, {10, 10, 60, 30}, 3, 9999, 9999), (DlgRect{110, 70, 160, 90}));
    EXPECT_EQ(field->geometry(), QRect(110, 70, 50, 20));
}

TEST(StatusBarDlg, HintLineAndSizeGripOnlyWhenResizable) {
    RecordingDlg sizing;
    new QVBoxLayout(&sizing);
    sizing.show();
    sizing.SetStatusText(QStringLiteral("入力ﾃﾞｰﾀを保存して、ｳｨﾝﾄﾞｳを閉じます。"), 255, 0);
    EXPECT_EQ(sizing.statusText(), QStringLiteral("入力ﾃﾞｰﾀを保存して、ｳｨﾝﾄﾞｳを閉じます。"));
    EXPECT_TRUE(sizing.statusBar()->isSizeGripEnabled());
    EXPECT_EQ(sizing.statusBar()->geometry().bottom(), sizing.height() - 1);

    RecordingDlg fixed;
    (new QVBoxLayout(&fixed))->setSizeConstraint(QLayout::SetFixedSize);
    fixed.show();
    EXPECT_FALSE(fixed.statusBar()->isSizeGripEnabled());
}

namespace {
class TestPage : public CChildPageDlg {
public:
    explicit TestPage(QWidget* holder, int id) : CChildPageDlg(id, holder) {}
    QPushButton* push = nullptr;
    QCheckBox* check = nullptr;
    QRadioButton* radio = nullptr;
    QLineEdit* field = nullptr;
    int pushClicks = 0;
    int checkClicks = 0;
    int radioClicks = 0;

protected:
    void CreateControls() override {
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        push = new QPushButton(QStringLiteral("Push"), this);
        push->setAutoDefault(false);
        setControlId(push, 1001);
        check = new QCheckBox(QStringLiteral("Check"), this);
        setControlId(check, 1002);
        radio = new QRadioButton(QStringLiteral("Radio"), this);
        setControlId(radio, 1003);
        for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(push), static_cast<QWidget*>(check),
                           static_cast<QWidget*>(radio)})
            layout->addWidget(w);
        QObject::connect(push, &QPushButton::clicked, [this] { ++pushClicks; });
        QObject::connect(check, &QCheckBox::clicked, [this] { ++checkClicks; });
        QObject::connect(radio, &QRadioButton::clicked, [this] { ++radioClicks; });
    }
};

struct BasesHolder {
    RecordingDlg dlg;
    CPageTabCtrl* tabs;
    TestPage* page;
    BasesHolder() {
        auto* layout = new QVBoxLayout(&dlg);
        tabs = new CPageTabCtrl(&dlg);
        setControlId(tabs, 1100);
        layout->addWidget(tabs);
        page = new TestPage(&dlg, 300);
        tabs->AddPage(page, QStringLiteral("Page"));
        dlg.show();
        dlg.activateWindow();
    }
};
}  // namespace

TEST(ChildPageDlg, OkOrCancelInAPageClosesTheHolder) {
    BasesHolder h;
    // OK raised inside the page, as a button of the page would.
    h.page->OnCommand(IDOK, 0);
    EXPECT_EQ(h.dlg.okCount, 0);  // posted to the holder
    deliverPosted();
    EXPECT_EQ(h.dlg.okCount, 1);
    // Escape typed in a field of the page.
    h.page->field->setFocus();
    QTest::keyClick(h.page->field, Qt::Key_Escape);
    deliverPosted();
    EXPECT_EQ(h.dlg.cancelCount, 1);
    // Enter in a field: the page has no default command, the holder's is OK.
    QTest::keyClick(h.page->field, Qt::Key_Return);
    deliverPosted();
    EXPECT_EQ(h.dlg.okCount, 2);
    // Another command, or a notification code, stays with the page.
    h.page->OnCommand(IDOK, 1);
    h.page->OnCommand(1001, 0);
    deliverPosted();
    EXPECT_EQ(h.dlg.okCount, 2);
    EXPECT_EQ(h.page->pushClicks, 1);
}

TEST(ChildPageDlg, EnterClicksButtonsButNotRadioButtons) {
    BasesHolder h;
    h.page->push->setFocus();
    QTest::keyClick(h.page->push, Qt::Key_Return);
    h.page->check->setFocus();
    QTest::keyClick(h.page->check, Qt::Key_Return);
    h.page->radio->setFocus();
    QTest::keyClick(h.page->radio, Qt::Key_Return);
    deliverPosted();
    EXPECT_EQ(h.page->pushClicks, 1);
    EXPECT_EQ(h.page->checkClicks, 1);
    EXPECT_EQ(h.page->radioClicks, 0);
    // Enter on a push button or check box is that button's; on a radio button
    // it is no click and goes on to the holder's default command.
    EXPECT_EQ(h.dlg.okCount, 1);
}

TEST(ChildPageDlg, UnservedNoticesReachTheHolderUnchanged) {
    BasesHolder h;
    h.page->OnFieldFocus(77, 5);
    h.page->OnLabelClick(78);
    h.page->OnTabChanged(79, 2, 1);
    deliverPosted();
    const auto focus = h.dlg.noticesOf("fieldFocus");
    EXPECT_NE(std::find(focus.begin(), focus.end(), RecordedEvent{"fieldFocus", 77, 5}), focus.end());
    ASSERT_EQ(h.dlg.noticesOf("labelClick").size(), 1u);
    EXPECT_EQ(h.dlg.noticesOf("labelClick")[0], (RecordedEvent{"labelClick", 78}));
    EXPECT_EQ(h.dlg.noticesOf("tabChanged").back(), (RecordedEvent{"tabChanged", 79, 2, 1}));
}

namespace {
class FieldsPage : public CChildPageDlg {
public:
    explicit FieldsPage(QWidget* holder) : CChildPageDlg(301, holder) {}
    CNumEdit* number = nullptr;
    CTextEdit* text = nullptr;

protected:
    void CreateControls() override {
        auto* layout = new QVBoxLayout(this);
        number = new CNumEdit(this);
        text = new CTextEdit(this);
        layout->addWidget(number);
        layout->addWidget(text);
    }
};
}  // namespace

// Enter and Escape in the fields of a page run the holder's default command
// and Cancel; the numeric field takes the keys only while that default is OK
// or Cancel, the text field with any default but none.
TEST(ChildPageDlg, FieldKeysRunTheHoldersDefaultCommandOrCancel) {
    struct Case {
        const char* name;
        bool text;
        Qt::Key key;
        int defId;
        int ok, cancel;
    };
    const Case cases[] = {
        {"number, Enter, default OK", false, Qt::Key_Return, IDOK, 1, 0},
        {"number, Escape", false, Qt::Key_Escape, IDOK, 0, 1},
        {"number, Enter, default Cancel", false, Qt::Key_Enter, IDCANCEL, 0, 1},
        {"number, Enter, another default", false, Qt::Key_Return, 1001, 0, 0},
        {"number, Escape, another default", false, Qt::Key_Escape, 1001, 0, 0},
        {"text, Enter, default OK", true, Qt::Key_Return, IDOK, 1, 0},
        {"text, Escape", true, Qt::Key_Escape, IDOK, 0, 1},
        {"text, Escape, no default", true, Qt::Key_Escape, 0, 0, 1},
        {"text, Enter, no default", true, Qt::Key_Return, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDlg dlg;
        auto* layout = new QVBoxLayout(&dlg);
        auto* tabs = new CPageTabCtrl(&dlg);
        layout->addWidget(tabs);
        auto* page = new FieldsPage(&dlg);
        tabs->AddPage(page, QStringLiteral("Page"));
        dlg.show();
        dlg.SetDefID(c.defId);
        QWidget* field = c.text ? static_cast<QWidget*>(page->text) : page->number;
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, c.key);
        EXPECT_EQ(dlg.okCount + dlg.cancelCount, 0);  // the holder hears it after the key
        deliverPosted();
        EXPECT_EQ(dlg.okCount, c.ok);
        EXPECT_EQ(dlg.cancelCount, c.cancel);
    }
}

// A field inside a group box reaches its dialog; the focus is told at once,
// the label click after the current event, in order.
TEST(ResizableDlg, NoticesOfNestedControlsDirectAndQueued) {
    RecordingDlg dlg;
    auto* box = new QGroupBox(&dlg);
    auto* field = new CNumEdit(box);
    auto* label = new CSelectLabel(QStringLiteral("L"), box);
    setControlId(field, 5);
    setControlId(label, 6);
    dlg.RunInitDialog();
    emit field->focusEntered(5, 0);
    emit label->labelClicked(6);
    ASSERT_EQ(dlg.notices.size(), 1u);
    deliverPosted();
    ASSERT_EQ(dlg.notices.size(), 2u);
    EXPECT_EQ(dlg.notices[0], (RecordedEvent{"fieldFocus", 5, 0}));
    EXPECT_EQ(dlg.notices[1], (RecordedEvent{"labelClick", 6}));
    // Connected once, however often the dialog connects again.
    dlg.ConnectControls();
    emit field->focusEntered(5, 0);
    EXPECT_EQ(dlg.notices.size(), 3u);
}

TEST(ResizableDlg, NothingIsDeliveredToADestroyedDialog) {
    auto* dlg = new RecordingDlg;
    auto* label = new CSelectLabel(QStringLiteral("L"), dlg);
    dlg->RunInitDialog();
    emit label->labelClicked(1);
    dlg->PostCommand(IDOK);
    QPointer<RecordingDlg> guard(dlg);
    delete dlg;
    deliverPosted();  // must not touch the destroyed dialog
    EXPECT_TRUE(guard.isNull());
}

// Enter runs the default command and Escape Cancel, both after the key; no
// default command drops Enter.
TEST(ResizableDlg, EnterAndEscapeRunTheDefaultCommandAndCancel) {
    RecordingDlg dlg;
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Return);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.okCount, 0);  // posted
    deliverPosted();
    EXPECT_EQ(dlg.okCount, 1);
    EXPECT_EQ(dlg.cancelCount, 1);

    dlg.SetDefID(0);
    QTest::keyClick(&dlg, Qt::Key_Return);
    deliverPosted();
    EXPECT_EQ(dlg.okCount, 1);
}

TEST(ChildPageDlg, APageWithoutHolderHasNoDefaultCommand) {
    CChildPageDlg page(300, nullptr);
    EXPECT_EQ(page.Holder(), nullptr);
    EXPECT_EQ(page.DefaultCommand(), 0);
    QWidget plain;
    CChildPageDlg inside(301, &plain);
    EXPECT_EQ(inside.Holder(), nullptr);  // no dialog up to its window
}
