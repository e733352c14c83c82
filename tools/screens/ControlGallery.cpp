/*
 * Puts one sample of each input control on a single dialog, with fixed contents chosen to show
 * different states. The constructor builds the whole layout: figure and picture buttons on the
 * left, tab control and buttons on the right, formula labels across the bottom. The two tab pages
 * are classes of their own that create their controls in CreateControls, and the constructor adds
 * them to the tab control last. The status text follows in OnInitDialog, so a caller has to run
 * that step as well to see the full dialog.
 */
#include "tools/screens/ControlGallery.h"

#include "ui/controls/FocusControls.h"
#include "ui/controls/FormulaStatic.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/MetafilePicture.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/controls/TextEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
class NumbersPage : public CChildPageDlg {
public:
    explicit NumbersPage(QWidget* holder) : CChildPageDlg(0, holder) {}

protected:
    void CreateControls() override {
        auto* form = new QFormLayout(this);
        auto* inRange = new CNumEdit(this);
        // 2.5 lies within the limits 0 to 10, so this field shows the normal state; the next one
        // holds 12.5, above the upper limit, to show the other.
        inRange->SetRealFormat(2.5, "%7.2lf", 0.0, 10.0);
        auto* outOfRange = new CNumEdit(this);
        outOfRange->SetRealFormat(12.5, "%7.2lf", 0.0, 10.0);
        auto* countRow = new QHBoxLayout;
        auto* count = new CNumEdit(this);
        count->SetIntFormat(3, "%2d", 1, 20);
        auto* spin = new CNumSpinButton(this);
        spin->SetBuddy(count);
        // Range and position repeat the limits 1 to 20 and the value 3 given to the buddy field;
        // change them together, or the arrows and the field disagree.
        spin->SetRange(1, 20);
        spin->SetPos(3);
        countRow->addWidget(count);
        countRow->addWidget(spin);
        auto* name = new CTextEdit(this);
        name->SetText(QStringLiteral("ｸﾛｰﾗｸﾚｰﾝ 50t吊"), "%20s");
        form->addRow(new CMarkupStatic(QStringLiteral("幅員 Ｗ_1 (m)"), this), inRange);
        form->addRow(new CMarkupStatic(QStringLiteral("範囲外 (kN/m^2`)"), this), outOfRange);
        form->addRow(new QLabel(QStringLiteral("主桁本数"), this), countRow);
        form->addRow(new QLabel(QStringLiteral("名称"), this), name);
    }
};

class LabelsPage : public CChildPageDlg {
public:
    explicit LabelsPage(QWidget* holder) : CChildPageDlg(0, holder) {}

protected:
    void CreateControls() override {
        auto* grid = new QGridLayout(this);
        const QString marks[] = {QStringLiteral("kN/m^2"), QStringLiteral("Ｗ_1"), QStringLiteral("~1/2"),
                                 QStringLiteral("&Ｐ荷重"), QStringLiteral("N/mm^3`(SI)")};
        int row = 0;
        // Each text fills one row three times: as a plain QLabel showing the raw mark-up
        // characters, as a mark-up label, and as a disabled mark-up label, so the columns can be
        // compared.
        for (const QString& m : marks) {
            grid->addWidget(new QLabel(m, this), row, 0);
            grid->addWidget(new CMarkupStatic(m, this), row, 1);
            auto* disabled = new CMarkupStatic(m, this);
            disabled->setEnabled(false);
            grid->addWidget(disabled, row, 2);
            ++row;
        }
    }
};
}  // namespace

