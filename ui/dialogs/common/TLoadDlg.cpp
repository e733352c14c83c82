/*
 * Lets the user edit one T-load record, in one screen for the old live load and one for the A and
 * B live loads, with figure labels tied to the input fields. A constructor reads the vehicle count
 * and builds the three-vehicle layout; OnInitDialog then fills the fields and hides, disables or
 * moves what fewer vehicles don't need. While the screen is open, focus sets the status hint and
 * highlights labels, and a label click moves the focus to its field. The shared base drives OK,
 * reset and save through virtual steps of each screen, with m_data as working copy and m_shownData
 * as the values last shown.
 */
#include "ui/dialogs/common/TLoadDlg.h"

#include "data/DefaultFiles.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "input/RangeTest.h"
#include "input/ScreenOkRules.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/InputValidation.h"
#include "ui/dialogs/common/LoadDialogSupport.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

using namespace load_dlg;

namespace {

// Each screen asks GetDesignSelector for its own vehicle count, so the old screen and the A/B
// screen can stand at different counts.
constexpr int kOldTLoadVehicleSelector = 11;
constexpr int kTLoadVehicleSelector = 12;

// Figure-label places in picture coordinates; the pictures are drawn around
// them. Transverse: the three vehicles' load labels on top, the wheel-spacing
// and vehicle-spacing labels under the dimension lines.
constexpr int kTopY = 8;
// Loads and wheel spacings share the vehicle columns of kVehicleX, at different heights.
constexpr int kDimY = 142;
constexpr int kVehicleX[3] = {60, 190, 320};
// Midway between neighbouring vehicles: (60 + 190) / 2 = 125 and (190 + 320) / 2 = 255.
constexpr int kSpacingX[2] = {125, 255};

// The fields and their bounds are shared with the calculation's pre-check.

const TLoadField* oldScreenFields() { return OldTLoadFields().data(); }

// Bounds are looked up through BoundsOf at each use, so the edit limits and the status hint come
// from the same source.
double lowerOf(const TLoadField& f) { return BoundsOf(f).lower; }
double upperOf(const TLoadField& f) { return BoundsOf(f).upper; }

// The default case stands for three vehicles; clampVehicles keeps other numbers from getting here.
QString vehicleName(int vehicles) {
    switch (vehicles) {
    case 1:
        return QStringLiteral("\"１台載荷\"時");
    case 2:
        return QStringLiteral("\"２台載荷\"時");
    default:
        return QStringLiteral("\"満載\"時");
    }
}

QString vehicleSuffix(int vehicles) {
    switch (vehicles) {
    case 1:
        return QStringLiteral("－１台載荷");
    case 2:
        return QStringLiteral("－２台載荷");
    default:
        return QStringLiteral("－満載");
    }
}

// Anything outside 1 to 3 becomes the full loading, not the nearest count: 0 gives 3, and so does
// 5. Later code relies on this when it treats "not 1 and not 2" as full.
int clampVehicles(int v) { return v >= 1 && v <= 3 ? v : 3; }

// The increase-factor grid's row 1 holds the parallel loading's factors,
// row 2 the orthogonal loading's.
CheckFieldKey increaseKey(int row) {
    return row == 2 ? CheckFieldKey::TLoadBIncreaseOrthogonal : CheckFieldKey::TLoadBIncreaseParallel;
}

// An id of 0 leaves the label without a control id, so it can't be renamed or disabled by id
// later. With markup set the label is a CMarkupStatic, which the casts in OnInitDialog need before
// they shorten the first load's symbol.
QLabel* addCaption(QWidget* parent, int id, const QString& text, bool markup = false) {
    QLabel* label = markup ? new CMarkupStatic(text, parent) : new QLabel(text, parent);
    if (id != 0)
        setControlId(label, id);
    return label;
}

// One line of the field group. The rows stand in the same order as the TLoadField table, because
// makeFieldBox pairs them by index. An id of 0 marks a text that is not addressed afterwards.
struct Row {
    int captionId;
    const char* caption;
    int symbolId;
    const char* symbol;
    int unitId;
    const char* unit;
};

// The field group: caption, symbol, field and unit on each row.
QGroupBox* makeFieldBox(QWidget* parent, const Row* rows, const TLoadField* fields, int count, CNumEdit** edits) {
    auto* box = new QGroupBox(QStringLiteral("荷重諸元(&W)"), parent);
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < count; ++i) {
        const Row& r = rows[i];
        grid->addWidget(addCaption(box, r.captionId, QString::fromUtf8(r.caption)), i, 0);
        grid->addWidget(addCaption(box, r.symbolId, QString::fromUtf8(r.symbol), true), i, 1);
        // The control id comes from the field table, not from the row, so hints and checks find
        // the edit by the same index i. The caller's array must have room for count edits.
        edits[i] = makeEdit(box, fields[i].id);
        grid->addWidget(edits[i], i, 2);
        grid->addWidget(addCaption(box, r.unitId, QString::fromUtf8(r.unit)), i, 3);
    }
    return box;
}

