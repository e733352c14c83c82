// Developer tool, not part of the program's interface:
//
//   halvane-print PROJECT OUT.pdf [--figures DIR]
//
// loads a project, calculates it as halvane-report does, builds the page
// list of the whole report and draws each page's items through the Qt
// drawing device into OUT.pdf as the program prints it (A4, margins
// 20/25/10/10 mm, framed and numbered, over-tall pages continued on further
// sheets). With --figures, DIR receives one PNG per print figure function,
// drawn from the project's records.
//
// Exit status 0 on success, 1 for a project that does not load, a file that
// cannot be written or a Qt warning, 2 for a bad command line.

#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "content/sections/PileReactionContent.h"
#include "content/sections/ReactionContent.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "input/ProjectLoading.h"
#include "platform/Files.h"
#include "platform/NumberLocale.h"
#include "data/ResultRecords.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/FloorSystem.h"
#include "platform/qt/QtDevice.h"
#include "print/ReportPrinting.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FrameStyle.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"
#include "tools/support/ReportRoad.h"
#include "tools/support/ToolOptions.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

int g_qtWarnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // The offscreen platform's note on a missing runtime folder says
    // nothing about the drawing.
    if (message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    ++g_qtWarnings;
    std::fprintf(stderr, "halvane-print: Qt: %s\n", message.toLocal8Bit().constData());
}

const halvane::tools::ToolText kText = {
    "halvane-print", "halvane-print PROJECT OUT.pdf [--figures DIR]",
    "Draws the printed report's pages of a project into OUT.pdf without a window.\n"
    "  --figures DIR   also draws each printed figure into DIR\n"
    "Exit status: 0 written, 1 the project does not load or the PDF cannot be written,\n"
    "2 a bad command line.\n"};

int usage() { return halvane::tools::BadCommandLine(kText); }

// The report's choices as the batch output makes them with everything
// ticked (only calculated checks can be).
void includeEverything(ProjectDocument& doc) {
    doc.m_viewerOutput = 1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        doc.m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
    doc.m_outputInputData = 1;
    doc.m_outputSummary = 1;
}

// The pages as the program prints them: the list measured into sheets,
// each sheet framed, numbered and walked through the print-item table.
bool printPages(ReportOutput& report, const PrintItemTable& table, const std::string& out) {
    const int pages = report.BuildPageList();
    // Qt gets the file by its descriptor: it would name a folder that is
    // not UTF-8 otherwise than the system does.
    const int fd = ::open(out.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } close{fd};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(fd));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const halvane::draw::PageMetrics metrics = halvane::QtDevice::printerMetrics(printer);
    ReportPrinting printing(report.document(), table);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool drawn = true;
    {
        // The device gives the painter back as it found it before the job ends.
        halvane::QtDevice dc(painter, metrics);
        drawn = printing.BeginPrinting(dc);
        const int sheets = drawn ? printing.MeasureSheets(dc, report.reportItemCount(), pages) : 0;
        for (int s = 1; drawn && s <= sheets; ++s) {
            if (s > 1)
                drawn = printer.newPage();
            if (drawn)
                printing.PrintSheetAt(dc, {0, 0, metrics.horzRes, metrics.vertRes}, s, sheets);
        }
        printing.EndPrinting();
    }
    return painter.end() && drawn;
}

// One figure function drawn into a 120 x 80 mm picture at 300 dpi.
using FigureCall = std::function<void(halvane::draw::Device&, CPrintPage&, halvane::draw::Rect)>;

