/*
 * Builds the main window and ties command ids to their handlers. Menu, tool bar and shortcuts
 * share one QAction per id, and registerCommands binds those actions to the command table. Input
 * handlers pair a FrameInputHost with a dialog runner and pass both to a free function that does
 * the work; commands posted meanwhile are held until the host is destroyed. Calculations store a
 * check state and update the document, whose signal refreshes both views and ends in OnIdle, where
 * menu states, recent files and the modified mark are brought up to date.
 */
#include "app/MainFrame.h"

#include "app/DesignState.h"
#include "app/ManualPdf.h"
#include "app/MenuResource.h"
#include "app/Qm7App.h"
#include "app/Qm7Doc.h"
#include "app/Qm7View.h"
#include "app/ResourceText.h"
#include "app/ScaleView.h"
#include "data/ProjectDocument.h"
#include "data/UnitSwitch.h"
#include "engine/CalcPrechecks.h"
#include "engine/CommandIds.h"
#include "engine/superstructure/EngineFramework.h"
#include "input/CommandRules.h"
#include "input/InputCommands.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/FlatToolBar.h"
#include "ui/dialogs/BatchOutputDlg.h"
#include "ui/dialogs/CalcProgressDlg.h"
#include "ui/dialogs/DesignAssistantDlg.h"
#include "ui/dialogs/UnitSystemDlg.h"
#include "ui/dialogs/common/CommonDialogRunners.h"
#include "ui/dialogs/common/LoadDialogRunners.h"
#include "ui/dialogs/common/OptionsDlg.h"
#include "ui/dialogs/common/SoilDialogRunners.h"
#include "ui/dialogs/design/ConditionDialogRunners.h"
#include "ui/dialogs/design/MemberDialogRunners.h"
#include "ui/dialogs/design/SubstructureDialogRunners.h"
#include "ui/dialogs/design/SubstructureMemberDialogRunner.h"
#include "ui/dialogs/results/CalcResultDlg.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QRegularExpression>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <memory>