// Gives each edit its value, display format and limits together. It covers the disabled fields
// too, so they show what the record holds.
void formatFields(CNumEdit* const* edits, const TLoadField* fields, int count, const STLoad& data) {
    for (int i = 0; i < count; ++i) {
        const TLoadField& f = fields[i];
        edits[i]->SetRealFormat(data.loadData[f.record], f.displayFormat, lowerOf(f), upperOf(f));
    }
}

// Takes the edits into the record. The predicate gets the field index, not the control id; a field
// it rejects keeps the record's value, so loads that the current vehicle count leaves out are not
// overwritten. keptDouble gets the old value beside the edit for the same purpose on a field in
// use.
template <class Used>
void collectFields(CNumEdit* const* edits, const TLoadField* fields, int count, STLoad& data, Used used) {
    for (int i = 0; i < count; ++i)
        if (used(i))
            data.loadData[fields[i].record] = keptDouble(edits[i], data.loadData[fields[i].record]);
}

// Checks the fields in the given order; the first load is captioned without
// its number when the vehicles are not full.
bool validateFields(const std::vector<int>& order, CNumEdit* const* edits, const TLoadField* fields, bool full,
                    const char* singleCaption) {
    // Stops at the first field that fails and puts the focus there, so the order decides which
    // error the user sees first. Callers list just the fields in use, as a disabled field could
    // not be corrected.
    for (int i : order) {
        std::string caption = NameOf(fields[i]);
        if (i == 0 && !full)
            caption = singleCaption;
        if (!edits[i]->Validate(caption.c_str())) {
            edits[i]->setFocus();
            return false;
        }
    }
    return true;
}

// The status hint of a field (range) or button; null for other controls.
QString fieldHint(int id, const TLoadField* fields, int count, int resetId, int saveId) {
    // The field ids must run without gaps from the first one, since the id is turned into an index
    // by subtraction: with a first id of 1112, id 1115 picks fields[3].
    if (id >= fields[0].id && id < fields[0].id + count) {
        const TLoadField& f = fields[id - fields[0].id];
        return rangeHint(f.hint, lowerOf(f), upperOf(f));
    }
    return buttonHint(id, resetId, saveId);
}

} // namespace

// The transverse figure's labels: the three loads, the wheel spacing under
// each vehicle and the two vehicle spacings; with two vehicles `right` and
// `left` stand either side of the middle.
struct CTLoadDlgBase::Transverse {
    // All members but the texts are control ids. Index 0 to 2 is the vehicle from left to right in
    // the three-vehicle figure; b[0] is the gap after the first vehicle, b[1] the gap after the
    // second.
    int loads[3];
    const char* loadTexts[3];
    int a[3];
    int b[2];
    int right;
    int left;
    const char* single;  // the load's symbol when the vehicles are not full
};

namespace {
// With two vehicles the first load label, 1236, goes to the right and 1237 to the left. Both then
// carry the same symbol and lead to the same field, so the swap does not show.
constexpr CTLoadDlgBase::Transverse kOldTransverse = {
    {1236, 1237, 1238}, {"Ｗ_1", "Ｗ_2", "Ｗ_3"}, {1239, 1249, 1250}, {1240, 1248}, 1236, 1237, "Ｗ"};
// The second and third loads both read Ｐ_2 because they share one input field, 1121. Ids such as
// 1237 mean something else here than in the old screen, so the two tables can't be mixed.
constexpr CTLoadDlgBase::Transverse kTransverse = {
    {1230, 1231, 1502}, {"Ｐ_1", "Ｐ_2", "Ｐ_2"}, {1232, 1235, 1237}, {1233, 1236}, 1231, 1230, "Ｐ"};
} // namespace

// ---- shared ---------------------------------------------------------------

CTLoadDlgBase::CTLoadDlgBase(int templateId, QWidget* parent)
    : CStatusBarDlg(templateId, parent), m_shownData{}, m_data{} {
    // Set on the dialog itself, so that the controls made later by the derived constructors
    // inherit it.
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);
}

// The id is registered twice: on the control, where label() looks for it, and in the picture,
// where MoveLabel and TemplateRect use it. Both must agree. The picture is the parent and so owns
// the label.
CSelectLabel* CTLoadDlgBase::addLabel(CFigurePicture* picture, int id, const char* text, int x, int y) {
    auto* label = new CSelectLabel(QString::fromUtf8(text), picture);
    setControlId(label, id);
    picture->AddLabel(label, id, x, y);
    return label;
}

// Searches the whole dialog, so it works for labels of either picture. Gives null when no
// CSelectLabel has the id.
CSelectLabel* CTLoadDlgBase::label(int id) const {
    for (CSelectLabel* l : findChildren<CSelectLabel*>())
        if (controlId(l) == id)
            return l;
    return nullptr;
}

