/*
 * Runs the tabbed dialog for the calculation conditions: three pages edit private copies of one
 * condition record, and the dialog merges them back. The record goes out to the pages before they
 * fill their controls. On OK, Previous, Next, saving or a jump to a sub-screen, each opened page
 * gets the current record, collects its controls and returns just its own fields. The merged
 * record is then checked, and a failure brings up the page at fault and keeps the dialog open. A
 * command for another screen is posted after the dialog has accepted its input, and the pile page
 * switches the Next button through the dialog.
 */
#include "ui/dialogs/common/CalcConditionDlg.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DefaultFiles.h"
#include "data/Defaults.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "input/RangeTest.h"
#include "input/ScreenOkRules.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/FormulaStatic.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/MetafilePicture.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <string>

using namespace common_dlg;

namespace str = halvane::str;

namespace {

namespace cmd = halvane::cmd;

// Alignment codes in the form the deflection grid's cell calls take them: centre for the captions,
// right for the numbers.
constexpr int kConditionAlignCentre = 1;
constexpr int kConditionAlignRight = 2;

// The position in this table is the value stored in bearingFormulaKind, because the list is filled
// in this order and its index is written to the record. Reordering or inserting names would change
// the meaning of records already stored.
const char* const kFormulaNames[12] = {
    "ﾄﾝﾈﾙ標準示方書－ﾃﾙﾂｧｰｷﾞの式", "ﾄﾝﾈﾙ標準示方書－ﾏｲﾔﾎﾌの式", "旧道路土工－擁壁・ｶﾙﾊﾞｰﾄ・仮設構造物工指針",
    "首都高速道路－仮設構造物設計基準", "日本下水道事業団", "日本道路公団－支持杭", "日本道路公団－摩擦杭",
    "新道路土工－仮設構造物工指針", "日本道路公団（平成10年）", "柱列式連続壁",
    "首都高速道路－仮設構造物設計基準(平成15年)", "直接入力"};
// First index: the pile model (0 semi-infinite, 1 finite). Second index: the stored pileBoundary.
// The same stored number therefore means different things per model: 2 is a pile head that does
// not rotate for model 0 and a fixed pile tip for model 1.
const char* const kBoundaryNames[2][3] = {{"基本型", "Mt=0の場合", "杭頭が回転しない場合"},
                                         {"杭先端自由", "杭先端ﾋﾝｼﾞ", "杭先端固定"}};

// Young's modulus is shown in units of 1e5 N/mm2 or 1e6 kgf/cm2.
double youngUnit() {
    // Factor from the typed figure back to the stored modulus. It has to stay the reciprocal of
    // YoungModulusShownScale, which is used for display, or an edited field would come back in
    // another magnitude.
    return g_UnitSystem == 1 ? 100000.0 : 1000000.0;
}

// An ampersand in the title marks the keyboard shortcut letter, so a literal one would have to be
// doubled.
QGroupBox* group(QWidget* parent, const char* title) {
    return new QGroupBox(QString::fromUtf8(title), parent);
}

// Radio buttons of one group, laid out in the box, ids in order.
RadioGroup radios(QGroupBox* box, std::initializer_list<std::pair<int, const char*>> items, bool vertical = true) {
    // The order of the items matters beyond the layout: a button's position in the group, not its
    // control id, is what get() returns and what ends up in the record. The layout and the buttons
    // belong to the box and are deleted with it; the group just holds pointers.
    RadioGroup g;
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    for (const auto& [id, text] : items) {
        auto* b = new CFocusRadio(QString::fromUtf8(text), box);
        setControlId(b, id);
        layout->addWidget(b);
        g.buttons.push_back(b);
    }
    return g;
}

// The id set here is the key by which HintOf finds the field's status-bar text, so a changed id
// needs the same change there.
CFocusComboBox* combo(QWidget* parent, int id) {
    auto* c = new CFocusComboBox(parent);
    setControlId(c, id);
    return c;
}

CFocusCheck* check(QWidget* parent, int id, const char* text) {
    auto* c = new CFocusCheck(QString::fromUtf8(text), parent);
    setControlId(c, id);
    return c;
}

// A list index back into the record: a list without a selection leaves the
// record's value as it was.
void takeIndex(const QComboBox* c, int32_t& field) {
    if (c->currentIndex() >= 0)
        field = c->currentIndex();
}
// The offset serves fields that do not count from 0. With offset 1 the third vehicle button,
// position 2, is stored as 3. A group with no checked button returns -1 and leaves the field as it
// was, whatever the offset.
void takeRadio(const RadioGroup& g, int32_t& field, int offset = 0) {
    if (g.get() >= 0)
        field = g.get() + offset;
}

void warn(const std::string& text, const char* title) {
    halvane::ShowMessage(text, title, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
}

} // namespace

// Gives the position of the first checked button, or -1 when none is. Picture buttons carry their
// state in m_bChecked, so that flag is read for them instead of Qt's own isChecked().
int RadioGroup::get() const {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const QAbstractButton* b = buttons[i];
        if (auto* picture = qobject_cast<const CMetafileButton*>(b); picture ? picture->m_bChecked : b->isChecked())
            return int(i);
    }
    return -1;
}

// Writes the state of each button rather than just the chosen one, so the group ends with one
// button checked at most. An index outside the group, such as -1 or a vehicle count of 0 less 1,
// clears all of them, and takeRadio then keeps the record's value.
void RadioGroup::set(int index) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        QAbstractButton* b = buttons[i];
        const bool on = int(i) == index;
        if (auto* picture = qobject_cast<CMetafileButton*>(b)) {
            if (picture->m_bChecked != on) {
                picture->m_bChecked = on;
                picture->update();
            }
            // The chosen picture can be reached by Tab and by click, the others by click alone, so
            // the group takes a single Tab stop as ordinary radio buttons do.
            picture->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            continue;
        }
        // Exclusive buttons cannot be unchecked one by one.
        b->setAutoExclusive(false);
        b->setChecked(on);
        // Exclusivity is back on before the next button is handled, so a later click by the user
        // clears the other buttons again. While it was off, checking this button did not clear its
        // neighbours; the loop does that itself.
        b->setAutoExclusive(true);
    }
}

