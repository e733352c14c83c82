// halvane-screens PROJECT OUTDIR: opens every screen that exists on a project,
// offscreen and without a modal loop, and writes one PNG per screen and per
// tab page into OUTDIR, named by template id ("181.png"; a holder's pages by
// their own template ids, with the screen's suffix: "154-reg.png"), and the
// table of them, OUTDIR/screens.txt (ScreenRecorder.h). It looks at every
// picture for what no screen may show (ScreenChecks.h) and names each fault.
// Exit status 0 when every screen opened without a fault and Qt printed no
// warning, 1 otherwise, 2 for a wrong call.
//
// A new screen is one line in kScreens.

#include "app/Qm7App.h"
#include "data/ProjectDocument.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "data/ProjectFile.h"
#include "input/ProjectLoading.h"
#include "platform/Files.h"
#include "platform/NumberLocale.h"
#include "platform/qt/QtTranslation.h"
#include "tools/screens/ControlGallery.h"
#include "tools/screens/ListGallery.h"
#include "tools/screens/GridGallery.h"
#include "tools/screens/SoilScreens.h"
#include "tools/screens/ConditionScreens.h"
#include "tools/screens/ResultScreens.h"
#include "tools/screens/ScreenChecks.h"
#include "tools/screens/ScreenRecorder.h"
#include "tools/support/ToolOptions.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/BatchOutputDlg.h"
#include "ui/dialogs/CalcProgressDlg.h"
#include "ui/dialogs/DesignAssistantDlg.h"
#include "ui/dialogs/UnitSystemDlg.h"
#include "ui/dialogs/common/CalcConditionDlg.h"
#include "ui/dialogs/common/CrawlerCraneDlg.h"
#include "ui/dialogs/common/HandrailLoadDlg.h"
#include "ui/dialogs/common/LLoadDlg.h"
#include "ui/dialogs/common/MachineFileDlg.h"
#include "ui/dialogs/common/OptionsDlg.h"
#include "ui/dialogs/common/ShapeDataDlg.h"
#include "ui/dialogs/common/TLoadDlg.h"
#include "ui/dialogs/common/TruckCraneDlg.h"
#include "tools/screens/MemberScreens.h"
#include "tools/screens/SubstructureScreens.h"
#include "tools/screens/SubstructureMemberScreens.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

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

// A record dialog on a copy of the project's record, as its command opens it.
template <class Dialog, class Record, class... Args>
std::unique_ptr<QDialog> openOnRecord(const Record& record, Args... args) {
    auto d = std::make_unique<Dialog>(args...);
    d->SetData(record);
    return std::unique_ptr<QDialog>(std::move(d));
}

// A T-load screen for one vehicle count: the count is read when it is made.
template <class Dialog, class... Args>
std::unique_ptr<QDialog> tLoadScreen(int32_t SCalcConditions::*count, int vehicles, int record, Args... args) {
    const int kept = g_CalcConditions.*count;
    g_CalcConditions.*count = vehicles;
    auto d = std::make_unique<Dialog>(args...);
    g_CalcConditions.*count = kept;
    d->SetData(g_TLoads[record]);
    return d;
}

