/*
 * Builds and runs one dialog class in three shapes: pile conditions, supporting-pile conditions
 * and embedment conditions, the kind fixed at construction. The constructor lays out the picture,
 * the fields and the buttons; OnInitDialog then calls fill, which writes the working copies into
 * the controls, so SetRecord and SetConditions have to come before it. On OK or Next, collect
 * reads the controls into local copies, the checks of the kind run on those, and the working
 * copies change after they pass. Control ids tie the parts together: FieldKeyOf turns an id into a
 * field-table row, which supplies both the limits of the edit and the range in its status hint.
 */
#include "ui/dialogs/design/PileHeadConditionDlg.h"

#include "data/DesignCodes.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "input/CommandRules.h"
#include "input/ConditionRangeChecks.h"
#include "input/PileDesignRules.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/InputValidation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

using namespace common_dlg;

// Q_INIT_RESOURCE may not be used inside a namespace, so this function stays at global scope,
// outside the unnamed namespace below.
static void loadSubstructurePictures() {
    Q_INIT_RESOURCE(substructure_pictures);
}

void initSubstructurePictures() {
    // The initialiser of a local static runs once, so further dialogs do not register the pictures
    // again.
    static const bool done = (loadSubstructurePictures(), true);
    (void)done;
}

namespace cmd = halvane::cmd;
namespace str = halvane::str;

namespace {

// V, H, M and h must keep consecutive ids in this order: the constructor gives PictureLabels a
// start and a count, 1266 - 1263 + 1 = 4, so that label 1271 + i goes with field 1263 + i. Label
// 1273, for example, belongs to M, 1265.
constexpr int kV = 1263, kH = 1264, kM = 1265, kProjection = 1266, kKH = 1267, kE = 1268, kFs = 1269;
// The weak-axis ids lie outside the run 1263 to 1266, so these fields have no label in the
// picture.
constexpr int kHWeak = 1282, kMWeak = 1283;
constexpr int kFirstLabel = 1271;

// Only the value 1 counts as SI. The labels are built with SI units, and fill overwrites them when
// this is false.
bool pileHeadInSi() {
    return g_UnitSystem == 1;
}

// Anchors of the labels Ｖ, Ｈ, Ｍ, ｈ in the pictures' own coordinates.
struct LabelAt {
    int x, y;
};
// Indexed like the label texts in the constructor, so a change of order has to be made in both.
constexpr LabelAt kPileLabels[4] = {{118, 8}, {150, 44}, {40, 30}, {24, 106}};
constexpr LabelAt kEmbedmentLabel = {108, 8};

// Symbols and units are written in the screen mark-up ("ｋ_H", "N/mm^3").
QLabel* addLabel(QWidget* parent, const char* text, int id = 0) {
    auto* label = new CMarkupStatic(QString::fromUtf8(text), parent);
    // A label without an id cannot be reached by SetItemText or ShowItem later; give one to every
    // label that fill has to change.
    if (id != 0)
        setControlId(label, id);
    return label;
}

} // namespace

