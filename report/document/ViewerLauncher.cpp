/*
 * Readies what the external report viewer needs and starts it, showing a message for each check
 * that stops the start. The caller takes a temporary folder, writes the document there, has the
 * settings file copied beside it and only then calls StartViewer. The common-files folder is the
 * object's only state, so separate launchers given the same folder are interchangeable, as in
 * ReportOutput.
 */
#include "report/document/ViewerLauncher.h"

#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Process.h"

#include <utility>

namespace {

constexpr const char* kTempFolderPrefix = "ZRK";
constexpr const char* kFailed = "Mirelの起動に失敗しました。";

void showFailure(const std::string& text, halvane::MessageIcon icon = halvane::MessageIcon::None) {
    halvane::ShowMessage(text, {}, halvane::MessageButtons::Ok, icon);
}

// The path goes in as text, never as a printf format.
std::string quotedMessage(const std::string& path, const char* what) {
    // Appends kFailed itself, so callers pass only the cause; a message built without this helper
    // must add kFailed on its own.
    return "\"" + path + "\"" + what + kFailed;
}

std::string withoutTrailingSlash(std::string path) {
    // The size test keeps a bare "/" from becoming an empty path.
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

CViewerLauncher::CViewerLauncher(std::string commonFilesFolder)
    : m_commonFilesFolder(std::move(commonFilesFolder)) {}

std::string CViewerLauncher::CreateTempOutputFolder() const {
    std::string folder;
    if (!halvane::process::MakeTempFolder(kTempFolderPrefix, folder))
        return {};
    return folder;
}

void CViewerLauncher::CopyMatchingFiles(const std::string& file, const std::string& destination) const {
    // A missing settings file is no error: the viewer then uses its own.
    static_cast<void>(halvane::process::CopyFileInto(file, destination));
}

std::string CViewerLauncher::ViewerExecutablePath() const {
    const std::string base =
        withoutTrailingSlash(m_commonFilesFolder.empty() ? GetCommonFilesFolder() : m_commonFilesFolder);
    // The base has lost its trailing '/', so "/opt/app/" gives "/opt/app/RBN/VANTIR/MIREL.EXE"
    // with single separators.
    return base + "/" + kViewerRelativePath;
}

std::vector<std::string> CViewerLauncher::BuildViewerCommandLine(const std::string* document,
                                                                 const std::string* settingsFolder) const {
    if (document == nullptr) {
        showFailure(std::string("ﾄﾞｷｭﾒﾝﾄが指定されていません。") + kFailed);
        return {};
    }
    if (!FileExists(*document)) {
        showFailure(quotedMessage(*document, "のﾌｧｲﾙが見つかりません。"));
        return {};
    }
    // FileExists accepts folders as well as files, so it serves here too.
    if (settingsFolder != nullptr && !FileExists(*settingsFolder)) {
        showFailure(quotedMessage(*settingsFolder, "のﾌｫﾙﾀﾞが見つかりません。"));
        return {};
    }
    const std::string executable = ViewerExecutablePath();
    if (!FileExists(executable)) {
        showFailure(quotedMessage(executable, "の位置にMirelの実行ﾌｧｲﾙが見つかりません。"));
        return {};
    }
    // The quotation marks of a command line become argument boundaries.
    std::vector<std::string> argv{executable};
    // Switch and folder form one argument, so blanks in the folder's name cannot split it.
    if (settingsFolder != nullptr)
        argv.push_back("/ini" + *settingsFolder);
    argv.push_back(*document);
    return argv;
}

int CViewerLauncher::StartViewer(const std::string& document) const {
    const std::vector<std::string> argv = BuildViewerCommandLine(&document, nullptr);
    // An empty vector means the cause has already been shown; a second message here would repeat
    // it.
    if (argv.empty())
        return 0;
    if (!halvane::process::StartDetached(argv)) {
        showFailure(kFailed, halvane::MessageIcon::Error);
        return 0;
    }
    return 1;
}

std::string GetProgramFolderPath() { return halvane::files::ProgramFolder(); }   // ends in '/'

std::string GetCommonFilesFolder() { return withoutTrailingSlash(GetProgramFolderPath()); }

bool FileExists(const std::string& path) { return halvane::process::PathExists(path); }
