#pragma once
// The main window: menu 128, tool bar, status bar with the "編集" indicator,
// and a splitter with the navigation tree on the left and the outline view on
// the right. Every command of the menu, the tool bar, the tree and the dialogs
// ends in its command table.

#include "platform/qt/CommandTable.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class CCalcProgressDlg;
class CFlatToolBar;
class CQm7App;
class CQm7Doc;
class CQm7View;
class CScaleView;
class QDialog;
class QLabel;
class QMenu;
class QPrinter;
class QSplitter;
namespace common_dlg {
class DialogRunner;
}

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    static constexpr int kMinWidth = 600;
    static constexpr int kMinHeight = 480;

    CMainFrame(CQm7App& app, CQm7Doc& doc);
    ~CMainFrame() override;

    halvane::CommandTable& commands() { return m_commands; }
    // Queued behind the events waiting; dropped if its rule disables it by then.
    // While a HeldPosts lives, the command waits for it (below).
    void PostCommand(int id);

    // While one lives, posted commands wait, and are posted in order when the
    // last one ends. An input command asks its questions after its screen has
    // closed; the event loop of a question would otherwise run the command the
    // screen posted (the next screen, a calculation) before it is answered.
    class HeldPosts {
    public:
        explicit HeldPosts(CMainFrame& frame);
        ~HeldPosts();
        HeldPosts(const HeldPosts&) = delete;
        HeldPosts& operator=(const HeldPosts&) = delete;

    private:
        CMainFrame& m_frame;
    };

    // The action of a command id in the menu or tool bar, or null.
    QAction* action(int id) const;
    CQm7View* treeView() const { return m_treeView; }
    CScaleView* scaleView() const { return m_scaleView; }
    CFlatToolBar* toolBar() const { return m_toolBar; }
    QSplitter* splitter() const { return m_splitter; }

    // Brings the enabled and checked states of menu items and buttons and the
    // status-bar indicator up to date (the idle pass of the command table).
    void OnIdle();

    // Calculation (commands 32807 + check): the input tests, the engine with
    // the progress dialog for checks 0 to 3, then the check's new state.
    void OnCalculateCheck(int id);
    // The engines' report before each enabled loading direction and
    // live-load kind; nothing without a progress dialog.
    void OnCalcProgress(int direction, int kind);
    // The results of a calculated check (commands 32816 + check).
    void OnShowResults(int id);
    // The check state with the document's include-in-output flag; Set also
    // updates the views and the command states at once.
    void StoreCheckState(int check, int state);
    void SetCheckState(int check, int state);

    // Printing the report: with the print dialog (57607 and 32842), straight
    // to the default printer (57608), and in the preview (32841).
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

signals:
    // After each progress step, with the dialog showing it.
    void calcProgressStepped(CCalcProgressDlg* dialog);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void printAndSay(QPrinter& printer);
    void PreCreateWindow();
    void OnCreate();
    void OnCreateClient();
    void createActions();
    void buildMenu();
    void registerCommands();
    void refreshRecentFiles();
    void updateTitle();

    void OnDesignAssistant();
    void OnBatchOutput();
    void OnSelectUnitSystem();
    // The input commands of the shape, the calculation conditions and the
    // handrail load.
    void OnShapeData();
    void OnCalcConditions();
    void OnHandrailLoad();
    // The soil layers and the bearing formula's coefficients.
    void OnSoilData();
    void OnBearingFormula();
    // How the input commands run their dialogs: through the shell's prompts,
    // made over this frame.
    common_dlg::DialogRunner runner();
    // The T-load, L-load and crane screens on the record-editing protocol;
    // the crane catalogues and the options.
    void OnOldTLoad();
    void OnTLoadA();
    void OnTLoadB();
    void OnOldLLoad();
    void OnLLoadA();
    void OnLLoadB();
    void OnCrawlerCrane();
    void OnTruckCrane();
    void OnRegisterCrawlerCranes();
    void OnRegisterTruckCranes();
    void OnOptions();
    // The steel-member catalogue (32825) and the members to check of checks
    // 0 to 2 (32784, 32788, 32792).
    void OnRegisterMembers();
    void OnMemberSetting(int check);
    // Members to check of checks 4 to 7 (32873, 32875, 32877, 32878).
    void OnSubstructureMembers(int kind);
    // Condition screens of checks 0 to 3.
    void OnLiveLoadSetting(int design);
    void OnDeadLoadSetting(int design);
    void OnFreeLoads(int design);
    void OnGirderReactions();
    // Conditions of checks 4 to 7 (32872, 32874, 32876, 32879) and the bolt
    // screen (32803).
    void OnEmbedmentConditions();
    void OnPileConditions();
    void OnBracingConditions();
    void OnTieConditions();
    void OnBoltDesign();

    CQm7App& m_app;
    CQm7Doc& m_doc;
    halvane::CommandTable m_commands;
    std::map<int, QAction*> m_actions;
    CFlatToolBar* m_toolBar = nullptr;
    QLabel* m_modifiedIndicator = nullptr;
    QLabel* m_messagePane = nullptr;
    QSplitter* m_splitter = nullptr;
    CQm7View* m_treeView = nullptr;
    CScaleView* m_scaleView = nullptr;
    QMenu* m_fileMenu = nullptr;
    CCalcProgressDlg* m_progressDlg = nullptr;
    int m_postHolds = 0;
    std::vector<int> m_heldPosts;
    void postNow(int id);
};