// Needs m_transversePicture to be set. It places the labels for three vehicles whatever the real
// count is, since arrangeTransverse works out the other layouts from these places.
void CTLoadDlgBase::addTransverseLabels(const Transverse& t) {
    for (int i = 0; i < 3; ++i)
        addLabel(m_transversePicture, t.loads[i], t.loadTexts[i], kVehicleX[i], kTopY);
    for (int i = 0; i < 3; ++i)
        addLabel(m_transversePicture, t.a[i], "ａ", kVehicleX[i], kDimY);
    for (int i = 0; i < 2; ++i)
        addLabel(m_transversePicture, t.b[i], "ｂ", kSpacingX[i], kDimY);
}

// Turns the three-vehicle layout into the one for one or two vehicles and swaps the background
// picture to match. With three vehicles neither branch runs, and the layout and picture from the
// constructor stay. The labels must already exist, as their texts are set without a null test.
void CTLoadDlgBase::arrangeTransverse(const Transverse& l) {
    CFigurePicture& t = *m_transversePicture;
    // Half the way from a vehicle to the gap beside it. With label lefts at 60 and 125 this is 65
    // / 2 = 32 in whole pixels.
    const int s = (t.TemplateRect(l.b[0]).left() - t.TemplateRect(l.a[0]).left()) / 2;
    if (m_vehicles == 1) {
        // The first vehicle's labels take over the middle column, 190 in the figure's coordinates,
        // and those of the other two are hidden.
        t.MoveLabel(l.loads[0], t.TemplateRect(l.loads[1]).left(), t.TemplateRect(l.loads[0]).top());
        label(l.loads[0])->setText(QString::fromUtf8(l.single));
        t.MoveLabel(l.a[0], t.TemplateRect(l.a[1]).left(), t.TemplateRect(l.a[1]).top());
        for (int id : {l.loads[1], l.loads[2], l.b[0], l.b[1], l.a[1], l.a[2]})
            ShowItem(id, false);
        t.ShowPicture(139);
    } else if (m_vehicles == 2) {
        const QRect first = t.TemplateRect(l.loads[0]);
        // With lefts at the constants above and s = 32, the loads go to 320 + 32 = 352 and 60 - 32
        // = 28, the wheel spacings to 92 and 288, and the one vehicle spacing to the middle at
        // 190.
        t.MoveLabel(l.right, t.TemplateRect(l.loads[2]).left() + s, first.top());
        t.MoveLabel(l.left, first.left() - s, first.top());
        const QRect a1 = t.TemplateRect(l.a[0]);
        t.MoveLabel(l.a[0], a1.left() + s, a1.top());
        t.MoveLabel(l.b[0], t.TemplateRect(l.a[1]).left(), t.TemplateRect(l.a[1]).top());
        t.MoveLabel(l.a[2], t.TemplateRect(l.a[2]).left() - s, t.TemplateRect(l.a[1]).top());
        // Both vehicles take their load from the first field, so both labels lose the number.
        label(l.loads[0])->setText(QString::fromUtf8(l.single));
        label(l.loads[1])->setText(QString::fromUtf8(l.single));
        for (int id : {l.loads[2], l.b[1], l.a[1]})
            ShowItem(id, false);
        t.ShowPicture(141);
    }
}

// The save id comes first here, while fieldHint takes the reset id first; swapping them would show
// each button the other's hint.
QHBoxLayout* CTLoadDlgBase::makeButtons(int saveId, int resetId) {
    auto* save = makeButton(this, saveId, QStringLiteral("条件保存(&S)"));
    auto* reset = makeButton(this, resetId, QStringLiteral("初期化(&I)"));
    connect(save, &QPushButton::clicked, this, [this] { OnSaveDefaults(); });
    connect(reset, &QPushButton::clicked, this, [this] { OnResetDefaults(); });
    return buttonRow(this, save, reset);
}

// The dialog closes only if TakeValidInput accepts the input. The derived ValidateInput has checks
// across fields that read m_data, not the edits, so they depend on CollectInput having filled it.
void CTLoadDlgBase::OnOK() {
    if (common_dlg::TakeValidInput(m_data, [this] { CollectInput(); }, [this] { return ValidateInput(); }))
        CStatusBarDlg::OnOK();
}

// Rewrites an edit only when the value differs beyond the tolerance, which leaves the user's own
// text in fields that a reset did not change.
void CTLoadDlgBase::refreshEdit(CNumEdit* edit, double now, double shown) {
    if (CompareTol(now, shown) != 0)
        edit->SetDouble(now, true);
}

