/*
 * Edits the position and the intensity of the load on the left and right handrail. OnInitDialog
 * fills four edits from m_data with the formats and bounds of the shared range-check table. OK
 * collects the edits into m_data and checks them, and closes the dialog only if they pass. Moving
 * the focus shows the hint of the current control in the status bar.
 */
#include "ui/dialogs/common/HandrailLoadDlg.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "input/InputRangeChecks.h"
#include "input/RangeTest.h"
#include "platform/StringIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/common/InputValidation.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

using namespace common_dlg;

namespace str = halvane::str;

namespace {

constexpr int kPicture = 1270;
// Takes the bounds from the table row of the given key, so that the limits set on the edits and
// the check's table have one source.
FieldBounds handrailBoundsOf(CheckFieldKey key) {
    return BoundsOf(CheckFieldOf(key));
}

CNumEdit* handrailMakeEdit(QWidget* parent, int id) {
    auto* edit = new CNumEdit(parent);
    setControlId(edit, id);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(80);
    return edit;
}

// An id of 0 means the label is never looked up and gets no control id.
QLabel* handrailMakeLabel(QWidget* parent, const QString& text, int id = 0) {
    auto* label = new QLabel(text, parent);
    if (id != 0)
        setControlId(label, id);
    return label;
}

} // namespace

// Builds the controls without values, as the record arrives through SetData after construction.
CHandrailLoadDlg::CHandrailLoadDlg(QWidget* parent) : CStatusBarDlg(kTemplateId, parent), m_data{} {
    setWindowTitle(QStringLiteral("手摺荷重"));
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);

    auto* picture = new CInputPicture(kTemplateId, this);
    setControlId(picture, kPicture);

    auto* groups = new QHBoxLayout;
    // One row describes one side. The double pointers hold the addresses of the dialog's members,
    // so the loop below can store the created controls in them.
    struct Side {
        const char* caption;
        CNumEdit** position;
        int positionId;
        const char* positionText;
        int positionUnitId;
        CNumEdit** intensity;
        int intensityId;
        const char* intensityText;
        QLabel** unit;
        int unitId;
    };
    // Position and intensity ids alternate between the sides: 1466 and 1467 on the left, 1468 and
    // 1469 on the right. HintOf groups them by kind.
    const Side sides[] = {
        {"左側", &m_editS1, 1466, "載荷位置　S1", 1470, &m_editP1, 1467, "荷重強度　P1", &m_unitP1, 1471},
        {"右側", &m_editS2, 1468, "載荷位置　S2", 1472, &m_editP2, 1469, "荷重強度　P2", &m_unitP2, 1473},
    };
    for (const Side& s : sides) {
        auto* box = new QGroupBox(QString::fromUtf8(s.caption), this);
        auto* grid = new QGridLayout(box);
        *s.position = handrailMakeEdit(box, s.positionId);
        *s.intensity = handrailMakeEdit(box, s.intensityId);
        *s.unit = handrailMakeLabel(box, QStringLiteral("kN/m"), s.unitId);
        grid->addWidget(handrailMakeLabel(box, QString::fromUtf8(s.positionText)), 0, 0);
        grid->addWidget(*s.position, 0, 1);
        grid->addWidget(handrailMakeLabel(box, QStringLiteral("m"), s.positionUnitId), 0, 2);
        grid->addWidget(handrailMakeLabel(box, QString::fromUtf8(s.intensityText)), 1, 0);
        grid->addWidget(*s.intensity, 1, 1);
        grid->addWidget(*s.unit, 1, 2);
        groups->addWidget(box);
    }

    auto* buttons = new QHBoxLayout;
    auto* ok = new CFocusButton(QStringLiteral("OK"), this);
    setControlId(ok, IDOK);
    ok->setDefault(true);
    auto* cancel = new CFocusButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    setControlId(cancel, IDCANCEL);
    // Both buttons go through OnCommand with their ids instead of closing the dialog directly.
    connect(ok, &QPushButton::clicked, this, [this] { OnCommand(IDOK, 0); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCommand(IDCANCEL, 0); });
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addLayout(groups);
    layout->addLayout(buttons);
}

