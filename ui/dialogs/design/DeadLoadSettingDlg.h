#pragma once
// The dead-load screen of checks 0 to 3: the miscellaneous dead loads of the
// check and, for the girder support and the intermediate piles, the self
// weights of the main girder and the girder support as steel sections.

#include "data/CheckRecords.h"
#include "data/ScreenFields.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/common/MemberDialogSupport.h"
#include "ui/dialogs/design/DesignDialogSupport.h"

#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

class CGridCtrl;
class CFocusButton;
class CNumEdit;
class CNumSpinButton;
class CPageTabCtrl;
class CDeadLoadSettingDlg;
class CMemberPickerDlg;
class CMiscLoadListDlg;
class QCheckBox;

// The "雑荷重" page: up to five named area loads.
class CMiscLoadGridDlg : public CChildPageDlg, public PickerClient {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30773;
    explicit CMiscLoadGridDlg(CDeadLoadSettingDlg* holder);
    ~CMiscLoadGridDlg() override;

    // collect true: grid to members; false: members to grid.
    void Exchange(bool collect);
    void SelectCell(int col, int row);
    bool countFieldTooLarge() const;
    void OnRegisterNames();
    bool OnCommand(int id, int code) override;
    void onMemberPicked(int index) override;
    void onPickerClosed() override { m_picker.clear(); }
    void onMemberDropped(int index, QPoint at) override;

    // The holder's loads of the check, handed in before the page is shown.
    void SetLoads(int check, int loadCount, const SMiscDeadLoad (&loads)[kMaxMiscDeadLoads]);
    // The loads as the page last collected them.
    int LoadCount() const { return m_loadCount; }
    const SMiscDeadLoad (&Loads() const)[kMaxMiscDeadLoads] { return m_misc; }
    // Runs the name list dialog; the seam lets tests answer it.
    void SetNameListRunner(std::function<bool(CMiscLoadListDlg&)> run) { m_runNameList = std::move(run); }

protected:
    void CreateControls() override;

private:
    int m_design = 0;
    int m_loadCount = 0;
    SMiscDeadLoad m_misc[kMaxMiscDeadLoads];
    QStringList m_names;
    // The names as last read from or written to the file (CP932; empty when
    // it held none): what another program changed there is told from it.
    std::vector<std::string> m_namesOnFile;
    std::function<bool(CMiscLoadListDlg&)> m_runNameList;

    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_count = nullptr;        // 1299
    CNumSpinButton* m_spin = nullptr;   // 1300

    void BuildChoiceList();
    void ShowRow(int i);
    void HideRow(int i);
    void SyncCount();
    void OnCountLeft(int next);
    void OnFloorChoice(int row);
    void OnCellEnter(int col);
    void applyMember(int row, int index);

    CDeadLoadSettingDlg* m_holder;
    QPointer<CMemberPickerDlg> m_picker;
    int m_nameList = 0;
    bool m_syncing = false;
    design_dlg::ShownCells m_shown;
    QString m_shownNames[kMaxMiscDeadLoads];
};

// A self-weight page: one steel section and its load intensity.
class CGirderDeadLoadGridDlg : public CChildPageDlg, public PickerClient {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30775;
    CGirderDeadLoadGridDlg(CDeadLoadSettingDlg* holder, int sectionKind);

    void Fill();
    void Collect();
    bool ValidateSection(int* col, int* row, QString& message, QString& caption) const;
    void SelectCell(int col, int row);
    void onMemberPicked(int index) override;
    void onPickerClosed() override { m_picker.clear(); }
    // Only the section row takes a dropped member.
    void onMemberDropped(int index, QPoint at) override;

    // The holder's section, handed in before the page is shown and read
    // back after Collect.
    void SetSection(const SSelfWeightEntry& entry) { m_section = entry; }
    const SSelfWeightEntry& Section() const { return m_section; }

protected:
    void CreateControls() override;

private:
    int m_sectionKind;
    SSelfWeightEntry m_section;
    CGridCtrl* m_grid = nullptr;

    // The field-table row of a grid column (None: not a number).
    CheckFieldKey ColumnKey(int col) const;
    QString CellHint(int col) const;
    void OpenPicker();
    void applyMember(int index);

    CDeadLoadSettingDlg* m_holder;
    QPointer<CMemberPickerDlg> m_picker;
    int m_sectionList = 0;
    QString m_shownName;
    design_dlg::ShownCells m_shown;
};

class CDeadLoadSettingDlg : public CStatusBarDlg, public PickerClient {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30774;
    explicit CDeadLoadSettingDlg(QWidget* parent = nullptr);
    ~CDeadLoadSettingDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;
    // A pick goes to the page in front and the others forget their pickers;
    // a drop goes to the page in front. Each page hears it after this event.
    void onMemberPicked(int index) override;
    void onPickerClosed() override;
    void onMemberDropped(int index, QPoint at) override;

    // The working copy: set before the run, read after OK.
    void SetDesign(int check) { m_design = check; }
    void SetMiscLoads(int count, const SMiscDeadLoad (&loads)[kMaxMiscDeadLoads]) {
        m_miscCount = count;
        std::copy(std::begin(loads), std::end(loads), m_misc);
    }
    int MiscCount() const { return m_miscCount; }
    const SMiscDeadLoad (&MiscLoads() const)[kMaxMiscDeadLoads] { return m_misc; }
    void SetSelfWeights(const SSelfWeightEntry& girder, const SSelfWeightEntry& support) {
        m_girderSelfWeight = girder;
        m_supportSelfWeight = support;
    }
    const SSelfWeightEntry& GirderSelfWeight() const { return m_girderSelfWeight; }
    const SSelfWeightEntry& SupportSelfWeight() const { return m_supportSelfWeight; }
    // The document's member catalogue, for the member-file picker.
    void SetCatalogue(const SMemberSection* catalogue, int count) {
        m_catalogue = catalogue;
        m_catalogueCount = count;
    }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

    int miscTab() const;

    // What the pages ask of the holder. One picker at a time over the whole
    // dialog: a picker for page listing the members of membersMode (or the
    // member file while 1339 is ticked), nullptr while one is open.
    CMemberPickerDlg* OpenPicker(QWidget* page, int membersMode);
    // The member a pick from such a picker stands for, in record units;
    // false when the index is outside the list.
    bool PickedMember(int membersMode, int index, SMemberSection& member) const;
    void ShowPage(int tab);

private:
    CMiscLoadGridDlg* m_miscPage = nullptr;
    CGirderDeadLoadGridDlg* m_sectionPages[2] = {};
    int m_design = 0;
    int m_miscCount = 0;
    SSelfWeightEntry m_girderSelfWeight;
    SSelfWeightEntry m_supportSelfWeight;
    SMiscDeadLoad m_misc[kMaxMiscDeadLoads];
    int m_pickerOpen = 0;
    int m_nextToReactions = 0;
    common_dlg::CommandPoster m_poster;

    CPageTabCtrl* m_tab = nullptr;
    QCheckBox* m_fromFile = nullptr;  // 1339
    CFocusButton* m_ok = nullptr;

    QString FieldHint(int id, int other) const;
    // The page of the active tab, which a pick or a drop goes to.
    CChildPageDlg* activePage() const;
    // The picker's mode for a page: 0 the member file while 1339 is ticked,
    // else membersMode (the members to check it lists).
    int pickerMode(int membersMode) const;
    // The member a pick of that mode stands for, in record units; false
    // when the index is outside the list.
    bool pickedMember(int mode, int index, SMemberSection& member) const;

    const SMemberSection* m_catalogue = nullptr;
    int m_catalogueCount = 0;

    bool Save();
};