// Moves the highlight to the labels of one field; -1 just clears it. One field can own several
// labels, such as the wheel spacing of all three vehicles, so both halves go through labelsOf.
void CTLoadDlgBase::highlight(int index) {
    if (m_selectedLabel == index)
        return;
    std::vector<int> ids;
    if (m_selectedLabel >= 0) {
        labelsOf(m_selectedLabel, ids);
        for (int id : ids) {
            CSelectLabel* l = label(id);
            if (!l)
                return;  // leaves the highlight as it was
            l->SetSelected(false);
            l->update();  // SetSelected only stores the state
        }
    }
    // Changed after the old labels are cleared, because the loop above needs the old index to find
    // them.
    m_selectedLabel = index;
    if (index < 0)
        return;
    ids.clear();
    labelsOf(index, ids);
    for (int id : ids)
        if (CSelectLabel* l = label(id)) {
            l->SetSelected(true);
            l->update();
        }
}

void CTLoadDlgBase::OnFieldFocus(int id, int) {
    // Tested with isNull, not isEmpty: null is the sign for a control that this screen has no hint
    // for.
    const QString hint = HintOf(id);
    if (hint.isNull())
        return;  // other controls leave status line and labels alone
    SetStatusText(hint, 255, 0);
    // Buttons have a hint but no field index, so focus on one passes -1 and clears the highlight.
    highlight(fieldIndexOf(id));
}

// A result of 0 from fieldOfLabel means the label has no field. The highlight is not set here;
// that is left to OnFieldFocus.
void CTLoadDlgBase::OnLabelClick(int label) {
    if (const int field = fieldOfLabel(label); field != 0)
        if (QWidget* w = GetDlgItem(field))
            w->setFocus();
}

