// The input commands from the frame: the dialog runs through the shell's
// prompts, a real change marks the project and clears what depends on it.

#include "../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/ShapeDataDlg.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

// Answers the shape screen by typing a right overhang and pressing OK.
struct OverhangPrompts : ScriptedPrompts {
    QString overhang;
    int runDialog(QDialog& dialog) override {
        auto* shape = qobject_cast<CShapeDataDlg*>(&dialog);
        if (!shape)
            return ScriptedPrompts::runDialog(dialog);
        shape->show();
        QApplication::processEvents();
        shape->Tab()->SetActivePage(1);
        QApplication::processEvents();
        CNumEdit* edit = shape->SpanPage()->Edit(3);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, overhang);
        shape->OnCommand(IDOK, 0);
        QApplication::processEvents();
        return shape->result();
    }
};

TEST_F(ShellTest, ChangedRightOverhangMarksTheProjectAndClearsOneToThree) {
    ASSERT_TRUE(start());
    processEvents();
    OverhangPrompts answers;
    app->setPrompts(&answers);
    g_ShapeData.girderPos[1] = 3.0;  // a layout the screen accepts
    for (int& state : g_CheckState)
        state = 2;
    app->document()->SetModifiedFlag(false);

    answers.overhang = QStringLiteral("0.5");
    EXPECT_TRUE(app->mainFrame()->SendCommand(32771));
    processEvents();
    EXPECT_EQ(g_ShapeData.overhangRight, 0.5);
    EXPECT_TRUE(app->document()->IsModified());
    EXPECT_EQ(app->mainFrame()->modifiedIndicator()->text(), QStringLiteral("編集"));
    const int want[kDesignCheckCount] = {2, 0, 0, 0, 2, 2, 2, 2, 2};
    for (int k = 0; k < kDesignCheckCount; ++k)
        EXPECT_EQ(g_CheckState[k], want[k]) << k;
    app->setPrompts(&prompts);
}

} // namespace