// ---------------------------------------------------------------------------

CCalcConditionDlg* CConditionPageBase::holder() const {
    // Null when the parent is not the conditions dialog, so callers test the result before using
    // it.
    return qobject_cast<CCalcConditionDlg*>(parentWidget());
}

// The base call comes first because FillControls writes straight into the page's widgets. Data
// must have been set before this runs, since the first values shown are taken from it.
bool CConditionPageBase::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    FillControls();
    return true;
}

// ---- common page

void CCommonConditionPageDlg::CreateControls() {
    // The button order in each group follows the stored values: wheel mode and crawler mode count
    // from 0, while the two vehicle groups stand for 1, 2 and 3 and are shifted by one in
    // FillControls and CollectInput.
    auto* wheel = group(this, "Ｔ荷重(Ａ,Ｂ)の輪荷重の扱い(&A)");
    m_wheelMode = radios(wheel, {{1049, "集中荷重"}, {1050, "等分布荷重"}});
    auto* old = group(this, "Ｔ荷重(旧)の載荷台数(&T)");
    m_oldVehicles = radios(old, {{1053, "１台"}, {1054, "２台"}, {1055, "満載"}});
    auto* crawler = group(this, "ｸﾛｰﾗｸﾚｰﾝ荷重の扱い(&C)");
    m_crawlerMode = radios(crawler, {{1051, "分布荷重"}, {1052, "線荷重"}});
    auto* vehicles = group(this, "Ｔ荷重(Ａ,Ｂ)の載荷台数(&B)");
    m_vehicles = radios(vehicles, {{1056, "１台"}, {1057, "２台"}, {1058, "満載"}});

    auto* trial = group(this, "ﾄﾗｲｱﾙ間隔(&R)");
    auto* trialRow = new QHBoxLayout(trial);
    m_trialInterval = new CNumEdit(trial);
    setControlId(m_trialInterval, 1359);
    m_trialInterval->setAlignment(Qt::AlignRight);
    m_trialInterval->setFixedWidth(70);
    trialRow->addWidget(new QLabel(QStringLiteral("設定値"), trial));
    trialRow->addWidget(m_trialInterval);
    trialRow->addWidget(new QLabel(QStringLiteral("m"), trial));
    trialRow->addStretch();

    auto* factor = group(this, "Ｔ荷重(Ｂ)の割増係数(&K)");
    auto* factorRow = new QVBoxLayout(factor);
    m_autoFactor = check(factor, 1449, "割増係数を自動計算する");
    auto* factorButton = new CFocusButton(QStringLiteral("割増係数設定"), factor);
    setControlId(factorButton, 1503);
    // Leaves through the holder's OpenScreen, so the conditions of all opened pages are collected
    // and checked before the factor screen is requested. If the check fails, the dialog stays and
    // no command is posted.
    connect(factorButton, &QPushButton::clicked, this, [this] {
        if (CCalcConditionDlg* h = holder())
            h->OpenScreen(cmd::kTLoadB);
    });
    factorRow->addWidget(m_autoFactor);
    factorRow->addWidget(factorButton, 0, Qt::AlignLeft);

    auto* patterns = group(this, "ﾄﾗｲｱﾙﾊﾟﾀｰﾝ");
    auto* patternRow = new QHBoxLayout(patterns);
    // Both directions are built by the same loop; the first id of each pair also selects its
    // pictures. CommonConditionPage's OnCommand handles these ids as the range 1422 to 1425, so
    // new ids have to be added there too.
    const struct {
        const char* title;
        RadioGroup* target;
        int first;
    } sets[] = {{"主桁方向(&X)", &m_patternAlong, 1422}, {"主桁直角方向(&Y)", &m_patternAcross, 1424}};
    for (const auto& s : sets) {
        auto* box = group(patterns, s.title);
        auto* row = new QHBoxLayout(box);
        for (int i = 0; i < 2; ++i) {
            auto* b = new CMetafileButton(box);
            setControlId(b, s.first + i);
            b->SetGroupStart(i == 0);
            // Picture numbers run on from 205 as the control ids do from 1422: the second picture
            // of the second pair has id 1425 and loads 205 + 2 + 1 = 208.
            b->LoadPicture("METAFILE", 205 + (s.first - 1422) + i);
            row->addWidget(b);
            s.target->buttons.push_back(b);
        }
        patternRow->addWidget(box);
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(wheel, 0, 0);
    grid->addWidget(old, 0, 1);
    grid->addWidget(crawler, 1, 0);
    grid->addWidget(vehicles, 1, 1);
    grid->addWidget(trial, 2, 0);
    grid->addWidget(factor, 2, 1);
    grid->addWidget(patterns, 3, 0, 1, 2);
    // The empty row below the groups takes the spare height, so the groups stay at the top when
    // the page is taller than they need.
    grid->setRowStretch(4, 1);
}

void CCommonConditionPageDlg::FillControls() {
    m_autoFactor->setChecked(m_data.autoTLoadBFactor != 0);
    m_wheelMode.set(m_data.tLoadWheelMode);
    m_crawlerMode.set(m_data.crawlerLoadMode);
    // The record holds the number of vehicles from 1, the group a position from 0: a stored 3
    // checks the third button, fully loaded.
    m_oldVehicles.set(m_data.oldTLoadVehicles - 1);
    m_vehicles.set(m_data.tLoadVehicles - 1);
    m_patternAlong.set(m_data.trialPatternAlong);
    m_patternAcross.set(m_data.trialPatternAcross);
    // The limits come from the same check-field entry that HintOf uses for the status text, so the
    // field and its hint state the same range.
    const FieldBounds trial = BoundsOf(CheckFieldOf(CheckFieldKey::TrialInterval));
    m_trialInterval->SetRealFormat(m_data.trialInterval, "%5.3lf", trial.lower, trial.upper);
}

void CCommonConditionPageDlg::CollectInput() {
    // Reverses FillControls on the page's copy of the record. Range checks are not made here; the
    // dialog checks the merged record in ValidateInput.
    m_data.autoTLoadBFactor = m_autoFactor->isChecked() ? 1 : 0;
    takeRadio(m_wheelMode, m_data.tLoadWheelMode);
    takeRadio(m_crawlerMode, m_data.crawlerLoadMode);
    takeRadio(m_oldVehicles, m_data.oldTLoadVehicles, 1);
    takeRadio(m_vehicles, m_data.tLoadVehicles, 1);
    takeRadio(m_patternAlong, m_data.trialPatternAlong);
    takeRadio(m_patternAcross, m_data.trialPatternAcross);
    m_data.trialInterval = keptDouble(m_trialInterval, m_data.trialInterval);
}

bool CCommonConditionPageDlg::OnCommand(int id, int code) {
    // A picture button reports its own check; it needs no further click.
    if (id >= 1422 && id <= 1425)
        return true;
    return CConditionPageBase::OnCommand(id, code);
}

// ---- pile page

void CPileCalcConditionPageDlg::CreateControls() {
    auto* type = group(this, "杭の計算タイプ(&T)");
    m_calcType = radios(type, {{1450, "杭の計算を行う"}, {1451, "支持杭先端の作用力"}});
    auto* machinery = group(this, "水平荷重のタイプ<建設用重機の場合>(&H)");
    m_machinery = radios(machinery, {{1452, "建設用重機荷重×0.15"}, {1453, "杭列に作用する建設用重機による反力×0.15"}});

    auto* method = group(this, "杭の計算方法(&P)");
    auto* methodGrid = new QGridLayout(method);
    m_formula = combo(method, 1043);
    for (const char* name : kFormulaNames)
        m_formula->addItem(QString::fromUtf8(name));
    // The order matches the first index of kBoundaryNames, and the position is also the stored
    // pileModel.
    m_pileModel = combo(method, 1044);
    m_pileModel->addItem(QStringLiteral("半無限長杭"));
    m_pileModel->addItem(QStringLiteral("有限長杭"));
    m_boundary = combo(method, 1045);
    auto* boundaryCaption = new QLabel(QStringLiteral("境界条件"), method);
    setControlId(boundaryCaption, 1063);
    methodGrid->addWidget(new QLabel(QStringLiteral("極限支持力算出式"), method), 0, 0);
    methodGrid->addWidget(m_formula, 0, 1);
    methodGrid->addWidget(new QLabel(QStringLiteral("杭のﾓﾃﾞﾙ"), method), 1, 0);
    methodGrid->addWidget(m_pileModel, 1, 1);
    methodGrid->addWidget(boundaryCaption, 2, 0);
    methodGrid->addWidget(m_boundary, 2, 1);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so code that
    // sets the model has to call fillBoundaryList itself, as FillControls does.
    connect(m_pileModel, &QComboBox::activated, this, [this] { fillBoundaryList(); });
    // Unlike activated, this signal also fires when code changes the index. FillControls blocks it
    // while loading and applies the rule once at the end.
    connect(m_formula, &QComboBox::currentIndexChanged, this, [this] { applyNextRule(); });

    // Each stress-check button has a blank two-line caption wide enough for
    // its focus frame to span the formula drawn beside it.
    auto* stress = group(this, "応力度照査(&G)");
    auto* stressGrid = new QGridLayout(stress);
    const int blanks[] = {24, 40, 61};
    for (int i = 0; i < 3; ++i) {
        const QString line(blanks[i], QLatin1Char(' '));
        auto* b = new CFocusRadio(line + QLatin1Char('\n') + line, stress);
        setControlId(b, 1386 + i);
        auto* f = new CFormulaStatic(stress);
        setControlId(f, 1322 + i);
        f->m_nFormula = i;
        m_stressFormulas[i] = f;
        stressGrid->addWidget(b, i, 0);
        auto* beside = new QHBoxLayout;
        beside->addSpacing(24);  // past the button's circle
        beside->addWidget(f);
        beside->addStretch();
        // The formula goes into the same grid cell as its button, so the two overlap. It is
        // created after the button and therefore lies above it, and the 24-pixel gap keeps the
        // circle uncovered.
        stressGrid->addLayout(beside, i, 0);
        m_stressCheck.buttons.push_back(b);
    }

    // The three ways side by side, each over its formula: stacked, the page
    // would not fit a 768-pixel screen.
    auto* n2 = group(this, "N2の考え方(&N)");
    auto* n2Grid = new QGridLayout(n2);
    const char* n2Texts[] = {"算術平均", "相加平均", "杭先端上方2m層のN値"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new CFocusRadio(QString::fromUtf8(n2Texts[i]), n2);
        setControlId(b, 1446 + i);
        n2Grid->addWidget(b, 0, i, Qt::AlignTop);
        if (i < 2) {
            auto* f = new CFormulaStatic(n2);
            setControlId(f, 1325 + i);
            // Formula numbers and control ids run on from the stress group: that one uses formulas
            // 0 to 2 with ids 1322 to 1324, this one 3 and 4 with 1325 and 1326. The third way has
            // no formula, hence the test on i.
            f->m_nFormula = 3 + i;
            n2Grid->addWidget(f, 1, i, Qt::AlignTop);
        }
        m_n2Method.buttons.push_back(b);
    }
    n2Grid->addWidget(new QLabel(QStringLiteral("N2：杭先端から上方2mの範囲\n　　における平均N値\n\n※極限支持力算出式が\n　新道路土工の場合有効"),
                                 n2),
                      0, 3, 2, 1, Qt::AlignTop);
    n2Grid->setColumnStretch(2, 1);

    // The three choices side by side above the formulas: the page must fit a
    // 768-pixel screen with its buttons.
    auto* grid = new QGridLayout(this);
    grid->addWidget(type, 0, 0);
    grid->addWidget(machinery, 0, 1);
    grid->addWidget(method, 0, 2);
    grid->addWidget(stress, 1, 0, 1, 3);
    grid->addWidget(n2, 2, 0, 1, 3);
    grid->setRowStretch(3, 1);
}

// Rebuilds the boundary list for the chosen pile model and keeps the position, not the text. With
// the third entry selected, changing from the semi-infinite to the finite model moves from the
// pile head that does not rotate to the fixed pile tip, because both are position 2.
void CPileCalcConditionPageDlg::fillBoundaryList() {
    const int model = m_pileModel->currentIndex();
    const int kept = m_boundary->currentIndex();
    // Emptying and refilling would otherwise send out index changes for states that exist just
    // during the rebuild.
    const QSignalBlocker block(m_boundary);
    m_boundary->clear();
    if (model == 0 || model == 1)
        for (const char* name : kBoundaryNames[model])
            m_boundary->addItem(QString::fromUtf8(name));
    // With no model selected the list stays empty, the position is invalid and the list ends
    // without a selection. takeIndex then leaves pileBoundary alone.
    m_boundary->setCurrentIndex(kept);
}

void CPileCalcConditionPageDlg::applyNextRule() {
    // In guided modes the button is left as it is. Outside them Next leads to the soil data, a
    // step that NextCommand also passes over in mode 3 when the bearing capacity is entered
    // directly, so Next is disabled for that choice.
    CCalcConditionDlg* h = holder();
    if (!h || g_GuidedDesignMode != 0)
        return;
    h->EnableNext(m_formula->currentIndex() != halvane::codes::kBearingDirectInput);
}

void CPileCalcConditionPageDlg::OnFieldFocus(int control, int other) {
    CChildPageDlg::OnFieldFocus(control, other);
    // The stress-check buttons' focus frames are drawn over the formulas:
    // once the frame has moved the formulas are drawn again on top.
    for (CFormulaStatic* f : m_stressFormulas)
        f->update();
}

bool CPileCalcConditionPageDlg::OnInitDialog() {
    CConditionPageBase::OnInitDialog();
    applyNextRule();
    return true;
}

void CPileCalcConditionPageDlg::FillControls() {
    {
        const QSignalBlocker block(m_formula);
        // The order counts: the model decides which boundary names are listed, and the boundary
        // can be selected only once its list exists. Setting the boundary first would select in
        // the old list or in an empty one.
        m_pileModel->setCurrentIndex(m_data.pileModel);
        fillBoundaryList();
        m_boundary->setCurrentIndex(m_data.pileBoundary);
        m_formula->setCurrentIndex(m_data.bearingFormulaKind);
    }
    m_calcType.set(m_data.pileCalcType);
    m_machinery.set(m_data.machineryHorizontalLoad);
    m_stressCheck.set(m_data.pileStressCheck);
    m_n2Method.set(m_data.n2Method);
    // Needed here because the formula's signal was blocked while it was being set; without this
    // call Next would keep the state of the previous record.
    applyNextRule();
}

void CPileCalcConditionPageDlg::CollectInput() {
    // Lists and groups without a selection leave their field at the value given by SetData, so the
    // page has to hold the current record before this runs.
    takeIndex(m_pileModel, m_data.pileModel);
    takeIndex(m_boundary, m_data.pileBoundary);
    takeIndex(m_formula, m_data.bearingFormulaKind);
    takeRadio(m_calcType, m_data.pileCalcType);
    takeRadio(m_machinery, m_data.machineryHorizontalLoad);
    takeRadio(m_stressCheck, m_data.pileStressCheck);
    takeRadio(m_n2Method, m_data.n2Method);
}

// ---- other page

void COtherConditionPageDlg::CreateControls() {
    auto* overhang = group(this, "張り出し部における計算方法(&H)");
    auto* overhangGrid = new QGridLayout(overhang);
    m_overhangAlong = combo(overhang, 1040);
    m_overhangAcross = combo(overhang, 1041);
    // Both directions offer the same two methods in the same order; the position, 0 for cantilever
    // plus simple beam and 1 for overhanging beam, is the stored value.
    for (CFocusComboBox* c : {m_overhangAlong, m_overhangAcross}) {
        c->addItem(QStringLiteral("片持ち梁＋単純梁"));
        c->addItem(QStringLiteral("張り出し梁"));
    }
    overhangGrid->addWidget(new QLabel(QStringLiteral("主桁方向："), overhang), 0, 0);
    overhangGrid->addWidget(m_overhangAlong, 0, 1);
    overhangGrid->addWidget(new QLabel(QStringLiteral("主桁直角方向："), overhang), 1, 0);
    overhangGrid->addWidget(m_overhangAcross, 1, 1);

    auto* support = group(this, "桁受け設計のオプション(&L)");
    auto* supportBox = new QVBoxLayout(support);
    m_girderReactions = check(support, 1064, "桁受けの主桁反力を計算で算出する");
    m_adjacentSpan = check(support, 1048, "隣接ｽﾊﾟﾝに載荷する荷重の影響を考慮する");
    supportBox->addWidget(m_girderReactions);
    supportBox->addWidget(m_adjacentSpan);

    auto* deflection = group(this, "許容たわみ量(&D)");
    auto* deflectionBox = new QHBoxLayout(deflection);
    // The grid has no cells yet. OnInitDialog lays them out with Create, and nothing may write to
    // it before that.
    m_deflection = new CGridCtrl(deflection);
    deflectionBox->addWidget(m_deflection);
    auto* rule = new QVBoxLayout;
    rule->addWidget(new CMarkupStatic(QStringLiteral("min( L／x , y )以下とする"), deflection));
    rule->addWidget(new CMarkupStatic(QStringLiteral("L：支間長 (mm)"), deflection));
    rule->addStretch();
    deflectionBox->addLayout(rule);
    deflectionBox->addStretch();

    auto* unit = group(this, "桁受け設計時の単位選択(&U)");
    m_supportInput = radios(unit, {{1444, "桁受け本数を入力"}, {1445, "分担率を入力"}});
    auto* allowable = group(this, "許容応力度の計算方法(&M)");
    auto* allowableBox = new QVBoxLayout(allowable);
    m_autoAllowable = check(allowable, 1046, "許容応力度を自動計算する");
    allowableBox->addWidget(m_autoAllowable);

    auto* young = group(this, "ﾔﾝｸﾞ係数(&E)");
    auto* youngRow = new QHBoxLayout(young);
    m_young = new CNumEdit(young);
    setControlId(m_young, 1292);
    m_young->setAlignment(Qt::AlignRight);
    m_young->setFixedWidth(60);
    // The caption fits unit system 1; OnInitDialog replaces it for any other value.
    m_youngUnit = new CMarkupStatic(QStringLiteral("×10^5` N/mm^2"), young);
    setControlId(m_youngUnit, 1293);
    youngRow->addWidget(new QLabel(QStringLiteral("E："), young));
    youngRow->addWidget(m_young);
    youngRow->addWidget(m_youngUnit);
    youngRow->addStretch();

    auto* floor = group(this, "床組の設計(&Y)");
    // Position 0 is the deck plate and 1 the H-section. RefreshPages relies on this when it forces
    // 0 in guided mode 1.
    m_floorSteel = radios(floor, {{1454, "覆工板"}, {1455, "Ｈ鋼"}}, false);

    auto* handrail = group(this, "手摺荷重(&G)");
    auto* handrailBox = new QHBoxLayout(handrail);
    auto* handrailButton = new CFocusButton(QStringLiteral("手摺荷重設定"), handrail);
    setControlId(handrailButton, 1456);
    handrailBox->addWidget(handrailButton);
    // Goes through the holder for the same reason as the factor button on the common page: the
    // input is accepted first, then the handrail screen is requested.
    connect(handrailButton, &QPushButton::clicked, this, [this] {
        if (CCalcConditionDlg* h = holder())
            h->OpenScreen(cmd::kHandrailLoad);
    });

    auto* grid = new QGridLayout(this);
    grid->addWidget(overhang, 0, 0);
    grid->addWidget(support, 0, 1);
    grid->addWidget(deflection, 1, 0, 1, 2);
    grid->addWidget(unit, 2, 0);
    grid->addWidget(allowable, 2, 1);
    grid->addWidget(young, 3, 0);
    grid->addWidget(floor, 3, 1);
    grid->addWidget(handrail, 4, 0);
    grid->setRowStretch(5, 1);
}

bool COtherConditionPageDlg::OnInitDialog() {
    // The grid before the values: FillControls writes into it.
    const int fontHeight = QFontMetrics(font()).height();
    // A rough character width derived from the font, so the columns grow with it. A font height of
    // 16 gives 16 / 2 + 1 = 9 pixels, and the caption column of 10 characters becomes 90 pixels
    // wide.
    const int cw = fontHeight / 2 + 1;
    // Four columns by three rows. Column 0 and row 0 hold the captions; columns 1 to 3 are floor
    // system, main girder and girder support, matching elements 0 to 2 of the record's arrays. Row
    // 1 is the divisor x, row 2 the limit y in millimetres.
    m_deflection->Create(QRect(0, 0, 10, 10), m_deflection->parentWidget(), 1290, 4, 3, 1, 1);
    connect(m_deflection, &CGridCtrl::cellEntered, this, &COtherConditionPageDlg::OnDeflectionCellEnter);
    setControlId(m_deflection, 1290);
    const char* headers[] = {"床組", "主桁", "桁受け"};
    for (int c = 1; c <= 3; ++c)
        m_deflection->SetCellTextAligned(c, 0, QString::fromUtf8(headers[c - 1]), kConditionAlignCentre);
    m_deflection->SetCellTextAligned(0, 1, QStringLiteral("x"), kConditionAlignCentre);
    m_deflection->SetCellTextAligned(0, 2, QStringLiteral("y (mm)"), kConditionAlignCentre);
    const int widths[] = {10, 8, 8, 8};
    for (int c = 0; c < 4; ++c)
        m_deflection->SetColumnWidth(c, widths[c] * cw);
    for (int r = 0; r < 3; ++r)
        m_deflection->SetRowHeight(r, fontHeight + 4);
    for (int c = 1; c <= 3; ++c) {
        // Both formats show whole numbers, so a cell can show less than the record holds. That is
        // why FillControls remembers the texts it produced.
        m_deflection->SetCellFormat(c, 1, QStringLiteral("+3.0f"));
        m_deflection->SetCellFormat(c, 2, QStringLiteral("+2.0f"));
        m_deflection->SetCellAlignment(c, 1, kConditionAlignRight);
        m_deflection->SetCellAlignment(c, 2, kConditionAlignRight);
    }
    // Called after widths, heights and formats are set, because the size of the grid depends on
    // them.
    m_deflection->FitToContent();
    if (g_UnitSystem != 1)
        m_youngUnit->setText(QStringLiteral("×10^6` kgf/cm^2"));
    return CConditionPageBase::OnInitDialog();
}

void COtherConditionPageDlg::FillControls() {
    m_autoAllowable->setChecked(m_data.autoAllowableStress != 0);
    for (int c = 1; c <= 3; ++c) {
        m_deflection->SetCellValue(c, 1, m_data.deflectionDivisor[c - 1]);
        m_deflection->SetCellValue(c, 2, m_data.deflectionLimitMm[c - 1]);
        // Read back from the grid after it has formatted the value, so the comparison in
        // CollectInput is between two texts of the same format. A stored 12.4 appears as 12; as
        // long as the cell still reads 12, the record keeps 12.4 and does not become 12.0.
        m_shownCells[0][c - 1] = m_deflection->GetCellText(c, 1);
        m_shownCells[1][c - 1] = m_deflection->GetCellText(c, 2);
    }
    m_deflection->update();
    m_overhangAlong->setCurrentIndex(m_data.overhangMethodAlong);
    m_overhangAcross->setCurrentIndex(m_data.overhangMethodAcross);
    m_adjacentSpan->setChecked(m_data.considerAdjacentSpan != 0);
    m_girderReactions->setChecked(m_data.computeGirderReactions != 0);
    m_supportInput.set(m_data.girderSupportInputMode);
    m_floorSteel.set(m_data.floorDeckSteel);
    const FieldBounds young = BoundsOf(CheckFieldOf(CheckFieldKey::YoungModulus));
    // The limits are passed next to the scaled value, so they have to be in shown units and not in
    // those of the record.
    m_young->SetRealFormat(m_data.youngModulus * YoungModulusShownScale(), "%4.2lf", young.lower, young.upper);
}

void COtherConditionPageDlg::CollectInput() {
    for (int c = 1; c <= 3; ++c) {
        // Cells the user did not touch give back the record's values.
        if (m_deflection->GetCellText(c, 1) != m_shownCells[0][c - 1])
            m_data.deflectionDivisor[c - 1] = m_deflection->GetCellDouble(c, 1);
        if (m_deflection->GetCellText(c, 2) != m_shownCells[1][c - 1])
            m_data.deflectionLimitMm[c - 1] = m_deflection->GetCellDouble(c, 2);
    }
    takeIndex(m_overhangAlong, m_data.overhangMethodAlong);
    takeIndex(m_overhangAcross, m_data.overhangMethodAcross);
    takeRadio(m_supportInput, m_data.girderSupportInputMode);
    takeRadio(m_floorSteel, m_data.floorDeckSteel);
    m_data.considerAdjacentSpan = m_adjacentSpan->isChecked() ? 1 : 0;
    m_data.computeGirderReactions = m_girderReactions->isChecked() ? 1 : 0;
    m_data.autoAllowableStress = m_autoAllowable->isChecked() ? 1 : 0;
    // The shown value is E scaled and rounded to two decimals: an untouched
    // field keeps E exactly.
    if (m_young->m_strText.trimmed() != FormatNumber(m_young->m_strFormat, m_data.youngModulus * YoungModulusShownScale()).trimmed())
        m_data.youngModulus = m_young->GetDouble() * youngUnit();
}

// The column is ignored because the three members share one range per row. Row 2 asks for the
// millimetre limit; other rows get the divisor's range.
void COtherConditionPageDlg::OnDeflectionCellEnter(int, int row) {
    const FieldBounds b =
        BoundsOf(CheckFieldOf(row == 2 ? CheckFieldKey::DeflectionLimit : CheckFieldKey::DeflectionDivisor));
    // The base dialog type is enough here, since just the status bar is needed; with any other
    // parent the message is dropped.
    if (auto* h = qobject_cast<CStatusBarDlg*>(parentWidget()))
        h->SetStatusText(QString::fromStdString(FormatText("%.0lf ～ %.0lf の範囲で入力してください。", b.lower, b.upper)),
                         255, 0);
}

// ---------------------------------------------------------------------------
// Holder

CCalcConditionDlg::CCalcConditionDlg(QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_data{} {
    setWindowTitle(QStringLiteral("計算条件"));
    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, 1385);
    // The pile page's width and the common page's height, with the program's fonts.
    m_tab->ReservePageSize(QSize(885, 517));
    // The dialog is passed as parent so that holder() can find it. The pages exist from here on,
    // but their controls may not, so code that touches controls asks HasWindow() first.
    m_commonPage = new CCommonConditionPageDlg(this);
    m_pilePage = new CPileCalcConditionPageDlg(this);
    m_otherPage = new COtherConditionPageDlg(this);

    // Each button reports its id with code 0, the code OnCommand tests before it looks at the id.
    auto makeButton = [this](const char* text, int id) {
        auto* b = new CFocusButton(QString::fromUtf8(text), this);
        setControlId(b, id);
        connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id, 0); });
        return b;
    };
    m_previous = makeButton("前(&<)", 1062);
    m_next = makeButton("次(&>)", 1061);
    m_ok = makeButton("OK", IDOK);
    m_ok->setDefault(true);
    m_cancel = makeButton("ｷｬﾝｾﾙ", IDCANCEL);
    m_save = makeButton("条件保存(&S)", 1060);
    m_reset = makeButton("初期化(&I)", 1059);

    auto* buttons = new QHBoxLayout;
    for (CFocusButton* b : {m_previous, m_next})
        buttons->addWidget(b);
    buttons->addStretch();
    for (CFocusButton* b : {m_ok, m_cancel, m_save, m_reset})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