namespace {

namespace cmd = halvane::cmd;

constexpr int kRecentFileSlots = halvane::Profile::kMaxRecentFiles;

// Tool-bar pictures by command id.
QString toolBarIcon(int id) {
    // An id without a picture gives an empty string, on which createActions sets neither icon nor
    // tool tip.
    switch (id) {
    case cmd::kFileNew:
        return QStringLiteral(":/icons/new.svg");
    case cmd::kFileOpen:
        return QStringLiteral(":/icons/open.svg");
    case cmd::kFileSave:
        return QStringLiteral(":/icons/save.svg");
    case cmd::kShapeData:
        return QStringLiteral(":/icons/212.svg");
    case cmd::kCalcConditions:
        return QStringLiteral(":/icons/214.svg");
    case cmd::kSoilData:
        return QStringLiteral(":/icons/216.svg");
    case cmd::kBearingFormula:
        return QStringLiteral(":/icons/215.svg");
    case cmd::kAppAbout:
        return QStringLiteral(":/icons/about.svg");
    default:
        break;
    }
    return {};
}

// The tip of a button is its menu text without the mnemonic, the dots and
// the shortcut.
QString tipFromMenuText(QString text) {
    // For example "開く(&O)...\tCtrl+O" loses its tab part, then "(&O)", then the dots, and leaves
    // "開く". The bracketed mnemonic must go before the bare '&', or "(O)" would stay in the tip.
    // The tab part must go before the dots are looked for at the end.
    text = text.section(u'\t', 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(u'&');
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text;
}

// The frame and document side of the input commands. The commands that the
// screens post wait until the input command has finished.
class FrameInputHost : public InputCommandHost {
public:
    FrameInputHost(CMainFrame& frame, CQm7Doc& doc) : m_frame(frame), m_doc(doc), m_held(frame) {}
    void SetModifiedFlag() override { m_doc.SetModifiedFlag(true); }
    // Changes the records without a repaint, while SetCheckState below also updates the views.
    void StoreCheckState(int check, int state) override { m_frame.StoreCheckState(check, state); }
    void SetCheckState(int check, int state) override { m_frame.SetCheckState(check, state); }
    void UpdateAllViews() override { m_doc.UpdateAllViews(); }
    void FindCatalogMember(SMemberSection* member) override { m_doc.data().FindCatalogMember(member, 0); }

private:
    CMainFrame& m_frame;
    CQm7Doc& m_doc;
    // Counts as one hold for as long as the host lives. Hosts may nest; the posts go out when the
    // last hold is gone.
    CMainFrame::HeldPosts m_held;
};

} // namespace

CMainFrame::CMainFrame(CQm7App& app, CQm7Doc& doc) : QMainWindow(nullptr), m_app(app), m_doc(doc) {
    setObjectName(QStringLiteral("mainFrame"));
    PreCreateWindow();
    // The order of these steps matters. The menu and the tool bar look up the actions made here,
    // and registerCommands binds them to the table. OnIdle uses the tool bar, the status bar
    // labels and the actions, so it is connected and called only after all of them exist.
    createActions();
    buildMenu();
    OnCreate();
    OnCreateClient();
    registerCommands();

    connect(&m_commands, &halvane::CommandTable::commandDone, this, &CMainFrame::OnIdle);
    connect(&m_doc, &CQm7Doc::modifiedChanged, this, &CMainFrame::OnIdle);
    connect(&m_doc, &CQm7Doc::titleChanged, this, &CMainFrame::updateTitle);
    // Both views are refreshed before the idle pass, so the command rules that ask the tree for
    // its selected check see it after the update.
    connect(&m_doc, &CQm7Doc::updated, this, [this] {
        m_treeView->OnUpdate();
        m_scaleView->OnUpdate();
        OnIdle();
    });
    m_treeView->OnInitialUpdate();
    updateTitle();
    OnIdle();
    // The engines call it directly, on this thread, inside the calculation.
    SetCalcProgressHandler([this](int direction, int kind) { OnCalcProgress(direction, kind); });
}

CMainFrame::~CMainFrame() {
    // The handler captures this frame. It is emptied here so that a later calculation cannot call
    // into a destroyed window.
    SetCalcProgressHandler({});
}

void CMainFrame::PostCommand(int id) {
    // While any hold is open, the id only joins the list, in the order of posting. The last
    // HeldPosts to be destroyed sends it on through postNow.
    if (m_postHolds > 0) {
        m_heldPosts.push_back(id);
        return;
    }
    postNow(id);
}

// A posted calculation (the end of a guided screen, a result's Next) whose
// input is not complete by the time it runs is not dropped unseen: the
// engineer is told what is missing and the screen that mends it opens.
void CMainFrame::postNow(int id) {
    // Calculation ids form one block, so kCalculateFirst + 2 is check 2. An id outside the block
    // goes to the command table's own post.
    const int check = id - cmd::kCalculateFirst;
    if (check < 0 || check >= cmd::kCheckCount) {
        m_commands.post(id);
        return;
    }
    // The queued call runs from the event loop, so the enabled state is tested against the data of
    // that later moment, not of the posting. With this frame as its context, Qt drops the call if
    // the frame is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, id, check] {
            if (m_commands.isEnabled(id)) {
                m_commands.send(id);
                return;
            }
            // The command is disabled at this point. If no input is reported missing, there is
            // nothing to tell and the post ends without a message.
            const IncompleteInput why = CalculateCommandRefusal(check);
            if (!why.missing())
                return;
            halvane::ShowMessage(why.message, {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
            // Posted rather than sent, so that a hold open at this moment also applies to the
            // screen that follows.
            if (why.command != 0)
                PostCommand(why.command);
        },
        Qt::QueuedConnection);
}

CMainFrame::HeldPosts::HeldPosts(CMainFrame& frame) : m_frame(frame) {
    // A count rather than a flag, because an input command may start while another still holds the
    // posts.
    ++m_frame.m_postHolds;
}

CMainFrame::HeldPosts::~HeldPosts() {
    // With two holds open, the inner one brings the count from 2 to 1 and leaves the list alone;
    // the outer one brings it to 0 and sends everything.
    if (--m_frame.m_postHolds > 0)
        return;
    std::vector<int> ids;
    // The list is emptied before the loop, so an id added to m_heldPosts while the loop runs
    // cannot disturb the iteration and is kept for the next release.
    ids.swap(m_frame.m_heldPosts);
    for (const int id : ids)
        m_frame.postNow(id);
}

void CMainFrame::PreCreateWindow() {
    resize(kWidth, kHeight);
    setMinimumSize(kMinWidth, kMinHeight);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Centres the frame in the area left free by task bars and docks. On an area 1920 wide, a
        // frame 1000 wide would start (1920 - 1000) / 2 = 460 from the area's left edge. The
        // area's own x and y are added because a screen need not start at 0.
        move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
    }
}

