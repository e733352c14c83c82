// Renders the main window with an example project open. With
// HALVANE_SCREENSHOT set to a path, the picture is written there; that is how
// docs/main-window.png is made:
//   HALVANE_SCREENSHOT=docs/main-window.png build-test/bin/halvane_ui_tests --gtest_filter='*Screenshot*'

#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7View.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSet>

TEST_F(ShellTest, MainWindowScreenshotWithAnExampleOpen) {
    QStringList examples = exampleProjects();
    examples = examples.filter(QStringLiteral(".pzs"));
    ASSERT_FALSE(examples.isEmpty());
    ASSERT_TRUE(start({examples.first()}));
    CMainFrame* frame = app->mainFrame();
    CQm7View* tree = frame->treeView();
    tree->expandItem(CheckFolder(tree, 1));
    tree->setCurrentItem(CheckFolder(tree, 1)->child(1));
    processEvents();

    const QImage image = frame->grab().toImage();
    ASSERT_EQ(image.size(), frame->size() * image.devicePixelRatio());
    EXPECT_EQ(frame->windowTitle(), QFileInfo(examples.first()).fileName() + QStringLiteral(" - Halvane"));
    // The tree's texts and pictures are drawn: many colours, not a blank pane.
    const QImage treeArea = tree->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < treeArea.height(); ++y) {
        for (int x = 0; x < treeArea.width(); ++x)
            colours.insert(treeArea.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 20);

    const QByteArray target = qgetenv("HALVANE_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(image.save(QString::fromLocal8Bit(target)));
    }
}