CCalcConditionDlg::~CCalcConditionDlg() {
    // Done in the destructor body, while the pages and buttons still exist; Qt deletes them later,
    // in the base destructor.
    releaseFocus(this);
}

bool CCalcConditionDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    // The pages receive the record before they are added to the tab, so a page has its values by
    // the time its own OnInitDialog fills the controls.
    for (CConditionPageBase* page : {static_cast<CConditionPageBase*>(m_commonPage),
                                     static_cast<CConditionPageBase*>(m_pilePage),
                                     static_cast<CConditionPageBase*>(m_otherPage)})
        page->SetData(m_data);
    m_tab->AddPage(m_commonPage, QStringLiteral("共　通"));
    m_tab->AddPage(m_pilePage, QStringLiteral("　杭　"));
    m_tab->AddPage(m_otherPage, QStringLiteral("その他"));
    // Sends the record out once more, this time with the guided-mode rule for the deck steel
    // applied.
    RefreshPages();
    return true;
}

void CCalcConditionDlg::RefreshPages() {
    // The dialog's record is changed before it is handed out, so pages and dialog agree and a
    // stored H-section choice does not survive in this mode.
    if (g_GuidedDesignMode == 1)
        m_data.floorDeckSteel = 0;  // deck-plate design
    for (CConditionPageBase* page : {static_cast<CConditionPageBase*>(m_commonPage),
                                     static_cast<CConditionPageBase*>(m_pilePage),
                                     static_cast<CConditionPageBase*>(m_otherPage)}) {
        // Pages that were not opened get the record as well. They have no controls to fill yet,
        // and will start from this copy when they are opened.
        page->SetData(m_data);
        if (page->HasWindow())
            page->FillControls();
    }
}

