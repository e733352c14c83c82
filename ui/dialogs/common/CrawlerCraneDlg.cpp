/*
 * Edits one crawler-crane record and browses, extends or prunes the catalogue of such cranes.
 * m_data is the working record and m_shownData a snapshot of what the controls show. CollectInput
 * carries the controls into m_data, and RefreshChangedControls writes back just the members that
 * differ from the snapshot. Code that replaces m_data therefore needs a correct snapshot before
 * the refresh and has to renew it afterwards. Registering, deleting and browsing collect the input
 * first, so that they work on what is typed and not on an older record.
 */
#include "ui/dialogs/common/CrawlerCraneDlg.h"

#include "data/Catalog.h"
#include "data/Defaults.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "input/InputRangeChecks.h"
#include "platform/StringIds.h"
#include "platform/Text.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TextEdit.h"
#include "ui/dialogs/common/CraneDialogSupport.h"
#include "ui/dialogs/common/InputValidation.h"
#include "ui/dialogs/common/LoadDialogSupport.h"
#include "ui/dialogs/common/MachineFileDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <utility>

using namespace load_dlg;

namespace str = halvane::str;

namespace {

constexpr int kCrawlerModeSelector = 4;
constexpr int kCrawlerPictureBase = 171;
constexpr int kCrawlerRegister = 1330;
constexpr int kCrawlerDelete = 1185;
constexpr int kCrawlerReference = 1186;
constexpr int kCrawlerNameId = 1187;

// The nine reals in record order; their bounds, formats and hints are the
// range check's.
struct EditField {
    // Serves twice: as the control's id and as the key of the row in CrawlerCraneFields() that
    // holds the value, format and bounds.
    int id;
    const char* registerHint;
};
// The index is the record order, not the id order: index 3 is 1188, index 7 is 1196 and index 8 is
// 1195. Each index into m_edits follows this table, so a moved row changes which edit the layout
// and the tab order pick.
const EditField kEdits[CCrawlerCraneDlg::kFieldCount] = {
    {1190, "ﾀﾝﾌﾞﾗ中心距離を入力してください。"},     {1191, "ｸﾛｰﾗｼｭｰ幅を入力してください。"},
    {1192, "ｸﾛｰﾗｼｭｰ間隔を入力してください。"},       {1188, "自重を入力してください。"},
    {1189, "吊り荷重を入力してください。"},           {1193, "前方吊りの重心位置を入力してください。"},
    {1194, "側方吊りの分担率を入力してください。"},   {1196, "斜方吊りの分担率を入力してください。"},
    {1195, "斜方吊りの重心位置を入力してください。"},
};

// Gives null for an id without a row in the check's table.
const ScreenField<SCrawlerCrane>* checkedField(int id) {
    for (const ScreenField<SCrawlerCrane>& f : CrawlerCraneFields())
        if (f.id == id)
            return &f;
    return nullptr;
}

// The field of edit i (record order); every edit has one.
const ScreenField<SCrawlerCrane>& crawlerFieldOf(int i) {
    // Dereferenced without a test: a new row in kEdits needs a row with the same id in
    // CrawlerCraneFields().
    return *checkedField(kEdits[i].id);
}

} // namespace

