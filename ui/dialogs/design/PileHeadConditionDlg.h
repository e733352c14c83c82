#pragma once
// The three screens of the pile-head record: the pile conditions (both axes
// or one, k_H with its mode, Young's modulus, safety factor), the
// supporting-pile conditions (V, H, M, h) and the embedment conditions (V and
// the safety factor). One class built from the fields each screen has; the
// frame fills the working copies before and reads them after OK.

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/ScreenFields.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/PictureLabels.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

#include <utility>

class CNumEdit;
class CSelectLabel;
class QComboBox;
class QLabel;

// Loads the pictures of the substructure condition screens.
void initSubstructurePictures();

class CPileHeadConditionDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    enum class Kind { Pile, SupportPile, Embedment };
    static constexpr int kPictureId = 1270;
    static constexpr int kKHModeId = 1435;

    CPileHeadConditionDlg(Kind kind, QWidget* parent);
    ~CPileHeadConditionDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;
    void OnLabelClick(int label) override;

    bool BothAxes() const;
    // True when the values passed and the dialog ended with OK.
    bool SaveAndClose();

    // The working copies: set before the run, read after OK.
    const SPileHeadConditions& Record() const { return m_record; }
    void SetRecord(const SPileHeadConditions& values) { m_record = values; }
    const SCalcConditions& Conditions() const { return m_conditions; }
    void SetConditions(const SCalcConditions& values) { m_conditions = values; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

    // The row of the field table behind a field of the screen (None for
    // other controls), and the hint the field shows.
    static CheckFieldKey FieldKeyOf(Kind kind, int id);
    QString HintOf(int id) const;

private:
    SPileHeadConditions m_record{};
    SCalcConditions m_conditions{};   // the pile screens: only kHMode is changed
    common_dlg::CommandPoster m_poster;

    void buildFields(QWidget* box);
    void fill();
    void collect(SPileHeadConditions& out, int& kHMode) const;
    CNumEdit* edit(int id) const;

    Kind m_kind;
    PictureLabels m_labels;
    common_dlg::CInputPicture* m_picture = nullptr;
    QComboBox* m_kHMode = nullptr;
};