void CCalcConditionDlg::CollectPages() {
    // Each page is given the merged record first, so fields it cannot read keep their current
    // values. Its copy also contains the other pages' fields, which is why the results are taken
    // over one by one. A page that was not opened is skipped and its fields stay as they are. A
    // new condition needs a line here besides the one in the page's CollectInput, or the edit is
    // lost.
    if (m_commonPage->HasWindow()) {
        m_commonPage->SetData(m_data);
        m_commonPage->CollectInput();
        const SCalcConditions& c = m_commonPage->Data();
        m_data.tLoadWheelMode = c.tLoadWheelMode;
        m_data.crawlerLoadMode = c.crawlerLoadMode;
        m_data.oldTLoadVehicles = c.oldTLoadVehicles;
        m_data.tLoadVehicles = c.tLoadVehicles;
        m_data.autoTLoadBFactor = c.autoTLoadBFactor;
        m_data.trialInterval = c.trialInterval;
        m_data.trialPatternAlong = c.trialPatternAlong;
        m_data.trialPatternAcross = c.trialPatternAcross;
    }
    if (m_pilePage->HasWindow()) {
        m_pilePage->SetData(m_data);
        m_pilePage->CollectInput();
        const SCalcConditions& p = m_pilePage->Data();
        m_data.pileStressCheck = p.pileStressCheck;
        m_data.pileModel = p.pileModel;
        m_data.pileBoundary = p.pileBoundary;
        m_data.bearingFormulaKind = p.bearingFormulaKind;
        // No control edits this field; it comes back as SetData passed it in.
        m_data.reservedValue = p.reservedValue;
        m_data.pileCalcType = p.pileCalcType;
        m_data.machineryHorizontalLoad = p.machineryHorizontalLoad;
        m_data.n2Method = p.n2Method;
    }
    if (m_otherPage->HasWindow()) {
        m_otherPage->SetData(m_data);
        m_otherPage->CollectInput();
        const SCalcConditions& o = m_otherPage->Data();
        m_data.overhangMethodAlong = o.overhangMethodAlong;
        m_data.overhangMethodAcross = o.overhangMethodAcross;
        m_data.considerAdjacentSpan = o.considerAdjacentSpan;
        // The three elements follow the grid's columns: floor system, main girder, girder support.
        for (int k = 0; k < 3; ++k) {
            m_data.deflectionDivisor[k] = o.deflectionDivisor[k];
            m_data.deflectionLimitMm[k] = o.deflectionLimitMm[k];
        }
        m_data.computeGirderReactions = o.computeGirderReactions;
        m_data.girderSupportInputMode = o.girderSupportInputMode;
        m_data.autoAllowableStress = o.autoAllowableStress;
        m_data.youngModulus = o.youngModulus;
        m_data.floorDeckSteel = o.floorDeckSteel;
    }
}