// Loads the saved defaults over the current input. Collecting first keeps typed values that the
// defaults don't cover, and the copy in m_shownData then matches the screen. If the screen shows
// 100 and the default is 120, the refresh rewrites that edit; if the default is also 100, it is
// left alone.
void CTLoadDlgBase::OnResetDefaults() {
    CollectInput();
    m_shownData = m_data;
    // A missing file sets only the fields with built-in values.
    std::string failure;
    ReadTLoadDefaults(&m_data, standard(), m_vehicles, &failure);
    // A failure is reported but does not end the method, since built-in values may have been set
    // and still need to be shown.
    if (!failure.empty())
        halvane::ShowMessage(std::string(halvane::LoadResourceString(halvane::str::kDefaultsNotRead)) + failure,
                             saveTitle().toStdString(), halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    RefreshChangedControls();
    m_shownData = m_data;
}

void CTLoadDlgBase::OnSaveDefaults() {
    // Collected before writing, so the file gets what is on the screen and not the values the
    // dialog was opened with.
    CollectInput();
    const std::string format(halvane::LoadResourceString(halvane::str::kSaveAsDefaultsQuestion));
    const std::string name = vehicleName(m_vehicles).toStdString();
    const std::string text = FormatText(format.c_str(), name.c_str());
    const std::string title = saveTitle().toStdString();
    if (halvane::ShowMessage(text, title, halvane::MessageButtons::YesNo, halvane::MessageIcon::Question) ==
        halvane::MessageAnswer::No)
        return;
    // The standard and the vehicle count are passed just as in OnResetDefaults, so a reset asks
    // for the same set of defaults that was saved here.
    if (std::string failure; !WriteTLoadDefaults(&m_data, standard(), m_vehicles, &failure))
        halvane::ShowMessage(std::string(halvane::LoadResourceString(halvane::str::kDefaultsNotSaved)) + failure, title, halvane::MessageButtons::Ok,
                             halvane::MessageIcon::Warning);
}

// ---- old live load --------------------------------------------------------

COldTLoadDlg::COldTLoadDlg(QWidget* parent) : CTLoadDlgBase(kTemplateId, parent) {
    setWindowTitle(QStringLiteral("Ｔ荷重（旧）"));
    // Read once, before any control is made; labels, enabled fields, checks and defaults all
    // follow this number from here on.
    m_vehicles = clampVehicles(GetDesignSelector(kOldTLoadVehicleSelector));

    m_transverse = new CFigurePicture(142, this);
    setControlId(m_transverse, 1138);
    m_longitudinal = new CFigurePicture(143, this);
    setControlId(m_longitudinal, 1139);
    // The base class reaches the figure through this pointer, so it has to be set before
    // addTransverseLabels.
    m_transversePicture = m_transverse;
    addTransverseLabels(kOldTransverse);
    // Longitudinal: front and rear wheels of two vehicles in line.
    auto* pf1 = new CMarkupStatic(QStringLiteral("Ｐ_f"), m_longitudinal);
    // The wheel-load labels have no input field: neither labelsOf nor fieldOfLabel lists 1243 to
    // 1246. Plain markup labels are enough for them.
    setControlId(pf1, 1246);
    m_longitudinal->AddLabel(pf1, 1246, 30, 18);
    auto* pr1 = new CMarkupStatic(QStringLiteral("Ｐ_r"), m_longitudinal);
    setControlId(pr1, 1245);
    m_longitudinal->AddLabel(pr1, 1245, 110, 18);
    auto* pf2 = new CMarkupStatic(QStringLiteral("Ｐ_f"), m_longitudinal);
    setControlId(pf2, 1244);
    m_longitudinal->AddLabel(pf2, 1244, 240, 18);
    auto* pr2 = new CMarkupStatic(QStringLiteral("Ｐ_r"), m_longitudinal);
    setControlId(pr2, 1243);
    m_longitudinal->AddLabel(pr2, 1243, 320, 18);
    addLabel(m_longitudinal, 1241, "ｃ", 74, kDimY);
    addLabel(m_longitudinal, 1242, "ｄ", 179, kDimY);
    addLabel(m_longitudinal, 1247, "ｃ", 284, kDimY);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(m_transverse);
    pictures->addWidget(m_longitudinal);

    // The row index is the field index used throughout this class: 0 to 2 the three loads, 3 ａ, 4
    // ｂ, 5 ｃ, 6 ｄ. The empty captions put the second and third load under the first one's caption.
    const Row rows[7] = {
        {0, "１台当たりの総荷重", 1120, "Ｗ_1", 1124, "kN"}, {0, "", 1121, "Ｗ_2", 1125, "kN"},
        {0, "", 1122, "Ｗ_3", 1126, "kN"},                   {1123, "車輪間隔", 1127, "ａ", 0, "m"},
        {1129, "隣接車輌間隔", 1130, "ｂ", 1131, "m"},      {1132, "前後輪距離", 1133, "ｃ", 0, "m"},
        {1135, "連行車輌間隔", 1134, "ｄ", 1137, "m"},
    };
    auto* box = makeFieldBox(this, rows, oldScreenFields(), 7, m_edits);

    auto* buttons = makeButtons(1111, 1110);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addWidget(box);
    layout->addLayout(buttons);
}

// Tells which fields count for the number of vehicles: one vehicle uses 0, 3 and 5, two add 4,
// three use all seven. The order lists in ValidateInput and the ids disabled in OnInitDialog must
// agree with this.
bool COldTLoadDlg::used(int field) const {
    switch (field) {
    case 1:
    case 2:
    case 6:
        return m_vehicles == 3;
    case 4:
        return m_vehicles >= 2;
    default:
        return true;
    }
}

bool COldTLoadDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    setWindowTitle(windowTitle() + vehicleSuffix(m_vehicles));
    // The rows are built with kN; unit systems other than 1 show the loads in tf.
    if (g_UnitSystem != 1)
        for (int id : {1124, 1125, 1126})
            SetItemText(id, QStringLiteral("tf"));
    // Without a second vehicle there is no vehicle spacing, so its caption, symbol, edit 1116 and
    // unit are disabled.
    if (m_vehicles == 1)
        for (int id : {1129, 1130, 1116, 1131})
            EnableItem(id, false);
    if (m_vehicles != 3) {
        // One load now stands for every vehicle, so its symbol drops the number, as in the figure.
        if (auto* caption = qobject_cast<CMarkupStatic*>(GetDlgItem(1120)))
            caption->SetTextRedraw(QStringLiteral("Ｗ"));
        for (int id : {1121, 1113, 1125, 1122, 1114, 1126, 1135, 1134, 1118, 1137})
            EnableItem(id, false);
    }
    formatFields(m_edits, oldScreenFields(), 7, m_data);

    if (m_vehicles != 3) {
        // One vehicle in line: the first vehicle moves to the middle.
        const QRect c1 = m_longitudinal->TemplateRect(1241);
        // Both rectangles are read before any label moves. From the places given in the
        // constructor the shift is 179 - 74 = 105, which takes the front wheel from 30 to 135 and
        // the rear one from 110 to 215.
        const QRect d = m_longitudinal->TemplateRect(1242);
        const int shift = d.left() - c1.left();
        m_longitudinal->MoveLabel(1241, d.left(), d.top());
        for (int id : {1246, 1245}) {
            const QRect r = m_longitudinal->TemplateRect(id);
            m_longitudinal->MoveLabel(id, r.left() + shift, r.top());
        }
        for (int id : {1247, 1242, 1244, 1243})
            ShowItem(id, false);
        m_longitudinal->ShowPicture(140);
    }
    arrangeTransverse(kOldTransverse);
    return true;
}

QString COldTLoadDlg::saveTitle() const { return QStringLiteral("Ｔ荷重(旧)"); }

void COldTLoadDlg::CollectInput() {
    // The edits of unused fields are skipped, so the record keeps those values for a later run
    // with more vehicles.
    collectFields(m_edits, oldScreenFields(), 7, m_data, [this](int i) { return used(i); });
}

