/*
 * Runs one input screen in two forms, diagonal bracing or horizontal ties, chosen by tieMode when
 * the controls are built. Values travel from m_working into the fields in OnInitDialog and back in
 * SaveAndClose, which commits them only after the whole set has passed the check. Control ids tie
 * the parts together: FieldKeyOf maps an id to its row of the field table, and both the accepted
 * range and the status hint come from that row. The Next button uses the same save path as OK and
 * then posts the command of the member screen. Height and design method exist only for bracing, so
 * code touching them tests the mode first.
 */
#include "ui/dialogs/design/BracingDesignDlg.h"

#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "input/RangeTest.h"
#include "platform/StringIds.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/InputValidation.h"
#include "ui/dialogs/design/PileHeadConditionDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

using namespace common_dlg;

namespace cmd = halvane::cmd;
namespace str = halvane::str;

namespace {

// The three dimension fields must keep consecutive ids in the order ａ, ｂ, Ｈ, since the picture
// labels are matched to them by position.
constexpr int kA = 1276, kB = 1277, kHorizontalForce = 1278, kFactor = 1288, kLevels = 1419, kCount = 1420;
constexpr int kBracingFirstLabel = 1280;

struct BracingLabelAt {
    int x, y;
};
// Ａ, ｂ, Ｈ where pictures 159 and 161 leave room for them.
constexpr BracingLabelAt kBracingLabels[3] = {{112, 190}, {208, 92}, {20, 30}};
// The middle entry is a placeholder: the constructor skips index 1 in tie mode, so (0, 0) is not
// used as a position.
constexpr BracingLabelAt kTieLabels[3] = {{127, 190}, {0, 0}, {35, 28}};

QLabel* bracingAddLabel(QWidget* parent, const char* text, int id = 0) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    // Id 0 means the label needs no later lookup; only labels that other code addresses get one.
    if (id != 0)
        setControlId(label, id);
    return label;
}

} // namespace

