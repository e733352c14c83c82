/*
 * Edits the L-load record for three standards with one base class. A standard number selects the
 * data table with values and bounds, while a parallel Field array supplies captions, symbols and
 * units; both are read with the same index. The derived constructors pass their array to the base
 * and then call build, and OnInitDialog later puts the values in. Besides OK, the user can save
 * the input as defaults or load the defaults back, where m_shownData tells which edits need
 * rewriting.
 */
#include "ui/dialogs/common/LLoadDlg.h"

#include "data/DefaultFiles.h"
#include "data/Numeric.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/InputValidation.h"
#include "ui/dialogs/common/LoadDialogSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstddef>
#include <string>

using namespace load_dlg;

// What a field shows beside its edit; its value and bounds are the data
// table's row of the same index, shared with the calculation's pre-check.
struct CLLoadDlgBase::Field {
    int captionId;
    const char* captionText;
    int symbolId;
    const char* symbol;
    int unitId;
    const char* siUnit;
    const char* conventionalUnit;
};

namespace {

using Field = CLLoadDlgBase::Field;

// Row i belongs to row i of OldLLoadFields(), so the order here cannot change on its own.
const Field kOldFields[2] = {
    {1166, "線荷重", 1168, "Ｐ", 1171, "kN/m", "kgf/m"},
    {1167, "等分布荷重", 1169, "ｑ", 1173, "kN/m^2", "kgf/m^2"},
};

// Serves standards 1 and 2 alike, which differ in their data tables but not in these texts. The
// last row is a length, hence the same unit in both systems.
const Field kFields[4] = {
    {1181, "曲げﾓｰﾒﾝﾄを算出する場合", 1182, "ｐ_1", 1184, "kN/m^2", "kgf/m^2"},
    {1187, "せん断力を算出する場合", 1196, "ｐ_1", 1186, "kN/m^2", "kgf/m^2"},
    {1190, "等分布荷重", 1191, "ｐ_2", 1189, "kN/m^2", "kgf/m^2"},
    {1194, "載荷長", 1195, "Ｄ", 1193, "m", "m"},
};

// The value and bounds of field i of the standard's screen (0 old, 1 A, 2 B).
const LLoadField& valueField(int standard, int i) {
    return (standard == 0 ? OldLLoadFields() : LLoadFields(standard))[std::size_t(i)];
}

} // namespace

// Keeps only the pointer to the field array, so the array has to outlive the dialog; the ones used
// here are constants of this file.
CLLoadDlgBase::CLLoadDlgBase(int templateId, int standard, const Field* fields, int count, QWidget* parent)
    : CStatusBarDlg(templateId, parent), m_standard(standard), m_fields(fields),
      m_count(count) {
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);
}

// Has to be called once from the derived constructor, because the later steps use the edits and
// button ids that are set here.
void CLLoadDlgBase::build(int pictureId, int pictureControl, int saveId, int resetId) {
    m_saveId = saveId;
    m_resetId = resetId;
    auto* picture = new CFigurePicture(pictureId, this);
    setControlId(picture, pictureControl);
    auto* direction = new CMarkupStatic(QStringLiteral("主桁方向"), picture);
    setControlId(direction, 1246);
    picture->AddLabel(direction, 1246, 24, 132);

    auto* box = new QGroupBox(QStringLiteral("荷重諸元(&W)"), this);
    auto* grid = new QGridLayout(box);
    // The heading stands in column 0 beside the first row, and only on the screen with four
    // fields; the loop fills columns 1 to 4.
    if (m_count == 4)
        grid->addWidget(new QLabel(QStringLiteral("等分布荷重"), box), 0, 0);
    for (int i = 0; i < m_count; ++i) {
        const Field& f = m_fields[i];
        const LLoadField& v = valueField(m_standard, i);
        auto* caption = new QLabel(QString::fromUtf8(f.captionText), box);
        setControlId(caption, f.captionId);
        auto* symbol = new CMarkupStatic(QString::fromUtf8(f.symbol), box);
        setControlId(symbol, f.symbolId);
        m_edits[i] = new CNumEdit(box);
        // The edit's id comes from the data table and not from Field, which is what lets HintOf
        // find the row by the id of the focused control.
        setControlId(m_edits[i], v.id);
        m_edits[i]->setAlignment(Qt::AlignRight);
        m_edits[i]->setFixedWidth(80);
        auto* unit = new CMarkupStatic(QString::fromUtf8(f.siUnit), box);
        setControlId(unit, f.unitId);
        grid->addWidget(caption, i, 1);
        grid->addWidget(symbol, i, 2);
        grid->addWidget(m_edits[i], i, 3);
        grid->addWidget(unit, i, 4);
    }

    auto* save = makeButton(this, saveId, QStringLiteral("条件保存(&S)"));
    auto* reset = makeButton(this, resetId, QStringLiteral("初期化(&I)"));
    connect(save, &QPushButton::clicked, this, [this] { OnSaveDefaults(); });
    connect(reset, &QPushButton::clicked, this, [this] { OnResetDefaults(); });
    auto* buttons = buttonRow(this, save, reset);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(box);
    layout->addLayout(buttons);
}