void COldTLoadDlg::RefreshChangedControls() {
    for (int i = 0; i < 7; ++i)
        refreshEdit(m_edits[i], m_data.loadData[oldScreenFields()[i].record], m_shownData.loadData[oldScreenFields()[i].record]);
}

bool COldTLoadDlg::ValidateInput() {
    // a, c; then by vehicle count.
    std::vector<int> order = {3, 5};
    // The numbers are field indexes as in used(); two vehicles, for example, give the order 3, 5,
    // 4, 0.
    if (m_vehicles == 1)
        order.push_back(0);
    else if (m_vehicles == 2)
        order.insert(order.end(), {4, 0});
    else
        order.insert(order.end(), {0, 1, 2, 4, 6});
    if (!validateFields(order, m_edits, oldScreenFields(), m_vehicles == 3, "１台当たりの総荷重 Ｗ"))
        return false;
    if (m_vehicles != 3)
        return true;
    // Compares the separate loads, which exist only in the full loading. It runs after the range
    // checks, and its field is an index into m_edits.
    if (const auto r = CheckOldTLoadWeights(m_data); !r.ok()) {
        showWarning(r.message, r.title);
        m_edits[r.field]->setFocus();
        return false;
    }
    return true;
}

QString COldTLoadDlg::HintOf(int id) const { return fieldHint(id, oldScreenFields(), 7, 1110, 1111); }

// Maps the edit ids 1112 to 1118 to indexes 0 to 6; other controls give -1, which clears the
// highlight.
int COldTLoadDlg::fieldIndexOf(int id) const { return id >= 1112 && id <= 1118 ? id - 1112 : -1; }

// The main label of each field is 1236 plus its index; the rest are repeats of the same dimension.
// Field 4, for example, gives 1240 and 1248. With two vehicles the first load also owns 1237,
// which otherwise belongs to field 1.
void COldTLoadDlg::labelsOf(int index, std::vector<int>& labels) const {
    labels.push_back(1236 + index);
    if (index == 0 && m_vehicles == 2)
        labels.push_back(1237);
    if (index == 3)
        labels.insert(labels.end(), {1249, 1250});
    if (index == 4)
        labels.push_back(1248);
    if (index == 5)
        labels.push_back(1247);
}

// The inverse of labelsOf: a label added there needs its case here, or a click on it does nothing.
// 1237 changes its field with the vehicle count in both.
int COldTLoadDlg::fieldOfLabel(int labelId) const {
    switch (labelId) {
    case 1236:
        return 1112;
    case 1237:
        return m_vehicles == 2 ? 1112 : 1113;
    case 1238:
        return 1114;
    case 1239:
    case 1249:
    case 1250:
        return 1115;
    case 1240:
    case 1248:
        return 1116;
    case 1241:
    case 1247:
        return 1117;
    case 1242:
        return 1118;
    default:
        return 0;
    }
}

// ---- A and B live loads ---------------------------------------------------

CTLoadDlg::CTLoadDlg(int kind, QWidget* parent) : CTLoadDlgBase(kTemplateId, parent), m_kind(kind) {
    setWindowTitle(QStringLiteral("Ｔ荷重"));
    // The kind selects the field table, but both kinds share this vehicle selector.
    m_vehicles = clampVehicles(GetDesignSelector(kTLoadVehicleSelector));

    m_transverse = new CFigurePicture(147, this);
    setControlId(m_transverse, 1163);
    m_longitudinal = new CFigurePicture(145, this);
    setControlId(m_longitudinal, 1164);
    m_transversePicture = m_transverse;
    addTransverseLabels(kTransverse);
    auto* pi = new CMarkupStatic(QStringLiteral("Ｐi"), m_longitudinal);
    setControlId(pi, 1238);
    m_longitudinal->AddLabel(pi, 1238, 190, 18);

    auto* pictures = new QGridLayout;
    pictures->addWidget(new QLabel(QStringLiteral("Ｔ荷重横方向："), this), 0, 0);
    pictures->addWidget(m_transverse, 1, 0);
    pictures->addWidget(new QLabel(QStringLiteral("Ｔ荷重縦方向："), this), 0, 1);
    pictures->addWidget(m_longitudinal, 1, 1);

    // Four fields: 0 and 1 the loads, 2 ａ, 3 ｂ. The order must match TLoadFields for either kind.
    const Row rows[4] = {
        {0, "１組当たりの荷重", 1144, "Ｐ_1", 1147, "kN"},
        {0, "", 1148, "Ｐ_2", 1150, "kN"},
        {1151, "車輪間隔", 1153, "ａ", 0, "m"},
        {1152, "隣接車輌間隔", 1154, "ｂ", 1158, "m"},
    };
    auto* box = makeFieldBox(this, rows, TLoadFields(m_kind).data(), 4, m_edits);

    auto* factors = new QGroupBox(QStringLiteral("断面力に掛ける割増係数(&A)"), this);
    setControlId(factors, 1165);
    auto* factorLayout = new QVBoxLayout(factors);
    // Reserves a place with id 1290 in the layout. OnInitDialog creates the grid over it for kind
    // 2 and hides it otherwise.
    factorLayout->addWidget(gridSlot(factors, 1290, 300, 64));

    auto* buttons = makeButtons(1162, 1161);

    auto* middle = new QHBoxLayout;
    middle->addWidget(box);
    middle->addWidget(factors);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addLayout(middle);
    layout->addLayout(buttons);
}