void CMainFrame::createActions() {
    int count = 0;
    const halvane::menu::MenuLine* lines = halvane::menu::Menu128(&count);
    for (int i = 0; i < count; ++i) {
        // Lines with an id of zero or less name no command and get no action.
        if (lines[i].id <= 0)
            continue;
        auto* action = new QAction(QString::fromUtf8(lines[i].text), this);
        action->setData(lines[i].id);
        // The pictures are meant for the tool bar; without this, the shared action would show its
        // icon in the menu too.
        action->setIconVisibleInMenu(false);
        if (const QString icon = toolBarIcon(lines[i].id); !icon.isEmpty()) {
            action->setIcon(QIcon(icon));
            action->setToolTip(tipFromMenuText(action->text()));
        }
        m_actions[lines[i].id] = action;
    }
    // Slot 0 has its own line in the menu table and got its action above, so the loop starts at 1.
    // These actions have no text until refreshRecentFiles fills or hides them.
    for (int i = 1; i < kRecentFileSlots; ++i) {
        auto* action = new QAction(this);
        action->setData(cmd::kRecentFile1 + i);
        m_actions[cmd::kRecentFile1 + i] = action;
    }
    int acceleratorCount = 0;
    const halvane::menu::Accelerator* accelerators = halvane::menu::Accelerators128(&acceleratorCount);
    for (int i = 0; i < acceleratorCount; ++i) {
        // A shortcut whose command has no action is skipped.
        if (QAction* target = action(accelerators[i].id))
            target->setShortcut(QKeySequence(QString::fromLatin1(accelerators[i].keys)));
    }
    // The menu table must list both view commands, since their actions are used without a test
    // here and in OnIdle. The check marks themselves are set in OnIdle.
    action(cmd::kViewToolBar)->setCheckable(true);
    action(cmd::kViewStatusBar)->setCheckable(true);
}

