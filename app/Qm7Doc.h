#pragma once
// The window side of the project document: path, title, modified flag, the
// save questions and the file dialogs around loading and saving. The data
// side (design records, catalogue, output choices, the file format) is the
// ProjectDocument it owns.

#include "platform/Files.h"

#include <QObject>
#include <QString>

#include <memory>

class CQm7App;
class ProjectDocument;

class CQm7Doc : public QObject {
    Q_OBJECT
public:
    enum class SaveAsResult { Saved, Cancelled, Failed };

    explicit CQm7Doc(CQm7App& app);
    ~CQm7Doc() override;

    ProjectDocument& data() { return *m_data; }

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);
    const QString& GetPathName() const { return m_pathName; }
    // The document shows the file at this absolute path as it was read or
    // saved: its path, and no edits the user chose to throw away.
    bool HoldsFile(const QString& absolutePath) const;
    const QString& GetTitle() const { return m_title; }
    void SetTitle(const QString& title);
    // Takes the file as the document's own: title = file name, and the file
    // goes to the top of the recent-file list.
    void SetPathName(const QString& path, bool addToRecentFiles = true);
    // A new project: no path, the default title.
    void SetDefaultTitle();

    // The data of a new project; posts the design assistant to the frame.
    bool OnNewDocument();
    // Reads a project file. On failure the message is shown and the project is
    // a new, unmodified project without a path.
    bool OnOpenDocument(const QString& path);
    bool OnSaveDocument(const QString& path);

    // Save with the document's path, or Save As when it has none.
    bool DoFileSave();
    bool DoSave(const QString& path, bool replace = true);
    // The save-changes question before the project is replaced or closed;
    // false when the user cancels (or a wanted save failed).
    bool SaveModified();
    // The question before another project is opened over a modified one;
    // 0 means cancel. "No" throws the edits away: the modified flag goes, and
    // opening the same file reads it again.
    int AskSaveBeforeOpen();
    // Cancelled when the user closed the file chooser; Failed when the file
    // could not be written (the message has been shown).
    SaveAsResult OnFileSaveAs();
    void OnFileOpenChecked();
    void OnFileMruChecked();

    // Tells the views that the data changed.
    void UpdateAllViews();

    // At start: removes the temporary files of killed writes beside the
    // recent projects and in the user's data folder.
    void RemoveLeftoverTempFiles();
    // At start: a user's catalogue (members, cranes) that cannot be used is
    // named with its cause, once, and the shipped state is offered in its
    // place; the damaged file is kept under another name, never removed.
    void OfferShippedCatalogues();

    static QString defaultTitle();

signals:
    void modifiedChanged(bool modified);
    void titleChanged(const QString& title);
    void updated();

private:
    // The path with the extension of the current unit system when it carries
    // the other one's.
    static QString withUnitExtension(const QString& path);
    // The save question, then the open command; when no file was read after
    // "No", the edits are still what the window shows and stay modified.
    void openAfterSaveQuestion(void (CQm7App::*open)());

    // Writes the project; `cause` says why it failed. Cancelled (false with
    // cause None) when the user keeps a file changed on disk.
    bool saveDocument(const QString& path, halvane::files::FileError& cause);
    // Whether the file at the document's path is still what was read or
    // last saved; asks before it is replaced when it is not.
    bool confirmReplacingChangedFile(const QString& path);
    // The lock beside the document's file: taken for a new path, the old
    // one released; a file another program holds is told.
    void lockPath(const QString& path);
    void releaseLock();
    // Save As onto a project another program holds: asked before anything
    // is written; true to write it all the same.
    bool confirmReplacingHeldFile(const QString& path);

    CQm7App& m_app;
    std::unique_ptr<ProjectDocument> m_data;
    QString m_pathName;
    QString m_title;
    bool m_modified = false;
    // "No" to the save question, and no file read since.
    bool m_editsDiscarded = false;
    // The file as it was read or last saved, to notice a change by others.
    halvane::files::FileStamp m_stamp;
    QString m_lockedPath;
    // A held file the user chose to save over: the lock is not told again.
    QString m_heldAccepted;
};