// One vehicle uses fields 0 and 2, two add the vehicle spacing, three add the second load.
bool CTLoadDlg::used(int field) const {
    if (field == 1)
        return m_vehicles == 3;
    if (field == 3)
        return m_vehicles >= 2;
    return true;
}

// Column 0 and row 0 hold captions, so cell (c, r) shows increaseFactor[c - 1][r - 1].
void CTLoadDlg::fillGrid() {
    for (int c = 1; c <= kLiveLoadCheckCount; ++c)
        for (int r = 1; r <= 2; ++r)
            m_grid->SetCellFormatValue(c, r, m_data.increaseFactor[c - 1][r - 1], QStringLiteral("+5.3f"), 2);
    m_grid->update();
}

bool CTLoadDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    // Only kind 2 has increase factors. For the other kind no grid is made, which is why later
    // methods test m_grid first.
    if (m_kind == 2) {
        m_grid = new CGridCtrl(this);
        m_grid->EnableColumnLimits(true);
        if (m_grid->CreateFromControl(this, 1290, 5, 3, 1, 1)) {
            // The range in the hint follows the row, because the parallel and the orthogonal
            // loading have bounds of their own.
            connect(m_grid, &CGridCtrl::cellEntered, this, [this](int, int row) {
                const FieldBounds b = BoundsOf(CheckFieldOf(increaseKey(row)));
                SetStatusText(fromStd(FormatText(" %.3lf ～ %.3lf の範囲で入力してください。", b.lower, b.upper)),
                              255, 0);
            });
            // Widths are counted in units of about half the font height: a height of 12 gives 12 /
            // 2 + 1 = 7, so 70 pixels for the caption column and 56 for the others.
            const int unit = fontPixelHeight(GetDialogFont()) / 2 + 1;
            const int widths[5] = {10, 8, 8, 8, 8};
            for (int c = 0; c < 5; ++c)
                m_grid->SetColumnWidth(c, widths[c] * unit);
            for (int r = 0; r < 3; ++r)
                m_grid->SetRowHeight(r, fontPixelHeight(GetDialogFont()) + 4);
            // A column holds one check's factors, both loadings: it admits
            // what both loadings' rows admit.
            const FieldBounds parallel = BoundsOf(CheckFieldOf(increaseKey(1)));
            const FieldBounds orthogonal = BoundsOf(CheckFieldOf(increaseKey(2)));
            // Limits are set per column and not per cell, so the overlap of both ranges is used: 1
            // to 3 and 2 to 4 would give 2 to 3.
            for (int c = 1; c < 5; ++c)
                m_grid->SetColumnLimits(c, std::max(parallel.lower, orthogonal.lower),
                                        std::min(parallel.upper, orthogonal.upper));
            const char* columns[5] = {"", "床組", "主桁", "桁受け", "中間杭"};
            for (int c = 1; c < 5; ++c)
                m_grid->SetCellTextAligned(c, 0, QString::fromUtf8(columns[c]), 1);
            m_grid->SetCellTextAligned(0, 1, QStringLiteral("平行載荷"), 1);
            m_grid->SetCellTextAligned(0, 2, QStringLiteral("直交載荷"), 1);
            // The frame takes space on both sides, hence twice its width on top of the cells'
            // extent.
            m_grid->setFixedSize(m_grid->GetExtent(5, 3) + QSize(2 * m_grid->frameWidth(), 2 * m_grid->frameWidth()));
            fitGridSlot(m_grid);
            fillGrid();
            // The frame computed the factors before it opened the screen.
            if (g_CalcConditions.autoTLoadBFactor != 0)
                for (int c = 1; c < 5; ++c)
                    for (int r = 1; r < 3; ++r)
                        m_grid->SetCellReadOnly(c, r);
            m_grid->show();
        }
    } else {
        ShowItem(1290, false);
        ShowItem(1165, false);
    }
    setWindowTitle(windowTitle() + (m_kind == 2 ? QStringLiteral("（Ｂ活荷重）") : QStringLiteral("（Ａ活荷重）")) +
                   vehicleSuffix(m_vehicles));
    if (g_UnitSystem != 1)
        for (int id : {1147, 1150})
            SetItemText(id, QStringLiteral("tf"));
    if (m_vehicles == 1)
        for (int id : {1152, 1154, 1123, 1158})
            EnableItem(id, false);
    if (m_vehicles != 3) {
        // With one or two vehicles a single load applies, so the symbol loses its number and the
        // second load's symbol, edit 1121 and unit are disabled.
        if (auto* caption = qobject_cast<CMarkupStatic*>(GetDlgItem(1144)))
            caption->SetTextRedraw(QStringLiteral("Ｐ"));
        for (int id : {1148, 1121, 1150})
            EnableItem(id, false);
    }
    formatFields(m_edits, TLoadFields(m_kind).data(), 4, m_data);

    arrangeTransverse(kTransverse);
    return true;
}

