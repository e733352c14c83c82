#include "ui/controls/TabControls.h"

#include "tests/ui/controls/RecordingDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
class FieldPage : public CChildPageDlg {
public:
    FieldPage(QWidget* holder, int id) : CChildPageDlg(id, holder) {}
    QLineEdit* field = nullptr;

protected:
    void CreateControls() override {
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        layout->addWidget(field);
    }
};

// Notes whether the page about to be shown had its widgets when the holder
// heard of the change.
class Holder : public RecordingDlg {
public:
    Holder() {
        auto* layout = new QVBoxLayout(this);
        tabs = new CPageTabCtrl(this);
        setControlId(tabs, 1300);
        layout->addWidget(tabs);
        for (int i = 0; i < 4; ++i) {
            pages.push_back(new FieldPage(this, 400 + i));
            tabs->AddPage(pages.back(), QStringLiteral("ページ%1").arg(i + 1));
        }
    }
    void OnTabChanged(int tab, int current, int previous) override {
        madeWhenTold.push_back(pages[size_t(current)]->HasWindow());
        RecordingDlg::OnTabChanged(tab, current, previous);
    }
    CPageTabCtrl* tabs;
    std::vector<FieldPage*> pages;
    std::vector<bool> madeWhenTold;
};
}  // namespace