// Three labels from 1280 go with three fields from 1276: 1278 - 1276 + 1 = 3, so 1280 belongs to
// 1276 and 1282 to 1278.
CBracingDesignDlg::CBracingDesignDlg(int tieMode, QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_labels(*this, kBracingFirstLabel, kA, kHorizontalForce - kA + 1) {
    initSubstructurePictures();
    // Any mode other than 1 becomes bracing. SetWorking later replaces the whole record, tieMode
    // included, so the record handed in must carry the same mode as the controls built here; the
    // height field and the radio buttons do not exist for ties.
    m_working.tieMode = tieMode == 1 ? 1 : 0;
    const bool ties = m_working.tieMode == 1;
    setWindowTitle(ties ? QStringLiteral("水平つなぎ材の設計") : QStringLiteral("斜材の設計"));
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);

    m_picture = new CInputPicture(ties ? 161 : 159, this);
    setControlId(m_picture, kPictureId);
    const char* const texts[3] = {"ａ", "ｂ", "Ｈ"};
    for (int i = 0; i < 3; ++i) {
        if (ties && i == 1)
            continue;  // ties have no height
        auto* label = new CSelectLabel(QString::fromUtf8(texts[i]), m_picture);
        setControlId(label, kBracingFirstLabel + i);
        const BracingLabelAt at = ties ? kTieLabels[i] : kBracingLabels[i];
        m_picture->placeLabel(label, at.x, at.y);
    }

    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    int row = 0;
    // Adds one row of caption, symbol, edit and unit, then advances the shared row counter, so the
    // order of the calls below is the order on screen. An id of 0 leaves that label without a
    // control id.
    auto field = [&](int id, const char* caption, const char* symbol, const char* unit, int unitId, int symbolId,
                     int captionId) {
        auto* e = new CNumEdit(fields);
        setControlId(e, id);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(72);
        grid->addWidget(bracingAddLabel(fields, caption, captionId), row, 0);
        grid->addWidget(bracingAddLabel(fields, symbol, symbolId), row, 1);
        grid->addWidget(e, row, 2);
        grid->addWidget(bracingAddLabel(fields, unit, unitId), row, 3);
        ++row;
        return e;
    };
    field(kA, "寸法", "ａ", "m", 0, 0, 0);
    if (!ties)
        field(kB, "", "ｂ", "m", 1283, 1284, 0);
    field(kLevels, "段数", "ｍ", "", 0, 0, 0);
    field(kCount, ties ? "本数" : "組数", "ｎ", "", 0, 0, 1437);
    field(kHorizontalForce, "水平力", "Ｈ", "kN", 1292, 0, 0);
    auto* increase = new QGroupBox(QStringLiteral("細長比の上限値に対する割増し(&W)"), fields);
    auto* increaseRow = new QHBoxLayout(increase);
    auto* factor = new CNumEdit(increase);
    setControlId(factor, kFactor);
    factor->setAlignment(Qt::AlignRight);
    factor->setFixedWidth(72);
    increaseRow->addWidget(bracingAddLabel(increase, "割増し係数"));
    increaseRow->addWidget(factor);
    increaseRow->addStretch();
    // The group boxes continue on the row counter of the fields and span all four columns.
    grid->addWidget(increase, row++, 0, 1, 4);
    if (!ties) {
        auto* method = new QGroupBox(QStringLiteral("設計法(&M)"), fields);
        setControlId(method, 1362);
        auto* methodRow = new QVBoxLayout(method);
        m_compression = new QRadioButton(QStringLiteral("圧縮材として設計"), method);
        setControlId(m_compression, 1360);
        m_tension = new QRadioButton(QStringLiteral("引張材として設計"), method);
        setControlId(m_tension, 1361);
        methodRow->addWidget(m_compression);
        methodRow->addWidget(m_tension);
        grid->addWidget(method, row++, 0, 1, 4);
    }
    // The row after the last one takes the spare height, which keeps the fields together at the
    // top in both modes.
    grid->setRowStretch(row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto button = [this, buttons](int id, const char* text) {
        auto* b = new CFocusButton(QString::fromUtf8(text), this);
        setControlId(b, id);
        // Clicks go through OnCommand with code 0, so each button takes the same route as a
        // command sent by id.
        connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id, 0); });
        buttons->addWidget(b);
        return b;
    };
    button(3, "前(&<)")->setEnabled(false);  // there is no screen before
    button(4, "次(&>)");
    button(IDOK, "OK")->setDefault(true);
    button(IDCANCEL, "ｷｬﾝｾﾙ");

    auto* body = new QHBoxLayout;
    body->addWidget(m_picture, 0, Qt::AlignTop);
    body->addWidget(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

CBracingDesignDlg::~CBracingDesignDlg() {
    // Runs here because the labels used by OnFieldFocus are destroyed before the base destructor
    // starts.
    releaseFocus(this);
}

CNumEdit* CBracingDesignDlg::edit(int id) const {
    // Gives null when the id is not a CNumEdit. The callers use the result unchecked, so they may
    // ask only for fields the constructor made in the current mode.
    return qobject_cast<CNumEdit*>(GetDlgItem(id));
}

bool CBracingDesignDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    const bool ties = m_working.tieMode == 1;
    // Every field's range comes from the field table, which the pre-checks of
    // checks 6 and 7 read too.
    const auto bounds = [ties](int id) { return BoundsOf(CheckFieldOf(FieldKeyOf(ties, id))); };
    const auto set = [&](int id, double value, const char* format) {
        const FieldBounds b = bounds(id);
        edit(id)->SetRealFormat(value, format, b.lower, b.upper);
    };
    // The table holds its limits as doubles; the casts cut them to whole numbers for the integer
    // fields.
    const auto setCount = [&](int id, int value) {
        const FieldBounds b = bounds(id);
        edit(id)->SetIntFormat(value, "%d", static_cast<int>(b.lower), static_cast<int>(b.upper));
    };
    set(kA, m_working.values[0], "%6.3lf");
    if (!ties)
        set(kB, m_working.values[1], "%6.3lf");
    set(kHorizontalForce, m_working.values[2], isSi() ? "%7.2lf" : "%7.3lf");
    // The constructor wrote kN as the unit of the force, so only the other unit system has to
    // replace the label.
    if (!isSi())
        SetItemText(1292, QStringLiteral("tf"));
    set(kFactor, m_working.values[3], "%5.3lf");
    setCount(kLevels, m_working.levelCount);
    setCount(kCount, m_working.setCount);
    // The radio index runs opposite to the flag: isCompression 1 gives index 0, and any other
    // value gives index 1, tension.
    m_radioIndex = m_working.isCompression == 1 ? 0 : 1;
    // Both radio pointers are null in tie mode.
    if (!ties)
        (m_radioIndex == 0 ? m_compression : m_tension)->setChecked(true);
    return true;
}

