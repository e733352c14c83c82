/*
 * Edits the coefficients of the pile bearing-capacity formulas in five dialogs that share one
 * base. A derived constructor registers its fields with addField and calls buildFrame for the
 * formula lines and buttons. On opening, the fields are filled from m_data and the virtual
 * FormulaTexts names the strings to show. Clicks on the frame and reference buttons go through
 * OnCommand, which closes, moves to a neighbouring screen or calls OnReference to fill fields from
 * a list. Edits reach m_data only in CollectInput, after ValidateInput has accepted them.
 */
#include "ui/dialogs/common/BearingFormulaDlg.h"

#include "data/BearingFactors.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "data/Numeric.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/ConstructionConstantDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace common_dlg;

namespace codes = halvane::codes;
namespace str = halvane::str;

namespace {

// The number the design assistant passes for a jetty; if the two differ, the Next button stays
// disabled in that guided run.
constexpr int kGuidedTemporaryJetty = 3;

bool formulaInSi() {
    return g_UnitSystem == 1;
}
unsigned byUnits(unsigned conventional, unsigned si) {
    return formulaInSi() ? si : conventional;
}

// An id of 0 leaves the label without a control id, for labels that no code has to enable or hide
// later.
QLabel* makeLabel(QWidget* parent, const QString& text, int id) {
    auto* label = new QLabel(text, parent);
    if (id != 0)
        setControlId(label, id);
    return label;
}

CFocusButton* makeFormulaButton(QWidget* parent, const QString& text, int id) {
    auto* button = new CFocusButton(text, parent);
    setControlId(button, id);
    return button;
}

// A hint of a range format with two reals or two integers.
QString formulaRangeHint(unsigned id, double lo, double hi) {
    return fromStd(FormatText(std::string(halvane::LoadResourceString(id)).c_str(), lo, hi));
}
// A coefficient's field as its row of the field table has it: bounds,
// whole number or not, and the caption of its range message.
CBearingFormulaDlgBase::Field tableField(int id, int coefficient, CheckFieldKey key, const char* format,
                                         unsigned hint) {
    const CheckField& row = CheckFieldOf(key);
    const FieldBounds b = BoundsOf(row);
    // A negative number of decimals marks a whole-number field. The last member, the edit control,
    // stays null until addField creates it.
    return {id, coefficient, DecimalsOf(row) < 0, format, b.lower, b.upper, row.name, hint, nullptr};
}
QString rangeHintInt(unsigned id, int lo, int hi) {
    return fromStd(FormatText(std::string(halvane::LoadResourceString(id)).c_str(), lo, hi));
}

} // namespace

// ---- the shared frame ----

CBearingFormulaDlgBase::CBearingFormulaDlgBase(int templateId, int previousId, int nextId, QWidget* parent)
    : CStatusBarDlg(templateId, parent), m_previousId(previousId), m_nextId(nextId) {
    setWindowTitle(QStringLiteral("極限支持力算出式"));
    QFont f = font();
    f.setFamily(QStringLiteral("IPAGothic"));
    f.setPixelSize(13);
    setFont(f);
}

void CBearingFormulaDlgBase::buildFrame(QWidget* box) {
    auto* formula = new QGridLayout;
    formula->addWidget(new QLabel(QStringLiteral("算出式："), this), 0, 0, Qt::AlignTop);
    m_line1 = new CMarkupStatic(this);
    m_line2 = new CMarkupStatic(this);
    m_line3 = new CMarkupStatic(this);
    setControlId(m_line1, 1075);
    setControlId(m_line2, templateId() == CBearingCoefficientsDlg::kTemplateId ? 1358 : 1076);
    setControlId(m_line3, 1347);
    formula->addWidget(m_line1, 0, 1);
    formula->addWidget(m_line2, 1, 1);
    formula->addWidget(m_line3, 2, 1);
    formula->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    m_ok = makeFormulaButton(this, QStringLiteral("OK"), IDOK);
    m_ok->setDefault(true);
    auto* cancel = makeFormulaButton(this, QStringLiteral("ｷｬﾝｾﾙ"), IDCANCEL);
    auto* previous = makeFormulaButton(this, QStringLiteral("前(&<)"), m_previousId);
    auto* next = makeFormulaButton(this, QStringLiteral("次(&>)"), m_nextId);
    // Next is enabled again by OnInitDialog in the guided jetty design; in other cases it stays
    // disabled.
    next->setEnabled(false);
    for (CFocusButton* b : {m_ok, cancel, previous, next}) {
        // The id is captured by value, and code 0 is what OnCommand treats as a click; other codes
        // go straight to the base class.
        const int id = controlId(b);
        connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id, 0); });
    }
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* steps = new QHBoxLayout;
    steps->addWidget(previous);
    steps->addWidget(next);
    buttons->addLayout(steps);
    buttons->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(box, 1);
    middle->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formula);
    layout->addLayout(middle);
}