CPileHeadConditionDlg::CPileHeadConditionDlg(Kind kind, QWidget* parent)
    : CStatusBarDlg(kind == Kind::Pile ? 158 : kind == Kind::SupportPile ? 30804 : 30776, parent), m_kind(kind),
      m_labels(*this, kFirstLabel, kV, kProjection - kV + 1) {
    initSubstructurePictures();
    setWindowTitle(kind == Kind::Embedment ? QStringLiteral("必要根入れ長の設計") : QStringLiteral("杭の設計"));
    // The font is set before the children are made because buildFields measures the edit width
    // with the font the edits inherit.
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);

    const int pictureId = kind == Kind::Pile ? 158 : kind == Kind::SupportPile ? 225 : 170;
    m_picture = new CInputPicture(pictureId, this);
    setControlId(m_picture, kPictureId);
    const char* const texts[4] = {"Ｖ", "Ｈ", "Ｍ", "ｈ"};
    // The embedment screen labels V alone; its second field, F_s, is no part of the labelled run.
    const int labels = kind == Kind::Embedment ? 1 : 4;
    for (int i = 0; i < labels; ++i) {
        auto* label = new CSelectLabel(QString::fromUtf8(texts[i]), m_picture);
        setControlId(label, kFirstLabel + i);
        const LabelAt at = kind == Kind::Embedment ? kEmbedmentLabel : kPileLabels[i];
        m_picture->placeLabel(label, at.x, at.y);
    }

    auto* fields = new QWidget(this);
    buildFields(fields);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Each button sends its own id through OnCommand with code 0, so Next, OK and Cancel share one
    // entry point.
    auto button = [this, buttons](int id, const char* text) {
        auto* b = new CFocusButton(QString::fromUtf8(text), this);
        setControlId(b, id);
        connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id, 0); });
        buttons->addWidget(b);
        return b;
    };
    if (kind != Kind::SupportPile) {
        button(3, "前(&<)")->setEnabled(false);  // there is no screen before
        button(4, "次(&>)");
    }
    button(IDOK, "OK")->setDefault(true);
    button(IDCANCEL, "ｷｬﾝｾﾙ");

    auto* body = new QHBoxLayout;
    body->addWidget(m_picture, 0, Qt::AlignTop);
    body->addWidget(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

// This body runs while m_labels and the child controls still exist: members are destroyed after
// it, and child widgets in the QWidget base destructor.
CPileHeadConditionDlg::~CPileHeadConditionDlg() {
    releaseFocus(this);
}

// Each call of field adds one grid row: caption, axis, symbol, edit and unit in columns 0 to 4. It
// then advances row, so row - 1 is the row just added and row itself is an empty one, which takes
// the stretch and keeps the fields at the top.
void CPileHeadConditionDlg::buildFields(QWidget* box) {
    auto* grid = new QGridLayout(box);
    int row = 0;
    auto field = [&](int id, const char* caption, const char* symbol, const char* unit, int unitId,
                     int symbolId = 0, const char* axis = "", int axisId = 0) {
        auto* e = new CNumEdit(box);
        setControlId(e, id);
        e->setAlignment(Qt::AlignRight);
        // Wide enough for the longest text a field shows whole: a computed
        // k_H of five integer digits in "%7.4lf" runs past the format's width.
        e->setFixedWidth(std::max(72, e->fontMetrics().horizontalAdvance(QStringLiteral("000000.0000")) + 8));
        grid->addWidget(addLabel(box, caption), row, 0);
        grid->addWidget(addLabel(box, axis, axisId), row, 1);
        grid->addWidget(addLabel(box, symbol, symbolId), row, 2);
        grid->addWidget(e, row, 3);
        // A unit label is made for a text or an id alone, so a unit that starts empty could still
        // be filled in later. The safety factor has neither and gets no label.
        if (*unit != '\0' || unitId != 0)
            grid->addWidget(addLabel(box, unit, unitId), row, 4);
        ++row;
    };
    field(kV, "鉛直力", "Ｖ", "kN", 1275);
    if (m_kind == Kind::Embedment) {
        field(kFs, "支持力に対する安全率", "Ｆ_s", "", 0);
        grid->setRowStretch(row, 1);
        return;
    }
    if (m_kind == Kind::SupportPile) {
        field(kH, "水平力", "Ｈ", "kN", 1276, 1387);
        field(kM, "モーメント", "Ｍ", "kN･m", 1277, 1388);
        field(kProjection, "地上部突出長", "ｈ", "m", 0);
        grid->setRowStretch(row, 1);
        return;
    }
    // The symbols and axis captions carry ids because fill renames or hides them when the check
    // covers one axis.
    field(kH, "水平力", "Ｈy", "kN", 1276, 1387, "強軸周り", 1345);
    field(kHWeak, "", "Ｈz", "kN", 1281, 1389, "弱軸周り", 1346);
    field(kM, "モーメント", "Ｍy", "kN･m", 1277, 1388, "強軸周り", 1357);
    field(kMWeak, "", "Ｍz", "kN･m", 1278, 1390, "弱軸周り", 1358);
    field(kProjection, "地上部突出長", "ｈ", "m", 0);
    field(kKH, "横方向地盤反力係数", "ｋ_H", "N/mm^3", 1279);
    m_kHMode = new CFocusComboBox(box);
    setControlId(m_kHMode, kKHModeId);
    m_kHMode->addItem(QStringLiteral("直接入力"));
    m_kHMode->addItem(QStringLiteral("自動計算"));
    grid->addWidget(m_kHMode, row - 1, 5);
    // Connected after the two items are added, so the index change from -1 to 0 that the first
    // item causes does not reach the handler. Index 0 is direct entry, the one mode in which k_H
    // can be typed.
    connect(m_kHMode, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (QWidget* kh = GetDlgItem(kKH))
            kh->setEnabled(index == 0);
    });
    // E reads "×10^5 N/mm^2", as on the calculation conditions.
    field(kE, "杭のヤング係数", "Ｅ", "", 0);
    // The power of ten and the unit are separate labels because fill replaces each by its own id;
    // together they span columns 4 and 5 of the row just added.
    auto* youngUnit = new QHBoxLayout;
    youngUnit->setSpacing(4);
    youngUnit->addWidget(addLabel(box, "×10^5", 1316));
    youngUnit->addWidget(addLabel(box, "N/mm^2", 1280));
    youngUnit->addStretch();
    grid->addLayout(youngUnit, row - 1, 4, 1, 2);
    field(kFs, "支持力に対する安全率", "Ｆ_s", "", 0);
    grid->setRowStretch(row, 1);
}