// Every screen that exists, in menu order; later screens add a line each.
const Screen kScreens[] = {
    {"100", [](ScreenContext&) {
         auto d = std::make_unique<CAboutDlg>(QStringLiteral("Halvane"));
         d->m_nVersionCtrlId = 1200;
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"181",
     [](ScreenContext&) {
         auto d = std::make_unique<CUnitSystemDlg>();
         d->SetUnitSystem(g_UnitSystem);  // as the command opens it
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"230",
     [](ScreenContext&) {
         return std::unique_ptr<QDialog>(
             std::make_unique<CDesignAssistantDlg>([](int) {}, [](int) {}, nullptr));
     }},
    {"196",
     [](ScreenContext&) {
         auto d = std::make_unique<CCalcProgressDlg>();
         d->SetCheck(0);
         d->Create();
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"130", [](ScreenContext&) { return openOnRecord<CShapeDataDlg>(g_ShapeData, 0, nullptr); }},
    {"131", [](ScreenContext&) { return openOnRecord<CCalcConditionDlg>(g_CalcConditions, nullptr); }},
    {"226", [](ScreenContext&) { return openOnRecord<CHandrailLoadDlg>(g_HandrailLoad, nullptr); }},
    {"234", [](ScreenContext&) { return openSoilLayerScreen(); }},
    {"234-kind9", [](ScreenContext&) { return openSoilLayerScreen(halvane::codes::kBearingColumnWall); }},
    {"138", [](ScreenContext&) { return openBearingScreen(138); }},
    {"143", [](ScreenContext&) { return openBearingScreen(143); }},
    {"143-kind2", [](ScreenContext&) { return openBearingScreen(143, halvane::codes::kBearingOldRoadEarthwork); }},
    {"143-kind7", [](ScreenContext&) { return openBearingScreen(143, halvane::codes::kBearingRoadEarthwork); }},
    {"143-kind8", [](ScreenContext&) { return openBearingScreen(143, halvane::codes::kBearingHighway1998); }},
    {"143-kind10", [](ScreenContext&) { return openBearingScreen(143, halvane::codes::kBearingExpressway2003); }},
    {"145", [](ScreenContext&) { return openBearingScreen(145); }},
    {"146", [](ScreenContext&) { return openBearingScreen(146); }},
    {"148", [](ScreenContext&) { return openBearingScreen(148); }},
    {"144", [](ScreenContext&) { return openConstantList(false); }},
    {"144-beta", [](ScreenContext&) { return openConstantList(true); }},
    {"144-mode1", [](ScreenContext&) { return openConstantListMode(1); }},
    {"144-mode2", [](ScreenContext&) { return openConstantListMode(2); }},
    {"144-mode3", [](ScreenContext&) { return openConstantListMode(3); }},
    {"144-mode4", [](ScreenContext&) { return openConstantListMode(4); }},
    {"144-mode5", [](ScreenContext&) { return openConstantListMode(5); }},
    {"144-mode6", [](ScreenContext&) { return openConstantListMode(6); }},
    {"144-mode7", [](ScreenContext&) { return openConstantListMode(7); }},
    {"144-mode8", [](ScreenContext&) { return openConstantListMode(8); }},
    {"132-1", [](ScreenContext&) { return tLoadScreen<COldTLoadDlg>(&SCalcConditions::oldTLoadVehicles, 1, 0); }},
    {"132-2", [](ScreenContext&) { return tLoadScreen<COldTLoadDlg>(&SCalcConditions::oldTLoadVehicles, 2, 0); }},
    {"132-3", [](ScreenContext&) { return tLoadScreen<COldTLoadDlg>(&SCalcConditions::oldTLoadVehicles, 3, 0); }},
    {"149-A1", [](ScreenContext&) { return tLoadScreen<CTLoadDlg>(&SCalcConditions::tLoadVehicles, 1, 1, 1); }},
    {"149-A2", [](ScreenContext&) { return tLoadScreen<CTLoadDlg>(&SCalcConditions::tLoadVehicles, 2, 1, 1); }},
    {"149-A3", [](ScreenContext&) { return tLoadScreen<CTLoadDlg>(&SCalcConditions::tLoadVehicles, 3, 1, 1); }},
    {"149-B1", [](ScreenContext&) { return tLoadScreen<CTLoadDlg>(&SCalcConditions::tLoadVehicles, 1, 2, 2); }},
    {"149-B2", [](ScreenContext&) { return tLoadScreen<CTLoadDlg>(&SCalcConditions::tLoadVehicles, 2, 2, 2); }},
    {"149-B3", [](ScreenContext&) { return tLoadScreen<CTLoadDlg>(&SCalcConditions::tLoadVehicles, 3, 2, 2); }},
    {"150",
     [](ScreenContext&) {
         auto d = std::make_unique<COldLLoadDlg>();
         d->SetData(g_LLoads[0]);
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"151-A",
     [](ScreenContext&) {
         auto d = std::make_unique<CLLoadDlg>(1);
         d->SetData(g_LLoads[1]);
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"151-B",
     [](ScreenContext&) {
         auto d = std::make_unique<CLLoadDlg>(2);
         d->SetData(g_LLoads[2]);
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"136",
     [](ScreenContext&) {
         auto d = std::make_unique<CCrawlerCraneDlg>();
         d->SetData(g_CrawlerCrane);
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"136-reg",
     [](ScreenContext&) {
         auto d = std::make_unique<CCrawlerCraneDlg>();
         d->SetRegisterMode(1);
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"152",
     [](ScreenContext&) {
         auto d = std::make_unique<CMachineFileDlg>(nullptr);
         d->SetNames({QStringLiteral("KH150-3"), QStringLiteral("SCX900"), QStringLiteral("ﾀﾞﾐｰｸﾚｰﾝ")});
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"153-reg",
     [](ScreenContext&) {
         auto d = std::make_unique<CTruckCraneDlg>(0);
         d->SetRegisterMode(1);
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"153",
     [](ScreenContext&) {
         auto d = std::make_unique<CTruckCraneDlg>(0);
         d->SetData(g_TruckCrane);
         return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"161-0", [](ScreenContext&) { return openLiveLoadScreen(0); }},
    {"161-1", [](ScreenContext&) { return openLiveLoadScreen(1); }},
    {"161-2", [](ScreenContext&) { return openLiveLoadScreen(2); }},
    {"161-3", [](ScreenContext&) { return openLiveLoadScreen(3); }},
    {"30774-0", [](ScreenContext&) { return openDeadLoadScreen(0); }},
    {"30774-1", [](ScreenContext&) { return openDeadLoadScreen(1); }},
    {"30774-2", [](ScreenContext&) { return openDeadLoadScreen(2); }},
    {"30774-3", [](ScreenContext&) { return openDeadLoadScreen(3); }},
    {"30795-0", [](ScreenContext&) { return openFreeLoadScreen(0); }},
    {"30795-1", [](ScreenContext&) { return openFreeLoadScreen(1); }},
    {"30795-2", [](ScreenContext&) { return openFreeLoadScreen(2); }},
    {"30795-3", [](ScreenContext&) { return openFreeLoadScreen(3); }},
    {"179", [](ScreenContext&) { return openGirderReactionScreen(); }},
    {"167", [](ScreenContext&) { return openMiscLoadList(); }},
    {"168", [](ScreenContext&) { return openNewName(); }},
    {"157", [](ScreenContext& c) { return std::unique_ptr<QDialog>(std::make_unique<COptionsDlg>(&c.document)); }},
    {"gallery", [](ScreenContext&) { return std::unique_ptr<QDialog>(std::make_unique<ControlGallery>()); }},
    {"gallery-list", [](ScreenContext&) { return std::unique_ptr<QDialog>(std::make_unique<ReportListGallery>()); }},
    {"gallery-table", [](ScreenContext&) { return std::unique_ptr<QDialog>(std::make_unique<TableGallery>()); }},
    {"grid", [](ScreenContext&) { return std::unique_ptr<QDialog>(std::make_unique<GridGallery>()); }},
    {"30770-0", [](ScreenContext& c) { return openMemberSettingScreen(c.document, 0); }},
    {"30770-1", [](ScreenContext& c) { return openMemberSettingScreen(c.document, 1); }},
    {"30770-2", [](ScreenContext& c) { return openMemberSettingScreen(c.document, 2); }},
    {"30772", [](ScreenContext& c) { return openMemberPickerScreen(c.document, 0); }},
    {"30772-floor", [](ScreenContext& c) { return openMemberPickerScreen(c.document, 1); }},
    {"30772-check", [](ScreenContext& c) { return openMemberPickerScreen(c.document, 2); }},
    {"30772-support", [](ScreenContext& c) { return openMemberPickerScreen(c.document, 3); }},
    {"30788", [](ScreenContext& c) { return openMemberRegistrationScreen(c.document); }},
    {"158", [](ScreenContext&) { return openPileScreen(false); }},
    {"30804", [](ScreenContext&) { return openPileScreen(true); }},
    {"30776", [](ScreenContext&) { return openEmbedmentScreen(); }},
    {"159", [](ScreenContext&) { return openBracingScreen(0); }},
    {"159-tie", [](ScreenContext&) { return openBracingScreen(1); }},
    {"30791", [](ScreenContext& c) { return openBoltScreen(c.document); }},
    {"30779-0", [](ScreenContext& c) { return openSubstructureMemberScreen(c.document, 0); }},
    {"30779-1", [](ScreenContext& c) { return openSubstructureMemberScreen(c.document, 1); }},
    {"30779-2", [](ScreenContext& c) { return openSubstructureMemberScreen(c.document, 2); }},
    {"30779-3", [](ScreenContext& c) { return openSubstructureMemberScreen(c.document, 3); }},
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

// The screen, then each further page of its tab controls: a page with a
// template of its own by that id and the screen's suffix ("154-reg" for the
// registration mode of screen "153-reg"), others by the screen's name and
// the tab. The hints are looked at last, page by page: that moves the focus
// and the grids' current cells, which the pictures should not show.
bool drawScreen(QDialog& dialog, const QString& name, ScreenRecorder& recorder) {
    dialog.show();
    QApplication::processEvents();
    recorder.beginScreen(dialog);
    const QString templateId = TemplateOf(name);
    const QString suffix = templateId == QLatin1String("-") ? QString() : name.mid(templateId.size());
    bool ok = recorder.write(dialog, name, templateId, 0);
    const QList<CPageTabCtrl*> holders = dialog.findChildren<CPageTabCtrl*>();
    for (CPageTabCtrl* tabs : holders) {
        for (int i = 0; i < tabs->tabCount(); ++i) {
            tabs->SetActivePage(i);
            const CChildPageDlg* page = tabs->GetPage(i);
            const bool own = page && page->m_nPageId;
            const QString pageName = own ? QString::number(page->m_nPageId) + suffix
                                         : name + QStringLiteral("-%1").arg(i + 1);
            ok = recorder.write(dialog, pageName, own ? QString::number(page->m_nPageId) : templateId, i + 1) && ok;
        }
    }
    if (auto* withHints = qobject_cast<CStatusBarDlg*>(&dialog); withHints && templateId != QLatin1String("-")) {
        // The hints are read, not drawn: repainting a grid for every cell
        // the walk enters was most of the tool's time.
        dialog.setUpdatesEnabled(false);
        QStringList hints = HintFaults(*withHints);
        for (CPageTabCtrl* tabs : holders) {
            for (int i = 0; i < tabs->tabCount(); ++i) {
                tabs->SetActivePage(i);
                hints += HintFaults(*withHints);
            }
        }
        hints.removeDuplicates();
        recorder.addFaults(name, hints);
        dialog.setUpdatesEnabled(true);
    }
    dialog.hide();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const halvane::tools::ToolText text = {
        "halvane-screens", "halvane-screens PROJECT OUTDIR",
        "Opens every input screen that exists on the project without a window and writes a PNG per screen\n"
        "and page into OUTDIR.\n"
        "Exit status: 0 every screen written, 1 otherwise, 2 a bad command line.\n"};
    if (const int status = halvane::tools::AnswerInfoOptions(argc, argv, text); status >= 0)
        return status;
    if (argc != 3)
        return halvane::tools::BadCommandLine(text);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(countWarnings);
    QApplication app(argc, argv);
    halvane::UseCNumberNotation();
    halvane::InstallQtJapanese(app);
    CQm7App shell;  // the program's resources
    InstallFontSubstitutes();

    auto document = std::make_unique<ProjectDocument>();
    ProjectDocument::ResetDesignData();
    // Loaded as the window opens a file: the screens show the automatic
    // factors of the project's spans, not what an older file stored.
    halvane::files::FileError cause = halvane::files::FileError::None;
    ProjectFileDamage damage;
    if (const LoadStatus status = LoadProjectForUse(*document, argv[1], cause, &damage); status != LoadStatus::Ok) {
        std::fprintf(stderr, "halvane-screens: %s\n", LoadFailureMessage(argv[1], status, cause, damage).c_str());
        return 1;
    }
    QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[2]);
        return 1;
    }

    ScreenRecorder recorder(out, QFileInfo(QString::fromLocal8Bit(argv[1])).fileName());
    if (!recorder.open()) {
        std::fprintf(stderr, "cannot write the table of screens into %s\n", argv[2]);
        return 1;
    }
    ScreenContext context{*document};
    int failed = 0;
    for (const Screen& screen : kScreens) {
        std::unique_ptr<QDialog> dialog = screen.open(context);
        if (!dialog || !drawScreen(*dialog, QString::fromLatin1(screen.name), recorder)) {
            std::fprintf(stderr, "screen %s failed\n", screen.name);
            ++failed;
        }
    }
    // Then the result dialog of every check, after the project is calculated,
    // and the batch output, which offers the calculated checks.
    failed += drawResultScreens(recorder);
    // As the frame does on calculating: a calculated check starts included.
    for (int check = 0; check < kDesignCheckCount; ++check)
        document->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
    CBatchOutputDlg batch(*document);
    if (!drawScreen(batch, QStringLiteral("30800"), recorder)) {
        std::fprintf(stderr, "screen 30800 failed\n");
        ++failed;
    }
    if (recorder.faultCount() > 0)
        std::fprintf(stderr, "%d fault(s) on the screens\n", recorder.faultCount());
    if (qtWarningCount > 0)
        std::fprintf(stderr, "%d Qt warning(s)\n", qtWarningCount);
    return failed == 0 && recorder.faultCount() == 0 && qtWarningCount == 0 ? 0 : 1;
}