// The focus is released while this class and its controls still exist; the child widgets are
// destroyed only later, in the base destructor.
CHandrailLoadDlg::~CHandrailLoadDlg() {
    releaseFocus(this);
}

bool CHandrailLoadDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    FillControls();
    return true;
}

// The intensity format depends on the unit system: 2.5 is formatted as "  2.50" in SI with width 6
// and as " 2.50" otherwise with width 5. Positions have three decimals in both.
void CHandrailLoadDlg::FillControls() {
    const char* intensityFormat = isSi() ? "%6.2lf" : "%5.2lf";
    const FieldBounds s1 = handrailBoundsOf(CheckFieldKey::HandrailLeftPosition);
    const FieldBounds s2 = handrailBoundsOf(CheckFieldKey::HandrailRightPosition);
    const FieldBounds p1 = handrailBoundsOf(CheckFieldKey::HandrailLeftIntensity);
    const FieldBounds p2 = handrailBoundsOf(CheckFieldKey::HandrailRightIntensity);
    m_editS1->SetRealFormat(m_data.leftPosition, "%5.3lf", s1.lower, s1.upper);
    m_editS2->SetRealFormat(m_data.rightPosition, "%5.3lf", s2.lower, s2.upper);
    m_editP1->SetRealFormat(m_data.leftIntensity, intensityFormat, p1.lower, p1.upper);
    m_editP2->SetRealFormat(m_data.rightIntensity, intensityFormat, p2.lower, p2.upper);
    // The unit labels were built for SI, so only the other system has to replace them. The numbers
    // are shown as the record holds them.
    if (!isSi()) {
        m_unitP1->setText(QStringLiteral("tf/m"));
        m_unitP2->setText(QStringLiteral("tf/m"));
    }
}

// Each member is passed to keptDouble with its edit and then overwritten by the result, so m_data
// must still hold the values the edits were filled from.
void CHandrailLoadDlg::CollectInput() {
    m_data.leftPosition = keptDouble(m_editS1, m_data.leftPosition);
    m_data.rightPosition = keptDouble(m_editS2, m_data.rightPosition);
    m_data.leftIntensity = keptDouble(m_editP1, m_data.leftIntensity);
    m_data.rightIntensity = keptDouble(m_editP2, m_data.rightIntensity);
}

// The check reports the first failing field by its control id, which focusControl takes as it is.
bool CHandrailLoadDlg::ValidateInput() {
    return common_dlg::ValidateInput(
        [this](std::string& message, std::string& title) { return CheckHandrailLoadInput(&m_data, message, title); },
        [this](int id) { common_dlg::focusControl(*this, id); });
}

void CHandrailLoadDlg::OnOK() {
    // The record is only written when every field passes, so a failed check
    // leaves m_data as the frame handed it in.
    if (common_dlg::TakeValidInput(m_data, [this] { CollectInput(); }, [this] { return ValidateInput(); }))
        CStatusBarDlg::OnOK();
}

QString CHandrailLoadDlg::HintOf(int id) const {
    switch (id) {
    case 1466:
    case 1468: {
        // Half the deck width is guidance only: the field accepts 0 to 5 m.
        const int last = std::clamp(g_ShapeData.girderCount, 1, kMaxGirders) - 1;
        // Half the distance between the first and the last girder, rounded to three decimals. With
        // four girders at 0, 3, 6 and 9 m, last is 3 and the result is 4.5. A count of 0 is
        // clamped to 1, so both positions are the same and the result is 0.
        const double half = RoundToDecimals((g_ShapeData.girderPos[last] - g_ShapeData.girderPos[0]) * 0.5, 3);
        return fromStd(FormatRangeMessage(str::kNamedRange3Decimals, "載荷位置", 0.0, half));
    }
    case 1467:
    case 1469:
        // Both intensity edits share one hint, built from the row of the left side.
        return fromStd(CheckFieldHint("荷重強度", CheckFieldKey::HandrailLeftIntensity));
    case IDOK:
        return resString(str::kOkHint);
    case IDCANCEL:
        return resString(str::kCancelHint);
    default:
        return {};
    }
}

// Controls without a hint yield an empty string, which replaces the text of the control that had
// the focus before.
void CHandrailLoadDlg::OnFieldFocus(int control, int) {
    SetStatusText(HintOf(control), 255, 0);
}