CNumEdit* CPileHeadConditionDlg::edit(int id) const {
    return qobject_cast<CNumEdit*>(GetDlgItem(id));
}

// False for the supporting-pile and embedment screens whatever the conditions hold, since those
// have no weak-axis fields.
bool CPileHeadConditionDlg::BothAxes() const {
    return m_kind == Kind::Pile && m_conditions.pileStressCheck == halvane::codes::kBothAxes;
}

bool CPileHeadConditionDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    fill();
    return true;
}

// Follows the same order of kinds as buildFields. The early returns matter: set uses the result of
// edit without a null test, so it may be called only for fields the kind has built.
void CPileHeadConditionDlg::fill() {
    // Forces show one decimal more in tf, which keeps the resolution about equal: 0.001 tf is
    // roughly 0.0098 kN, against 0.01 kN in SI.
    const char* forceFormat = pileHeadInSi() ? "%7.2lf" : "%7.3lf";
    // Every field's range comes from the field table, which the pre-checks of
    // checks 4 and 5 read too.
    const auto set = [this](int id, double value, const char* format) {
        const FieldBounds b = BoundsOf(CheckFieldOf(FieldKeyOf(m_kind, id)));
        edit(id)->SetRealFormat(value, format, b.lower, b.upper);
    };
    set(kV, m_record.verticalLoad, forceFormat);
    if (!pileHeadInSi())
        SetItemText(1275, QStringLiteral("tf"));
    if (m_kind == Kind::Embedment) {
        set(kFs, m_record.safetyFactor, "%4.2lf");
        return;
    }
    set(kH, m_record.horizontalLoad, forceFormat);
    set(kM, m_record.moment, forceFormat);
    set(kProjection, m_record.projection, "%5.2lf");
    if (!pileHeadInSi()) {
        SetItemText(1276, QStringLiteral("tf"));
        SetItemText(1277, QStringLiteral("tf･m"));
    }
    if (m_kind != Kind::Pile)
        return;

    set(kHWeak, m_record.horizontalLoadOther, forceFormat);
    set(kMWeak, m_record.momentOther, forceFormat);
    if (!pileHeadInSi()) {
        SetItemText(1281, QStringLiteral("tf"));
        SetItemText(1278, QStringLiteral("tf･m"));
        SetItemText(1279, QStringLiteral("kgf/cm^3"));
        SetItemText(1316, QStringLiteral("×10^6"));
        SetItemText(1280, QStringLiteral("kgf/cm^2"));
    }
    set(kKH, m_record.kH, pileHeadInSi() ? "%7.4lf" : "%5.2lf");
    set(kE, m_record.youngModulus / YoungModulusScale(), "%4.2lf");
    set(kFs, m_record.safetyFactor, "%4.2lf");

    if (!BothAxes()) {
        // One axis: the weak-axis values stay as they are, out of reach.
        SetItemText(1387, QStringLiteral("Ｈ"));
        SetItemText(1388, QStringLiteral("Mt"));
        // The axis captions and the weak-axis symbols disappear, while the weak-axis edits and
        // their units stay visible but disabled.
        for (int id : {1345, 1346, 1357, 1358, 1389, 1390})
            ShowItem(id, false);
        for (int id : {kHWeak, kMWeak, 1281, 1278})
            EnableItem(id, false);
    }
    // The stored mode may not be the one in effect under these conditions. The working copy takes
    // the effective mode as the screen is filled, not on OK.
    const int mode = EffectiveKHMode(m_conditions);
    if (mode != m_conditions.kHMode)
        m_conditions.kHMode = mode;
    m_kHMode->setCurrentIndex(mode == 1 ? 1 : 0);
    // The combo box signals only a change of index, so the state of the k_H field is set here too
    // and does not depend on the handler having run.
    EnableItem(kKH, mode != 1);
    // The hidden box keeps its index, and collect still reads the mode from it.
    if (!halvane::codes::allowsComputedKH(m_conditions.bearingFormulaKind))
        m_kHMode->hide();
}