// Formats and bounds are set together with the values from m_data, so SetData has to come first.
bool CLLoadDlgBase::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    for (int i = 0; i < m_count; ++i) {
        const Field& f = m_fields[i];
        const LLoadField& v = valueField(m_standard, i);
        const FieldBounds b = BoundsOf(v);
        m_edits[i]->SetRealFormat(m_data.*v.value, v.displayFormat, b.lower, b.upper);
        if (g_UnitSystem != 1)
            if (auto* unit = qobject_cast<CMarkupStatic*>(GetDlgItem(f.unitId)))
                unit->SetTextRedraw(QString::fromUtf8(f.conventionalUnit));
    }
    // Gathers the hints of all the edits for FitHints; those of the buttons are not included.
    QStringList hints;
    for (int i = 0; i < m_count; ++i)
        hints << HintOf(valueField(m_standard, i).id);
    FitHints(hints);
    return true;
}

void CLLoadDlgBase::CollectInput() {
    for (int i = 0; i < m_count; ++i) {
        // A pointer to member names the double that belongs to the row, so one loop serves records
        // with two and with four edited values.
        double SLLoad::*value = valueField(m_standard, i).value;
        m_data.*value = keptDouble(m_edits[i], m_data.*value);
    }
}

// Rewrites an edit only if its value left the tolerance around m_shownData, so the snapshot must
// match the edits before the call. Renewing it is left to the caller.
void CLLoadDlgBase::RefreshChangedControls() {
    for (int i = 0; i < m_count; ++i) {
        double SLLoad::*value = valueField(m_standard, i).value;
        const double now = m_data.*value;
        if (CompareTol(now, m_shownData.*value) != 0)
            m_edits[i]->SetDouble(now, true);
    }
}

// Each edit validates itself in table order. The first failure takes the focus and ends the loop,
// so later fields are not tested, and TakeValidInput then restores the record.
void CLLoadDlgBase::OnOK() {
    const auto validate = [this] {
        for (int i = 0; i < m_count; ++i) {
            if (!m_edits[i]->Validate(NameOf(valueField(m_standard, i)))) {
                m_edits[i]->setFocus();
                return false;
            }
        }
        return true;
    };
    if (common_dlg::TakeValidInput(m_data, [this] { CollectInput(); }, validate))
        CStatusBarDlg::OnOK();
}

// The input is collected and copied to the snapshot before the defaults overwrite m_data;
// otherwise values typed since the last refresh would be missed in the comparison and stay on the
// screen.
void CLLoadDlgBase::OnResetDefaults() {
    CollectInput();
    m_shownData = m_data;
    std::string failure;
    ReadLLoadDefaults(&m_data, m_standard, &failure);
    // The text of the failure decides whether a warning appears. The refresh follows in either
    // case, so the edits show what m_data holds after the attempt.
    if (!failure.empty())
        halvane::ShowMessage(std::string(halvane::LoadResourceString(halvane::str::kDefaultsNotRead)) + failure,
                             saveName().toStdString(), halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    RefreshChangedControls();
    m_shownData = m_data;
}

// Saves what the edits hold now, not the record as it was handed in, and asks before the stored
// defaults are replaced.
void CLLoadDlgBase::OnSaveDefaults() {
    CollectInput();
    const std::string format(halvane::LoadResourceString(halvane::str::kSaveAsDefaultsQuestion));
    const std::string name = saveName().toStdString();
    if (halvane::ShowMessage(FormatText(format.c_str(), name.c_str()), name, halvane::MessageButtons::YesNo,
                             halvane::MessageIcon::Question) == halvane::MessageAnswer::No)
        return;
    if (std::string failure; !WriteLLoadDefaults(&m_data, m_standard, &failure))
        halvane::ShowMessage(std::string(halvane::LoadResourceString(halvane::str::kDefaultsNotSaved)) + failure, name, halvane::MessageButtons::Ok,
                             halvane::MessageIcon::Warning);
}

// Edits are found by the id in their table row; any other id, such as a button's, falls through to
// buttonHint.
QString CLLoadDlgBase::HintOf(int id) const {
    for (int i = 0; i < m_count; ++i) {
        const LLoadField& v = valueField(m_standard, i);
        if (v.id == id) {
            const FieldBounds b = BoundsOf(v);
            return rangeHint(v.hint, b.lower, b.upper);
        }
    }
    return buttonHint(id, m_resetId, m_saveId);
}

void CLLoadDlgBase::OnFieldFocus(int control, int) {
    SetStatusText(HintOf(control), 255, 0);
}

// Standard 0 selects the old table, and the count 2 has to match the length of kOldFields.
COldLLoadDlg::COldLLoadDlg(QWidget* parent) : CLLoadDlgBase(kTemplateId, 0, kOldFields, 2, parent) {
    setWindowTitle(QStringLiteral("Ｌ荷重（旧）"));
    build(148, 1174, 1176, 1175);
}

bool COldLLoadDlg::OnInitDialog() { return CLLoadDlgBase::OnInitDialog(); }

// The kind doubles as the standard number of the base: 1 selects the A table and 2 the B table.
CLLoadDlg::CLLoadDlg(int kind, QWidget* parent) : CLLoadDlgBase(kTemplateId, kind, kFields, 4, parent), m_kind(kind) {
    setWindowTitle(QStringLiteral("Ｌ荷重"));
    build(149, 1179, 1178, 1177);
}

// The suffix is appended to the title set by the constructor, so a second call would add it again.
// Every kind but 2 is titled as A.
bool CLLoadDlg::OnInitDialog() {
    const bool ok = CLLoadDlgBase::OnInitDialog();
    setWindowTitle(windowTitle() + (m_kind == 2 ? QStringLiteral("（Ｂ活荷重）") : QStringLiteral("（Ａ活荷重）")));
    return ok;
}

QString CLLoadDlg::saveName() const {
    return m_kind == 2 ? QStringLiteral("Ｌ荷重(Ｂ活荷重)") : QStringLiteral("Ｌ荷重(Ａ活荷重)");
}
