#include "app/Qm7Doc.h"

#include "app/DesignState.h"
#include "app/MainFrame.h"
#include "app/Prompts.h"
#include "app/Qm7App.h"
#include "app/ResourceText.h"
#include "data/Catalog.h"
#include "data/Defaults.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "engine/superstructure/TLoadIncrease.h"
#include "platform/FileLocks.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/qt/PathNames.h"

#include <QDir>

#include <string>
#include <vector>

namespace str = halvane::str;

namespace {

constexpr unsigned kDocumentStrings = 128;

// File names are kept as the bytes the system gave (see PathNames).
std::string localPath(const QString& path) {
    return halvane::PathBytes(path);
}

// Another program changed the file since it was read or saved here.
constexpr char kChangedOnDisk[] =
    "%s は、開いた後に他で変更されています。\n\n上書きすると、その変更は失われます。\n\n"
    "[ はい ] … 上書きする\n[いいえ] … 別の名前で保存する\n[ｷｬﾝｾﾙ] … 中止する";
// The project is open in another Halvane program.
constexpr char kOpenElsewhere[] = "%s は、別のHalvane (%s) で開かれています。\n\n"
                                  "両方で保存すると、後から保存した方の内容だけが残ります。";
// Save As onto a project another Halvane program holds.
constexpr char kSaveOverHeld[] = "%s は、別のHalvane (%s) で開かれています。\n\n"
                                 "上書きすると、そちらで保存したときにこの内容は失われます。上書きしますか?";
// A user's catalogue that cannot be used, and the way back to the shipped
// one; the damaged file is kept under the second name.
constexpr char kUnusableMembers[] = "部材ﾌｧｲﾙを読み込めません。\n%s\n\n"
                                    "ｲﾝｽﾄｰﾙされている部材ﾌｧｲﾙに戻しますか？\n"
                                    "登録した部材はｲﾝｽﾄｰﾙ時の状態に戻ります。\n"
                                    "読み込めないﾌｧｲﾙは %s として残します。\n\n"
                                    "[ はい ] … ｲﾝｽﾄｰﾙされている部材ﾌｧｲﾙに戻す\n[いいえ] … 戻さない";
constexpr char kUnusableCranes[] = "重機ﾌｧｲﾙを読み込めません。\n%s\n\n"
                                   "重機ﾌｧｲﾙをｲﾝｽﾄｰﾙ時の状態に戻しますか？\n"
                                   "読み込めないﾌｧｲﾙは %s として残します。\n\n"
                                   "[ はい ] … ｲﾝｽﾄｰﾙ時の状態に戻す\n[いいえ] … 戻さない";
constexpr char kSetAsideFailed[] = "読み込めないﾌｧｲﾙを別の名前にできませんでした。\n";

std::string withText(const char* format, const std::string& a, const std::string& b = {}) {
    std::string text = format;
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, a);
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, b);
    return text;
}

QString unitExtension() {
    return halvane::design::unitSystem() == 1 ? QStringLiteral("pzs") : QStringLiteral("pzm");
}

// Who holds a project's lock, for the messages: the process and host, or the
// lock file when it names none.
std::string holderText(const QString& path, const halvane::files::LockHolder& holder) {
    return holder.pid > 0 ? "ﾌﾟﾛｾｽ " + std::to_string(holder.pid) + "、" + holder.host
                          : halvane::files::LockFileFor(localPath(path));
}

} // namespace

CQm7Doc::CQm7Doc(CQm7App& app) : m_app(app), m_data(std::make_unique<ProjectDocument>()) {
    m_title = defaultTitle();
}

CQm7Doc::~CQm7Doc() {
    releaseLock();
}

QString CQm7Doc::defaultTitle() {
    // The second field of the document strings is the name of a new project.
    return halvane::ResourceText(kDocumentStrings).section(u'\n', 1, 1);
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
    m_pathName = halvane::AbsolutePathName(path);
    lockPath(m_pathName);
    SetTitle(halvane::FileNameOfPath(m_pathName));
    if (addToRecentFiles)
        m_app.profile().addRecentFile(m_pathName);
}