// Writes only what the screen shows. The callers pass out as a copy of m_record and kHMode from
// m_conditions, so fields of other kinds, and the weak-axis values with one axis, come through
// unchanged.
void CPileHeadConditionDlg::collect(SPileHeadConditions& out, int& kHMode) const {
    out.verticalLoad = keptDouble(edit(kV), m_record.verticalLoad);
    if (m_kind == Kind::Embedment) {
        out.safetyFactor = keptDouble(edit(kFs), m_record.safetyFactor);
        return;
    }
    out.horizontalLoad = keptDouble(edit(kH), m_record.horizontalLoad);
    out.moment = keptDouble(edit(kM), m_record.moment);
    out.projection = keptDouble(edit(kProjection), m_record.projection);
    if (m_kind != Kind::Pile)
        return;
    if (BothAxes()) {
        out.horizontalLoadOther = keptDouble(edit(kHWeak), m_record.horizontalLoadOther);
        out.momentOther = keptDouble(edit(kMWeak), m_record.momentOther);
    }
    out.kH = keptDouble(edit(kKH), m_record.kH);
    // The fallback must be the same quotient that fill displayed, because the edit holds the
    // scaled modulus and not the stored one. The stored modulus then goes along into the
    // conversion back.
    const double shown = keptDouble(edit(kE), m_record.youngModulus / YoungModulusScale());
    out.youngModulus = YoungModulusFromShown(shown, m_record.youngModulus);
    out.safetyFactor = keptDouble(edit(kFs), m_record.safetyFactor);
    kHMode = m_kHMode->currentIndex();
}

// Works on local copies until the checks pass. When one fails, it returns false with the dialog
// open and both m_record and m_conditions as they were.
bool CPileHeadConditionDlg::SaveAndClose() {
    SPileHeadConditions read = m_record;
    int kHMode = m_conditions.kHMode;
    collect(read, kHMode);
    // A result of 0 means the input passed; anything else stops the save. The pile screen runs its
    // weak-axis check only after the general one has passed and only with both axes.
    const auto check = [&](std::string& message, std::string& title) -> RangeTestResult {
        switch (m_kind) {
        case Kind::Pile:
            if (const RangeTestResult r = CheckPileScreenInput(read, kHMode, message, title))
                return r;
            // A file can bring weak-axis values the fields would refuse.
            return BothAxes() ? CheckPileWeakAxisInput(&read, message, title) : 0;
        case Kind::SupportPile: return CheckSupportPileDesignInput(&read, 1, message, title);
        case Kind::Embedment: return CheckPileDesignInput(&read, 0, message, title);
        }
        return 0;
    };
    if (!common_dlg::ValidateInput(check, [this](int id) { common_dlg::focusControl(*this, id); }))
        return false;
    m_record = read;
    // The other two kinds have no mode box, so their conditions are left alone.
    if (m_kind == Kind::Pile)
        m_conditions.kHMode = kHMode;
    done(IDOK);
    return true;
}

// The result can be dropped: after a failed check done has not been called, and the dialog simply
// stays open.
void CPileHeadConditionDlg::OnOK() {
    SaveAndClose();
}

