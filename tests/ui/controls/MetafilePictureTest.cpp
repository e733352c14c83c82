/*
 * Exercises a picture control that loads pictures by type and number, and the check buttons built
 * on it. The first test covers loading and the mapping from picture to widget coordinates. The
 * others share a dialog with two groups of buttons, drive them with mouse and keyboard, and then
 * read the check states, the focus, the recorded notices or the grabbed pixels. Posted notices
 * reach the dialog only once they are delivered, so the click test delivers them before it counts.
 */
#include "ui/controls/MetafilePicture.h"

#include "tests/ui/controls/RecordingDlg.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(MetafilePicture, LoadsByIdKeepsTheOldOnFailureAndMapsItsViewBox) {
    CMetafilePicture picture;
    picture.resize(241, 161);  // drawing area 240 x 160, twice the 120 x 80 viewBox
    EXPECT_FALSE(picture.LoadPicture("METAFILE", 99999));
    EXPECT_EQ(picture.sizeHint(), QSize(100, 80));   // no picture: the empty control's size
    ASSERT_TRUE(picture.LoadPicture("METAFILE", 205));
    EXPECT_FALSE(picture.LoadPicture("METAFILE", 99999));
    EXPECT_EQ(picture.pictureId(), 205);
    EXPECT_EQ(picture.viewBox(), QRectF(0, 0, 120, 80));
    EXPECT_EQ(picture.MapFromPicture(QPointF(60, 40)), QPointF(120, 80));
    picture.move(10, 20);
    // The scale of 2 turns (120, 80) into (240, 160), and the control's position (10, 20) is added
    // to give (250, 180).
    EXPECT_EQ(picture.MapToParentFromPicture(QPointF(120, 80)), QPoint(250, 180));
}

namespace {
// The dialog comes first because the member initialisers below use it as parent; it also deletes
// the widgets. A group runs from a button marked as its start up to the next such button, so a and
// b exclude each other while c stands alone. The line edit is created before the buttons and so
// precedes them in the tab order.
struct Group {
    RecordingDlg dlg;
    QLineEdit* before = new QLineEdit(&dlg);
    CMetafileButton* a = new CMetafileButton(&dlg);
    CMetafileButton* b = new CMetafileButton(&dlg);
    CMetafileButton* c = new CMetafileButton(&dlg);  // the next group
    Group() {
        setControlId(a, 1422);
        setControlId(b, 1423);
        setControlId(c, 1424);
        a->SetGroupStart(true);
        c->SetGroupStart(true);
        a->LoadPicture("METAFILE", 205);
        b->LoadPicture("METAFILE", 206);
        before->setGeometry(0, 0, 60, 20);
        a->setGeometry(0, 30, 80, 60);
        b->setGeometry(90, 30, 80, 60);
        c->setGeometry(180, 30, 80, 60);
        dlg.resize(300, 120);
        dlg.show();
    }
};

QColor pixel(QWidget* w, int x, int y) {
    return w->grab().toImage().pixelColor(x, y);
}
}  // namespace

TEST(MetafileButton, ClickingTheSecondChecksItAndUnchecksTheFirst) {
    Group g;
    g.a->SetCheck(1);
    g.c->SetCheck(1);
    deliverPosted();
    // Drops whatever the set-up calls caused, so that the single command counted below comes from
    // the click.
    g.dlg.notices.clear();
    QTest::mouseClick(g.b, Qt::LeftButton, {}, QPoint(40, 30));
    deliverPosted();
    EXPECT_EQ(g.a->GetCheck(), 0);
    EXPECT_EQ(g.b->GetCheck(), 1);
    EXPECT_EQ(g.c->GetCheck(), 1);  // another group
    const auto commands = g.dlg.noticesOf("command");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], (RecordedEvent{"command", 1423, 0}));
    // Only the checked one of the group is a tab stop.
    EXPECT_FALSE(g.a->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(g.b->focusPolicy() & Qt::TabFocus);
}

TEST(MetafileButton, ReleaseOutsideChangesNothingAndDrawsRaisedAgain) {
    Group g;
    g.a->SetCheck(1);
    QTest::mousePress(g.b, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_TRUE(g.b->m_bPressed);
    // x = 200 lies beyond the button's width of 80. The event is built by hand to report the left
    // button as still held, as in a real drag, and sendEvent delivers it before the next line
    // reads m_bPressed.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 30), g.b->mapToGlobal(QPointF(200, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.b, &move);
    EXPECT_FALSE(g.b->m_bPressed);
    QTest::mouseRelease(g.b, Qt::LeftButton, {}, QPoint(200, 30));
    EXPECT_EQ(g.a->GetCheck(), 1);
    EXPECT_EQ(g.b->GetCheck(), 0);
    EXPECT_FALSE(g.b->m_bPressed);
    // This is the point where a checked button shows its blue frame, as the last test confirms.
    EXPECT_NE(pixel(g.b, 6, 30), QColor(0, 0, 255));
}

TEST(MetafileButton, TabbingOntoAnUncheckedButtonMovesToTheCheckedOne) {
    Group g;
    g.b->SetCheck(1);
    g.dlg.activateWindow();
    // Keyboard focus needs an active window; without the wait hasFocus() could be false whatever
    // the button does.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g.dlg));
    g.before->setFocus();
    QTest::keyClick(g.before, Qt::Key_Tab);
    EXPECT_TRUE(g.b->hasFocus());
    EXPECT_EQ(g.a->GetCheck(), 0);
}

TEST(MetafileButton, CheckedIsSunkenWithABlueFrameWithoutPictureOnlyBackground) {
    Group g;
    g.a->SetCheck(1);
    EXPECT_EQ(pixel(g.a, 6, 30), QColor(0, 0, 255));
    EXPECT_NE(pixel(g.b, 6, 30), QColor(0, 0, 255));
    // The next group's button has no picture: edges round its face, nothing else.
    const QImage bare = g.c->grab().toImage();
    const QColor face = g.c->palette().color(QPalette::Button);
    // Samples every seventh pixel, starting 3 pixels in so that the edges are left out.
    for (int y = 3; y < bare.height() - 3; y += 7)
        for (int x = 3; x < bare.width() - 3; x += 7)
            ASSERT_EQ(bare.pixelColor(x, y), face) << x << "," << y;
    // Space selects as a click does.
    g.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g.dlg));
    g.b->setFocus();
    QTest::keyClick(g.b, Qt::Key_Space);
    EXPECT_EQ(g.b->GetCheck(), 1);
    EXPECT_EQ(g.a->GetCheck(), 0);
}