// Fields are stored in the order of the calls, and later code addresses them by index: m_fields[1]
// is the second field added. Changing the order in a constructor would send list or calculated
// values to the wrong field. The grid must already belong to a widget, because that widget becomes
// the parent of the label and the edit.
CNumEdit* CBearingFormulaDlgBase::addField(QGridLayout* grid, int row, const char* label, int labelId,
                                           const Field& field) {
    QWidget* parent = grid->parentWidget();
    auto* edit = new CNumEdit(parent);
    setControlId(edit, field.id);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(70);
    grid->addWidget(makeLabel(parent, QString::fromUtf8(label), labelId), row, 0);
    grid->addWidget(edit, row, 1);
    m_fields.push_back(field);
    // The edit is set on the stored copy; the caller's Field keeps its null pointer.
    m_fields.back().edit = edit;
    return edit;
}

// The button starts as a child of the dialog and moves to the group box when the caller adds it to
// that box's grid. Its id is neither a step nor OK or Cancel, so OnCommand passes the click to
// OnReference.
CFocusButton* CBearingFormulaDlgBase::addReference(int id, const QString& text) {
    auto* button = makeFormulaButton(this, text, id);
    connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id, 0); });
    return button;
}

bool CBearingFormulaDlgBase::isShownField(const Field& field) const {
    // isHidden tells whether the field itself was hidden. isVisible would also be false for each
    // field while the dialog is not on screen, and validation would then skip them all.
    return !field.edit->isHidden();
}

bool CBearingFormulaDlgBase::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    FillControls();
    unsigned name = 0, first = 0, second = 0, third = 0;
    FormulaTexts(name, first, second, third);
    setWindowTitle(QStringLiteral("極限支持力式  ") + resString(name));
    m_line1->SetOpaque();
    m_line1->setText(resString(first));
    m_line2->setText(resString(second));
    // A string id of 0 means that the formula has no such line, so the label is hidden and takes
    // no room.
    m_line2->setVisible(second != 0);
    m_line3->setText(resString(third));
    m_line3->setVisible(third != 0);
    if (g_GuidedDesignMode == kGuidedTemporaryJetty)
        EnableItem(m_nextId, true);
    return true;
}

// Hidden fields are filled as well. A whole-number field shows the coefficient cut towards zero,
// so 15.4 appears as 15; CollectInput allows for this.
void CBearingFormulaDlgBase::FillControls() {
    for (const Field& f : m_fields) {
        const double value = m_data.coefficient[f.coefficient];
        if (f.integer)
            f.edit->SetIntFormat(int(value), f.format, int(f.min), int(f.max));
        else
            f.edit->SetRealFormat(value, f.format, f.min, f.max);
    }
}

// Stops at the first field that fails and puts the focus there. Hidden fields are skipped, since
// the user could not correct them.
bool CBearingFormulaDlgBase::ValidateInput() {
    for (const Field& f : m_fields) {
        if (!isShownField(f))
            continue;
        if (!f.edit->Validate(f.caption)) {
            f.edit->setFocus();
            return false;
        }
    }
    return true;
}

// Hidden fields leave their coefficient as it was. For a whole number the comparison is made with
// the cut value: a stored 15.4 shown as 15 stays 15.4 if the field still says 15, while an entry
// of 16 stores 16.0.
void CBearingFormulaDlgBase::CollectInput() {
    for (const Field& f : m_fields) {
        if (!isShownField(f))
            continue;
        double& target = m_data.coefficient[f.coefficient];
        // An untouched field gives back the record's value, not its text.
        if (f.integer)
            target = f.edit->GetInt() == int(target) ? target : double(f.edit->GetInt());
        else
            target = keptDouble(f.edit, target);
    }
}

// All fields are checked before the first one is collected, so a refused input leaves m_data
// unchanged and the dialog open. The return value tells OnCommand whether it may go on to another
// screen.
bool CBearingFormulaDlgBase::SaveAndClose(int result) {
    if (!ValidateInput())
        return false;
    CollectInput();
    done(result);
    return true;
}