bool CPileHeadConditionDlg::OnCommand(int id, int code) {
    if (code == 0 && id == 4 && m_kind != Kind::SupportPile) {
        // Next walks on to the pile's calculation, which needs k_H.
        if (m_kind == Kind::Pile) {
            SPileHeadConditions read = m_record;
            int kHMode = m_conditions.kHMode;
            collect(read, kHMode);
            // Tested on the mode and k_H now in the controls, not the stored ones, and before
            // SaveAndClose, so a missing k_H is reported ahead of the range checks. OK does not
            // make this test.
            if (const IncompleteInput missing = MissingKH(kHMode, read.kH); missing.missing()) {
                halvane::ShowMessage(missing.message, {}, halvane::MessageButtons::Ok,
                                     halvane::MessageIcon::Warning);
                common_dlg::focusControl(*this, kKH);
                return true;
            }
        }
        // The command for the next screen is posted only after the values are saved and the dialog
        // has ended. Without a poster, Next acts like OK.
        if (SaveAndClose() && m_poster)
            m_poster(m_kind == Kind::Pile ? cmd::kPileMembers : cmd::kEmbedmentMembers);
        // True even when the checks refused the values: the command has been dealt with and must
        // not go on to the base class.
        return true;
    }
    return CStatusBarDlg::OnCommand(id, code);
}

// Serves both fill and HintOf, so the limits of an edit and the range in its hint come from the
// same row. Only the vertical load and the safety factor have rows of their own for embedment; the
// supporting-pile screen shares the pile rows.
CheckFieldKey CPileHeadConditionDlg::FieldKeyOf(Kind kind, int id) {
    using K = CheckFieldKey;
    switch (id) {
    case kV: return kind == Kind::Embedment ? K::EmbedmentVerticalLoad : K::PileVerticalLoad;
    case kH: return K::PileHorizontalLoad;
    case kHWeak: return K::PileHorizontalLoadOther;
    case kM: return K::PileMoment;
    case kMWeak: return K::PileMomentOther;
    case kProjection: return K::PileProjection;
    case kKH: return K::PileKH;
    case kE: return K::PileYoungModulus;
    case kFs: return kind == Kind::Embedment ? K::EmbedmentSafetyFactor : K::PileSafetyFactor;
    default: return K::None;
    }
}

QString CPileHeadConditionDlg::HintOf(int id) const {
    // With both axes the captions for H and M name the strong axis, to tell them from the
    // weak-axis fields; with one axis they name none.
    const bool both = BothAxes();
    auto range = [this, id](const char* caption) {
        return fromStd(CheckFieldHint(caption, FieldKeyOf(m_kind, id)));
    };
    switch (id) {
    case kV: return range("杭頭荷重（鉛直力）");
    case kH: return range(both ? "強軸周りの杭頭荷重（水平力）" : "杭頭荷重（水平力）");
    case kHWeak: return range("弱軸周りの杭頭荷重（水平力）");
    case kM: return range(both ? "強軸周りの杭頭荷重（ﾓｰﾒﾝﾄ）" : "杭頭荷重（ﾓｰﾒﾝﾄ）");
    case kMWeak: return range("弱軸周りの杭頭荷重（ﾓｰﾒﾝﾄ）");
    case kProjection: return range("地上部突出長");
    case kKH: return range("横方向地盤反力係数");
    case kE: return range("杭のヤング係数");
    case kFs: return range("支持力に対する安全率");
    case IDOK: return resString(str::kOkHint);
    case IDCANCEL: return resString(str::kCancelHint);
    // The supporting-pile screen has no Next or Previous button, so these ids give an empty hint
    // there.
    case 4: return m_kind == Kind::SupportPile ? QString() : resString(str::kNextHint);
    case 3: return m_kind == Kind::SupportPile ? QString() : resString(str::kPreviousHint);
    default: return {};
    }
}

// A control without a hint gets an empty text, which clears the hint of the field that had the
// focus before.
void CPileHeadConditionDlg::OnFieldFocus(int control, int) {
    SetStatusText(HintOf(control), 255, 0);
    m_labels.OnFieldFocus(control);
}

void CPileHeadConditionDlg::OnLabelClick(int label) {
    m_labels.OnLabelClick(label);
}
