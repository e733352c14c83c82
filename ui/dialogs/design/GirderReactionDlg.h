#pragma once
// The main-girder reaction screen: per girder the reaction for the largest
// moment and for the largest shear in the girder support, entered when the
// girder-support check does not compute them.

#include "data/CommonRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/design/DesignDialogSupport.h"

#include <utility>

class CGridCtrl;
class CFocusButton;

class CGirderReactionDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 179;
    explicit CGirderReactionDlg(QWidget* parent = nullptr);
    ~CGirderReactionDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;

    // The working copy: set before the run, read after OK.
    const SGirderReactions& Record() const { return m_record; }
    void SetRecord(const SGirderReactions& reactions) { m_record = reactions; }
    void SetGirderCount(int count) { m_girderCount = count; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

private:
    bool Save();
    void Collect();
    QString FieldHint(int id) const;

    SGirderReactions m_record;
    int m_girderCount = 1;
    common_dlg::CommandPoster m_poster;
    CGridCtrl* m_grid = nullptr;
    CFocusButton* m_ok = nullptr;

    design_dlg::ShownCells m_shown;
};