// Only builds the controls. Whatever depends on the record, the unit system or the registration
// mode waits for OnInitDialog, because SetData and SetRegisterMode are called on the finished
// object.
CCrawlerCraneDlg::CCrawlerCraneDlg(QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_shownData{}, m_data{} {
    setWindowTitle(QStringLiteral("ｸﾛｰﾗｸﾚｰﾝ"));
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);

    // Any selector value but 1 counts as 0, so the picture is 171 or 172 and no other number can
    // arise.
    const int mode = GetDesignSelector(kCrawlerModeSelector) == 1 ? 1 : 0;
    m_picture = new CFigurePicture(kCrawlerPictureBase + mode, this);
    setControlId(m_picture, 1197);
    struct Label {
        int id;
        const char* text;
        int x, y;
        bool select;
    };
    // The three selectable labels carry the ids of their edits plus 57, for example 1248 for edit
    // 1191. highlight and OnLabelClick calculate with that distance, so these ids must stay
    // consecutive and in the order of the edits.
    const Label labels[] = {
        {1247, "Ｌ", 162, 190, true}, {1248, "Ｂ", 308, 36, true},  {1249, "Ｈ", 348, 80, true},
        {1327, "ｑ1", 24, 36, false}, {1328, "ｑ2", 24, 126, false}, {1329, "Ｌ’", 84, 16, false},
    };
    for (const Label& l : labels) {
        // The two classes have no common type for the conditional operator by themselves; the cast
        // of one branch to QLabel* supplies it.
        QLabel* w = l.select ? static_cast<QLabel*>(new CSelectLabel(QString::fromUtf8(l.text), m_picture))
                             : new CMarkupStatic(QString::fromUtf8(l.text), m_picture);
        setControlId(w, l.id);
        m_picture->AddLabel(w, l.id, l.x, l.y);
    }

    m_name = new CTextEdit(this);
    setControlId(m_name, kCrawlerNameId);
    RefuseBlanks(m_name);
    // The edits start as children of the dialog and move into their group boxes when the layouts
    // below take them.
    for (int i = 0; i < kFieldCount; ++i)
        m_edits[i] = makeEdit(this, kEdits[i].id);

    auto* main = new QGroupBox(QStringLiteral("主要諸元"), this);
    auto* grid = new QGridLayout(main);
    // The argument field is an index into m_edits, not the grid row: row 0 shows the weight, which
    // is index 3.
    auto row = [&](int r, const char* caption, const char* symbol, int field, QLabel* unit) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), main), r, 0);
        grid->addWidget(new CMarkupStatic(QString::fromUtf8(symbol), main), r, 1);
        grid->addWidget(m_edits[field], r, 2);
        grid->addWidget(unit, r, 3);
    };
    // These two units get ids because FillControls changes their text in the other unit system;
    // the metre labels stay as they are and need none.
    auto* weightUnit = new QLabel(QStringLiteral("kN"), main);
    setControlId(weightUnit, 1345);
    auto* liftUnit = new QLabel(QStringLiteral("kN"), main);
    setControlId(liftUnit, 1346);
    row(0, "自重", "Ｗ", 3, weightUnit);
    row(1, "吊り荷重", "Ｔ", 4, liftUnit);
    row(2, "ﾀﾝﾌﾞﾗ中心距離", "Ｌ", 0, new QLabel(QStringLiteral("m"), main));
    row(3, "ｸﾛｰﾗｼｭｰ幅", "Ｂ", 1, new QLabel(QStringLiteral("m"), main));
    row(4, "ｸﾛｰﾗｼｭｰ間隔", "Ｈ", 2, new QLabel(QStringLiteral("m"), main));

    // The units are read in step with the rows, so both lists must have the same length. For the
    // oblique group, edit 8 gets the first unit and edit 7 the second, the percent sign.
    auto group = [&](const char* title, const std::initializer_list<std::pair<const char*, int>>& rows,
                     const std::initializer_list<const char*>& units) {
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        auto* g = new QGridLayout(box);
        int r = 0;
        auto unit = units.begin();
        for (const auto& [caption, field] : rows) {
            g->addWidget(new QLabel(QString::fromUtf8(caption), box), r, 0);
            m_edits[field]->setParent(box);
            g->addWidget(m_edits[field], r, 1);
            g->addWidget(new QLabel(QString::fromUtf8(*unit++), box), r, 2);
            ++r;
        }
        return box;
    };
    QGroupBox* front = group("前方吊り諸元(&F)", {{"重心位置 Ｌ’", 5}}, {"×Ｌ"});
    QGroupBox* side = group("側方吊り諸元(&S)", {{"分担率", 6}}, {"%"});
    QGroupBox* oblique = group("斜方吊り諸元(&L)", {{"重心位置 Ｌ’", 8}, {"分担率", 7}}, {"×Ｌ", "%"});

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("名称"), this));
    nameRow->addWidget(m_name);
    auto* reference = makeButton(this, kCrawlerReference, QStringLiteral("参照(&R)"));
    auto* registerButton = makeButton(this, kCrawlerRegister, QStringLiteral("登録(&P)"));
    auto* deleteButton = makeButton(this, kCrawlerDelete, QStringLiteral("削除(&D)"));
    nameRow->addWidget(reference);
    nameRow->addWidget(registerButton);
    nameRow->addWidget(deleteButton);
    connect(reference, &QPushButton::clicked, this, [this] { OnReference(); });
    connect(registerButton, &QPushButton::clicked, this, [this] { OnRegister(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { OnDelete(); });

    auto* right = new QVBoxLayout;
    right->addWidget(main);
    right->addWidget(front);
    right->addWidget(side);
    right->addWidget(oblique);
    right->addWidget(new QLabel(QStringLiteral("分担率：ｑ1／(ｑ1＋ｑ2)×100"), this));
    auto* body = new QHBoxLayout;
    body->addWidget(m_picture, 0, Qt::AlignTop);
    body->addLayout(right);
    // Tab goes through the fields as the screen shows them (top to bottom),
    // not in the record's order they were made in.
    QWidget* previous = m_name;
    for (int field : {3, 4, 0, 1, 2, 5, 6, 8, 7}) {
        setTabOrder(previous, m_edits[field]);
        previous = m_edits[field];
    }

    auto* buttons = buttonRow(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

// In registration mode the record passed by SetData is replaced by the initial one, which has to
// happen before FillControls shows it. The catalogue must be loaded before updateReference, which
// looks at its count.
bool CCrawlerCraneDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    if (m_registerMode == 1) {
        closeOnly(this);
        setWindowTitle(QStringLiteral("ｸﾛｰﾗｸﾚｰﾝ重機ﾌｧｲﾙの登録"));
        InitCrawlerCrane(&m_data);
    }
    FillControls();
    LoadCraneTable();
    updateReference();
    return true;
}

// Sets text, format and bounds of each control regardless of the snapshot; later changes go
// through RefreshChangedControls, which relies on the formats set here.
void CCrawlerCraneDlg::FillControls() {
    m_name->SetText(fromStd(cp932FieldToUtf8(m_data.name, sizeof m_data.name)), kCraneNameFormat);
    for (int i = 0; i < kFieldCount; ++i) {
        const ScreenField<SCrawlerCrane>& f = crawlerFieldOf(i);
        const FieldBounds b = BoundsOf(f);
        m_edits[i]->SetRealFormat(m_data.*f.value, f.displayFormat, b.lower, b.upper);
        if (m_registerMode == 1)
            m_edits[i]->EnableValidation(false);
    }
    // The labels were built with kN; only their text changes here, no value is converted.
    if (g_UnitSystem != 1) {
        SetItemText(1345, QStringLiteral("tf"));
        SetItemText(1346, QStringLiteral("tf"));
    }
    m_shownData = m_data;
}

void CCrawlerCraneDlg::LoadCraneTable() { m_catalog.Load(); }

// Called after loading, registering and deleting, since each of them can change the count between
// zero and more.
void CCrawlerCraneDlg::updateReference() { EnableItem(kCrawlerReference, m_catalog.Count() > 0); }

// The present value of each member is an input too: keptDouble receives it together with the edit.
void CCrawlerCraneDlg::CollectInput() {
    SetNameField(m_data.name, sizeof m_data.name, m_name->GetText());
    for (int i = 0; i < kFieldCount; ++i)
        m_data.*crawlerFieldOf(i).value = keptDouble(m_edits[i], m_data.*crawlerFieldOf(i).value);
}

// Leaves m_shownData alone; the caller renews it afterwards. Names are compared byte by byte over
// the whole array, numbers within the tolerance of CompareTol. If a chosen crane differs only in
// its weight, a single edit is rewritten.
void CCrawlerCraneDlg::RefreshChangedControls() {
    if (std::memcmp(m_data.name, m_shownData.name, sizeof m_data.name) != 0)
        m_name->SetTextRedraw(fromStd(cp932FieldToUtf8(m_data.name, sizeof m_data.name)), true);
    for (int i = 0; i < kFieldCount; ++i) {
        const double now = m_data.*crawlerFieldOf(i).value;
        if (CompareTol(now, m_shownData.*crawlerFieldOf(i).value) != 0)
            m_edits[i]->SetDouble(now, true);
    }
}

// AskOverwrite is passed as a callback, so the catalogue decides whether the question comes up
// during the registration.
void CCrawlerCraneDlg::OnRegister() {
    CollectInput();
    ReportRegister(m_catalog.Register(m_data, AskOverwrite), m_catalog.FileProblem(), m_catalog.WriteFailure());
    m_name->setFocus();
    updateReference();
}

// The snapshot has to be taken before the record is initialised. After CollectInput m_data matches
// the controls, so the refresh finds exactly the fields whose initial value differs; with a
// snapshot taken later it would find none.
void CCrawlerCraneDlg::resetScreen() {
    m_shownData = m_data;
    InitCrawlerCrane(&m_data);
    RefreshChangedControls();
    m_shownData = m_data;
}

// The name is read back from the record after CollectInput, so it is looked up in the encoding and
// length in which names are stored. A name that is not registered resets the screen as a completed
// deletion does.
void CCrawlerCraneDlg::OnDelete() {
    CollectInput();
    const std::string name(halvane::text::fieldText(m_data.name, sizeof m_data.name));
    if (ReportDelete(m_catalog.Delete(name, AskDelete), m_catalog.FileProblem(), m_catalog.WriteFailure()))
        resetScreen();
    updateReference();
    m_name->setFocus();
}

void CCrawlerCraneDlg::OnReference() {
    if (m_catalog.Count() == 0)
        ReportNoCatalogue(61605);
    else
        BrowseCraneFile();
    m_name->setFocus();
}

// Previews the crane marked in the open list by overwriting the whole working record;
// BrowseCraneFile holds the copy that undoes it.
void CCrawlerCraneDlg::OnCraneSelected(int index) {
    // A selection still queued when the list has closed is stale.
    if (!m_openList || index < 0 || index >= m_catalog.Count())
        return;
    m_data = m_catalog.Entry(index);
    RefreshChangedControls();
    m_shownData = m_data;
}

// Runs the list as a modal dialog over this screen. Selections made meanwhile reach
// OnCraneSelected as previews, and the result of the list decides whether a crane or the former
// input remains.
void CCrawlerCraneDlg::BrowseCraneFile() {
    // A null point means no position is known yet, and the list opens at the picture's top left
    // corner. Later it opens where it was last left.
    if (m_listPos.isNull())
        m_listPos = m_picture->mapToGlobal(QPoint(0, 0));
    CMachineFileDlg list(this);
    // Queued, so the preview runs from the event loop and not inside the list's own signal. The
    // price is that a selection can arrive after the list has closed, which m_openList lets
    // OnCraneSelected detect.
    connect(&list, &CMachineFileDlg::selectionChanged, this, &CCrawlerCraneDlg::OnCraneSelected,
            Qt::QueuedConnection);
    QStringList names;
    // The names go in by catalogue order, so an index in the list is also an index into the
    // catalogue.
    for (int i = 0; i < m_catalog.Count(); ++i)
        names.push_back(fromStd(cp932FieldToUtf8(m_catalog.Entry(i).name, kCraneNameSize)));
    list.SetNames(std::move(names));
    list.SetPosition(m_listPos);
    // Collected before the copy is made, so that cancelling the list brings back values typed but
    // not registered.
    CollectInput();
    const SCrawlerCrane kept = m_data;
    m_shownData = m_data;
    m_openList = &list;
    const int result = list.exec();
    m_openList = nullptr;
    // The entry is fetched again by its index, because the last queued selection may not have been
    // delivered when the list closes.
    if (result == IDOK && list.SelectedIndex() >= 0 && list.SelectedIndex() < m_catalog.Count())
        m_data = m_catalog.Entry(list.SelectedIndex());
    else
        m_data = kept;  // the preview is undone
    // The snapshot still describes the last preview, so after a cancel just the fields that the
    // preview changed are written back.
    RefreshChangedControls();
    m_shownData = m_data;
    m_listPos = list.Position();
}

// The code returned by the check is used directly as the id of the control that gets the focus.
bool CCrawlerCraneDlg::ValidateInput() {
    return common_dlg::ValidateInput(
        [this](std::string& message, std::string& title) { return CheckCrawlerCraneInput(&m_data, message, title); },
        [this](int id) { common_dlg::focusControl(*this, id); });
}

// After a failed check the record returns to its former state while the edits keep the typed text,
// so the user can correct it and press OK again.
void CCrawlerCraneDlg::OnOK() {
    if (common_dlg::TakeValidInput(m_data, [this] { CollectInput(); }, [this] { return ValidateInput(); }))
        CStatusBarDlg::OnOK();
}

// The edits are looked up first. In registration mode they show the plain prompt instead of the
// range, in line with the validation that FillControls turns off.
QString CCrawlerCraneDlg::HintOf(int id) const {
    for (const EditField& e : kEdits) {
        if (e.id != id)
            continue;
        if (m_registerMode == 1)
            return QString::fromUtf8(e.registerHint);
        const FieldBounds b = BoundsOf(*checkedField(id));
        return rangeHint(checkedField(id)->hint, b.lower, b.upper);
    }
    switch (id) {
    case kCrawlerNameId:
        return intHint(61567, kCraneNameFormatWidth, 0);
    case kCrawlerRegister:
        return QStringLiteral("現在入力されているﾃﾞｰﾀを登録します。");
    case kCrawlerDelete:
        return QStringLiteral("現在入力されているﾃﾞｰﾀを削除します。該当する名称が無い場合は初期化します。");
    case kCrawlerReference:
        return resString(str::kCraneListHint);
    case IDOK:
        return resString(str::kOkHint);
    case IDCANCEL:
        return resString(str::kCancelHint);
    default:
        return QString();
    }
}

// The cast gives null for the labels that are not selectable, such as 1327, so callers have to
// test the result.
CSelectLabel* CCrawlerCraneDlg::label(int id) const {
    return qobject_cast<CSelectLabel*>(m_picture->Label(id));
}

// Takes 0 to 2 for labels 1247 to 1249 and -1 for none. At most one label is marked, since the old
// one is cleared before the new one is set.
void CCrawlerCraneDlg::highlight(int index) {
    if (index == m_selectedLabel)
        return;
    // SetSelected only stores the state: each label is drawn again.
    if (m_selectedLabel >= 0)
        if (CSelectLabel* old = label(1247 + m_selectedLabel)) {
            old->SetSelected(false);
            old->update();
        }
    m_selectedLabel = index;
    if (index >= 0)
        if (CSelectLabel* now = label(1247 + index)) {
            now->SetSelected(true);
            now->update();
        }
}

// Edit 1191 gives index 1 and so marks label 1248. Focus on any control outside 1190 to 1192
// clears the mark.
void CCrawlerCraneDlg::OnFieldFocus(int id, int) {
    SetStatusText(HintOf(id), 255, 0);
    highlight(id >= 1190 && id <= 1192 ? id - 1190 : -1);
}

// The reverse of the mapping in OnFieldFocus: label 1248 minus 57 leads to edit 1191.
void CCrawlerCraneDlg::OnLabelClick(int label) {
    if (label >= 1247 && label <= 1249)
        if (QWidget* field = GetDlgItem(label - 57))
            field->setFocus();
}