QAction* CMainFrame::action(int id) const {
    // Gives null for an id without an action, so callers must either test the result or rely on an
    // id that is known to be in the menu.
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::buildMenu() {
    int count = 0;
    const halvane::menu::MenuLine* lines = halvane::menu::Menu128(&count);
    // The popup open at each level; level 0 hangs on the menu bar.
    QMenu* popups[4] = {};
    for (int i = 0; i < count; ++i) {
        const halvane::menu::MenuLine& line = lines[i];
        // Only levels 0 to 3 have a place in popups; deeper lines are left out.
        if (line.level < 0 || line.level >= int(std::size(popups)))
            continue;
        // A line hangs on the popup last opened one level above it, so the table must list each
        // popup before its contents. For example, a level 0 popup fills popups[0], a level 1 popup
        // below it becomes its submenu and fills popups[1], and the level 2 lines that follow go
        // into that submenu.
        QMenu* parent = line.level > 0 ? popups[line.level - 1] : nullptr;
        if (line.id == halvane::menu::kPopup) {
            QMenu* popup = parent ? parent->addMenu(QString::fromUtf8(line.text))
                                  : menuBar()->addMenu(QString::fromUtf8(line.text));
            popups[line.level] = popup;
            // The first popup on the menu bar is taken as the file menu, whatever its text.
            if (line.level == 0 && !m_fileMenu)
                m_fileMenu = popup;
            continue;
        }
        // A command or separator at level 0, or one with no popup opened above it, has nowhere to
        // go.
        if (!parent)
            continue;
        if (line.id == halvane::menu::kSeparator) {
            parent->addSeparator();
            continue;
        }
        parent->addAction(action(line.id));
        // The table has a single line for recent files; the other slots are added right behind it
        // so that the list stays together.
        if (line.id == cmd::kRecentFile1) {
            for (int j = 1; j < kRecentFileSlots; ++j)
                parent->addAction(action(cmd::kRecentFile1 + j));
        }
    }
    // Qt emits this just before the menu opens, so the recent files and the enabled states are
    // current when it is seen.
    connect(m_fileMenu, &QMenu::aboutToShow, this, &CMainFrame::OnIdle);
}

void CMainFrame::OnCreate() {
    setWindowTitle(m_app.applicationName());

    m_toolBar = new CFlatToolBar(this);
    // The callback hands out the same action objects as the menu, so a change of enabled state,
    // picture or tip reaches both.
    m_toolBar->LoadToolBar(128, [this](int id) { return action(id); });
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_modifiedIndicator = new QLabel(statusBar());
    m_modifiedIndicator->setObjectName(QStringLiteral("indicator59143"));
    m_modifiedIndicator->setAlignment(Qt::AlignCenter);
    m_modifiedIndicator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QString indicatorText = halvane::ResourceText(halvane::str::kModifiedIndicator);
    // The width is fixed from the full text plus 12 pixels, because OnIdle empties the label for
    // an unmodified document and the message pane would otherwise shift sideways.
    m_modifiedIndicator->setMinimumWidth(m_modifiedIndicator->fontMetrics().horizontalAdvance(indicatorText) + 12);
    m_messagePane = new QLabel(halvane::ResourceText(halvane::str::kIdleMessage), statusBar());
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    statusBar()->addWidget(m_modifiedIndicator, 0);
    statusBar()->addWidget(m_messagePane, 1);
    statusBar()->setSizeGripEnabled(true);

    CManualPDF::Install(*menuBar(), m_commands, m_app.applicationName());
}

void CMainFrame::OnCreateClient() {
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    // Neither pane can be dragged down to nothing, which would hide the tree or the drawing.
    m_splitter->setChildrenCollapsible(false);
    m_treeView = new CQm7View(m_commands, m_doc, m_splitter);
    m_scaleView = new CScaleView(m_splitter);
    m_splitter->addWidget(m_treeView);
    m_splitter->addWidget(m_scaleView);
    // The tree keeps its width when the window is resized, as a splitter pane.
    m_splitter->setStretchFactor(0, 0);
    // All extra width goes to the scale view.
    m_splitter->setStretchFactor(1, 1);
    const int clientWidth = width();
    // The tree starts with a quarter of the width. At 1022 that is 255 and 767; taking the second
    // value by subtraction gives it the rounding remainder, so the two add up to the full width.
    m_splitter->setSizes({clientWidth / 4, clientWidth - clientWidth / 4});
    setCentralWidget(m_splitter);
}

void CMainFrame::registerCommands() {
    using halvane::CommandTable;
    // Where add is given a third argument, it is the rule that says whether the command is
    // available. The rules are functions, so they are asked again at each pass instead of being
    // fixed here.
    CommandTable& t = m_commands;

    t.add(cmd::kFileNew, [this] { m_app.OnFileNew(); });
    t.add(cmd::kFileOpen, [this] { m_doc.OnFileOpenChecked(); });
    t.add(cmd::kFileSave, [this] { m_doc.DoFileSave(); });
    t.add(cmd::kFileSaveAs, [this] { m_doc.OnFileSaveAs(); });
    t.add(cmd::kDesignAssistant, [this] { OnDesignAssistant(); });
    t.add(cmd::kBatchOutput, [this] { OnBatchOutput(); }, [] { return halvane::design::anyCheckCalculated(); });
    t.add(cmd::kRecentFile1, [this] { m_doc.OnFileMruChecked(); },
          [this] { return !m_app.profile().recentFiles().isEmpty(); });
    for (int i = 1; i < kRecentFileSlots; ++i) {
        // Slot numbers count from 0: with three files, slots 1 and 2 are available and slot 3 is
        // not. The index is captured by value because the loop variable is gone when the command
        // runs.
        t.add(cmd::kRecentFile1 + i, [this, i] { m_app.OnOpenRecentFile(i); },
              [this, i] { return m_app.profile().recentFiles().size() > i; });
    }
    // Goes through closeEvent, so unsaved data are asked about here as with the window's own close
    // button.
    t.add(cmd::kAppExit, [this] { close(); });

    t.add(cmd::kSelectUnitSystem, [this] { OnSelectUnitSystem(); });
    t.add(cmd::kShapeData, [this] { OnShapeData(); });
    t.add(cmd::kCalcConditions, [this] { OnCalcConditions(); });
    t.add(cmd::kHandrailLoad, [this] { OnHandrailLoad(); });
    t.add(cmd::kOldTLoad, [this] { OnOldTLoad(); });
    t.add(cmd::kTLoadA, [this] { OnTLoadA(); });
    t.add(cmd::kTLoadB, [this] { OnTLoadB(); });
    t.add(cmd::kOldLLoad, [this] { OnOldLLoad(); });
    t.add(cmd::kLLoadA, [this] { OnLLoadA(); });
    t.add(cmd::kLLoadB, [this] { OnLLoadB(); });
    t.add(cmd::kCrawlerCrane, [this] { OnCrawlerCrane(); });
    t.add(cmd::kTruckCrane, [this] { OnTruckCrane(); });
    t.add(cmd::kRegisterCrawlerCranes, [this] { OnRegisterCrawlerCranes(); });
    t.add(cmd::kRegisterTruckCranes, [this] { OnRegisterTruckCranes(); });
    t.add(cmd::kOptions, [this] { OnOptions(); });
    for (int k = 0; k < 4; ++k) {
        t.add(cmd::kLiveLoadSetting[k], [this, k] { OnLiveLoadSetting(k); });
        t.add(cmd::kDeadLoads[k], [this, k] { OnDeadLoadSetting(k); });
        // Free loads stay closed until the last main girder has a position.
        t.add(cmd::kFreeLoads[k], [this, k] { OnFreeLoads(k); }, [] { return halvane::design::lastGirderPlaced(); });
    }
    // The steel-member catalogue and the members to check of checks 0 to 2.
    t.add(cmd::kRegisterMembers, [this] { OnRegisterMembers(); });
    for (int k = 0; k < 3; ++k)
        t.add(cmd::kSuperstructureMembers[k], [this, k] { OnMemberSetting(k); });

    t.add(cmd::kSoilData, [this] { OnSoilData(); }, SoilDataCommandEnabled);
    t.add(cmd::kBearingFormula, [this] { OnBearingFormula(); }, BearingFormulaCommandEnabled);
    // Open only while the calculation conditions do not have the girder reactions computed.
    t.add(cmd::kGirderReactions, [this] { OnGirderReactions(); },
          [] { return !halvane::design::computesGirderReactions(); });
    // Conditions and members to check of checks 4 to 7, and the bolt screen.
    t.add(cmd::kEmbedmentConditions, [this] { OnEmbedmentConditions(); }, EmbedmentCommandsEnabled);
    t.add(cmd::kPileConditions, [this] { OnPileConditions(); });
    t.add(cmd::kBracingConditions, [this] { OnBracingConditions(); });
    t.add(cmd::kTieConditions, [this] { OnTieConditions(); });
    t.add(cmd::kBoltDesign, [this] { OnBoltDesign(); });
    t.add(cmd::kEmbedmentMembers, [this] { OnSubstructureMembers(0); }, EmbedmentCommandsEnabled);
    t.add(cmd::kPileMembers, [this] { OnSubstructureMembers(1); }, PileMembersCommandEnabled);
    t.add(cmd::kBracingMembers, [this] { OnSubstructureMembers(2); });
    t.add(cmd::kTieMembers, [this] { OnSubstructureMembers(3); });

    // Calculate and result ids are two consecutive blocks in check order. OnCalculateCheck and
    // OnShowResults subtract the first id again to get the check number.
    for (int k = 0; k < cmd::kCheckCount; ++k) {
        t.add(cmd::kCalculateFirst + k, [this, k] { OnCalculateCheck(cmd::kCalculateFirst + k); },
              [k] { return CalculateCommandEnabled(k); });
        t.add(cmd::kResultsFirst + k, [this, k] { OnShowResults(cmd::kResultsFirst + k); },
              [k] { return ResultsCommandEnabled(k); });
    }
    t.add(cmd::kSelectedCheckResults,
          [this] {
              // A negative number means that no check is selected in the tree, and then nothing is
              // posted.
              if (const int k = m_treeView->SelectedCheck(); k >= 0)
                  PostCommand(cmd::kResultsFirst + k);
          },
          [this] {
              // Without a selection the command stays available; with one, it needs a check that
              // has been calculated.
              const int k = m_treeView->SelectedCheck();
              return k < 0 || halvane::design::checkState(k) != 0;
          });

    t.add(cmd::kViewToolBar, [this] { m_toolBar->setVisible(!m_toolBar->isVisible()); });
    t.add(cmd::kViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    t.add(cmd::kAppAbout, [this] { m_app.OnAppAbout(); });
    // Printing is in no menu; the update rule of 32841 does nothing, so it
    // stays enabled as the others are.
    t.add(cmd::kFilePrint, [this] { OnFilePrint(); });
    t.add(cmd::kFilePrintDirect, [this] { OnFilePrintDirect(); });
    t.add(cmd::kFilePrintReport, [this] { OnFilePrint(); });
    t.add(cmd::kFilePrintPreview, [this] { OnFilePrintPreview(); });

    // Must come after the last add, because an action whose id is not yet in the table is passed
    // over and would stay unbound.
    for (const auto& [id, act] : m_actions) {
        if (t.contains(id))
            t.bindAction(id, act);
    }
}

void CMainFrame::OnIdle() {
    // The slots get their text and visibility first, then updateActions sets what is enabled.
    refreshRecentFiles();
    m_commands.updateActions();
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // frame is not yet shown, as during the constructor's first pass, and would clear both marks.
    action(cmd::kViewToolBar)->setChecked(!m_toolBar->isHidden());
    action(cmd::kViewStatusBar)->setChecked(!statusBar()->isHidden());
    m_modifiedIndicator->setText(m_doc.IsModified() ? halvane::ResourceText(halvane::str::kModifiedIndicator) : QString());
}

void CMainFrame::refreshRecentFiles() {
    const QStringList files = m_app.profile().recentFiles();
    for (int i = 0; i < kRecentFileSlots; ++i) {
        QAction* slot = action(cmd::kRecentFile1 + i);
        if (i < files.size()) {
            // Slot 0 with "/work/a.pzs" reads "&1 /work/a.pzs", so the digit is the mnemonic. The
            // path is put in last, so a percent sign in it is not taken for a place marker.
            slot->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
            slot->setVisible(true);
        } else if (i == 0) {
            // With no recent files, the first slot remains as a placeholder, disabled by its rule
            // in registerCommands, while the other slots disappear.
            slot->setText(QStringLiteral("最新のﾌｧｲﾙ"));
            slot->setVisible(true);
        } else {
            slot->setVisible(false);
        }
    }
}

void CMainFrame::updateTitle() {
    // Both values go in with one arg call, so a "%2" inside the document title is left as it is.
    setWindowTitle(QStringLiteral("%1 - %2").arg(m_doc.GetTitle(), m_app.applicationName()));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // False means that the close must not go on, so the event is refused and the window stays
    // open.
    if (!m_doc.SaveModified()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool CMainFrame::event(QEvent* event) {
    // Tips are written to the message pane and the event ends here. Passed on, it would reach
    // QStatusBar's temporary message, which covers the widgets added with addWidget, the modified
    // mark among them. An empty tip brings back the idle text.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        m_messagePane->setText(tip.isEmpty() ? halvane::ResourceText(halvane::str::kIdleMessage) : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::OnDesignAssistant() {
    // The guided mode is cleared before and after the dialog, so neither a leftover value nor the
    // last choice outlives it. While it is nonzero, OnCalculateCheck posts the results screen by
    // itself.
    halvane::design::setGuidedDesignMode(0);
    CDesignAssistantDlg dialog([](int mode) { halvane::design::setGuidedDesignMode(mode); },
                               [this](int command) { PostCommand(command); }, this);
    m_app.prompts().runDialog(dialog);
    halvane::design::setGuidedDesignMode(0);
}

void CMainFrame::OnBatchOutput() {
    CBatchOutputDlg dialog(m_doc.data(), this);
    // The report is made only after the dialog has been accepted with viewer output as its result;
    // any other ending does nothing here.
    if (m_app.prompts().runDialog(dialog) == QDialog::Accepted && dialog.Result() == CBatchOutputDlg::kViewerOutput)
        m_treeView->OutputReportToViewer();
}

void CMainFrame::OnSelectUnitSystem() {
    // Taken before the switch, whose callback sets the default title; the new title at the end is
    // built from this one.
    const QString keptTitle = m_doc.GetTitle();
    CUnitSystemDlg dialog(this);
    dialog.SetUnitSystem(halvane::design::unitSystem());
    if (m_app.prompts().runDialog(dialog) != QDialog::Accepted)
        return;
    const int choice = dialog.UnitSystem();
    // Choosing the system already in use ends here, before any message or reset.
    if (choice == halvane::design::unitSystem())
        return;

    const bool modified = m_doc.IsModified();
    halvane::ShowMessage(UnitSwitchNotice(choice, modified), {}, halvane::MessageButtons::Ok,
                         halvane::MessageIcon::Warning);
    // The edited data are offered for saving in the old units. The switch
    // resets every record, so it goes on only once they are saved: a
    // cancelled Save As, like one that could not write, stops it with the
    // project, its units and its modified flag as they were.
    if (modified && m_doc.OnFileSaveAs() != CQm7Doc::SaveAsResult::Saved)
        return;

    // The callback starts the new document. It is handed over instead of being run here, so that
    // SwitchProjectUnitSystem decides when, or whether, the old one is replaced.
    const UnitSwitchStatus status = SwitchProjectUnitSystem(m_doc.data(), choice, [this] {
        m_doc.SetDefaultTitle();
        m_doc.OnNewDocument();
    });
    if (status == UnitSwitchStatus::MemberCatalogMissing) {
        halvane::ShowMessage(UnitSwitchCatalogMissingMessage(choice), {}, halvane::MessageButtons::Ok,
                             halvane::MessageIcon::Warning);
        return;
    }
    if (status != UnitSwitchStatus::Switched)
        return;
    // The new project's T-load (B) factors are the defaults; the automatic
    // ones follow the carried-over spans and spacings, as after any change
    // of them.
    {
        // The inner block ends the host, and with it the hold on posted commands, before the flag
        // and the views are dealt with.
        FrameInputHost host(*this, m_doc);
        RefreshTLoadBFactors(host);
    }

    // Must follow the refresh above, since its host can set the modified flag. The switched
    // project starts out as unmodified.
    m_doc.SetModifiedFlag(false);
    m_doc.UpdateAllViews(); // the views, then one idle pass
    // The project has no path, so the next Save asks for a name.
    m_doc.SetTitle(QString::fromStdString(UnitSwitchedTitle(keptTitle.toStdString(), choice,
                                                            CQm7Doc::defaultTitle().toStdString())));
}

void CMainFrame::StoreCheckState(int check, int state) {
    if (check < 0 || check >= cmd::kCheckCount)
        return;
    // State and output choice change together: a return to 0 also takes the check out of the batch
    // output. The views are not told, so a caller with several changes can update them once at the
    // end.
    halvane::design::storeCheckState(check, state);
    // A newly calculated check starts included, whether it passed or not.
    m_doc.data().m_outputInclude[check] = state != 0 ? 1 : 0;
}

void CMainFrame::SetCheckState(int check, int state) {
    StoreCheckState(check, state);
    // The frame answers a document update with the tree pictures and one
    // idle pass over the command states.
    m_doc.UpdateAllViews();
}

void CMainFrame::OnCalculateCheck(int id) {
    const int check = id - cmd::kCalculateFirst;
    if (check < 0 || check >= cmd::kCheckCount)
        return;
    // Asked before the wait cursor and the progress window appear. A refusal leaves the check's
    // state untouched, shows its reason and, if it names a command, posts it.
    if (const CalcRefusal refusal = prepareCheckCalculation(check); refusal.refused()) {
        halvane::ShowMessage(refusal.message, {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        if (refusal.command != 0)
            PostCommand(refusal.command);
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<CCalcProgressDlg> progress;
    // Only checks that report progress get a window; for the others the pointer stays null and
    // OnCalcProgress returns at once.
    if (reportsCalcProgress(check)) {
        progress = std::make_unique<CCalcProgressDlg>(this);
        progress->SetCheck(check);
        progress->Create();
        // A borrowed pointer, set only while the engine runs. The unique_ptr above owns the
        // window.
        m_progressDlg = progress.get();
    }
    const bool followed = runCheckEngine(check);
    // Cleared before the window is destroyed, so a progress call can never find a dangling
    // pointer.
    m_progressDlg = nullptr;
    progress.reset();
    QApplication::restoreOverrideCursor();

    if (followed) {
        // The linked bolts took the new shear: a change to save, and a bolt
        // check to calculate again.
        StoreCheckState(kCheckBolt, 0);
        m_doc.SetModifiedFlag(true);
    }
    // The state is read after the engine has finished. Its view update also shows the bolt check
    // reset above, so that one needs only StoreCheckState.
    SetCheckState(check, checkStateAfterCalculation(check));
    if (halvane::design::guidedDesignMode() != 0)
        PostCommand(cmd::kResultsFirst + check);
}

void CMainFrame::OnCalcProgress(int direction, int kind) {
    // An engine may report while no window is open; such a step is ignored.
    if (!m_progressDlg)
        return;
    // The texts of each direction have consecutive ids, so kind 2 takes the third text of its
    // group. The kind must stay within that group, as it is not tested here.
    const unsigned first =
        direction == kLoadingParallel ? halvane::str::kProgressParallelFirst : halvane::str::kProgressOrthogonalFirst;
    const QString text = halvane::ResourceText(first + unsigned(kind)) + QStringLiteral(" を計算中");
    m_progressDlg->SetProgressText(text);
    m_progressDlg->StepProgress();
    // Sent after the text and the bar have moved, so a listener sees the window as it stands after
    // this step.
    emit calcProgressStepped(m_progressDlg);
}

common_dlg::DialogRunner CMainFrame::runner() {
    // Every screen started through this runner goes by the application's prompts. The lambda keeps
    // a pointer to the frame, so a runner must not outlive it.
    return {[this](QDialog& dialog) { return m_app.prompts().runDialog(dialog); }, this};
}

void CMainFrame::OnShapeData() {
    // The pattern of the input commands: the host comes first so that it is destroyed last, after
    // the dialog runner, and only then releases the posted commands. The leading :: on the call
    // picks the free function; without it the name would find this member, which takes no
    // arguments.
    FrameInputHost host(*this, m_doc);
    ShapeDataDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    ::OnShapeData(host, dialog);
}

void CMainFrame::OnCalcConditions() {
    FrameInputHost host(*this, m_doc);
    CalcConditionDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    ::OnCalcConditions(host, dialog);
}

void CMainFrame::OnHandrailLoad() {
    FrameInputHost host(*this, m_doc);
    // This runner is given no function for posting, unlike those of the shape and condition
    // screens.
    HandrailLoadDialogRunner dialog(runner());
    ::OnHandrailLoad(host, dialog);
}

void CMainFrame::OnSoilData() {
    FrameInputHost host(*this, m_doc);
    SoilLayerDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    ::OnSoilData(host, dialog);
}

void CMainFrame::OnBearingFormula() {
    FrameInputHost host(*this, m_doc);
    BearingFormulaDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    ::OnBearingFormula(host, dialog);
}

// ---- T-load, L-load and crane screens ----

void CMainFrame::OnOldTLoad() {
    FrameInputHost host(*this, m_doc);
    // The number picks the load kind, 0 for the old T-load, 1 for A and 2 for B. It is passed
    // twice, and the runner and the command must get the same one.
    TLoadDialogRunner dialog(0, runner());
    ::OnTLoad(host, 0, dialog);
}

void CMainFrame::OnTLoadA() {
    FrameInputHost host(*this, m_doc);
    TLoadDialogRunner dialog(1, runner());
    ::OnTLoad(host, 1, dialog);
}

void CMainFrame::OnTLoadB() {
    FrameInputHost host(*this, m_doc);
    TLoadDialogRunner dialog(2, runner());
    ::OnTLoad(host, 2, dialog);
}

void CMainFrame::OnOldLLoad() {
    FrameInputHost host(*this, m_doc);
    // Numbered like the T-loads: 0 old, 1 A, 2 B, again the same for runner and command.
    LLoadDialogRunner dialog(0, runner());
    ::OnLLoad(host, 0, dialog);
}

void CMainFrame::OnLLoadA() {
    FrameInputHost host(*this, m_doc);
    LLoadDialogRunner dialog(1, runner());
    ::OnLLoad(host, 1, dialog);
}

void CMainFrame::OnLLoadB() {
    FrameInputHost host(*this, m_doc);
    LLoadDialogRunner dialog(2, runner());
    ::OnLLoad(host, 2, dialog);
}

void CMainFrame::OnCrawlerCrane() {
    FrameInputHost host(*this, m_doc);
    CrawlerCraneDialogRunner dialog(runner());
    ::OnCrawlerCrane(host, dialog);
}

void CMainFrame::OnTruckCrane() {
    FrameInputHost host(*this, m_doc);
    TruckCraneDialogRunner dialog(runner());
    ::OnTruckCrane(host, dialog);
}

// Registration gets only a runner, without a host, so it is handed no means to mark the project
// modified or to reset a check.
void CMainFrame::OnRegisterCrawlerCranes() { RunCrawlerCraneRegistration(runner()); }

void CMainFrame::OnRegisterTruckCranes() { RunTruckCraneRegistration(runner()); }

void CMainFrame::OnOptions() {
    COptionsDlg dialog(&m_doc.data(), this);
    // The result is not looked at; the dialog works on the project data through the pointer it was
    // given.
    runner()(dialog);
}

// ---- member screens ----

void CMainFrame::OnRegisterMembers() {
    // Unlike the crane registrations, this one is given the project data, which hold the member
    // catalogue.
    RunMemberRegistration(m_doc.data(), runner());
}

void CMainFrame::OnMemberSetting(int check) {
    FrameInputHost host(*this, m_doc);
    MemberSettingDialogRunner dialog(m_doc.data(), runner(), [this](int id) { PostCommand(id); });
    ::OnMemberSetting(host, check, dialog);
}

void CMainFrame::OnSubstructureMembers(int kind) {
    // The pile members have no screen while the forces come from elsewhere.
    if (kind == 1 && halvane::design::pileCalcType() != 0)
        return;
    FrameInputHost host(*this, m_doc);
    SubstructureMemberDialogRunner dialog(m_doc.data(), runner(), [this](int id) { PostCommand(id); });
    ::OnSubstructureMemberSetting(host, kind, dialog);
}

// ---- condition screens of checks 0 to 3 ----

void CMainFrame::OnLiveLoadSetting(int design) {
    FrameInputHost host(*this, m_doc);
    LiveLoadDialogRunner dialog(design, runner(), [this](int id) { PostCommand(id); });
    ::OnLiveLoadSetting(host, design, dialog);
}

void CMainFrame::OnDeadLoadSetting(int design) {
    FrameInputHost host(*this, m_doc);
    DeadLoadDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    // The catalogue and its count must be set before the command runs the dialog.
    dialog.SetCatalogue(m_doc.data().m_memberCatalog, m_doc.data().m_memberCatalogCount);
    ::OnDeadLoadSetting(host, design, dialog);
}

void CMainFrame::OnFreeLoads(int design) {
    FrameInputHost host(*this, m_doc);
    FreeLoadDialogRunner dialog(design, runner(), [this](int id) { PostCommand(id); });
    ::OnFreeLoads(host, design, dialog);
}

void CMainFrame::OnGirderReactions() {
    FrameInputHost host(*this, m_doc);
    GirderReactionDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    ::OnGirderReactions(host, dialog);
}

// ---- Calculation results ----

void CMainFrame::OnShowResults(int id) {
    // The reverse of the sum in registerCommands: kResultsFirst + 3 gives check 3. Ids outside the
    // block are ignored.
    const int check = id - cmd::kResultsFirst;
    if (check < 0 || check >= cmd::kCheckCount)
        return;
    CCalcResultDlg dialog(this);
    dialog.SetCheck(check);
    // No host is made here, so this method adds no hold: a command posted from the results, such
    // as the next calculation, goes on to postNow while the dialog may still be open.
    dialog.SetPoster([this](int command) { PostCommand(command); });
    runner()(dialog);
}

// ---- condition screens of checks 4 to 7 and the bolt screen ----

void CMainFrame::OnEmbedmentConditions() {
    FrameInputHost host(*this, m_doc);
    EmbedmentDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    ::OnEmbedmentConditions(host, dialog);
}

void CMainFrame::OnPileConditions() {
    FrameInputHost host(*this, m_doc);
    PileConditionsDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    ::OnPileConditions(host, dialog);
}

void CMainFrame::OnBracingConditions() {
    FrameInputHost host(*this, m_doc);
    BracingDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    ::OnBracingConditions(host, dialog);
}

void CMainFrame::OnTieConditions() {
    FrameInputHost host(*this, m_doc);
    // Ties use the same dialog runner as the bracing; the free function called with it makes the
    // difference.
    BracingDialogRunner dialog(runner(), [this](int id) { PostCommand(id); });
    ::OnTieConditions(host, dialog);
}

void CMainFrame::OnBoltDesign() {
    FrameInputHost host(*this, m_doc);
    // The bolt screen is given the project data but no function for posting.
    BoltDialogRunner dialog(m_doc.data(), runner());
    ::OnBoltDesign(host, dialog);
}
