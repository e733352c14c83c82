// halvane-screens PROJECT OUTDIR: opens every screen that exists on a project,
// offscreen and without a modal loop, and writes one PNG per screen and per
// tab page into OUTDIR, named by template id ("181.png"; a holder's pages by
// their own template ids). Exit status 0 when every screen opened and Qt
// printed no warning, 1 otherwise, 2 for a wrong call.
//
// A new screen is one line in kScreens.

#include "app/Qm7App.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "tools/screens/ControlGallery.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/BatchOutputDlg.h"
#include "ui/dialogs/CalcProgressDlg.h"
#include "ui/dialogs/DesignAssistantDlg.h"
#include "ui/dialogs/UnitSystemDlg.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

struct ScreenContext {
    ProjectDocument& document;
};

struct Screen {
    const char* name;  // the PNG's name: the template id, or a word for the gallery
    std::function<std::unique_ptr<QDialog>(ScreenContext&)> open;
};

// Every screen that exists, in menu order; later screens add a line each.
const Screen kScreens[] = {
    {"100", [](ScreenContext&) {
         auto d = std::make_unique<CAboutDlg>(QStringLiteral("Halvane"));
         d->m_nVersionCtrlId = 1200;
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"181", [](ScreenContext&) { return std::unique_ptr<QDialog>(std::make_unique<CUnitSystemDlg>()); }},
    {"230",
     [](ScreenContext&) {
         return std::unique_ptr<QDialog>(
             std::make_unique<CDesignAssistantDlg>([](int) {}, [](int) {}, nullptr));
     }},
    {"30800",
     [](ScreenContext& c) { return std::unique_ptr<QDialog>(std::make_unique<CBatchOutputDlg>(c.document)); }},
    {"196",
     [](ScreenContext&) {
         auto d = std::make_unique<CCalcProgressDlg>();
         d->m_check = 0;
         d->Create();
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"gallery", [](ScreenContext&) { return std::unique_ptr<QDialog>(std::make_unique<ControlGallery>()); }},
};

// Counted by the message handler, which Qt calls without any context.
int qtWarningCount = 0;

void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Notes of the offscreen platform and of a machine without a session
    // (no runtime folder) are no fault of a screen.
    if (message.contains(QLatin1String("propagateSizeHints")) || message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++qtWarningCount;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool writePng(QWidget* window, const QString& path) {
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    if (image.isNull() || image.width() == 0 || !image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The screen, then each further page of its tab controls by its template id.
bool drawScreen(QDialog& dialog, const QString& name, const QDir& out) {
    dialog.show();
    QApplication::processEvents();
    bool ok = writePng(&dialog, out.filePath(name + QStringLiteral(".png")));
    const QList<CPageTabCtrl*> holders = dialog.findChildren<CPageTabCtrl*>();
    for (CPageTabCtrl* tabs : holders) {
        for (int i = 0; i < tabs->tabCount(); ++i) {
            tabs->SetActivePage(i);
            const CChildPageDlg* page = tabs->GetPage(i);
            const QString pageName = page && page->m_nPageId ? QString::number(page->m_nPageId)
                                                             : name + QStringLiteral("-%1").arg(i + 1);
            ok = writePng(&dialog, out.filePath(pageName + QStringLiteral(".png"))) && ok;
        }
    }
    dialog.hide();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: halvane-screens PROJECT OUTDIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(countWarnings);
    QApplication app(argc, argv);
    CQm7App shell;  // the program's resources
    InstallFontSubstitutes();

    auto document = std::make_unique<ProjectDocument>();
    ProjectDocument::ResetDesignData();
    if (document->LoadProjectFile(argv[1]) != LoadStatus::Ok) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[2]);
        return 1;
    }

    ScreenContext context{*document};
    int failed = 0;
    for (const Screen& screen : kScreens) {
        std::unique_ptr<QDialog> dialog = screen.open(context);
        if (!dialog || !drawScreen(*dialog, QString::fromLatin1(screen.name), out)) {
            std::fprintf(stderr, "screen %s failed\n", screen.name);
            ++failed;
        }
    }
    if (qtWarningCount > 0)
        std::fprintf(stderr, "%d Qt warning(s)\n", qtWarningCount);
    return failed == 0 && qtWarningCount == 0 ? 0 : 1;
}