TEST(PageTabCtrl, PagesAreMadeAtTheirFirstSelectionAfterTabChanged) {
    Holder h;
    h.show();
    EXPECT_TRUE(h.pages[0]->HasWindow());
    EXPECT_TRUE(h.pages[0]->isVisible());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(h.pages[size_t(i)]->HasWindow());

    EXPECT_TRUE(h.tabs->SetActivePage(2));
    ASSERT_EQ(h.noticesOf("tabChanged").size(), 1u);
    EXPECT_EQ(h.noticesOf("tabChanged")[0], (RecordedEvent{"tabChanged", 1300, 2, 0}));
    EXPECT_EQ(h.madeWhenTold, std::vector<bool>{false});
    EXPECT_TRUE(h.pages[2]->HasWindow());
    EXPECT_TRUE(h.pages[2]->isVisible());
    EXPECT_FALSE(h.pages[0]->isVisible());
    EXPECT_FALSE(h.pages[1]->HasWindow());
    EXPECT_EQ(h.pages[2]->geometry(), h.tabs->m_rcPage);
    EXPECT_FALSE(h.tabs->SetActivePage(2));  // already selected
    EXPECT_FALSE(h.tabs->SetActivePage(4));  // no such tab

    // Values typed on a page survive a page switch.
    h.pages[2]->field->setText(QStringLiteral("12"));
    h.tabs->SetActivePage(0);
    h.tabs->SetActivePage(2);
    EXPECT_EQ(h.pages[2]->field->text(), QStringLiteral("12"));
    EXPECT_EQ(h.madeWhenTold, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(h.noticesOf("tabChanged")[2], (RecordedEvent{"tabChanged", 1300, 2, 0}));
}

TEST(PageTabCtrl, CtrlTabWrapsArrowsStopAndDisabledTabsAreSkipped) {
    Holder h;
    h.show();
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    h.tabs->SetActivePage(3);
    h.pages[3]->field->setFocus();
    // Ctrl+Tab from inside a page: wraps to the first page, focus into it.
    QTest::keyClick(h.pages[3]->field, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(h.tabs->GetActiveIndex(), 0);
    EXPECT_TRUE(h.pages[0]->field->hasFocus());
    QTest::keyClick(h.pages[0]->field, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(h.tabs->GetActiveIndex(), 3);

    h.tabs->DisableTab(1);
    EXPECT_FALSE(h.tabs->IsTabEnabled(1));
    h.tabs->SetActivePage(0);
    QTest::keyClick(h.pages[0]->field, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(h.tabs->GetActiveIndex(), 2);  // 1 skipped

    // Arrows on the tab control: no wrap, disabled skipped, focus stays on the
    // tabs and the hint follows the new tab.
    QTabBar* bar = h.tabs->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(bar, nullptr);
    h.tabs->setFocus();
    h.notices.clear();
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(h.tabs->GetActiveIndex(), 0);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(h.tabs->GetActiveIndex(), 0);
    EXPECT_TRUE(h.tabs->hasFocus());
    EXPECT_EQ(h.noticesOf("fieldFocus").back(), (RecordedEvent{"fieldFocus", 1300, 0}));
    h.tabs->SetActivePage(3);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(h.tabs->GetActiveIndex(), 3);

    // A click on the disabled tab is refused.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(h.tabs->GetActiveIndex(), 3);
    EXPECT_FALSE(h.pages[1]->HasWindow());
    QString caption;
    EXPECT_TRUE(h.tabs->GetTabText(1, caption));
    EXPECT_EQ(caption, QStringLiteral("ページ2"));
    EXPECT_FALSE(h.tabs->GetTabText(4, caption));
}

namespace {
class RecordingTabs : public CPageTabCtrl {
public:
    using CPageTabCtrl::CPageTabCtrl;
    void DrawTabText(QPainter& painter, const QRect& rect, const QString& caption, bool disabled) override {
        drawn.push_back({caption, disabled});
        CPageTabCtrl::DrawTabText(painter, rect, caption, disabled);
    }
    std::vector<std::pair<QString, bool>> drawn;
};
}  // namespace

TEST(PageTabCtrl, OwnerDrawnCaptionsSayWhichTabIsDisabled) {
    RecordingDlg holder;
    auto* tabs = new RecordingTabs(&holder);
    auto* layout = new QVBoxLayout(&holder);
    layout->addWidget(tabs);
    tabs->AddPage(new FieldPage(&holder, 500), QStringLiteral("共通"));
    tabs->AddPage(new FieldPage(&holder, 501), QStringLiteral("杭"));
    tabs->DisableTab(1);
    holder.show();
    tabs->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)->grab();
    EXPECT_TRUE(tabs->drawn.empty());  // the style draws the tabs
    tabs->SetOwnerDraw(true);
    tabs->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)->grab();
    const std::vector<std::pair<QString, bool>> want = {{QStringLiteral("共通"), false}, {QStringLiteral("杭"), true}};
    EXPECT_EQ(tabs->drawn, want);
}

namespace {
// A page as large as it is told.
class SizedPage : public CChildPageDlg {
public:
    SizedPage(QWidget* holder, QSize need) : CChildPageDlg(0, holder), m_need(need) {}

protected:
    void CreateControls() override {
        auto* layout = new QVBoxLayout(this);
        auto* field = new QLineEdit(this);
        field->setMinimumSize(m_need);
        layout->addWidget(field);
    }

private:
    QSize m_need;
};

struct SizedHolder : RecordingDlg {
    explicit SizedHolder(QSize reserve) {
        auto* layout = new QVBoxLayout(this);
        tabs = new CPageTabCtrl(this);
        layout->addWidget(tabs);
        if (reserve.isValid())
            tabs->ReservePageSize(reserve);
        for (const QSize need : {QSize(100, 40), QSize(300, 60), QSize(150, 200)})
            tabs->AddPage(new SizedPage(this, need), QStringLiteral("頁"));
    }
    CPageTabCtrl* tabs;
};
}  // namespace

// The holder keeps one size on every tab, so its buttons stay under the
// mouse: the room of the largest page, given by the holder or, for pages
// that only show, made at once.
TEST(PageTabCtrl, HolderKeepsOneSizeOnEveryTab) {
    for (const bool makeAll : {false, true}) {
        SCOPED_TRACE(makeAll);
        SizedHolder holder(makeAll ? QSize() : QSize(320, 230));
        if (makeAll)
            holder.tabs->MakeAllPages();
        holder.show();
        QApplication::processEvents();
        const QSize opened = holder.size();
        for (int tab : {1, 2, 0}) {
            holder.tabs->SetActivePage(tab);
            QApplication::processEvents();
            EXPECT_EQ(holder.size(), opened) << tab;
            EXPECT_TRUE(holder.tabs->GetPage(tab)->isVisible());
        }
        // Made without the holder being told: only the selections told it.
        EXPECT_EQ(holder.noticesOf("tabChanged").size(), 3u);
    }
}
