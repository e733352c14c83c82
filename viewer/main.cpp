// The stand-in report viewer. Started by the report launcher as
//   MIREL.EXE [/ini<settings folder>] <document>
// it shows the document; with "--pdf FILE" it writes the document to that PDF
// file without a window and ends (exit status 0 on success). --help and
// --version are answered without a display. File names are used as the
// bytes the system gave, never re-encoded.

#include "viewer/ReportRenderer.h"
#include "viewer/ViewerWindow.h"
#include "viewer/model/ReportModel.h"
#include "viewer/model/ViewerArguments.h"
#include "platform/Files.h"
#include "platform/NumberLocale.h"
#include "platform/StringTable.h"
#include "platform/Version.h"
#include "platform/qt/QtDisplayStart.h"
#include "platform/qt/QtStartWarnings.h"
#include "platform/qt/QtTranslation.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

enum StringId : unsigned {
    kTitle = 66000,
    kNoDocument = 66013,
    kDocumentTooLarge = 66015,
    kPdfFailed = 66016,
    kUsage = 66017,
    kHelp = 66024,
    kNoDisplay = 66025,
    kUnknownOption = 66026,
    kDisplayUnreachable = 66027,
};

// An option the viewer does not know, as the program's own command line says.
constexpr int kBadCommandLine = 2;

bool wantsPdf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0)
            return true;
    return false;
}