QString CTLoadDlg::saveTitle() const {
    return m_kind == 2 ? QStringLiteral("Ｔ荷重(Ｂ活荷重)") : QStringLiteral("Ｔ荷重(Ａ活荷重)");
}

void CTLoadDlg::CollectInput() {
    collectFields(m_edits, TLoadFields(m_kind).data(), 4, m_data, [this](int i) { return used(i); });
    if (!m_grid)
        return;
    for (int c = 1; c <= kLiveLoadCheckCount; ++c)
        for (int r = 1; r <= 2; ++r) {
            // Compared as text in the three-decimal form: a record value of 1.23456 shows as
            // 1.235, and as long as the cell still reads 1.235 the record keeps 1.23456. A cell
            // changed to 1.250 is taken as typed. Trimming removes the padding, which would
            // otherwise look like an edit.
            double& factor = m_data.increaseFactor[c - 1][r - 1];
            // An unedited cell gives back the record's value, not its 3 decimals.
            if (m_grid->GetCellText(c, r).trimmed() != FormatNumber(std::string("%5.3f"), factor).trimmed())
                factor = m_grid->GetCellDouble(c, r);
        }
}

void CTLoadDlg::RefreshChangedControls() {
    // Edits outside used() are not rewritten, even if the record behind them has changed.
    for (int i = 0; i < 4; ++i)
        if (used(i))
            refreshEdit(m_edits[i], m_data.loadData[TLoadFields(m_kind).data()[i].record], m_shownData.loadData[TLoadFields(m_kind).data()[i].record]);
    if (m_grid)
        fillGrid();
}

bool CTLoadDlg::ValidateInput() {
    // The wheel spacing comes first, then the fields that used() allows for the vehicle count.
    std::vector<int> order = {2};
    if (m_vehicles == 1)
        order.push_back(0);
    else if (m_vehicles == 2)
        order.insert(order.end(), {3, 0});
    else
        order.insert(order.end(), {0, 1, 3});
    if (!validateFields(order, m_edits, TLoadFields(m_kind).data(), m_vehicles == 3, "１組当たりの荷重 Ｐ"))
        return false;
    // The factor check applies to kind 2, the one with a grid; the other kind is finished after
    // the range checks.
    if (m_kind != 2)
        return true;
    const auto r = CheckTLoadIncreaseFactors(m_data);
    if (r.ok())
        return true;
    halvane::ShowMessage(r.message);
    if (m_grid) {
        m_grid->setFocus();
        // The field number counts both loadings of a check before the next check. Field 5 gives
        // column 5 / 2 + 1 = 3 and row 5 % 2 + 1 = 2, the orthogonal factor of the third check.
        m_grid->SetCurrentCell(r.field / 2 + 1, r.field % 2 + 1);
    }
    return false;
}

QString CTLoadDlg::HintOf(int id) const { return fieldHint(id, TLoadFields(m_kind).data(), 4, 1161, 1162); }

// Maps edit ids 1120 to 1123 to indexes 0 to 3, and everything else to -1.
int CTLoadDlg::fieldIndexOf(int id) const { return id >= 1120 && id <= 1123 ? id - 1120 : -1; }

// The main label is 1230 plus the index. The second load also marks 1502, the third vehicle's
// label; with two vehicles 1231 is marked with the first load instead, as both vehicles then share
// it.
void CTLoadDlg::labelsOf(int index, std::vector<int>& labels) const {
    labels.push_back(1230 + index);
    if (index == 0 && m_vehicles == 2)
        labels.push_back(1231);
    if (index == 1)
        labels.push_back(1502);
    if (index == 2)
        labels.insert(labels.end(), {1235, 1237});
    if (index == 3)
        labels.push_back(1236);
}

// The inverse of labelsOf, with 0 for labels without a field such as 1238. For 1231 the answer
// depends on the vehicle count: with two vehicles the edit 1121 is disabled, so the click goes to
// 1120.
int CTLoadDlg::fieldOfLabel(int labelId) const {
    switch (labelId) {
    case 1230:
        return 1120;
    case 1231:
        return m_vehicles == 2 ? 1120 : 1121;
    case 1502:
        return 1121;
    case 1232:
    case 1235:
    case 1237:
        return 1122;
    case 1233:
    case 1236:
        return 1123;
    default:
        return 0;
    }
}
