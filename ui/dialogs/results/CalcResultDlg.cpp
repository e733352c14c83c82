/*
 * Shows the results of one check in a tabbed dialog. The constructor makes the full set of pages,
 * hidden; OnInitDialog walks the list ResultPagesOf gives for m_check, hands each listed page its
 * check and data, and adds it to the tab. The pages build their tables from what they were handed,
 * so SetCheck must come before the run and the page data before MakeAllPages. The three buttons
 * close the dialog first and then pass a command number to the poster.
 */
#include "ui/dialogs/results/CalcResultDlg.h"

#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "input/ResultPages.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/results/ResultPageDlgs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

QPushButton* makeResultButton(QWidget* parent, int id, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    setControlId(b, id);
    return b;
}

} // namespace

CCalcResultDlg::CCalcResultDlg(QWidget* parent) : CResizableDlg(kTemplateId, parent) {
    setObjectName(QStringLiteral("CCalcResultDlg"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);

    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, kTabId);
    // Every page exists with the dialog; only the check's are added.
    m_stressPage = new CStressCheckPageDlg(this);
    for (auto*& page : m_loadCasePages)
        page = new CLoadCaseResultPageDlg(this);
    m_embedmentPage = new CEmbedmentResultPageDlg(this);
    for (auto*& page : m_displacementPages)
        page = new CPileDisplacementPageDlg(this);
    m_pileStressPage = new CPileStressCheckPageDlg(this);
    m_deadLoadPage = new CDeadLoadResultPageDlg(this);
    m_deadLoadTotalPage = new CDeadLoadTotalPageDlg(this);
    m_tipForcePage = new CPileTipForcePageDlg(this);
    // An explicit hide() keeps a page hidden when Qt shows the dialog with its children, which
    // matters for pages this check never adds to the tab. The search finds just the pages already
    // made, so a new page has to be created above this loop.
    for (CChildPageDlg* page : findChildren<CChildPageDlg*>())
        page->hide();

    auto* close = makeResultButton(this, IDOK, QStringLiteral("閉じる"));
    close->setDefault(true);
    auto* previous = makeResultButton(this, kPreviousId, QStringLiteral("前(&<)"));
    auto* next = makeResultButton(this, kNextId, QStringLiteral("次(&>)"));
    connect(close, &QPushButton::clicked, this, [this] { OnCommand(IDOK, 0); });
    connect(previous, &QPushButton::clicked, this, [this] { OnPrevious(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {close, previous, next}) {
        // The width is 50 dialog units. Multiplying first keeps the fraction: at 6 pixels a
        // character, 6 * 50 / 4 gives 75, while taking 50 / 4 first would give 72.
        b->setFixedWidth(b->fontMetrics().averageCharWidth() * 50 / 4);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

bool CCalcResultDlg::OnInitDialog() {
    CResizableDlg::OnInitDialog();
    setWindowIcon(QApplication::windowIcon());
    const std::string title = ResultDialogTitle(m_check);
    setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));

    // The clamped number is for indexing the global member arrays; the title, the page list and
    // the pages get m_check as it was set.
    const int check = std::clamp(m_check, 0, kDesignCheckCount - 1);
    int displacement = 0;
    for (const ResultPageEntry& entry : ResultPagesOf(m_check)) {
        CChildPageDlg* page = nullptr;
        // Stays null for kinds that do not take the member list: a load-case page gets a single
        // member, the totals and tip-force pages get plain numbers, and those branches set the
        // check themselves.
        CResultPageDlg* memberPage = nullptr;
        switch (entry.kind) {
        case ResultPageKind::StressCheck: page = memberPage = m_stressPage; break;
        case ResultPageKind::LoadCase: {
            CLoadCaseResultPageDlg* p = m_loadCasePages[std::clamp(entry.memberIndex, 0, kMaxCheckMembers - 1)];
            p->SetMember(entry.memberIndex,
                         g_CheckMembers[check][std::clamp(entry.memberIndex, 0, kMaxCheckMembers - 1)]);
            page = p;
            p->SetCheck(m_check);
            break;
        }
        case ResultPageKind::Embedment: page = memberPage = m_embedmentPage; break;
        case ResultPageKind::Displacement: {
            // The first displacement entry takes page 0 and the second page 1; from then on the
            // index stays at 1.
            CPileDisplacementPageDlg* p = m_displacementPages[std::min(displacement++, 1)];
            p->SetAxis(entry.axis);
            page = memberPage = p;
            break;
        }
        case ResultPageKind::PileStressCheck: page = memberPage = m_pileStressPage; break;
        case ResultPageKind::DeadLoad: page = memberPage = m_deadLoadPage; break;
        case ResultPageKind::DeadLoadTotal:
            m_deadLoadTotalPage->SetReactions(DeadReactionRd1(), DeadReactionRd2());
            m_deadLoadTotalPage->SetCheck(m_check);
            page = m_deadLoadTotalPage;
            break;
        case ResultPageKind::PileTipForce: {
            const SPileAxisResult& tip = g_PileDesignResults[0].axis[0];
            m_tipForcePage->SetForces(tip.tipVerticalLoad, tip.tipHorizontalLoad, tip.tipMoment);
            m_tipForcePage->SetCheck(m_check);
            page = m_tipForcePage;
            break;
        }
        }
        if (memberPage) {
            memberPage->SetCheck(m_check);
            memberPage->SetMembers(g_CheckMembers[check], std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers));
        }
        if (page)
            m_tab->AddPage(page, QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size())));
    }

    EnableItem(kPreviousId, IsResultPreviousEnabled(m_check));
    EnableItem(kNextId, IsResultNextEnabled(m_check));
    // The pages only show the results: made at once, they give the dialog
    // the size of the largest, which it keeps on every tab and never
    // shrinks below.
    m_tab->MakeAllPages();
    adjustSize();
    setMinimumSize(size());
    return true;
}

bool CCalcResultDlg::OnCommand(int id, int code) {
    if (code == 0 && id == kNextId) {
        OnNext();
        return true;
    }
    if (code == 0 && id == kPreviousId) {
        OnPrevious();
        return true;
    }
    return CResizableDlg::OnCommand(id, code);
}

void CCalcResultDlg::post(int command) {
    // Command 0 means that nothing follows, and without a poster the dialog just closes.
    if (command != 0 && m_poster)
        m_poster(command);
}

void CCalcResultDlg::OnOK() {
    CResizableDlg::OnOK();
    post(ResultCloseCommand());
}

void CCalcResultDlg::OnNext() {
    // Tested again here because OnCommand can bring kNextId in without the button. Calling OnOK()
    // in place of accept() would post the close command besides the next one.
    if (!IsResultNextEnabled(m_check))
        return;
    accept();
    post(ResultNextCommand(m_check));
}

void CCalcResultDlg::OnPrevious() {
    if (!IsResultPreviousEnabled(m_check))
        return;
    accept();
    post(ResultPreviousCommand(m_check));
}
