#pragma once
// The bracing conditions screen and, in tie mode, the horizontal-tie
// conditions screen: dimensions a (and b for bracing), the horizontal force,
// the increase factor of the slenderness limit, the levels m, the count n and
// (bracing) the design method. The frame sets the working values before and
// reads them after OK.

#include "data/ScreenFields.h"
#include "input/PileDesignRules.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/PictureLabels.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

#include <utility>

class CNumEdit;
class QRadioButton;

class CBracingDesignDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 159;
    static constexpr int kPictureId = 1270;

    // The mode is fixed for the dialog's life.
    CBracingDesignDlg(int tieMode, QWidget* parent = nullptr);
    ~CBracingDesignDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;
    void OnLabelClick(int label) override;
    bool SaveAndClose();

    // The working copy: set before the run, read after OK.
    const BracingWorking& Working() const { return m_working; }
    void SetWorking(const BracingWorking& values) { m_working = values; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

    // The row of the field table behind a field of the bracing (or, with
    // ties, the tie) screen, None for other controls; the hint a field shows.
    static CheckFieldKey FieldKeyOf(bool ties, int id);
    QString HintOf(int id) const;

private:
    BracingWorking m_working{};
    int m_radioIndex = 0;
    common_dlg::CommandPoster m_poster;

    CNumEdit* edit(int id) const;

    PictureLabels m_labels;
    common_dlg::CInputPicture* m_picture = nullptr;
    QRadioButton* m_compression = nullptr;
    QRadioButton* m_tension = nullptr;
};
