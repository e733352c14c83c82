#include "ui/dialogs/common/LLoadDlg.h"

#include "data/DefaultFiles.h"
#include "data/Numeric.h"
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

#include <string>

using namespace load_dlg;

struct CLLoadDlgBase::Field {
    int edit;
    double SLLoad::*value;
    const char* format;
    double lower;
    double upper;
    bool scaled;
    unsigned hint;
    const char* caption;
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

const Field kOldFields[2] = {
    {1170, &SLLoad::p1Bending, "%7.2lf", 1.0, 99.0, true, 61561, "線荷重", 1166, "線荷重", 1168, "Ｐ", 1171, "kN/m",
     "kgf/m"},
    {1172, &SLLoad::p1Shear, "%6.2lf", 0.1, 9.0, true, 61562, "等分布荷重", 1167, "等分布荷重", 1169, "ｑ", 1173,
     "kN/m^2", "kgf/m^2"},
};

const Field kFields[4] = {
    {1183, &SLLoad::p1Bending, "%7.2lf", 1.0, 30.0, true, 61563, "等分布荷重ｐ１(曲げ)", 1181,
     "曲げﾓｰﾒﾝﾄを算出する場合", 1182, "ｐ_1", 1184, "kN/m^2", "kgf/m^2"},
    {1185, &SLLoad::p1Shear, "%7.2lf", 1.0, 30.0, true, 61564, "等分布荷重ｐ１(せん断)", 1187,
     "せん断力を算出する場合", 1196, "ｐ_1", 1186, "kN/m^2", "kgf/m^2"},
    {1188, &SLLoad::p2, "%6.2lf", 1.0, 30.0, true, 61565, "等分布荷重ｐ２", 1190, "等分布荷重", 1191, "ｐ_2", 1189,
     "kN/m^2", "kgf/m^2"},
    {1192, &SLLoad::loadingLength, "%5.2lf", 1.0, 20.0, false, 61566, "載荷長", 1194, "載荷長", 1195, "Ｄ", 1193,
     "m", "m"},
};

} // namespace

CLLoadDlgBase::CLLoadDlgBase(int templateId, int standard, const Field* fields, int count, QWidget* parent)
    : CStatusBarDlg(templateId, parent), m_shownData{}, m_data{}, m_standard(standard), m_fields(fields),
      m_count(count) {
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);
}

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
    if (m_count == 4)
        grid->addWidget(new QLabel(QStringLiteral("等分布荷重"), box), 0, 0);
    for (int i = 0; i < m_count; ++i) {
        const Field& f = m_fields[i];
        auto* caption = new QLabel(QString::fromUtf8(f.captionText), box);
        setControlId(caption, f.captionId);
        auto* symbol = new CMarkupStatic(QString::fromUtf8(f.symbol), box);
        setControlId(symbol, f.symbolId);
        m_edits[i] = new CNumEdit(box);
        setControlId(m_edits[i], f.edit);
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

bool CLLoadDlgBase::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    m_unitFactor = g_UnitSystem == 1 ? 1.0 : 100.0;
    for (int i = 0; i < m_count; ++i) {
        const Field& f = m_fields[i];
        const double factor = f.scaled ? m_unitFactor : 1.0;
        m_edits[i]->SetRealFormat(m_data.*f.value, f.format, f.lower * factor, f.upper * factor);
        if (g_UnitSystem != 1)
            if (auto* unit = qobject_cast<CMarkupStatic*>(GetDlgItem(f.unitId)))
                unit->SetTextRedraw(QString::fromUtf8(f.conventionalUnit));
    }
    QStringList hints;
    for (int i = 0; i < m_count; ++i)
        hints << HintOf(m_fields[i].edit);
    FitHints(hints);
    return true;
}

void CLLoadDlgBase::CollectInput() {
    for (int i = 0; i < m_count; ++i)
        m_data.*m_fields[i].value = keptDouble(m_edits[i], m_data.*m_fields[i].value);
}

void CLLoadDlgBase::RefreshChangedControls() {
    for (int i = 0; i < m_count; ++i) {
        const double now = m_data.*m_fields[i].value;
        if (CompareTol(now, m_shownData.*m_fields[i].value) != 0)
            m_edits[i]->SetDouble(now, true);
    }
}

void CLLoadDlgBase::OnOK() {
    const auto validate = [this] {
        for (int i = 0; i < m_count; ++i) {
            if (!m_edits[i]->Validate(m_fields[i].caption)) {
                m_edits[i]->setFocus();
                return false;
            }
        }
        return true;
    };
    if (common_dlg::TakeValidInput(m_data, [this] { CollectInput(); }, validate))
        CStatusBarDlg::OnOK();
}

void CLLoadDlgBase::OnResetDefaults() {
    CollectInput();
    m_shownData = m_data;
    std::string failure;
    ReadLLoadDefaults(&m_data, m_standard, &failure);
    if (!failure.empty())
        halvane::ShowMessage(std::string(halvane::LoadResourceString(halvane::str::kDefaultsNotRead)) + failure,
                             saveName().toStdString(), halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    RefreshChangedControls();
    m_shownData = m_data;
}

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

QString CLLoadDlgBase::HintOf(int id) const {
    for (int i = 0; i < m_count; ++i) {
        const Field& f = m_fields[i];
        if (f.edit == id) {
            const double factor = f.scaled ? m_unitFactor : 1.0;
            return rangeHint(f.hint, f.lower * factor, f.upper * factor);
        }
    }
    return buttonHint(id, m_resetId, m_saveId);
}

void CLLoadDlgBase::OnFieldFocus(int control, int) {
    SetStatusText(HintOf(control), 255, 0);
}

COldLLoadDlg::COldLLoadDlg(QWidget* parent) : CLLoadDlgBase(kTemplateId, 0, kOldFields, 2, parent) {
    setWindowTitle(QStringLiteral("Ｌ荷重（旧）"));
    build(148, 1174, 1176, 1175);
}

bool COldLLoadDlg::OnInitDialog() { return CLLoadDlgBase::OnInitDialog(); }

CLLoadDlg::CLLoadDlg(int kind, QWidget* parent) : CLLoadDlgBase(kTemplateId, kind, kFields, 4, parent), m_kind(kind) {
    setWindowTitle(QStringLiteral("Ｌ荷重"));
    build(149, 1179, 1178, 1177);
}

bool CLLoadDlg::OnInitDialog() {
    const bool ok = CLLoadDlgBase::OnInitDialog();
    setWindowTitle(windowTitle() + (m_kind == 2 ? QStringLiteral("（Ｂ活荷重）") : QStringLiteral("（Ａ活荷重）")));
    return ok;
}

QString CLLoadDlg::saveName() const {
    return m_kind == 2 ? QStringLiteral("Ｌ荷重(Ｂ活荷重)") : QStringLiteral("Ｌ荷重(Ａ活荷重)");
}