ControlGallery::ControlGallery(QWidget* parent) : CStatusBarDlg(0, parent) {
    setWindowTitle(QStringLiteral("コントロール一覧"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    // Left: the picture with its figure labels placed in picture coordinates,
    // the picture buttons, the selectable labels.
    auto* left = new QVBoxLayout;
    // Picture and labels are both children of this widget, so a position mapped from the picture
    // to its parent can be passed straight to a label's move().
    auto* figure = new QWidget(this);
    auto* picture = new CMetafilePicture(figure);
    picture->LoadPicture("METAFILE", 205);
    // The geometry is set before any label is placed, as the mapping to parent coordinates depends
    // on where the picture stands. The figure has no layout, so its minimum size is what keeps
    // room for the picture.
    picture->setGeometry(0, 0, 241, 161);
    figure->setMinimumSize(241, 161);
    const struct {
        const char* text;
        QPointF at;  // in the picture's viewBox
        bool selected;
    } labels[] = {{"Ｌ_1", {34, 52}, true}, {"Ｌ_2", {74, 52}, false}, {"Ｈ", {4, 58}, false}};
    for (const auto& l : labels) {
        auto* label = new CSelectLabel(QString::fromUtf8(l.text), figure);
        label->SetSelected(l.selected);
        // No layout manages these labels, so each must be given its size here.
        label->resize(label->sizeHint());
        label->move(picture->MapToParentFromPicture(l.at));
    }
    left->addWidget(figure);

    auto* patterns = new QGroupBox(QStringLiteral("ﾄﾗｲｱﾙﾊﾟﾀｰﾝ"), this);
    auto* patternRow = new QHBoxLayout(patterns);
    // Groups start at 205 and 207, which makes the pairs 205/206 and 207/208. Checking 206 and 207
    // leaves one button down in each pair: the second of the first and the first of the second.
    for (int id = 205; id <= 208; ++id) {
        auto* button = new CMetafileButton(patterns);
        button->LoadPicture("METAFILE", id);
        button->SetGroupStart(id == 205 || id == 207);
        button->setMinimumSize(84, 60);
        patternRow->addWidget(button);
        if (id == 206 || id == 207)
            button->SetCheck(1);
    }
    left->addWidget(patterns);

    auto* labelRow = new QHBoxLayout;
    auto* plain = new CSelectLabel(QStringLiteral("Ｐ_1"), this);
    auto* selected = new CSelectLabel(QStringLiteral("Ｐ_2"), this);
    selected->SetSelected(true);
    auto* disabled = new CSelectLabel(QStringLiteral("Ｐ_3"), this);
    disabled->setEnabled(false);
    for (CSelectLabel* l : {plain, selected, disabled})
        labelRow->addWidget(l);
    labelRow->addStretch();
    left->addLayout(labelRow);
    left->addStretch();
    top->addLayout(left);

    // Right: a holder's tab control with two pages, and the buttons.
    auto* right = new QVBoxLayout;
    m_tabs = new CPageTabCtrl(this);
    setControlId(m_tabs, 1300);
    right->addWidget(m_tabs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new CFocusButton(QStringLiteral("OK"), this);
    setControlId(ok, IDOK);
    auto* cancel = new CFocusButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    setControlId(cancel, IDCANCEL);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    top->addLayout(right, 1);

    // The formula labels, every mode; drawn by the report's page writer.
    auto* formulas = new QGroupBox(QStringLiteral("式"), this);
    auto* formulaGrid = new QGridLayout(formulas);
    // Two formulas to a row: mode 3 lands in row 1, column 1, and mode 4 stands alone in row 2,
    // column 0.
    for (int mode = 0; mode <= 4; ++mode) {
        auto* formula = new CFormulaStatic(formulas);
        formula->m_nFormula = mode;
        formulaGrid->addWidget(formula, mode / 2, mode % 2, Qt::AlignLeft | Qt::AlignTop);
    }
    outer->addWidget(formulas);

    m_tabs->AddPage(new NumbersPage(this), QStringLiteral("数値"));
    m_tabs->AddPage(new LabelsPage(this), QStringLiteral("ﾏｰｸｱｯﾌﾟ"));
}

// The base class initialises first and its result is passed on unchanged; the status text is set
// only after that.
bool ControlGallery::OnInitDialog() {
    const bool result = CStatusBarDlg::OnInitDialog();
    SetStatusText(QStringLiteral("入力ﾃﾞｰﾀを保存して、ｳｨﾝﾄﾞｳを閉じます。"), 255, 0);
    return result;
}
