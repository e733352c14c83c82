// The stand-in report viewer. Started by the report launcher as
//   MIREL.EXE [/ini<settings folder>] <document>
// it shows the document; with "--pdf FILE" it writes the document to that PDF
// file without a window and ends (exit status 0 on success).

#include "viewer/ReportRenderer.h"
#include "viewer/ViewerWindow.h"
#include "viewer/model/ReportModel.h"
#include "viewer/model/ViewerArguments.h"
#include "platform/Files.h"
#include "platform/qt/QtTranslation.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum StringId : unsigned {
    kTitle = 66000,
    kNoDocument = 66013,
    kDocumentTooLarge = 66015,
    kPdfFailed = 66016,
    kUsage = 66017,
};

bool wantsPdf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0)
            return true;
    return false;
}

// Without a window the message goes to standard error; with one, to a box.
void report(const QString& text, bool windowless) {
    if (windowless) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    QMessageBox::critical(nullptr, viewerString(kTitle), text);
}

bool writePdf(ReportRenderer& renderer, const QString& path, const QString& title) {
    QPdfWriter writer(path);
    PrepareA4(writer);
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(viewerString(kTitle));
    return renderer.paintPages(writer, 0, renderer.pageCount() - 1);
}

} // namespace

int main(int argc, char** argv) {
    const bool windowless = wantsPdf(argc, argv);
    // A PDF needs no display: without one chosen, use the off-screen platform.
    if (windowless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    halvane::InstallQtJapanese(app);

    std::vector<std::string> args;
    const QStringList list = QCoreApplication::arguments();
    for (qsizetype i = 1; i < list.size(); ++i)
        args.push_back(list[i].toStdString());
    const viewer::ViewerArguments arguments = viewer::ParseViewerArguments(args);
    if (!arguments.valid) {
        const QString usage = viewerString(kUsage);
        report(arguments.document.empty() ? viewerString(kNoDocument) + QStringLiteral("\n") + usage : usage,
               windowless);
        return EXIT_FAILURE;
    }

    const QString path = QString::fromStdString(arguments.document);
    viewer::PagedDocument document;
    halvane::files::FileError cause = halvane::files::FileError::None;
    switch (viewer::LoadReportDocument(arguments.document, document, &cause)) {
    case viewer::DocumentStatus::Ok:
        break;
    case viewer::DocumentStatus::Unreadable:
        // Missing, a folder, a pipe, a loop of links or no permission: each
        // is said as it is.
        report(QString::fromStdString(halvane::files::FileErrorMessage(arguments.document, cause)), windowless);
        return EXIT_FAILURE;
    case viewer::DocumentStatus::TooLarge:
        report(viewerString(kDocumentTooLarge).arg(path), windowless);
        return EXIT_FAILURE;
    }

    if (windowless) {
        namespace files = halvane::files;
        const std::string& pdf = arguments.pdfFile;
        const auto refuse = [&](files::FileError error) {
            report(QString::fromStdString(files::FileErrorMessage(pdf, error)), windowless);
            return EXIT_FAILURE;
        };
        // Never over the document, nor into a folder, pipe or device.
        if (const files::FileError error = files::CheckOutputPath(pdf, arguments.document); error != files::FileError::None)
            return refuse(error);
        // Qt's PDF writer reports no failed write: it writes a temporary file
        // beside the PDF, which replaces it only when it ends as a PDF does.
        std::string temp;
        if (const files::FileError error = files::MakeTempFileBeside(pdf, temp); error != files::FileError::None)
            return refuse(error);
        ReportRenderer renderer(document, QFileInfo(path).absolutePath().toStdString());
        if (!writePdf(renderer, QFile::decodeName(temp.c_str()), QFileInfo(path).fileName())) {
            files::DiscardTempFile(temp);
            report(viewerString(kPdfFailed).arg(QString::fromStdString(pdf)), windowless);
            return EXIT_FAILURE;
        }
        if (const files::FileError error = files::CommitTempFileEndingWith(temp, pdf, "%%EOF");
            error != files::FileError::None)
            return refuse(error);
        return EXIT_SUCCESS;
    }
    ViewerWindow window(std::move(document), path);
    window.show();
    return app.exec();
}