bool CBracingDesignDlg::SaveAndClose() {
    const bool ties = m_working.tieMode == 1;
    // Input is gathered in a copy that starts from the working record. A refused check leaves
    // m_working as it was, and members without a field here, such as tieMode, carry over.
    BracingWorking read = m_working;
    if (!ties)
        m_radioIndex = m_compression->isChecked() ? 0 : 1;
    // keptDouble gets the stored value beside the field, because text with three decimals cannot
    // give back a stored 1.23456.
    read.values[0] = keptDouble(edit(kA), m_working.values[0]);
    // Ties have no height field to read, so the height is stored as zero.
    read.values[1] = ties ? 0.0 : keptDouble(edit(kB), m_working.values[1]);
    read.values[2] = keptDouble(edit(kHorizontalForce), m_working.values[2]);
    read.values[3] = keptDouble(edit(kFactor), m_working.values[3]);
    if (!ties)
        read.isCompression = m_radioIndex == 0 ? 1 : 0;
    read.levelCount = edit(kLevels)->GetInt();
    read.setCount = edit(kCount)->GetInt();
    // When the check refuses the input, the second callback moves the focus to the field whose id
    // it is given, and the dialog stays open.
    if (!common_dlg::ValidateInput(
            [&](std::string& message, std::string& title) { return CheckBracingScreenInput(read, message, title); },
            [this](int id) { common_dlg::focusControl(*this, id); }))
        return false;
    // The record must be complete before the dialog ends, as the caller reads Working() after OK.
    m_working = read;
    done(IDOK);
    return true;
}

void CBracingDesignDlg::OnOK() {
    SaveAndClose();
}

bool CBracingDesignDlg::OnCommand(int id, int code) {
    // The command is posted only after a successful save, so refused input neither closes the
    // screen nor opens the next one. Without a poster the button acts like OK.
    if (code == 0 && id == 4) {
        if (SaveAndClose() && m_poster)
            m_poster(m_working.tieMode == 1 ? cmd::kTieMembers : cmd::kBracingMembers);
        return true;
    }
    return CStatusBarDlg::OnCommand(id, code);
}

CheckFieldKey CBracingDesignDlg::FieldKeyOf(bool ties, int id) {
    using K = CheckFieldKey;
    // Kept free of dialog state so that ranges and hints can be found from the mode and the id
    // alone. The tie screen has no height, hence None for that field.
    switch (id) {
    case kA: return ties ? K::TieWidth : K::BracingWidth;
    case kB: return ties ? K::None : K::BracingHeight;
    case kHorizontalForce: return ties ? K::TieForce : K::BracingForce;
    case kFactor: return ties ? K::TieIncrease : K::BracingIncrease;
    case kLevels: return ties ? K::TieTiers : K::BracingTiers;
    case kCount: return ties ? K::TieCount : K::BracingSets;
    default: return K::None;
    }
}

QString CBracingDesignDlg::HintOf(int id) const {
    const bool ties = m_working.tieMode == 1;
    // Builds the hint from the same table row that limits the field, so the range shown and the
    // range enforced cannot drift apart.
    auto range = [ties, id](const char* caption) { return fromStd(CheckFieldHint(caption, FieldKeyOf(ties, id))); };
    switch (id) {
    case kA: return range("寸法（水平方向）");
    case kB: return range("寸法（鉛直方向）");
    case kHorizontalForce: return range("水平力");
    case kFactor: return range("割増し係数");
    case 1360: return QStringLiteral("斜材を圧縮材として設計する");
    case 1361: return QStringLiteral("斜材を引張材として設計する");
    case kLevels: return range(ties ? "水平つなぎ材の段数" : "斜材の段数");
    case kCount: return range(ties ? "水平つなぎ材の本数" : "斜材の組数");
    case IDOK: return resString(str::kOkHint);
    case IDCANCEL: return resString(str::kCancelHint);
    case 3: return resString(str::kPreviousHint);
    case 4: return resString(str::kNextHint);
    default: return {};
    }
}

void CBracingDesignDlg::OnFieldFocus(int control, int) {
    SetStatusText(HintOf(control), 255, 0);
    m_labels.OnFieldFocus(control);
}

void CBracingDesignDlg::OnLabelClick(int label) {
    m_labels.OnLabelClick(label);
}
