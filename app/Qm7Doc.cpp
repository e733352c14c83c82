#include "app/Qm7Doc.h"

#include "app/DesignState.h"
#include "app/MainFrame.h"
#include "app/Prompts.h"
#include "app/Qm7App.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "engine/CommandIds.h"
#include "engine/superstructure/TLoadIncrease.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace str = halvane::str;

namespace {

constexpr unsigned kDocumentStrings = 128;

QString resourceString(unsigned id) {
    const std::string_view text = halvane::LoadResourceString(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString unitExtension() {
    return halvane::design::unitSystem() == 1 ? QStringLiteral("pzs") : QStringLiteral("pzm");
}

} // namespace

CQm7Doc::CQm7Doc(CQm7App& app) : m_app(app), m_data(std::make_unique<ProjectDocument>()) {
    m_title = defaultTitle();
}

CQm7Doc::~CQm7Doc() = default;

QString CQm7Doc::defaultTitle() {
    // The second field of the document strings is the name of a new project.
    return resourceString(kDocumentStrings).section(u'\n', 1, 1);
}

void CQm7Doc::SetModifiedFlag(bool modified) {
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CQm7Doc::SetTitle(const QString& title) {
    m_title = title;
    emit titleChanged(title);
}

void CQm7Doc::SetPathName(const QString& path, bool addToRecentFiles) {
    m_pathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
    if (addToRecentFiles)
        m_app.profile().addRecentFile(m_pathName);
}

void CQm7Doc::SetDefaultTitle() {
    m_pathName.clear();
    SetTitle(defaultTitle());
}

bool CQm7Doc::HoldsFile(const QString& absolutePath) const {
    return !m_editsDiscarded && !m_pathName.isEmpty() && m_pathName == absolutePath;
}

bool CQm7Doc::OnNewDocument() {
    SetModifiedFlag(false);
    ProjectDocument::ResetDesignData();
    CalcTLoadIncreaseFactor();
    m_data->ResetOutputSelection();
    if (CMainFrame* frame = m_app.mainFrame())
        frame->PostCommand(halvane::cmd::kDesignAssistant);
    return true;
}

bool CQm7Doc::OnOpenDocument(const QString& path) {
    halvane::files::FileError cause = halvane::files::FileError::None;
    ProjectFileDamage damage;
    const LoadStatus status = LoadProjectFileOrKeep(*m_data, localPath(path), cause, &damage);
    if (status != LoadStatus::Ok) {
        // The open project stays as it was (records, results, title, path);
        // edits that the question before Open set aside come back with the
        // modified flag, as when the file chooser is cancelled.
        halvane::ShowMessage(LoadFailureMessage(localPath(QDir::toNativeSeparators(path)), status, cause, damage), {},
                             halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        return false;
    }
    // Read, the edits thrown away are gone.
    m_editsDiscarded = false;
    // A file may hold automatic factors of older spans; they are derived, so
    // bringing them current is no edit, and the file, the screens and the
    // report then agree with what the calculation uses.
    CalcTLoadIncreaseFactor();
    SetModifiedFlag(false);
    return true;
}

bool CQm7Doc::OnSaveDocument(const QString& path) {
    if (const halvane::files::FileError cause = SaveProjectFileWithCause(*m_data, localPath(path));
        cause != halvane::files::FileError::None) {
        const std::string why = halvane::files::FileErrorMessage(localPath(QDir::toNativeSeparators(path)), cause);
        halvane::ShowMessage(resourceString(str::kSaveFailed).toStdString() + "\n" + why, {},
                             halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        return false;
    }
    // A file may hold automatic factors of older spans; they are derived, so
    // bringing them current is no edit, and the file, the screens and the
    // report then agree with what the calculation uses.
    CalcTLoadIncreaseFactor();
    SetModifiedFlag(false);
    return true;
}

bool CQm7Doc::DoFileSave() {
    return DoSave(m_pathName);
}

bool CQm7Doc::DoSave(const QString& path, bool replace) {
    if (path.isEmpty()) {
        OnFileSaveAs();
        return !m_pathName.isEmpty();
    }
    if (!OnSaveDocument(path))
        return false;
    if (replace)
        SetPathName(path);
    return true;
}

bool CQm7Doc::SaveModified() {
    if (!m_modified)
        return true;
    const QString name = m_pathName.isEmpty() ? m_title : QDir::toNativeSeparators(m_pathName);
    const QString prompt = resourceString(str::kAskToSave).arg(name);
    switch (halvane::ShowMessage(prompt.toStdString(), {}, halvane::MessageButtons::YesNoCancel,
                                 halvane::MessageIcon::Question)) {
    case halvane::MessageAnswer::Cancel:
        return false;
    case halvane::MessageAnswer::Yes:
        return DoFileSave();
    case halvane::MessageAnswer::No:
    case halvane::MessageAnswer::Ok:
        break;
    }
    return true;
}

QString CQm7Doc::withUnitExtension(const QString& path) {
    const QString ext = path.right(3).toLower();
    const QString wanted = unitExtension();
    const QString other = wanted == QLatin1String("pzs") ? QStringLiteral("pzm") : QStringLiteral("pzs");
    if (ext == other && path.size() >= 4)
        return path.left(path.size() - 4) + u'.' + wanted;
    return path;
}

int CQm7Doc::AskSaveBeforeOpen() {
    if (!m_modified)
        return 1;
    // Asked before the file is chosen whether the project has a name or not,
    // so that Open always asks at the same point.
    const bool named = !m_pathName.isEmpty();
    const QString path = named ? withUnitExtension(m_pathName) : QString();
    const QString prompt = resourceString(str::kAskToSave).arg(named ? QDir::toNativeSeparators(path) : m_title);
    switch (halvane::ShowMessage(prompt.toStdString(), {}, halvane::MessageButtons::YesNoCancel,
                                 halvane::MessageIcon::Question)) {
    case halvane::MessageAnswer::Cancel:
        return 0;
    case halvane::MessageAnswer::Yes:
        // A failed save keeps the project modified; the framework's own
        // question then comes before anything is replaced. A project without
        // a name is saved through Save As, whose Cancel stops the Open.
        if (!named)
            return DoFileSave() ? 1 : 0;
        OnSaveDocument(path);
        break;
    case halvane::MessageAnswer::No:
    case halvane::MessageAnswer::Ok:
        SetModifiedFlag(false);
        // The path stays the file's: a path made of the bare title would name
        // the same file whenever it lies in the current folder, and the file
        // would then not be read again.
        m_editsDiscarded = true;
        break;
    }
    return 1;
}

CQm7Doc::SaveAsResult CQm7Doc::OnFileSaveAs() {
    const bool si = halvane::design::unitSystem() == 1;
    halvane::FileDialogRequest request;
    request.save = true;
    request.folder = QDir::currentPath();
    request.fileName = withUnitExtension(m_title);
    request.defaultSuffix = unitExtension();
    request.filter = si ? QStringLiteral("ＳＩ単位系 Files (*.pzs)|*.pzs||")
                        : QStringLiteral("従来単位系 Files (*.pzm)|*.pzm||");
    const QString path = m_app.prompts().chooseFile(m_app.mainFrame(), request);
    if (path.isEmpty())
        return SaveAsResult::Cancelled;
    if (!OnSaveDocument(path))
        return SaveAsResult::Failed;
    SetPathName(path);
    return SaveAsResult::Saved;
}

void CQm7Doc::OnFileOpenChecked() {
    openAfterSaveQuestion(&CQm7App::OnFileOpen);
}

void CQm7Doc::OnFileMruChecked() {
    openAfterSaveQuestion(&CQm7App::OnFileMruFile1);
}

void CQm7Doc::openAfterSaveQuestion(void (CQm7App::*open)()) {
    if (AskSaveBeforeOpen() == 0)
        return;
    (m_app.*open)();
    // The file chooser was closed: nothing replaced the edits, so they are
    // not to be lost without the question at the next Open or at the end.
    if (m_editsDiscarded) {
        m_editsDiscarded = false;
        SetModifiedFlag(true);
    }
}

void CQm7Doc::UpdateAllViews() {
    emit updated();
}
