#pragma once
// The bolt screen: members, shear forces and bolts on the "設計条件" page, the
// stresses on the "計算結果" page. It runs the bolt calculation itself, so on
// OK the working copies hold stresses that belong to the inputs.

#include "input/BoltDesign.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/design/MemberRowsPage.h"

class CBoltMemberGridDlg;
class CBoltStressGridDlg;
class CPageTabCtrl;

class CBoltDesignDlg : public CStatusBarDlg, public MemberRowsHolder, public PickerClient {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30791;
    static constexpr int kTabId = 1287;
    static constexpr int kCalculateId = 1400;
    static constexpr int kLinkId = 1319;

    CBoltDesignDlg(const SMemberSection* catalogue, int catalogueCount, QWidget* parent = nullptr);
    ~CBoltDesignDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;
    void OnTabChanged(int tab, int current, int previous) override;
    void SetActiveTab(int index) override;
    // The member page takes what the picker sends while its tab is in front;
    // the results page takes none.
    void onMemberPicked(int index) override;
    void onPickerClosed() override;
    void onMemberDropped(int index, QPoint at) override;
    void OnCalculate();
    void OnDataLink();

    const SMemberSection* catalogue() const override { return m_catalogue; }
    int catalogueCount() const override { return m_catalogueCount; }
    // The bolt screen shows only H, B, t1 and t2: the entry as it is.
    SMemberSection shownCatalogMember(const SMemberSection& entry) const override { return entry; }

    // The working copy: set before the run, read after OK.
    const BoltDesignData& Data() const { return m_data; }
    void SetData(const BoltDesignData& values) { m_data = values; }

private:
    BoltDesignData m_data{};   // the member page works on it in place
    CBoltMemberGridDlg* m_memberPage = nullptr;
    CBoltStressGridDlg* m_resultPage = nullptr;
    CPageTabCtrl* m_tab = nullptr;

    void showResults();
    void takeMemberPage();
    QString hintOf(int id, int other) const;

    const SMemberSection* m_catalogue;
    int m_catalogueCount;
};
