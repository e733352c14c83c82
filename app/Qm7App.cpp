#include "app/Qm7App.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "app/ShellOpen.h"
#include "data/Catalog.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/qt/PathNames.h"
#include "ui/dialogs/AboutDlg.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTimer>

#include <ctime>
#include <unistd.h>

namespace {

constexpr char kCatalogMissingSi[] =
    "部材ﾌｧｲﾙ(Wx4Buzai1.dat)が見つかりません。再度ｲﾝｽﾄｰﾙを行なってください。\n強制終了します。";
constexpr char kCatalogMissingConventional[] =
    "部材ﾌｧｲﾙ(Wx4Buzai0.dat)が見つかりません。再度ｲﾝｽﾄｰﾙを行なってください。\n強制終了します。";
constexpr char kOpenFilter[] =
    "Data Files (*.pzm;*.pzs)|*.pzm;*.pzs|ＳＩ単位系 Files (*.pzs)|*.pzs|従来単位系 Files (*.pzm)|*.pzm||";

} // namespace

QString ProjectFileArgument(const QStringList& arguments) {
    // The print switches and their printer arguments belong to printing.
    static const QStringList kSwitches = {QStringLiteral("/p"), QStringLiteral("/pt"), QStringLiteral("/dde"),
                                          QStringLiteral("/automation"), QStringLiteral("/embedding")};
    for (const QString& argument : arguments) {
        if (kSwitches.contains(argument, Qt::CaseInsensitive))
            continue;
        return argument;
    }
    return {};
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
}

// The icons are compiled into the static window library, whose resources are
// not registered by themselves.
static void initResources() {
    Q_INIT_RESOURCE(halvane);
}

CQm7App::CQm7App() : m_applicationName(QStringLiteral("Halvane")) {
    initResources();
}

CQm7App::~CQm7App() = default;

void CQm7App::setPrompts(halvane::Prompts* prompts) {
    m_prompts = prompts ? prompts : &m_defaultPrompts;
}

void CQm7App::createDocumentAndFrame() {
    m_doc = std::make_unique<CQm7Doc>(*this);
    m_frame = std::make_unique<CMainFrame>(*this, *m_doc);
}

bool CQm7App::InitInstance(const QStringList& arguments) {
    // The report folders of ended runs go; this run's go with it. Without a
    // session folder the reports still go to the temporary folder itself.
    static_cast<void>(m_tempSession.Begin(std::time(nullptr)));
    QApplication::setApplicationName(m_applicationName);
    QApplication::setOrganizationName(QStringLiteral("Kobel"));
    // Three-dimensional controls have no counterpart here; the profile is the
    // QSettings of Profile. The file types are registered by the installed
    // desktop entry and MIME package, and shell open listens once the
    // program has started (ListenForShellOpen).
    InstallFontSubstitutes();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/halvane.svg")));

    createDocumentAndFrame();
    // A new project posts the design assistant; it must not open inside the
    // event loop of a start-up message (over "強制終了します"), only once the
    // window is there.
    const CMainFrame::HeldPosts held(*m_frame);
    m_doc->RemoveLeftoverTempFiles();
    m_doc->OfferShippedCatalogues();

    const QString fileToOpen = ProjectFileArgument(arguments);
    if (fileToOpen.isEmpty()) {
        m_doc->SetDefaultTitle();
        if (!m_doc->OnNewDocument())
            return false;
        m_doc->UpdateAllViews();
    } else if (!OpenDocumentFile(fileToOpen)) {
        return false;
    }

    ProjectDocument& data = m_doc->data();
    if (!data.LoadMemberCatalog() || data.m_memberCatalogCount == 0) {
        // A user's copy that is there but unusable is named with its cause:
        // installing again would not mend it.
        const std::string damaged = DamagedUserMemberFile(g_UnitSystem);
        halvane::ShowMessage(!damaged.empty() ? "部材ﾌｧｲﾙを読み込めません。\n" + damaged + "\n強制終了します。"
                             : g_UnitSystem == 1 ? kCatalogMissingSi
                                                 : kCatalogMissingConventional,
                             {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        return false;
    }

    const QStringList recent = m_profile.recentFiles();
    if (!recent.isEmpty())
        (void)chdir(halvane::PathBytes(halvane::FolderOfPath(halvane::AbsolutePathName(recent.first()))).c_str());

    m_frame->show();
    m_started = true;
    return true;
}

CQm7Doc* CQm7App::OpenDocumentFile(const QString& path) {
    const QString full = halvane::AbsolutePathName(path);
    if (m_doc->HoldsFile(full)) {
        m_frame->activateWindow();
        return m_doc.get();
    }
    if (!m_doc->SaveModified())
        return nullptr;
    if (!m_doc->OnOpenDocument(full))
        return nullptr;
    m_doc->SetPathName(full);
    m_doc->UpdateAllViews();
    return m_doc.get();
}

void CQm7App::OnFileNew() {
    if (!m_doc->SaveModified())
        return;
    m_doc->SetDefaultTitle();
    m_doc->OnNewDocument();
    m_doc->UpdateAllViews();
}

void CQm7App::OnFileOpen() {
    halvane::FileDialogRequest request;
    request.folder = QDir::currentPath();
    request.filter = QString::fromUtf8(kOpenFilter);
    const QString path = m_prompts->chooseFile(m_frame.get(), request);
    if (!path.isEmpty() && !halvane::RefuseNameLostByChooser(path))
        OpenDocumentFile(path);
}

void CQm7App::OnFileMruFile1() {
    OnOpenRecentFile(0);
}

void CQm7App::OnOpenRecentFile(int index) {
    const QStringList files = m_profile.recentFiles();
    if (index < 0 || index >= files.size())
        return;
    const QString path = files[index];
    // An entry whose file is gone leaves the list; a cancelled save question
    // keeps it.
    if (!OpenDocumentFile(path) && !halvane::files::FileExists(halvane::PathBytes(path)))
        m_profile.removeRecentFile(index);
}

bool CQm7App::ListenForShellOpen(const QString& name) {
    if (!m_shellOpen) {
        m_shellOpen = new ShellOpen(this);
        connect(m_shellOpen, &ShellOpen::openRequested, this, &CQm7App::OnShellOpen);
    }
    return m_shellOpen->listen(name);
}

void CQm7App::OnShellOpen(const QString& path) {
    // An open dialog edits a copy of the records and writes it back on OK;
    // the file waits until it is closed, or the copy would land in the new
    // project. A file handed over during the start-up waits for the window.
    if (!m_started || QApplication::activeModalWidget()) {
        constexpr int kRetryMs = 300;
        QTimer::singleShot(kRetryMs, this, [this, path] { OnShellOpen(path); });
        return;
    }
    // The window comes forward first, so that the save question is seen.
    m_frame->show();
    m_frame->setWindowState((m_frame->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_frame->raise();
    m_frame->activateWindow();
    OpenDocumentFile(path);
}

void CQm7App::OnAppAbout() {
    CAboutDlg dialog(m_applicationName, m_frame.get());
    dialog.m_nVersionCtrlId = 1200;
    m_prompts->runDialog(dialog);
}