void CBearingFormulaDlgBase::OnOK() {
    // Taking the focus away from the field being edited lets it reformat its text before the value
    // is read.
    m_ok->setFocus();
    SaveAndClose(IDOK);
}

bool CBearingFormulaDlgBase::OnCommand(int id, int code) {
    if (code != 0)
        return CStatusBarDlg::OnCommand(id, code);
    if (id == m_previousId || id == m_nextId) {
        // Previous and Next save just as OK does, and the next screen's command is sent after done
        // has been called. If validation fails, nothing is sent; without a poster the dialog
        // simply closes.
        if (SaveAndClose(IDOK) && m_poster)
            m_poster(id == m_previousId ? halvane::cmd::kSoilData : halvane::cmd::kLiveLoadSetting[kCheckMainGirder]);
        return true;
    }
    if (id == IDOK || id == IDCANCEL)
        return CStatusBarDlg::OnCommand(id, code);
    OnReference(id);
    return true;
}

// Returns false on Cancel and leaves the three outputs and the remembered position as they were.
// On OK all three are set, and the caller uses those its list mode provides.
bool CBearingFormulaDlgBase::OpenConstantList(int mode, int buttonId, double& alpha, double& beta, double& gamma) {
    // The first list opens at the top left corner of the given button in screen coordinates; after
    // an OK, later ones open at the position the last list reported, and buttonId no longer
    // matters.
    if (m_listPos.isNull()) {
        if (QWidget* button = GetDlgItem(buttonId))
            m_listPos = button->mapToGlobal(QPoint(0, 0));
    }
    CConstructionConstantDlg list(mode, this);
    list.SetListPos(m_listPos);
    if (list.exec() != IDOK)
        return false;
    m_listPos = list.ListPos();
    alpha = list.Alpha();
    beta = list.Beta();
    gamma = list.Gamma();
    return true;
}

// A field's hint is built from its own bounds, so it agrees with the limits given to the edit. An
// id without a hint gives an empty text, which OnFieldFocus still writes, replacing the previous
// hint.
QString CBearingFormulaDlgBase::HintOf(int id) const {
    if (id == IDOK)
        return resString(str::kOkHint);
    if (id == IDCANCEL)
        return resString(str::kCancelHint);
    if (id == m_previousId)
        return resString(str::kPreviousHint);
    for (const Field& f : m_fields) {
        if (f.id != id || f.hint == 0)
            continue;
        return f.integer ? rangeHintInt(f.hint, int(f.min), int(f.max)) : formulaRangeHint(f.hint, f.min, f.max);
    }
    return {};
}

void CBearingFormulaDlgBase::OnFieldFocus(int control, int) {
    SetStatusText(HintOf(control), 255, 0);
}

// ---- Terzaghi ----

CTerzaghiBearingDlg::CTerzaghiBearingDlg(QWidget* parent) : CBearingFormulaDlgBase(kTemplateId, 1088, 1090, parent) {
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* factors = new QGroupBox(QStringLiteral("支持力係数(&N)"), box);
    auto* grid = new QGridLayout(factors);
    m_shape = new CFocusComboBox(factors);
    setControlId(m_shape, 1077);
    // The order of the items is the stored value: index 0 is the rectangle and 1 the circle in
    // m_data.tipShape.
    m_shape->addItem(QStringLiteral("矩形"));
    m_shape->addItem(QStringLiteral("円形"));
    grid->addWidget(new QLabel(QStringLiteral("杭先端の形状"), factors), 0, 0);
    grid->addWidget(m_shape, 0, 1);
    // These three calls fix the positions 0, 1 and 2 into which OnCalcFactors writes Nc, Nr and
    // Nq.
    addField(grid, 1, "Ｎc", 0, tableField(1079, 0, CheckFieldKey::BearingNc, "%5.1lf", 61531));
    addField(grid, 2, "Ｎr", 0, tableField(1080, 1, CheckFieldKey::BearingNr, "%5.1lf", 61532));
    addField(grid, 3, "Ｎq", 0, tableField(1081, 2, CheckFieldKey::BearingNq, "%5.1lf", 61533));

    auto* calc = new QGroupBox(QStringLiteral("係数自動算出(&T)"), box);
    auto* calcGrid = new QGridLayout(calc);
    m_auto = new CFocusCheck(QStringLiteral("支持力係数の自動算出"), calc);
    setControlId(m_auto, 1083);
    m_phi = new CNumEdit(calc);
    setControlId(m_phi, 1078);
    m_phi->setAlignment(Qt::AlignRight);
    m_phi->setMaximumWidth(70);
    m_calc = makeFormulaButton(calc, QStringLiteral("<< 係数算出(&C)"), 1082);
    calcGrid->addWidget(m_auto, 0, 0, 1, 3);
    calcGrid->addWidget(makeLabel(calc, QStringLiteral("土の内部摩擦角"), 1087), 1, 0);
    calcGrid->addWidget(m_phi, 1, 1);
    calcGrid->addWidget(makeLabel(calc, QStringLiteral("度"), 1089), 1, 2);
    calcGrid->addWidget(m_calc, 2, 0, 1, 3);

    layout->addWidget(factors);
    layout->addWidget(calc);
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) { EnableAuto(on); });
    connect(m_calc, &QPushButton::clicked, this, [this] { OnCalcFactors(); });
    // The button follows the angle while the user types.
    connect(m_phi, &QLineEdit::textChanged, this, [this] { UpdateCalcButton(); });
    buildFrame(box);
}

