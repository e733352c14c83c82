#include "ui/dialogs/design/ReinforcedMemberGridDlg.h"

#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/dialogs/common/MemberPickerDlg.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace member_dlg;

namespace {

constexpr int kRow = 2;
constexpr int kRows = 3;

SMemberSection memberOf(const SDeckReinforcement& r) {
    SMemberSection m{};
    m.shapeType = r.reinforcingShape;
    m.H = r.H;
    m.B = r.B;
    m.t1 = r.t1;
    m.t2 = r.t2;
    m.area = r.area;
    m.unitWeight = r.unitWeight;
    m.secondMoment = r.secondMoment;
    m.radiusOfGyration = r.radiusOfGyration;
    m.sectionModulus = r.sectionModulus;
    m.webArea = r.webArea;
    return m;
}

void putMember(SDeckReinforcement& r, const SMemberSection& m) {
    r.reinforcingShape = m.shapeType;
    r.H = m.H;
    r.B = m.B;
    r.t1 = m.t1;
    r.t2 = m.t2;
    r.area = m.area;
    r.unitWeight = m.unitWeight;
    r.secondMoment = m.secondMoment;
    r.radiusOfGyration = m.radiusOfGyration;
    r.sectionModulus = m.sectionModulus;
    r.webArea = m.webArea;
}

} // namespace

CReinforcedMemberGridDlg::CReinforcedMemberGridDlg(CSuperstructureMemberSettingDlg* holder)
    : CChildPageDlg(kTemplateId, holder), members(holder->members), adoptedUnitWeight(holder->adoptedUnitWeight),
      m_holder(holder) {
    m_nPageId = kTemplateId;
    setWindowTitle(QStringLiteral("検討部材"));
}

void CReinforcedMemberGridDlg::CreateControls() {
    m_check = new CFocusCheck(QStringLiteral("Ｈ形鋼による補強を行う"), this);
    setControlId(m_check, kCheckId);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("覆工板"), this));
    const int ids[2] = {kReinforcementGridId, kDeckGridId};
    for (int g = 0; g < 2; ++g) {
        m_grids[g] = new CGridCtrl(this);
        m_grids[g]->EnableColumnLimits(true);
        m_grids[g]->Create(QRect(0, 0, 100, 60), this, ids[g], 14, kRows, 1, kRow);
        connect(m_grids[g], &CGridCtrl::cellEntered, this,
                [this](int col, int) { m_holder->SetStatusText(MemberColumnHint(m_layout, col), 255, 0); });
        connect(m_grids[g], &CGridCtrl::buttonClicked, this, [this, g](int, int) { openPicker(g); },
                Qt::QueuedConnection);
    }
    layout->addWidget(m_grids[1]);
    layout->addWidget(m_check);
    layout->addWidget(m_grids[0]);
    layout->addStretch(1);
    connect(m_check, &QCheckBox::clicked, this, [this] { onCheck(); });
}

bool CReinforcedMemberGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    // Deck values an earlier form asked for, proposed from the deck plate.
    if (reinforcement.deckSectionModulus < kTolerance)
        reinforcement.deckSectionModulus = members[0].sectionModulus * 0.001;
    if (reinforcement.deckWebArea < kTolerance)
        reinforcement.deckWebArea = members[0].webArea;
    const bool si = g_UnitSystem == 1;
    m_layout.check = 0;
    m_layout.si = si;
    m_layout.deckList = true;
    m_layout.lengthScale = si ? 1.0 : 0.1;
    m_layout.areaScale = si ? 1.0 : 0.01;
    m_layout.fontHeight = fontPixelHeight(font());
    for (int g = 0; g < 2; ++g) {
        SetupMemberGrid(m_grids[g], m_layout);
        PrepareMemberRow(m_grids[g], m_layout, kRow);
        fillRow(g);
        m_grids[g]->setFixedSize(m_grids[g]->FullSize());
        m_grids[g]->SetCurrentCell(3, kRow);
    }
    m_check->setChecked(reinforcement.reinforce == 1);
    onCheck();
    return true;
}