std::vector<std::string> argumentsOf(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void printText(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Without a window the message goes to standard error, a file name in it as
// its bytes; with one, to a box.
void report(const std::string& text, bool windowless) {
    if (windowless) {
        printText(stderr, text);
        printText(stderr, "\n");
        return;
    }
    QMessageBox::critical(nullptr, viewerString(kTitle), QString::fromUtf8(text.data(), qsizetype(text.size())));
}

std::string resourceText(unsigned id) { return std::string(halvane::LoadResourceString(id)); }

// "%1" of a resource text replaced by `value`.
std::string withValue(unsigned id, const std::string& value) {
    std::string text = resourceText(id);
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// The folder that holds `path`, from the working folder when it is relative.
std::string folderOf(const std::string& path) {
    std::string absolute = path;
    if (path.empty() || path.front() != '/') {
        char buffer[PATH_MAX];
        absolute = getcwd(buffer, sizeof buffer) ? std::string(buffer) + "/" + path : path;
    }
    const std::size_t slash = absolute.rfind('/');
    return slash == std::string::npos ? std::string(".") : absolute.substr(0, slash == 0 ? 1 : slash);
}

std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool writePdf(ReportRenderer& renderer, QIODevice& device, const QString& title) {
    QPdfWriter writer(&device);
    PrepareA4(writer);
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(viewerString(kTitle));
    return renderer.paintPages(writer, 0, renderer.pageCount() - 1);
}

} // namespace

int main(int argc, char** argv) {
    {
        const viewer::ViewerArguments asked = viewer::ParseViewerArguments(argumentsOf(argc, argv));
        if (asked.help) {
            printText(stdout, resourceText(kUsage) + "\n" + resourceText(kHelp));
            return EXIT_SUCCESS;
        }
        if (asked.version) {
            printText(stdout, std::string("MIREL.EXE (Halvane) ") + halvane::ProgramVersionText() + "\n");
            return EXIT_SUCCESS;
        }
    }
    const bool windowless = wantsPdf(argc, argv);
    // A PDF needs no display: without one chosen, use the off-screen platform.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (windowless && !platformChosen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A window without a display would end the program in Qt: said instead.
    if (!windowless && !platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // An unknown option is the fault to name: with a display it would
        // be refused all the same.
        const viewer::ViewerArguments asked = viewer::ParseViewerArguments(argumentsOf(argc, argv));
        if (!asked.unknownOption.empty()) {
            report(withValue(kUnknownOption, asked.unknownOption) + "\n" + resourceText(kUsage), true);
            return kBadCommandLine;
        }
        report(resourceText(kNoDisplay), true);
        return EXIT_FAILURE;
    }
    halvane::QuietRuntimeFolderNotes();
    halvane::DisplayStartGuard displayGuard(withValue(kDisplayUnreachable, halvane::DisplayNamed().toStdString()) + "\n");
    QApplication app(argc, argv);
    displayGuard.Started();
    halvane::UseCNumberNotation();
    halvane::InstallQtJapanese(app);

    // Qt has taken its own options out of argv; the rest are bytes.
    const viewer::ViewerArguments arguments = viewer::ParseViewerArguments(argumentsOf(argc, argv));
    if (!arguments.unknownOption.empty()) {
        report(withValue(kUnknownOption, arguments.unknownOption) + "\n" + resourceText(kUsage), windowless);
        return kBadCommandLine;
    }
    if (!arguments.valid) {
        const std::string usage = resourceText(kUsage);
        report(arguments.document.empty() ? resourceText(kNoDocument) + "\n" + usage : usage, windowless);
        return EXIT_FAILURE;
    }

    viewer::PagedDocument document;
    halvane::files::FileError cause = halvane::files::FileError::None;
    switch (viewer::LoadReportDocument(arguments.document, document, &cause)) {
    case viewer::DocumentStatus::Ok:
        break;
    case viewer::DocumentStatus::Unreadable:
        // Missing, a folder, a pipe, a loop of links or no permission: each
        // is said as it is.
        report(halvane::files::FileErrorMessage(arguments.document, cause), windowless);
        return EXIT_FAILURE;
    case viewer::DocumentStatus::TooLarge:
        report(withValue(kDocumentTooLarge, arguments.document), windowless);
        return EXIT_FAILURE;
    }

    // For showing only: a name that is not UTF-8 shows replacement marks.
    const QString shownPath = QString::fromStdString(arguments.document);
    if (windowless) {
        namespace files = halvane::files;
        const std::string& pdf = arguments.pdfFile;
        const auto refuse = [&](files::FileError error) {
            report(files::FileErrorMessage(pdf, error), windowless);
            return EXIT_FAILURE;
        };
        // Never over the document, nor into a folder, pipe or device.
        if (const files::FileError error = files::CheckOutputPath(pdf, arguments.document); error != files::FileError::None)
            return refuse(error);
        // Qt's PDF writer reports no failed write: it writes a temporary file
        // beside the PDF, which replaces it only when it ends as a PDF does.
        // Qt gets the file opened, never its name, which it would re-encode.
        // An interrupted run leaves no half-written file behind.
        files::TempFileSignalGuard removeOnSignal;
        std::string temp;
        const files::FileError made = files::MakeTempFileBeside(pdf, temp);
        removeOnSignal.Arm(temp);
        if (made != files::FileError::None)
            return refuse(made);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            const files::FileError error = files::FileErrorFromErrno(errno);
            files::DiscardTempFile(temp);
            return refuse(error);
        }
        ReportRenderer renderer(document, folderOf(arguments.document));
        bool written = false;
        {
            QFile out;
            written = out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
                      writePdf(renderer, out, QString::fromStdString(fileNameOf(arguments.document)));
            out.close();
            written = written && out.error() == QFileDevice::NoError;
        }
        if (!written) {
            // The cause, where the file can tell it (a full disk).
            const files::FileError error = files::WriteFailureOf(temp);
            files::DiscardTempFile(temp);
            if (error != files::FileError::None)
                return refuse(error);
            report(withValue(kPdfFailed, pdf), windowless);
            return EXIT_FAILURE;
        }
        if (const files::FileError error = files::CommitTempFileEndingWith(temp, pdf, "%%EOF");
            error != files::FileError::None)
            return refuse(error);
        return EXIT_SUCCESS;
    }
    ViewerWindow window(std::move(document), shownPath, folderOf(arguments.document));
    window.show();
    return app.exec();
}