void CQm7Doc::SetDefaultTitle() {
    m_pathName.clear();
    m_stamp = {};
    releaseLock();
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
    // Saved default values that did not read are said once, before the
    // assistant opens over the new project.
    if (const std::vector<std::string>& unread = UnreadDefaultFiles(); !unread.empty()) {
        std::string text(halvane::LoadResourceString(halvane::str::kDefaultsNotRead));
        for (const std::string& failure : unread)
            text += failure + '\n';
        text.pop_back();
        halvane::ShowMessage(text, {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    }
    if (CMainFrame* frame = m_app.mainFrame())
        frame->PostCommand(halvane::cmd::kDesignAssistant);
    return true;
}

bool CQm7Doc::OnOpenDocument(const QString& path) {
    halvane::files::FileError cause = halvane::files::FileError::None;
    ProjectFileDamage damage;
    // Taken before the read: a change while it is read is a change too.
    const halvane::files::FileStamp stamp = halvane::files::StampOf(localPath(path));
    (void)halvane::files::RemoveLeftoverTempFiles(localPath(halvane::FolderOfPath(halvane::AbsolutePathName(path)) + u'/'));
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
    m_stamp = stamp;
    // A file may hold automatic factors of older spans; they are derived, so
    // bringing them current is no edit, and the file, the screens and the
    // report then agree with what the calculation uses.
    CalcTLoadIncreaseFactor();
    SetModifiedFlag(false);
    return true;
}

bool CQm7Doc::OnSaveDocument(const QString& path) {
    halvane::files::FileError cause = halvane::files::FileError::None;
    return saveDocument(path, cause);
}

bool CQm7Doc::confirmReplacingChangedFile(const QString& path) {
    if (m_pathName.isEmpty() || halvane::AbsolutePathName(path) != m_pathName || !m_stamp.exists)
        return true;
    const halvane::files::FileStamp now = halvane::files::StampOf(localPath(path));
    // A file removed meanwhile is simply written again.
    if (!now.exists || now == m_stamp)
        return true;
    switch (halvane::ShowMessage(withText(kChangedOnDisk, localPath(QDir::toNativeSeparators(path))), {},
                                 halvane::MessageButtons::YesNoCancel, halvane::MessageIcon::Warning)) {
    case halvane::MessageAnswer::Yes:
    case halvane::MessageAnswer::Ok:
        return true;
    case halvane::MessageAnswer::No:
        OnFileSaveAs();
        return false;
    case halvane::MessageAnswer::Cancel:
        break;
    }
    return false;
}

bool CQm7Doc::saveDocument(const QString& path, halvane::files::FileError& cause) {
    cause = halvane::files::FileError::None;
    // Any save onto a project another running Halvane holds (Ctrl+S of a
    // project open in both, the save before an Open) asks before it writes,
    // as Save As does; Save As has asked already.
    if (halvane::AbsolutePathName(path) != m_heldAccepted && !confirmReplacingHeldFile(path))
        return false;
    if (!confirmReplacingChangedFile(path))
        return false;
    cause = SaveProjectFileWithCause(*m_data, localPath(path));
    if (cause != halvane::files::FileError::None) {
        const std::string why = halvane::files::FileErrorMessage(localPath(QDir::toNativeSeparators(path)), cause);
        halvane::ShowMessage(halvane::ResourceText(str::kSaveFailed).toStdString() + "\n" + why, {},
                             halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        return false;
    }
    m_stamp = halvane::files::StampOf(localPath(path));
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
    halvane::files::FileError cause = halvane::files::FileError::None;
    if (!saveDocument(path, cause)) {
        // The file cannot be written there (a read-only project, a folder
        // gone): the project goes on to another name, as the user chooses.
        if (cause == halvane::files::FileError::None)
            return !m_modified;
        return OnFileSaveAs() == SaveAsResult::Saved;
    }
    if (replace)
        SetPathName(path);
    m_heldAccepted.clear();
    return true;
}

bool CQm7Doc::SaveModified() {
    if (!m_modified)
        return true;
    const QString name = m_pathName.isEmpty() ? m_title : QDir::toNativeSeparators(m_pathName);
    const QString prompt = halvane::ResourceText(str::kAskToSave).arg(name);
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
    const QString prompt = halvane::ResourceText(str::kAskToSave).arg(named ? QDir::toNativeSeparators(path) : m_title);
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
        m_heldAccepted.clear();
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
    if (halvane::RefuseNameLostByChooser(path))
        return SaveAsResult::Failed;
    if (!confirmReplacingHeldFile(path))
        return SaveAsResult::Cancelled;
    if (!OnSaveDocument(path))
        return SaveAsResult::Failed;
    SetPathName(path);
    m_heldAccepted.clear();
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

void CQm7Doc::lockPath(const QString& path) {
    if (path == m_lockedPath)
        return;
    releaseLock();
    halvane::files::LockHolder holder;
    switch (halvane::files::TakeLock(localPath(path), &holder)) {
    case halvane::files::LockState::Ours:
        m_lockedPath = path;
        return;
    case halvane::files::LockState::Free:
        return;   // no lock can be made there
    case halvane::files::LockState::Held:
        break;
    }
    if (path == m_heldAccepted)
        return;   // asked before it was written
    halvane::ShowMessage(withText(kOpenElsewhere, localPath(QDir::toNativeSeparators(path)), holderText(path, holder)),
                         {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
}

bool CQm7Doc::confirmReplacingHeldFile(const QString& path) {
    m_heldAccepted.clear();
    const QString full = halvane::AbsolutePathName(path);
    if (full == m_lockedPath)
        return true;
    halvane::files::LockHolder holder;
    if (halvane::files::ProbeLock(localPath(full), &holder) != halvane::files::LockState::Held)
        return true;
    const halvane::MessageAnswer answer = halvane::ShowMessage(
        withText(kSaveOverHeld, localPath(QDir::toNativeSeparators(full)), holderText(full, holder)), {},
        halvane::MessageButtons::YesNo, halvane::MessageIcon::Warning);
    if (answer != halvane::MessageAnswer::Yes)
        return false;
    m_heldAccepted = full;
    return true;
}

void CQm7Doc::releaseLock() {
    if (m_lockedPath.isEmpty())
        return;
    halvane::files::ReleaseLock(localPath(m_lockedPath));
    m_lockedPath.clear();
}

void CQm7Doc::RemoveLeftoverTempFiles() {
    std::vector<std::string> folders = {halvane::files::UserDataFolder()};
    for (const QString& recent : m_app.profile().recentFiles())
        folders.push_back(localPath(halvane::FolderOfPath(halvane::AbsolutePathName(recent)) + u'/'));
    for (const std::string& folder : folders)
        if (!folder.empty())
            (void)halvane::files::RemoveLeftoverTempFiles(folder);
}

void CQm7Doc::OfferShippedCatalogues() {
    namespace files = halvane::files;
    for (const CatalogFile file : kCatalogFiles) {
        const bool members = file == CatalogFile::Members;
        for (const int unitSystem : {0, 1}) {
            const std::string failure = DamagedUserCatalogFile(file, unitSystem);
            if (failure.empty())
                continue;
            const std::string name = CatalogFileName(file, unitSystem);
            // Without a shipped member catalogue there is nothing to go back
            // to: the file is named where it is needed. A user's copy that
            // is the shipped file itself (one folder under two names) is
            // the only copy: moving it aside would leave none.
            const std::string shipped = files::ProgramFolder() + name;
            if (members && !files::FileExists(shipped))
                continue;
            const files::FileStamp shippedStamp = files::StampOf(shipped);
            const files::FileStamp userStamp = files::StampOf(files::UserDataFolder() + name);
            if (shippedStamp.exists && shippedStamp.device == userStamp.device && shippedStamp.inode == userStamp.inode)
                continue;
            const std::string aside = files::SetAsideNameFor(name);
            if (aside.empty())
                continue;
            if (halvane::ShowMessage(withText(members ? kUnusableMembers : kUnusableCranes, failure, aside), {},
                                     halvane::MessageButtons::YesNo,
                                     halvane::MessageIcon::Warning) != halvane::MessageAnswer::Yes)
                continue;
            // Not in the middle of another program's change of the file.
            const files::UserDataChangeLock lock;
            const files::FileError error =
                lock.error() != files::FileError::None ? lock.error() : files::SetAsideUserDataFile(name);
            if (error != files::FileError::None)
                halvane::ShowMessage(kSetAsideFailed + files::FileErrorMessage(files::UserDataFolder() + name, error),
                                     {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        }
    }
}
