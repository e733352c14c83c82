#pragma once
// The application object: the start-up sequence, the profile with its recent
// files, the document and the frame, and the File commands that are not the
// document's.

#include "app/Prompts.h"
#include "platform/TempFolders.h"
#include "platform/qt/Profile.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CMainFrame;
class CQm7Doc;
class ShellOpen;

class CQm7App : public QObject {
    Q_OBJECT
public:
    CQm7App();
    ~CQm7App() override;

    // Start-up: profile, document and frame, the command line (a project file
    // to open, else a new project), the member catalogue, the current folder,
    // then the window shows. False when the program must end (the reason has
    // been shown).
    bool InitInstance(const QStringList& arguments);

    // Opens a project file into the one document; null when it was not opened
    // (the user cancelled the save question or the file was refused). The file
    // the document already holds is not read again, edits and all, unless
    // "No" to the save question has thrown its edits away.
    CQm7Doc* OpenDocumentFile(const QString& path);

    // File-New: the save question, then a new project.
    void OnFileNew();
    // File-Open with the program's own file dialog.
    void OnFileOpen();
    // The first entry of the recent-file list, and any entry by index.
    void OnFileMruFile1();
    void OnOpenRecentFile(int index);
    void OnAppAbout();

    // Shell open: takes the projects later starts hand over on the user's
    // socket `name`. False when another program already listens there.
    bool ListenForShellOpen(const QString& name);
    // A project opened from the desktop: as File-Open (the save question
    // first), then the window comes to the front.
    void OnShellOpen(const QString& path);

    const QString& applicationName() const { return m_applicationName; }
    halvane::Profile& profile() { return m_profile; }
    halvane::Prompts& prompts() { return *m_prompts; }
    // Tests answer the dialogs; nullptr restores the real prompts.
    void setPrompts(halvane::Prompts* prompts);

    CMainFrame* mainFrame() const { return m_frame.get(); }
    CQm7Doc* document() const { return m_doc.get(); }

private:
    void createDocumentAndFrame();

    QString m_applicationName;
    // The run's temporary folders; removed after the frame and the document.
    halvane::tempfolders::Session m_tempSession;
    halvane::Profile m_profile;
    halvane::Prompts m_defaultPrompts;
    halvane::Prompts* m_prompts = &m_defaultPrompts;
    ShellOpen* m_shellOpen = nullptr; // child of this
    // The window is there: a file handed over waits until then.
    bool m_started = false;
    // The frame refers to the document and goes first.
    std::unique_ptr<CQm7Doc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
};

// The project file named on a command line (arguments without the program),
// or empty.
QString ProjectFileArgument(const QStringList& arguments);

// The fonts of the report and the screens, "ＭＳ ゴシック" and its kin, are
// drawn with the IPA fonts, which keep their metrics.
void InstallFontSubstitutes();