bool CCalcConditionDlg::ValidateInput() {
    // Checks the record and not the controls, so CollectPages has to run first. The field number
    // of a failure is used as a tab position and must follow the AddPage order: 0 common, 1 pile,
    // 2 other.
    const auto r = CheckCalcConditions(m_data);
    if (r.ok())
        return true;
    warn(r.message, r.title.c_str());
    m_tab->SetActivePage(r.field);
    return false;
}

// The one way out with accepted input: collect, check, then close with the given result. False
// means the dialog is still open and the message has been shown; callers must not post a command
// then.
bool CCalcConditionDlg::ApplyConditions(int result) {
    CollectPages();
    if (!ValidateInput())
        return false;
    done(result);
    return true;
}

void CCalcConditionDlg::OnOK() {
    ApplyConditions(IDOK);
}

void CCalcConditionDlg::EnableNext(bool enable) {
    m_next->setEnabled(enable);
}

int CCalcConditionDlg::NextCommand() const {
    // Reads the formula kind from the dialog's record, so it gives the right screen only after the
    // pages have been collected. Modes 1 and 2 go straight to the live loads of the floor system
    // and the main girder. Mode 3 goes to the soil data, or past it to the main girder when the
    // bearing capacity is entered directly.
    switch (g_GuidedDesignMode) {
    case 1:
        return cmd::kLiveLoadSetting[kCheckFloorSystem];
    case 2:
        return cmd::kLiveLoadSetting[kCheckMainGirder];
    case 3:
        return m_data.bearingFormulaKind == halvane::codes::kBearingDirectInput ? cmd::kLiveLoadSetting[kCheckMainGirder] : cmd::kSoilData;
    default:
        return cmd::kSoilData;
    }
}