// A field reformatted as it loses the focus while the dialog is destroyed
// must not reach this part of it any more.
CTerzaghiBearingDlg::~CTerzaghiBearingDlg() {
    m_phi->disconnect(this);
    m_auto->disconnect(this);
}

void CTerzaghiBearingDlg::FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const {
    name = 62490;
    first = 62497;
    second = 62504;
    third = 0;
}

void CTerzaghiBearingDlg::FillControls() {
    CBearingFormulaDlgBase::FillControls();
    // A stored shape other than 0 or 1 selects nothing, and ValidateInput then insists on a
    // choice.
    m_shape->setCurrentIndex(m_data.tipShape == 0 || m_data.tipShape == 1 ? m_data.tipShape : -1);
    const FieldBounds phi = BoundsOf(CheckFieldOf(CheckFieldKey::BearingPhi));
    // The angle is an aid for the calculation and not part of the record: it starts at 20.0 at
    // each initialisation and CollectInput does not store it.
    m_phi->SetRealFormat(20.0, "%4.1lf", phi.lower, phi.upper);
}

bool CTerzaghiBearingDlg::OnInitDialog() {
    CBearingFormulaDlgBase::OnInitDialog();
    m_auto->setChecked(false);
    // Called directly because toggled is not sent when the box was already unticked.
    EnableAuto(false);
    return true;
}

void CTerzaghiBearingDlg::EnableAuto(bool on) {
    for (int id : {1078, 1082, 1087, 1089})
        EnableItem(id, on);
    // Needed after the loop, which enables the button whatever the angle is: with the box ticked,
    // an angle out of range disables it again.
    UpdateCalcButton();
}

void CTerzaghiBearingDlg::UpdateCalcButton() {
    // With the automatic calculation off, the angle is disabled and the button must stay as
    // EnableAuto left it, even if the text changes.
    if (!m_phi->isEnabled())
        return;
    m_calc->setEnabled(IsInRange(m_phi->GetDouble(), m_phi->m_dMin, m_phi->m_dMax) != 0);
}

void CTerzaghiBearingDlg::OnCalcFactors() {
    if (!m_phi->Validate("土の内部摩擦角")) {
        m_phi->setFocus();
        return;
    }
    double nc = 0, nr = 0, nq = 0;
    // A result other than 1 means that no factors were found for the angle; the message is shown
    // and the three fields keep their values.
    if (InterpolateBearingFactors(m_phi->GetDouble(), &nc, &nr, &nq) != 1) {
        halvane::ShowMessage("計算に失敗しました。\n土の内部摩擦角の入力値を確認してください。", "計算ｴﾗｰ",
                             halvane::MessageButtons::Ok, halvane::MessageIcon::Error);
        m_phi->setFocus();
        return;
    }
    // The factors go into the fields, not into m_data, so the user can still change them, or drop
    // them with Cancel.
    m_fields[0].edit->SetDouble(nc, true);
    m_fields[1].edit->SetDouble(nr, true);
    m_fields[2].edit->SetDouble(nq, true);
}

bool CTerzaghiBearingDlg::ValidateInput() {
    if (!CBearingFormulaDlgBase::ValidateInput())
        return false;
    if (m_shape->currentIndex() < 0) {
        showWarning(std::string(halvane::LoadResourceString(62530)), std::string(halvane::LoadResourceString(61537)));
        m_shape->setFocus();
        return false;
    }
    return true;
}

void CTerzaghiBearingDlg::CollectInput() {
    CBearingFormulaDlgBase::CollectInput();
    // The index is 0 or 1 here, because ValidateInput has refused an empty selection.
    m_data.tipShape = m_shape->currentIndex();
}

