// The outline pane with each example project open. With HALVANE_OUTLINE_DIR
// set, the pane is also written there as outline-<project>.png to look at.

#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/ScaleView.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSplitter>

namespace {
// Dark pixels in the columns [from, to) of the image.
int inkBetween(const QImage& image, int from, int to) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}
} // namespace

class ScaleViewTest : public ShellTest {
protected:
    void checkOutline(const QString& suffix);
};

void ScaleViewTest::checkOutline(const QString& suffix) {
    const QStringList projects = exampleProjects().filter(suffix);
    ASSERT_EQ(projects.size(), 1);
    const QString project = projects.first();
    {
        ASSERT_TRUE(start({project}));
        CMainFrame* frame = app->mainFrame();
        frame->resize(1200, 700);
        processEvents();
        auto* view = frame->findChild<CScaleView*>(QStringLiteral("scaleView"));
        ASSERT_NE(view, nullptr);
        QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int half = image.width() / 2;
        EXPECT_GT(inkBetween(image, 0, half), 500);
        EXPECT_GT(inkBetween(image, half, image.width()), 500);
        const QByteArray dir = qgetenv("HALVANE_OUTLINE_DIR");
        if (!dir.isEmpty())
            image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/outline-") + QFileInfo(project).baseName() +
                       QStringLiteral(".png"));

        // A narrower pane redraws at its own width: the drawing still fits.
        auto* splitter = frame->findChild<QSplitter*>(QStringLiteral("splitter"));
        ASSERT_NE(splitter, nullptr);
        splitter->setSizes({700, 500});
        processEvents();
        image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_LT(image.width(), 600);
        EXPECT_GT(inkBetween(image, 0, image.width() / 2), 300);
        EXPECT_GT(inkBetween(image, image.width() / 2, image.width()), 300);
    }
}

TEST_F(ScaleViewTest, OutlinePaneOfTheJettyFollowsTheSplitter) {
    checkOutline(QStringLiteral(".pzs"));
}

TEST_F(ScaleViewTest, OutlinePaneOfTheDeckFollowsTheSplitter) {
    checkOutline(QStringLiteral(".pzm"));
}
