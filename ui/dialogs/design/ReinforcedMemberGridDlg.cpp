#include "ui/dialogs/design/ReinforcedMemberGridDlg.h"

#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace member_dlg;

namespace {

constexpr int kRow = 2;
constexpr int kReinforcedRows = 3;

// H to web area, the section values both records name alike (the adopted
// unit weight is not among them).
template <class To, class From>
void copySection(To& to, const From& from) {
    to.H = from.H;
    to.B = from.B;
    to.t1 = from.t1;
    to.t2 = from.t2;
    to.area = from.area;
    to.unitWeight = from.unitWeight;
    to.secondMoment = from.secondMoment;
    to.radiusOfGyration = from.radiusOfGyration;
    to.sectionModulus = from.sectionModulus;
    to.webArea = from.webArea;
}

SMemberSection memberOf(const SDeckReinforcement& r) {
    SMemberSection m{};
    m.shapeType = r.reinforcingShape;
    copySection(m, r);
    return m;
}

// The adopted unit weight stays as it was.
void putSection(SDeckReinforcement& r, const SMemberSection& m) {
    r.reinforcingShape = m.shapeType;
    copySection(r, m);
}

// The floor check adds the web area to the deck plate's in mm², so the record
// keeps mm² while conventional units show cm² like the deck plate's row.
// Back to mm² multiplies, so 14.080 cm² gives exactly 1408 mm².
double shownWebArea(double stored, bool conventional) { return conventional ? stored * 0.01 : stored; }
double storedWebArea(double shown, bool conventional) { return conventional ? shown * 100.0 : shown; }

} // namespace

CReinforcedMemberGridDlg::CReinforcedMemberGridDlg(CSuperstructureMemberSettingDlg* holder, SMemberSection* members,
                                                   double (&adoptedUnitWeight)[kMaxCheckMembers],
                                                   SDeckReinforcement& reinforcement)
    : CMemberRowsPage(kTemplateId, holder, *holder, members, kRow, kReinforcedRows), m_adoptedCopy(adoptedUnitWeight),
      m_reinforcement(reinforcement) {
    PresetMemberCount(1);
    setWindowTitle(QStringLiteral("検討部材"));
}

void CReinforcedMemberGridDlg::CreateControls() {
    m_check = new CFocusCheck(QStringLiteral("Ｈ形鋼による補強を行う"), this);
    setControlId(m_check, kCheckId);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("覆工板"), this));
    // Made in the order of their ids, which is the order of the focus chain.
    for (const Grid g : {kReinforcement, kDeck}) {
        m_grids[g] = new CGridCtrl(this);
        m_grids[g]->EnableColumnLimits(true);
        m_grids[g]->Create(QRect(0, 0, 100, 60), this, g == kDeck ? kDeckGridId : kReinforcementGridId, 14, kReinforcedRows, 1,
                           kRow);
    }
    setRowsGrid(m_grids[kDeck]);
    setRowsGrid(m_grids[kReinforcement]);
    enablePicker();
    layout->addWidget(m_grids[kDeck]);
    layout->addWidget(m_check);
    layout->addWidget(m_grids[kReinforcement]);
    layout->addStretch(1);
    connect(m_check, &QCheckBox::clicked, this, [this] { onCheck(); });
}

bool CReinforcedMemberGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    // Deck values an earlier form asked for, proposed from the deck plate.
    if (m_reinforcement.deckSectionModulus < kTolerance)
        m_reinforcement.deckSectionModulus = members()[0].sectionModulus * 0.001;
    if (m_reinforcement.deckWebArea < kTolerance)
        m_reinforcement.deckWebArea = members()[0].webArea;
    const bool si = g_UnitSystem == 1;
    m_layout.check = 0;
    m_layout.si = si;
    m_layout.deckList = true;
    m_layout.lengthScale = si ? 1.0 : 0.1;
    m_layout.areaScale = si ? 1.0 : 0.01;
    m_layout.fontHeight = fontPixelHeight(font());
    for (CGridCtrl* grid : m_grids)
        SetupMemberGrid(grid, m_layout);
    // One row a grid, whatever the count the holder hands over and takes back.
    showRows(std::clamp(MemberCount(), 1, kMaxCheckMembers));
    for (CGridCtrl* grid : m_grids) {
        grid->setFixedSize(grid->FullSize());
        grid->SetCurrentCell(3, kRow);
    }
    m_check->setChecked(m_reinforcement.reinforce == 1);
    onCheck();
    return true;
}