void CReinforcedMemberGridDlg::onCheck() {
    const bool on = m_check->isChecked();
    reinforcement.reinforce = on ? 1 : 0;
    m_grids[0]->setEnabled(on);
    // A disabled grid takes no clicks; its row must look so too.
    CGridCtrl* grid = m_grids[0];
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

void CReinforcedMemberGridDlg::fillRow(int g) {
    if (g == 0) {
        SMemberSection m = memberOf(reinforcement);
        FillMemberRow(m_grids[0], m_layout, m_kept[0], kRow, 1, m, reinforcement.adoptedUnitWeight);
    } else {
        FillMemberRow(m_grids[1], m_layout, m_kept[1], kRow, 1, members[0], adoptedUnitWeight[0]);
    }
}

void CReinforcedMemberGridDlg::collectRow(int g) {
    if (g == 0) {
        reinforcement.reinforce = m_check->isChecked() ? 1 : 0;
        SMemberSection m = memberOf(reinforcement);
        CollectMemberRow(m_grids[0], m_layout, m_kept[0], kRow, m, reinforcement.adoptedUnitWeight);
        putMember(reinforcement, m);
    } else {
        CollectMemberRow(m_grids[1], m_layout, m_kept[1], kRow, members[0], adoptedUnitWeight[0]);
    }
}

void CReinforcedMemberGridDlg::Exchange(bool store) {
    if (!m_grids[0] || memberCount > kMaxCheckMembers)
        return;
    for (int g = 0; g < 2; ++g) {
        if (store)
            collectRow(g);
        else
            fillRow(g);
    }
}

SMemberSection CReinforcedMemberGridDlg::ReinforcingMember() const {
    return memberOf(reinforcement);
}

void CReinforcedMemberGridDlg::SelectMemberCell(int field, int member) {
    if (!m_grids[0])
        return;
    m_grids[0]->setFocus();
    m_grids[0]->SetCurrentCell(field + 3, member + kRow);
}

bool CReinforcedMemberGridDlg::PutCatalogMember(int row, int index) {
    if (row != kRow)
        return false;
    const int g = targetGrid();
    SMemberSection one[kMaxCheckMembers] = {};
    double adopted[kMaxCheckMembers] = {};
    if (!PutCatalogMemberIntoRow(m_holder->catalogue(), m_holder->catalogueCount(), index, g_UnitSystem == 0, 0, one,
                                 adopted))
        return false;
    if (g == 0) {
        // The adopted weight of the reinforcement stays as it was.
        putMember(reinforcement, one[0]);
    } else {
        // Member 1 takes the section; its adopted weight stays as it was.
        SMemberSection& m = members[0];
        m.shapeType = one[0].shapeType;
        m.H = one[0].H;
        m.B = one[0].B;
        m.t1 = one[0].t1;
        m.t2 = one[0].t2;
        m.area = one[0].area;
        m.unitWeight = one[0].unitWeight;
        m.secondMoment = one[0].secondMoment;
        m.radiusOfGyration = one[0].radiusOfGyration;
        m.sectionModulus = one[0].sectionModulus;
        m.webArea = one[0].webArea;
    }
    if (m_grids[g])
        fillRow(g);
    return true;
}

int CReinforcedMemberGridDlg::GetHiddenWidth() const {
    return HiddenGridWidth(m_grids[0]);
}

int CReinforcedMemberGridDlg::targetGrid() const {
    return m_grids[0] && m_grids[0]->HasFocus() ? 0 : 1;
}

void CReinforcedMemberGridDlg::onMemberPicked(int index) {
    m_picker.clear();
    const int g = targetGrid();
    if (isVisible())
        m_grids[g]->setFocus();
    Exchange(true);
    (void)PutCatalogMember(kRow, index);
}

void CReinforcedMemberGridDlg::onMemberDropped(int index, QPoint at) {
    CGridCtrl* grid = m_grids[targetGrid()];
    int col = 0;
    int row = 0;
    if (!DroppedCell(grid, at, col, row) || row != kRow)
        return;
    col = std::max(col, 1);
    if (isVisible())
        grid->setFocus();
    Exchange(true);
    (void)PutCatalogMember(kRow, index);
    if (isVisible())
        grid->SetCurrentCell(col, row);
}

void CReinforcedMemberGridDlg::openPicker(int grid) {
    if (PickerOpen() || memberCount > kMaxCheckMembers)
        return;
    collectRow(grid);
    m_picker = new CMemberPickerDlg(SMemberSection{}, this, 0, m_holder->catalogue(), m_holder->catalogueCount());
    m_picker->show();
}