// Answers for the controls that are not in m_fields; other ids go to the base class, which knows
// the three factors and the frame buttons.
QString CTerzaghiBearingDlg::HintOf(int id) const {
    switch (id) {
    case 1077:
        return resString(62530);
    case 1078:
        return formulaRangeHint(61534, BoundsOf(CheckFieldOf(CheckFieldKey::BearingPhi)).lower,
                                BoundsOf(CheckFieldOf(CheckFieldKey::BearingPhi)).upper);
    case 1082:
        return resString(61536);
    case 1083:
        return resString(61535);
    default:
        return CBearingFormulaDlgBase::HintOf(id);
    }
}

// ---- the road-earthwork formulas and the 1998 highway one ----

CBearingCoefficientsDlg::CBearingCoefficientsDlg(QWidget* parent)
    : CBearingFormulaDlgBase(kTemplateId, 1096, 1099, parent) {
    auto* box = new QGroupBox(QStringLiteral("支持力係数(&N)"), this);
    auto* grid = new QGridLayout(box);
    addField(grid, 0, "α", 1090, tableField(1093, 0, CheckFieldKey::BearingAlpha, "%4.2lf", 61538));
    addField(grid, 1, "β", 1091, tableField(1094, 1, CheckFieldKey::BearingBeta, "%4.2lf", 61539));
    addField(grid, 2, "γ", 1092, tableField(1095, 2, CheckFieldKey::BearingGamma, "%4.2lf", 61540));
    // The buttons stand beside α and β. γ has none: in the former road-earthwork formula it comes
    // from the α list.
    grid->addWidget(addReference(1097, QStringLiteral("参照(&A)")), 0, 2);
    grid->addWidget(addReference(1098, QStringLiteral("参照(&B)")), 1, 2);
    buildFrame(box);
}

// m_nFormulaKind must be set before this runs, as it decides which rows remain. A hidden
// coefficient is neither checked nor collected, so its stored value survives.
bool CBearingCoefficientsDlg::OnInitDialog() {
    // γ belongs to the former road-earthwork formula alone; the road-earthwork
    // formula has no β list either.
    if (codes::usesRoadEarthworkFormula(m_nFormulaKind)) {
        for (int id : {1092, 1095, 1098})
            ShowItem(id, false);
    } else if (m_nFormulaKind == codes::kBearingHighway1998) {
        for (int id : {1092, 1095})
            ShowItem(id, false);
    }
    return CBearingFormulaDlgBase::OnInitDialog();
}

void CBearingCoefficientsDlg::FormulaTexts(unsigned& name, unsigned& first, unsigned& second,
                                           unsigned& third) const {
    // Cleared first, so that a case naming just the first line hides the other two.
    second = third = 0;
    switch (m_nFormulaKind) {
    case codes::kBearingRoadEarthwork:
    case codes::kBearingExpressway2003:
        name = m_nFormulaKind == codes::kBearingRoadEarthwork ? 62507 : 62541;
        first = 62513;
        second = byUnits(62524, 62525);
        // In SI units this formula takes three lines, in conventional units two.
        third = formulaInSi() ? 62528 : 0;
        break;
    case codes::kBearingHighway1998:
        name = 62534;
        first = byUnits(62536, 62537);
        break;
    default:
        name = 62492;
        first = byUnits(62499, 62509);
        break;
    }
}

QString CBearingCoefficientsDlg::HintOf(int id) const {
    if (id == 1097)
        return resString(61541);
    if (id == 1098)
        return resString(61542);
    return CBearingFormulaDlgBase::HintOf(id);
}

void CBearingCoefficientsDlg::OnReference(int id) {
    double alpha = 0, beta = 0, gamma = 0;
    const bool oldRoad = m_nFormulaKind == codes::kBearingOldRoadEarthwork;
    const bool highway = m_nFormulaKind == codes::kBearingHighway1998;
    if (id == 1097) {
        // The mode selects the list and the fields it fills: 1 gives α and γ for the former
        // road-earthwork formula, 7 gives α for the 1998 highway one, and 6 gives α and β for the
        // rest. Fields outside the list keep what the user typed.
        const int mode = oldRoad ? 1 : (highway ? 7 : 6);
        if (!OpenConstantList(mode, 1097, alpha, beta, gamma))
            return;
        m_fields[0].edit->SetDouble(alpha, true);
        if (mode == 1)
            m_fields[2].edit->SetDouble(gamma, true);
        if (mode == 6)
            m_fields[1].edit->SetDouble(beta, true);
    } else if (id == 1098 && (oldRoad || highway)) {
        // The list opens at the first reference button, as for 1097.
        if (!OpenConstantList(oldRoad ? 2 : 8, 1097, alpha, beta, gamma))
            return;
        // Both β lists, mode 2 and mode 8, change this one field, though the list hands back α and
        // γ too.
        m_fields[1].edit->SetDouble(beta, true);
    }
}