// The picture goes through the file layer as every other output does: never
// over the project, a pipe or a device, written to a temporary file and
// renamed, so a failed write leaves no half picture.
halvane::files::FileError writeFigure(const std::string& path, const FigureCall& call, const std::string& project) {
    constexpr int kDpi = 300;
    const int w = 120 * kDpi * 10 / 254;
    const int h = 80 * kDpi * 10 / 254;   // room for an influence line under a beam
    if (const halvane::files::FileError error = halvane::files::CheckOutputPath(path, project);
        error != halvane::files::FileError::None)
        return error;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(static_cast<int>(std::lround(kDpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kDpi / 0.0254)));
    {
        QPainter painter(&image);
        halvane::draw::PageMetrics metrics{kDpi, kDpi, w, h, 0, 0, w, h};
        halvane::QtDevice dc(painter, metrics);
        FigureSetup setup(dc);
        const int m = setup.page().MmToDeviceX(12);
        const halvane::draw::Rect rect{m, setup.page().MmToDeviceY(8), w - m, h - setup.page().MmToDeviceY(8)};
        const halvane::draw::BkModeScope transparent(dc, halvane::draw::BackgroundMode::Transparent);
        call(dc, setup.page(), rect);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return halvane::files::FileError::Failed;
    return halvane::files::SaveFile(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

// The floor case of check 0's first member with the largest effect, as the
// figure's kind 1 to 15.
int governingFloorKind(int direction) {
    int best = -1;
    double largest = -1;
    for (int k = 0; k < kLiveLoadKindCount; ++k) {
        const SFloorCaseRecord& r = g_FloorResults[0].caseRecords[direction][k][0];
        if (std::fabs(r.effect) > largest && r.loadCount[0] > 0) {
            largest = std::fabs(r.effect);
            best = k;
        }
    }
    if (best < 0)
        return 1;
    static constexpr int kFigureKind[kLiveLoadKindCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14};
    return kFigureKind[best];
}

// The kind (0 to 11) of check 1's first member with the largest effect.
int governingGirderKind() {
    int best = 0;
    double largest = -1;
    for (int k = 0; k < kLiveLoadKindCount; ++k) {
        const SGirderCaseRecord& r = g_GirderResults.effect[0].caseRecords[0][k][0];
        if (std::fabs(r.effect) > largest && r.acrossCount[0] > 0) {
            largest = std::fabs(r.effect);
            best = k;
        }
    }
    return best;
}

// The girder-support case (its kind) of check 2 with the largest force.
int governingSupportKind() {
    int best = 0;
    for (int k = 1; k < kLiveLoadKindCount; ++k)
        if (g_GirderSupportResults.effect[0].cases[0][k].caseMax > g_GirderSupportResults.effect[0].cases[0][best].caseMax)
            best = k;
    return best;
}

// The first part of an arbitrary-load block that holds loads along the girder.
int loadedGirderFreePart(const SGirderFreeLoadResult& b) {
    for (int t = 0; t < kFreeLoadTypeCount; ++t)
        if (b.count2[t] > 0)
            return t;
    return 0;
}

// Entries of a list that ends at the first 0 position after the first.
int listLength(const double* positions, int capacity) {
    int n = 0;
    while (n < capacity && (n == 0 || positions[n] != 0.0))
        ++n;
    return n;
}

// View view of the printed figure page of request on the project's
// records, fitted into the frame as the printed page fits it.
FigureCall requestView(content::FigureRequest request, int view) {
    return [=](halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect r) {
        halvane::figure::FigurePage p;
        if (!halvane::figure::ProjectFigurePage(p, request, 8, halvane::figure::FigureOutput::Print) ||
            view >= static_cast<int>(p.figures.size()))
            return;
        const halvane::figure::PageFigure& f = p.figures[static_cast<std::size_t>(view)];
        DeviceFigureStyle style;
        if (f.drawn && FrameFigureStyle(dc, page, f, r, style)) {
            PaintFigureOnDevice(dc, f.model, style);
            PaintBeamInfluence(dc, f.model, style);
        }
    };
}

// The same for a request of the current check.
FigureCall pageView(content::ContentFigure figure, content::FigureNumbers numbers, int view) {
    return requestView({figure, numbers, g_CurrentCheck}, view);
}

// View view of a live-load sheet's figure page, its variant the T-load,
// L-load or crawler case.
FigureCall sheetView(content::ContentFigure figure, int variant, int view) {
    return pageView(figure, content::LoadViewNumbers{variant}, view);
}

// View view (0 across, 1 along) of the girder support's dead-load part part.
FigureCall deadLoadView(int part, int view) {
    return requestView(
        {content::ContentFigure::DeadLoadReactionPair, content::DeadLoadNumbers{part}, kCheckGirderSupport}, view);
}

struct NamedFigure {
    const char* name;
    FigureCall call;
};

void addFiguresOfThePlansAndReactions(std::vector<NamedFigure>& figures) {
    const auto add = [&](const char* name, FigureCall call) { figures.push_back({name, std::move(call)}); };
    add("PaintTLoadPlan-old", sheetView(content::ContentFigure::TLoadPlan, 0, 0));
    add("PaintTLoadPlan-A", sheetView(content::ContentFigure::TLoadPlan, 1, 0));
    add("PaintLLoadPlan-old", sheetView(content::ContentFigure::LLoadViews, 0, 1));
    add("PaintLLoadPlan-A", sheetView(content::ContentFigure::LLoadViews, 1, 1));
    add("PaintLLoadSection-old", sheetView(content::ContentFigure::LLoadViews, 0, 2));
    add("PaintLLoadSection-A", sheetView(content::ContentFigure::LLoadViews, 1, 2));
    add("PaintCrawlerPlan-travelling", sheetView(content::ContentFigure::CrawlerViews, 0, 1));
    add("PaintCrawlerPlan-oblique", sheetView(content::ContentFigure::CrawlerViews, 3, 1));
    add("PaintCrawlerSection-side", sheetView(content::ContentFigure::CrawlerViews, 2, 2));
    add("PaintCrawlerSection-oblique", sheetView(content::ContentFigure::CrawlerViews, 3, 2));
    add("PaintTruckCraneWork", sheetView(content::ContentFigure::TruckCraneWork, 0, 0));

    // The arbitrary loads of check 1's first member, the first part loaded along the girder.
    const int freePart = loadedGirderFreePart(g_GirderResults.effect[0].freeLoads[0]);
    add("PaintGirderDirFreeLoad",
        pageView(content::ContentFigure::FreeLoadAlong, content::FreeLoadNumbers{0, 0, freePart}, 0));
    add("PaintGirderDirFreeSectionForce-moment",
        pageView(content::ContentFigure::FreeLoadAlong, content::FreeLoadNumbers{0, 0, freePart}, 1));
    add("PaintGirderDirFreeSectionForce-shear",
        pageView(content::ContentFigure::FreeLoadAlong, content::FreeLoadNumbers{1, 0, freePart}, 1));
    add("PaintFreeReactionLoad",
        pageView(content::ContentFigure::FreeLoadReaction, content::FreeLoadNumbers{0, 0, freePart}, 0));

    const int supportKind = governingSupportKind();
    ReactionFigureCase supportFigure;
    supportFigure.check = kCheckGirderSupport;
    supportFigure.kind = supportKind;
    add("PaintLiveReactionInfluence",
        requestView(ReactionFigureRequest(content::ContentFigure::LiveReactionInfluence, supportFigure), 0));
    add("PaintNthGirderLiveLoad",
        requestView(ReactionFigureRequest(content::ContentFigure::LiveReactionAlong, supportFigure), 0));
    const SGirderSupportFreeLoadResult& supportFree = g_GirderSupportResults.effect[0].freeLoads;
    ReactionFigureCase freeFigure;
    freeFigure.check = kCheckGirderSupport;
    freeFigure.rows = listLength(supportFree.pointLoadPositions, kFreeLoadListCapacity);
    add("PaintFreeReactionInfluence",
        requestView(ReactionFigureRequest(content::ContentFigure::FreeReactionInfluence, freeFigure), 0));
    add("PaintNthGirderFreeLoad",
        requestView(ReactionFigureRequest(content::ContentFigure::FreeReactionAlong, freeFigure), 0));
    add("PaintGirderSupportSectionForce-moment",
        pageView(content::ContentFigure::GirderSupportCase, content::SupportCaseNumbers{0, 0, supportKind}, 1));
    add("PaintGirderSupportSectionForce-shear",
        pageView(content::ContentFigure::GirderSupportCase, content::SupportCaseNumbers{1, 0, supportKind}, 1));

    // The pile reactions of check 3: the governing live case, the dead loads
    // (girder loads and the support's self weight) and the arbitrary loads.
    int pileKind = 0;
    for (int k = 1; k < kLiveLoadKindCount; ++k)
        if (g_PileReactionResults.cases[0][k].liveReaction > g_PileReactionResults.cases[0][pileKind].liveReaction)
            pileKind = k;
    ReactionFigureCase pileFigure;
    pileFigure.check = kCheckIntermediatePile;
    pileFigure.kind = pileKind;
    add("PaintPileReactionInfluence-live",
        requestView(ReactionFigureRequest(content::ContentFigure::PileReactionLive, pileFigure), 0));
    add("PaintPileReactionInfluence-dead",
        requestView({content::ContentFigure::PileDeadReactionInfluence,
                     content::DeadLoadNumbers{static_cast<int>(content::PileDeadPart::MiscAndGirders)},
                     kCheckIntermediatePile},
                    0));
    add("PaintPileReactionInfluence-selfweight",
        requestView({content::ContentFigure::PileDeadReactionInfluence,
                     content::DeadLoadNumbers{static_cast<int>(content::PileDeadPart::SupportSelfWeight)},
                     kCheckIntermediatePile},
                    0));
    ReactionFigureCase pileFree;
    pileFree.check = kCheckIntermediatePile;
    add("PaintPileReactionFree",
        requestView(ReactionFigureRequest(content::ContentFigure::PileReactionFree, pileFree), 0));
}

// "" when every figure is written, else what failed and why.
std::string writeFigures(const std::string& dir, const std::string& project) {
    if (!QDir().mkpath(QFile::decodeName(dir.c_str())))
        return dir + ": the figures cannot be written";
    const int kind = governingFloorKind(0);
    using Figure = NamedFigure;
    std::vector<Figure> figures = {
        {"PaintLiveLoadPosition",
         pageView(content::ContentFigure::FloorLiveCase, content::LiveCaseNumbers{0, 0, 0, kind}, 0)},
        {"PaintLiveSectionForce-moment",
         pageView(content::ContentFigure::FloorLiveCase, content::LiveCaseNumbers{0, 0, 0, kind}, 1)},
        {"PaintLiveSectionForce-shear",
         pageView(content::ContentFigure::FloorLiveCase, content::LiveCaseNumbers{1, 0, 0, kind}, 1)},
        {"PaintDeadReactionAcross-uniform", deadLoadView(0, 0)},
        {"PaintDeadReactionAcross-points", deadLoadView(1, 0)},
        {"PaintDeadReactionAlong-symbol", deadLoadView(0, 1)},
        {"PaintDeadReactionAlong", deadLoadView(1, 1)},
        {"PaintTLoadFront-old", sheetView(content::ContentFigure::TLoadViews, 0, 0)},
        {"PaintTLoadFront-A", sheetView(content::ContentFigure::TLoadViews, 1, 0)},
        {"PaintTLoadSide-old", sheetView(content::ContentFigure::TLoadViews, 0, 1)},
        {"PaintTLoadSide-A", sheetView(content::ContentFigure::TLoadViews, 1, 1)},
        {"PaintLLoadSide-old", sheetView(content::ContentFigure::LLoadViews, 0, 0)},
        {"PaintLLoadSide-A", sheetView(content::ContentFigure::LLoadViews, 1, 0)},
        {"PaintCrawlerSide-travelling", sheetView(content::ContentFigure::CrawlerViews, 0, 0)},
        {"PaintCrawlerSide-front", sheetView(content::ContentFigure::CrawlerViews, 1, 0)},
        {"PaintTruckCraneFront", sheetView(content::ContentFigure::TruckCraneViews, 0, 0)},
        {"PaintTruckCraneSide", sheetView(content::ContentFigure::TruckCraneViews, 0, 1)},
        {"PaintTruckCranePlan", sheetView(content::ContentFigure::TruckCranePlan, 0, 0)},
    };
    static constexpr int kFigureKind[kLiveLoadKindCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14};
    const content::LiveCaseNumbers girderCase{0, 0, 0, kFigureKind[governingGirderKind()]};
    const content::LiveCaseNumbers girderShear{1, 0, 0, girderCase.listingKind};
    figures.push_back({"PaintLiveReactionLoad", pageView(content::ContentFigure::GirderLiveReaction, girderCase, 0)});
    figures.push_back({"PaintGirderDirLiveLoad", pageView(content::ContentFigure::GirderLiveLoadAlong, girderCase, 0)});
    figures.push_back(
        {"PaintGirderDirLiveSectionForce-moment", pageView(content::ContentFigure::GirderLiveForceAlong, girderCase, 0)});
    figures.push_back(
        {"PaintGirderDirLiveSectionForce-shear", pageView(content::ContentFigure::GirderLiveForceAlong, girderShear, 0)});
    figures.push_back(
        {"PaintFreeLoadBeam", pageView(content::ContentFigure::FreeLoadAcross, content::FreeLoadNumbers{0, 0, 1}, 0)});
    figures.push_back({"PaintFreeSectionForce",
                       pageView(content::ContentFigure::FreeLoadAcross, content::FreeLoadNumbers{0, 0, 1}, 1)});
    figures.push_back(
        {"PaintGirderSupportLoad", pageView(content::ContentFigure::GirderSupportCase,
                                            content::SupportCaseNumbers{0, 0, governingSupportKind()}, 0)});
    addFiguresOfThePlansAndReactions(figures);
    g_CurrentCheck = 0;
    for (const Figure& f : figures) {
        const std::string path = dir + "/" + f.name + ".png";
        if (const halvane::files::FileError error = writeFigure(path, f.call, project);
            error != halvane::files::FileError::None)
            return halvane::files::FileErrorMessage(path, error);
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (const int status = halvane::tools::AnswerInfoOptions(argc, argv, kText); status >= 0)
        return status;
    if (argc != 3 && argc != 5)
        return usage();
    const std::string project = argv[1];
    const std::string out = argv[2];
    std::string figures;
    if (argc == 5) {
        if (std::string(argv[3]) != "--figures" || std::string(argv[4]).empty())
            return usage();
        figures = argv[4];
    }
    if (project.empty() || out.empty())
        return usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(countWarnings);
    QGuiApplication app(argc, argv);
    halvane::UseCNumberNotation();

    // The output is never the project, nor a folder, pipe or device; it is
    // checked before the calculation so that a wrong name costs nothing.
    if (const halvane::files::FileError error = halvane::files::CheckOutputPath(out, project);
        error != halvane::files::FileError::None) {
        std::fprintf(stderr, "halvane-print: %s\n", halvane::files::FileErrorMessage(out, error).c_str());
        return 1;
    }
    auto document = std::make_unique<ProjectDocument>();
    halvane::files::FileError cause = halvane::files::FileError::None;
    ProjectFileDamage damage;
    const LoadStatus status = LoadProjectForUse(*document, project, cause, &damage);
    if (status != LoadStatus::Ok) {
        const std::string message = LoadFailureMessage(project, status, cause, damage);
        std::fprintf(stderr, "halvane-print: %s\n", message.c_str());
        return 1;
    }
    halvane::report_tool::calculateEveryCheck([](int check, const std::string& message) {
        std::fprintf(stderr, "halvane-print: check %d refused: %s\n", check, message.c_str());
    }, "halvane-print");
    includeEverything(*document);

    const auto report = std::make_unique<ReportOutput>(*document);
    PrintItemTable table;
    // Qt's PDF writer reports no failed write: it writes a temporary file
    // beside OUT.pdf, which replaces OUT.pdf only when it ends as a PDF does.
    std::string temp;
    if (const halvane::files::FileError error = halvane::files::MakeTempFileBeside(out, temp);
        error != halvane::files::FileError::None) {
        std::fprintf(stderr, "halvane-print: %s\n", halvane::files::FileErrorMessage(out, error).c_str());
        return 1;
    }
    if (!printPages(*report, table, temp)) {
        halvane::files::DiscardTempFile(temp);
        std::fprintf(stderr, "halvane-print: %s: the PDF cannot be written\n", out.c_str());
        return 1;
    }
    if (const halvane::files::FileError error = halvane::files::CommitTempFileEndingWith(temp, out, "%%EOF");
        error != halvane::files::FileError::None) {
        std::fprintf(stderr, "halvane-print: %s\n", halvane::files::FileErrorMessage(out, error).c_str());
        return 1;
    }
    if (!figures.empty()) {
        if (const std::string failure = writeFigures(figures, project); !failure.empty()) {
            std::fprintf(stderr, "halvane-print: %s\n", failure.c_str());
            return 1;
        }
    }
    std::printf("%s\n", out.c_str());
    return g_qtWarnings == 0 ? 0 : 1;
}
