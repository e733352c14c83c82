#pragma once
// What the two members-to-check dialogs (checks 0 to 2, checks 4 to 7)
// share: the tab of pages over the dialog's one working copy (the members,
// their count and allowables; each dialog adds what only it edits), the buttons
// Show all, Previous, Next, OK and Cancel, the member catalogue, the picker's
// messages relayed to the page in front, and the hints of the controls both
// have.

#include "input/MemberWorkingCopy.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/design/MemberRowsPage.h"

#include <utility>

class CPageTabCtrl;
class QPushButton;

class CMemberSettingDlg : public CStatusBarDlg, public MemberRowsHolder, protected MemberWorkingCopy, public PickerClient {
    Q_OBJECT
public:
    static constexpr int kTabId = 1287;
    static constexpr int kShowAll = 1200;
    static constexpr int kPrevious = 3;
    static constexpr int kNext = 4;

    ~CMemberSettingDlg() override;

    void OnOK() override;
    bool OnCommand(int id, int code) override;
    // The picker's news go to the page in front; a pick taken by another
    // page lets the member page open a picker again.
    void onMemberPicked(int index) override;
    void onPickerClosed() override;
    void onMemberDropped(int index, QPoint at) override;
    void OnPrevious();
    void OnNext();
    void OnShowAll();
    // True when the input passed and the dialog ended with OK.
    virtual bool SaveAndClose() = 0;
    void SetActiveTab(int index) override;

    const SMemberSection* catalogue() const override { return m_catalogue; }
    int catalogueCount() const override { return m_catalogueCount; }

    // The members and allowables after OK, in record units (shown units
    // while the dialog runs).
    int MemberCount() const { return memberCount; }
    const SMemberSection (&Members() const)[kMaxCheckMembers] { return members; }
    const SCheckAllowables& Allowables() const { return allowables; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

protected:
    // catalogue: the document's member catalogue the picker and the drops
    // read; may be null.
    CMemberSettingDlg(int templateId, const SMemberSection* catalogue, int catalogueCount, QWidget* parent);

    // A button that runs OnCommand(id, 0).
    QPushButton* addButton(int id, const char* text);
    // The page of the member rows (the deck page for a floor of deck plates)
    // and the page of the tab in front.
    virtual CChildPageDlg* memberTabPage() const = 0;
    virtual CChildPageDlg* frontPage() const = 0;
    virtual int hiddenWidth() const = 0;
    // The member page's count field holds no count: it says so itself.
    bool countFieldBad() const;
    // The page with the count field (none for the deck page), and the
    // screens Previous and Next go to after a good OK (0 for none); set by
    // the dialog when it opens.
    CMemberRowsPage* m_countPage = nullptr;
    int m_previousCommand = 0;
    int m_nextCommand = 0;
    // The hint of a control both dialogs have; empty for any other.
    QString commonHint(int id, int other) const;

    common_dlg::CommandPoster m_poster;
    CPageTabCtrl* m_tab = nullptr;

private:
    const SMemberSection* m_catalogue;
    int m_catalogueCount;
};