void CCalcConditionDlg::OpenScreen(int command) {
    // The command is posted after done() has been called. Without a poster the dialog just closes.
    if (ApplyConditions(IDOK) && m_poster)
        m_poster(command);
}

bool CCalcConditionDlg::OnCommand(int id, int code) {
    if (code == 0) {
        switch (id) {
        case 1062:
            OpenScreen(cmd::kShapeData);
            return true;
        case 1061:
            // Not written as OpenScreen(NextCommand()): the argument would be evaluated before the
            // pages are collected, and a formula just changed in mode 3 would still lead to the
            // screen of the old choice.
            if (ApplyConditions(IDOK) && m_poster)
                m_poster(NextCommand());
            return true;
        case 1059:
            OnResetDefaults();
            return true;
        case 1060:
            OnSaveDefaults();
            return true;
        default:
            break;
        }
    }
    // OK, Cancel and notifications with another code are left to the base dialog.
    return CStatusBarDlg::OnCommand(id, code);
}

void CCalcConditionDlg::OnResetDefaults() {
    const char* question = "\"共通\",\"杭\",\"その他\"全てのウィンドウに対して初期化を行います。\n\nよろしいですか？";
    if (halvane::ShowMessage(question, "初期化", halvane::MessageButtons::YesNo, halvane::MessageIcon::Question) ==
        halvane::MessageAnswer::No)
        return;
    // Three layers, each over the last: an empty record, the program's defaults, then the user's
    // defaults file. The edits on all pages are given up, opened or not.
    m_data = SCalcConditions{};
    InitInputRecordDefaults(&m_data);
    std::string failure;
    ReadConditionDefaults(&m_data, &failure);
    // A failure is recognised by its text, not by a return value. The reset goes on after the
    // message, and the pages show whatever the record holds by then.
    if (!failure.empty())
        halvane::ShowMessage(resString(str::kDefaultsNotRead).toStdString() + failure, "初期化",
                             halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    RefreshPages();
}

void CCalcConditionDlg::OnSaveDefaults() {
    // The controls are collected and checked before the question, so values that fail the check
    // are not written to the defaults file. The dialog stays open afterwards, whether or not the
    // file could be written.
    CollectPages();
    if (!ValidateInput())
        return;
    // The resource string serves as the format, so it must contain exactly one place for a string,
    // which takes the screen's name.
    const std::string text = FormatText(resString(str::kSaveAsDefaultsQuestion).toStdString().c_str(), "計算条件");
    if (halvane::ShowMessage(text, "計算条件", halvane::MessageButtons::YesNo, halvane::MessageIcon::Question) ==
        halvane::MessageAnswer::No)
        return;
    if (std::string failure; !WriteConditionDefaults(&m_data, &failure))
        halvane::ShowMessage(std::string(halvane::LoadResourceString(halvane::str::kDefaultsNotSaved)) + failure, "計算条件", halvane::MessageButtons::Ok,
                             halvane::MessageIcon::Warning);
}

QString CCalcConditionDlg::HintOf(int id, int other) const {
    struct Line {
        int id;
        unsigned string;
        const char* text;
    };
    // A line gives either a string-table number or its own text. When the text is set the number
    // is 0 and is not looked up.
    static const Line kLines[] = {
        {IDOK, 62446, nullptr},  {IDCANCEL, 62447, nullptr}, {1059, 62467, nullptr}, {1060, 62470, nullptr},
        {1061, 62468, nullptr},  {1062, 62469, nullptr},     {1040, 62448, nullptr}, {1041, 62449, nullptr},
        {1043, 62451, nullptr},  {1044, 62452, nullptr},     {1046, 62455, nullptr}, {1048, 62454, nullptr},
        {1049, 62457, nullptr},  {1050, 62458, nullptr},     {1051, 62459, nullptr}, {1052, 62460, nullptr},
        {1053, 62461, nullptr},  {1054, 62462, nullptr},     {1055, 62463, nullptr}, {1056, 62464, nullptr},
        {1057, 62465, nullptr},  {1058, 62466, nullptr},     {1064, 64330, nullptr},
        {1386, 0, "応力度照査方法に使用する式を選択してください｡"},
        {1387, 0, "応力度照査方法に使用する式を選択してください｡"},
        {1388, 0, "応力度照査方法に使用する式を選択してください｡"},
        {1422, 0, "主桁方向のトライアルパターンを選択してください。"},
        {1423, 0, "主桁方向のトライアルパターンを選択してください。"},
        {1424, 0, "主桁直角方向のトライアルパターンを選択してください。"},
        {1425, 0, "主桁直角方向のトライアルパターンを選択してください。"},
        {1444, 0, "桁受け本数を入力します｡"},
        {1445, 0, "分担率を入力します｡"},
        {1446, 0, "杭先端から上方2mの範囲における平均N値の考え方を選択してください。"},
        {1447, 0, "杭先端から上方2mの範囲における平均N値の考え方を選択してください。"},
        {1448, 0, "杭先端から上方2mの範囲における平均N値の考え方を選択してください。"},
        {1449, 0, "割増係数の計算を自動計算する場合は、チェックしてください。"},
        {1450, 0, "杭の計算を行います｡"},
        {1451, 0, "支持杭先端の作用力計算を行います"},
        {1452, 0, "建設用重機荷重×0.15で水平荷重を算出します｡"},
        {1453, 0, "杭列に作用する建設用重機による反力×0.15で水平荷重を算出します｡"},
        {1454, 0, "床組の設計を行う鋼材を選択してください。"},
        {1455, 0, "床組の設計を行う鋼材を選択してください。"},
        {1456, 0, "手摺荷重を設定するときはボタンを押してください。"},
        {1503, 0, "割増係数を設定するときはボタンを押してください。"},
    };
    // For the tab control the second argument is the tab's position, and the hint is made from
    // that tab's caption.
    if (id == 1385) {
        QString caption;
        m_tab->GetTabText(other, caption);
        return caption + QStringLiteral("の入力を行います。");
    }
    if (id == 1045) {
        // The open page's list is asked first, because a model chosen there reaches the record
        // only when the pages are collected. Before the page is opened, the record is the source.
        const int model = m_pilePage->HasWindow() ? m_pilePage->PileModel()->currentIndex() : m_data.pileModel;
        return resString(model == 1 ? 61548 : 62453);
    }
    if (id == 1292)
        return QString::fromStdString(CheckFieldHint("ﾔﾝｸﾞ係数", CheckFieldKey::YoungModulus));
    // The range is put in from the check-field bounds instead of standing in the text, so a
    // changed limit shows up in the hint as well.
    if (id == 1359)
        return QString::fromStdString(FormatRangeMessage(str::kNamedRatio3Decimals, "ﾄﾗｲｱﾙ間隔",
                                                         BoundsOf(CheckFieldOf(CheckFieldKey::TrialInterval)).lower,
                                                         BoundsOf(CheckFieldOf(CheckFieldKey::TrialInterval)).upper));
    for (const Line& line : kLines) {
        if (line.id != id)
            continue;
        return line.text ? QString::fromUtf8(line.text) : resString(line.string);
    }
    // An id not in the table gives an empty text. The deflection grid, 1290, is one of these: its
    // range message comes from OnDeflectionCellEnter.
    return {};
}

void CCalcConditionDlg::OnFieldFocus(int control, int other) {
    // An empty hint is passed on too, so the text of the field just left does not stay in the
    // status bar.
    SetStatusText(HintOf(control, other), 255, 0);
}
