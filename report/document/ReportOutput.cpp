// The output driver: list, folder, document, viewer.

#include "report/document/ReportOutput.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "report/document/MirelFile.h"
#include "report/document/ViewerLauncher.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kUnsavedProject =
    "入力中のデータを保存して、データの保存先を設定してください。\n\n<コメント>\n"
    "　入力中のデータは保存されていないため\n　出力ファイルの保存先が特定できません。";
constexpr const char* kDefaultDocumentName = "QM7MIREL.OUT";
constexpr const char* kDocumentExtension = ".out";
constexpr const char* kViewerSettingsFile = "mirel.ini";

CReportFont makeFont(const char* face) {
    CReportFont font;
    font.faceName = face;
    font.size = 10.0;
    font.scale = 1.0;
    font.externalLeading = 5;
    font.underline = 0;
    return font;
}

void showStop(const std::string& text) { halvane::ShowMessage(text); }

// The batch output's choices, put back when the scope ends.
class OutputChoicesScope {
public:
    explicit OutputChoicesScope(ProjectDocument& document)
        : m_document(document), m_inputData(document.m_outputInputData), m_summary(document.m_outputSummary) {
        std::copy(std::begin(document.m_outputInclude), std::end(document.m_outputInclude), m_include);
    }
    ~OutputChoicesScope() {
        std::copy(std::begin(m_include), std::end(m_include), std::begin(m_document.m_outputInclude));
        m_document.m_outputInputData = m_inputData;
        m_document.m_outputSummary = m_summary;
    }
    OutputChoicesScope(const OutputChoicesScope&) = delete;
    OutputChoicesScope& operator=(const OutputChoicesScope&) = delete;

private:
    ProjectDocument& m_document;
    int m_include[kDesignCheckCount];
    int m_inputData;
    int m_summary;
};

} // namespace

// "\"<path>\"<text>", built by appending: g++ 12 warns falsely about the
// temporaries of a chain of + here.
static std::string quotedMessage(const std::string& path, const char* text) {
    std::string message(1, '"');
    message += path;
    message += '"';
    message += text;
    return message;
}

std::string ReportFileName(const std::string& pathName, const std::string& title) {
    if (pathName.find('.') != std::string::npos) {
        // Only '/' separates folders here: a backslash or a colon is part of
        // the project's name.
        const size_t cut = pathName.find_last_of('/');
        std::string name = cut == std::string::npos ? pathName : pathName.substr(cut + 1);
        const size_t dot = name.find_last_of('.');
        if (dot != std::string::npos)
            name.erase(dot);
        return name + kDocumentExtension;
    }
    if (!title.empty())
        return title + kDocumentExtension;
    return kDefaultDocumentName;
}

ReportOutput::ReportOutput(ProjectDocument& document) : ReportPageList(document) {}

void ReportOutput::OutputCheckToViewer(int check, const std::string& pathName, const std::string& title) {
    if (check < 0 || check >= kDesignCheckCount)
        return;
    ProjectDocument& data = document();
    const OutputChoicesScope keep(data);
    std::fill(std::begin(data.m_outputInclude), std::end(data.m_outputInclude), 0);
    data.m_outputInputData = 0;
    data.m_outputSummary = 0;
    data.m_outputInclude[check] = 1;
    data.m_viewerOutput = 1;
    OutputReportToViewer(pathName, title);
}

void ReportOutput::OutputReportToViewer(const std::string& pathName, const std::string& title) {
    if (pathName.empty()) {
        showStop(kUnsavedProject);
        return;
    }
    prepareReport();

    CViewerLauncher launcher(m_commonFilesFolder);
    std::string folder = launcher.CreateTempOutputFolder();
    if (folder.empty()) {
        // Without a folder there is nowhere to write: stop here, saying why
        // (a temporary folder the user may not write is not a missing one).
        const halvane::files::FileError why = halvane::process::WhyNoTempFolder();
        const std::string cause = why == halvane::files::FileError::Missing
                                      ? std::string("のﾌｫﾙﾀﾞが見つかりません。")
                                      : "のﾌｫﾙﾀﾞに作業用のﾌｫﾙﾀﾞを作れません: " + halvane::files::FileErrorText(why);
        showStop(quotedMessage(halvane::process::TempFolderBase(), (cause + "Mirelの起動に失敗しました。").c_str()));
        return;
    }
    folder = EnsureTrailingBackslash(folder);
    // A document that could not be written has been named with its cause;
    // there is no viewer to start on it.
    const std::string documentPath = writeDocument(folder, pathName, title);
    if (documentPath.empty())
        return;
    launcher.StartViewer(documentPath);
}

std::string ReportOutput::WriteReportDocument(const std::string& folder, const std::string& pathName,
                                              const std::string& title) {
    prepareReport();
    return writeDocument(folder, pathName, title);
}

void ReportOutput::prepareReport() {
    BuildPageList(2);

    // Numbered sections and detailed output for every calculated check; the
    // sections read these while they write.
    for (int c = 0; c < kDesignCheckCount; ++c) {
        if (g_CheckState[c] == 0)
            continue;
        SOutputItemSelection& selection = document().m_itemSelection[c];
        selection.drawFrame = 1;
        selection.sectionNumbers = 1;
        selection.subsectionNumbers = 1;
        selection.pageNumbers = 1;
        selection.headingOption = 1;
    }
}

std::string ReportOutput::writeDocument(const std::string& folder, const std::string& pathName,
                                        const std::string& title) {
    const CReportFont textFont = makeFont("ＭＳ 明朝");
    const CReportFont titleFont = makeFont("ＭＳ ゴシック");
    const std::string name = ReportFileName(pathName, title);

    CMirelFile file;
    file.SetOutputFolder(folder);
    file.SetReportFonts(titleFont, textFont, textFont, textFont);
    const std::string documentPath = file.OpenReportFile(name);
    if (documentPath.empty()) {
        // Nothing is written into a document that is not open.
        const std::string path = file.GetOutputFolder() + name;
        halvane::ShowMessage(halvane::files::FileErrorMessage(path, halvane::files::CheckOutputPath(path)), {},
                             halvane::MessageButtons::Ok, halvane::MessageIcon::Error);
        return {};
    }

    const int count = std::min(reportItemCount(), kMaxReportItems);
    int page = 1;
    for (int i = 0; i < count; ++i) {
        if (document().m_reportItems[i].page != page)
            file.WritePageBreaks(1); // a jump of several pages is still one break
        // The list places items by their printed heights; an item the viewer
        // draws taller (its figures at their declared width, fractions) that
        // would overrun the page goes on to the next.
        file.HoldLines();
        WriteReportItem(file, i);
        file.ReleaseLines(kLinesPerPage);
        page = document().m_reportItems[i].page;
    }
    if (!file.CloseReportFile())
        return {};   // the file layer's cause has been shown; no half document is opened

    CViewerLauncher(m_commonFilesFolder).CopyMatchingFiles(GetProgramFolderPath() + kViewerSettingsFile, folder);
    return documentPath;
}