void CReinforcedMemberGridDlg::onCheck() {
    const bool on = m_check->isChecked();
    m_reinforcement.reinforce = on ? 1 : 0;
    CGridCtrl* grid = m_grids[kReinforcement];
    grid->setEnabled(on);
    // A disabled grid takes no clicks; its row must look so too.
    const int columns = grid->GetColumnCount();
    if (!on && m_enabledColours.empty()) {
        const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
        for (int c = 0; c < columns; ++c)
            m_enabledColours.push_back(grid->SetCellTextColor(c, kRow, grey));
    } else if (on && !m_enabledColours.empty()) {
        for (int c = 0; c < columns && c < int(m_enabledColours.size()); ++c)
            grid->SetCellTextColor(c, kRow, m_enabledColours[size_t(c)]);
        m_enabledColours.clear();
    }
    grid->viewport()->update();
}

void CReinforcedMemberGridDlg::shapeRow(int grid, int row, bool used) {
    if (used)
        PrepareMemberRow(m_grids[grid], m_layout, row);
    else
        ClearMemberRow(m_grids[grid], m_layout, m_keptByGrid[grid], row);
}

void CReinforcedMemberGridDlg::exchangeRows(int grid, int first, int end, bool collect) {
    CGridCtrl* g = m_grids[grid];
    KeptCells& kept = m_keptByGrid[grid];
    for (int r = first; r < end; ++r) {
        if (grid == kDeck) {
            if (collect)
                CollectMemberRow(g, m_layout, kept, r, members()[0], m_adoptedCopy[0]);
            else
                FillMemberRow(g, m_layout, kept, r, 1, members()[0], m_adoptedCopy[0]);
            continue;
        }
        const bool conventional = g_UnitSystem == 0;
        SMemberSection m = memberOf(m_reinforcement);
        const double shown = shownWebArea(m.webArea, conventional);
        m.webArea = shown;
        if (!collect) {
            FillMemberRow(g, m_layout, kept, r, 1, m, m_reinforcement.adoptedUnitWeight);
            continue;
        }
        m_reinforcement.reinforce = m_check->isChecked() ? 1 : 0;
        CollectMemberRow(g, m_layout, kept, r, m, m_reinforcement.adoptedUnitWeight);
        // An unchanged cell keeps the stored value bit for bit.
        m.webArea = m.webArea == shown ? m_reinforcement.webArea : storedWebArea(m.webArea, conventional);
        putSection(m_reinforcement, m);
    }
}

void CReinforcedMemberGridDlg::putMember(int grid, int, const SMemberSection& shown) {
    if (grid == kReinforcement) {
        SMemberSection stored = shown;
        stored.webArea = storedWebArea(shown.webArea, g_UnitSystem == 0);
        putSection(m_reinforcement, stored);
        return;
    }
    // Member 1 takes the kind and the section; its adopted weight and what
    // the deck grid does not show stay as they were.
    members()[0].shapeType = shown.shapeType;
    copySection(members()[0], shown);
}

SMemberSection CReinforcedMemberGridDlg::ReinforcingMember() const {
    return memberOf(m_reinforcement);
}

void CReinforcedMemberGridDlg::SelectMemberCell(int field, int member) {
    CGridCtrl* grid = m_grids[kReinforcement];
    if (!grid)
        return;
    grid->setFocus();
    grid->SetCurrentCell(field + 3, member + kRow);
}

QString CReinforcedMemberGridDlg::cellHint(int col) const {
    return MemberColumnHint(m_layout, col);
}