// ---- expressway ----

CBearingAlphaQdDlg::CBearingAlphaQdDlg(QWidget* parent) : CBearingFormulaDlgBase(kTemplateId, 1103, 1104, parent) {
    auto* box = new QGroupBox(QStringLiteral("施工条件による係数(&N)"), this);
    auto* grid = new QGridLayout(box);
    addField(grid, 0, "α", 1100, tableField(1101, 0, CheckFieldKey::ExpresswayAlpha, "%4.2lf", 61543));
    grid->addWidget(addReference(1102, QStringLiteral("参照(&A)")), 0, 2);
    buildFrame(box);
}

// Both lines are the same in either unit system, so byUnits is not used here.
void CBearingAlphaQdDlg::FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const {
    name = 62493;
    first = 62500;
    second = 62505;
    third = 0;
}

QString CBearingAlphaQdDlg::HintOf(int id) const {
    return id == 1102 ? resString(61544) : CBearingFormulaDlgBase::HintOf(id);
}

void CBearingAlphaQdDlg::OnReference(int id) {
    double alpha = 0, beta = 0, gamma = 0;
    // The id is tested first, so another id opens no list; on Cancel the field stays as it is.
    if (id == 1102 && OpenConstantList(3, 1102, alpha, beta, gamma))
        m_fields[0].edit->SetDouble(alpha, true);
}

// ---- sewerage ----

CBearingAlphaNDlg::CBearingAlphaNDlg(QWidget* parent) : CBearingFormulaDlgBase(kTemplateId, 1106, 1107, parent) {
    auto* box = new QGroupBox(QStringLiteral("施工条件による係数(&N)"), this);
    auto* grid = new QGridLayout(box);
    addField(grid, 0, "α", 1100, tableField(1104, 0, CheckFieldKey::SewerageAlpha, "%2d", 61545));
    grid->addWidget(addReference(1105, QStringLiteral("参照(&A)")), 0, 2);
    buildFrame(box);
}

void CBearingAlphaNDlg::FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const {
    name = 62494;
    // Both formula lines depend on the unit system, while the coefficient field keeps the same
    // bounds and format.
    first = byUnits(62501, 62510);
    second = byUnits(62506, 62511);
    third = 0;
}

QString CBearingAlphaNDlg::HintOf(int id) const {
    if (id == 1105)
        return resString(61544);
    return CBearingFormulaDlgBase::HintOf(id);
}

void CBearingAlphaNDlg::OnReference(int id) {
    double alpha = 0, beta = 0, gamma = 0;
    // The list returns a double but this field holds a whole number, so the value is cut: 12.7
    // would become 12.
    if (id == 1105 && OpenConstantList(4, 1105, alpha, beta, gamma))
        m_fields[0].edit->SetInt(int(alpha), true);
}

// ---- highway, end-bearing pile ----

CBearingKDlg::CBearingKDlg(QWidget* parent) : CBearingFormulaDlgBase(kTemplateId, 1109, 1110, parent) {
    auto* box = new QGroupBox(QStringLiteral("施工条件による係数(&N)"), this);
    auto* grid = new QGridLayout(box);
    addField(grid, 0, "Ｋ", 1100, tableField(1107, 0, CheckFieldKey::HighwayK, "%2d", 61546));
    grid->addWidget(addReference(1108, QStringLiteral("参照(&A)")), 0, 2);
    buildFrame(box);
}

void CBearingKDlg::FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const {
    name = 62495;
    first = byUnits(62502, 62512);
    // This formula fits on one line, so the other two labels are hidden.
    second = third = 0;
}

QString CBearingKDlg::HintOf(int id) const {
    return id == 1108 ? resString(61547) : CBearingFormulaDlgBase::HintOf(id);
}

void CBearingKDlg::OnReference(int id) {
    double alpha = 0, beta = 0, gamma = 0;
    // The list's first value fills Ｋ here, cut to a whole number as the field requires.
    if (id == 1108 && OpenConstantList(5, 1108, alpha, beta, gamma))
        m_fields[0].edit->SetInt(int(alpha), true);
}
