/*
 * Shows a numbered list of names and reports the row the user picks. The constructor makes the
 * controls and connections; OnInitDialog then fills the list, lays the table over it, places the
 * button and note beneath and sizes the dialog to fit. Until that is done m_placed holds back both
 * the selection signal and the anchoring in resizeEvent. Names and position must therefore be set
 * before the run.
 */
#include "ui/dialogs/common/MachineFileDlg.h"

#include "ui/controls/ControlIds.h"
#include "ui/controls/ListTable.h"
#include "ui/controls/TableListBox.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kListTableId = 102;
constexpr int kMaxRows = 11;  // the heading and ten lines; more scroll
constexpr int kWidths[2] = {2, 12};

} // namespace

CMachineFileDlg::CMachineFileDlg(QWidget* owner) : CResizableDlg(kTemplateId, owner) {
    setWindowTitle(QStringLiteral("重機ﾌｧｲﾙ"));
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);
    m_list = new CTableListBox(this);
    setControlId(m_list, 1198);
    m_list->move(8, 8);
    m_ok = new QPushButton(QStringLiteral("選択(&S)"), this);
    setControlId(m_ok, IDOK);
    m_note = new QLabel(QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸで選択可能"), this);
    setControlId(m_note, 1352);
    connect(m_ok, &QPushButton::clicked, this, [this] { OnCommand(IDOK, 0); });
    // Filling the list changes the current row too; those changes are held back, and OnInitDialog
    // sends one signal itself at the end.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        if (m_placed)
            postSelection();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        m_selectedIndex = m_list->currentRow();
        done(IDOK);
    });
}

bool CMachineFileDlg::OnInitDialog() {
    CResizableDlg::OnInitDialog();
    const unsigned formats[2] = {CTableListBox::kColumnCentred, CTableListBox::kColumnLeft};
    m_list->SetColumnCount(2);
    m_list->SetColumnWidths(kWidths);
    m_list->SetColumnFormats(formats);
    m_list->SetFullHeightLines();
    // The width comes from the dialog's font, as the table's columns do, so
    // that the columns fill the list whatever font the list itself carries.
    const int h = dialogFontHeight();
    // Three names give 4 rows with the heading; 25 names give 26, cut to 11, and the list scrolls.
    const int rows = std::min(int(m_names.size()) + 1, kMaxRows);
    const int edge = m_list->frameWidth();
    m_list->resize(2 * edge + (kWidths[0] + kWidths[1]) * h, 2 * edge + rows * m_list->itemHeight());
    // The name is inserted last, so a percent sign followed by a digit in it is not taken for a
    // placeholder. The shown number is the index plus one.
    for (int i = 0; i < m_names.size(); ++i)
        m_list->addItem(QStringLiteral("%1\n%2").arg(i + 1).arg(m_names[i]));
    // With no names there is no row 0 and the current row stays -1, which is what the first signal
    // then carries.
    m_list->setCurrentRow(0);

    const QRect before = m_list->geometry();
    m_table = new CListTable(this);
    m_table->Create(m_list, this, kListTableId, kWidths, 2, 1, 1);
    m_table->SetHeaderText(0, 0, QStringLiteral("No"));
    m_table->SetHeaderText(1, 0, QStringLiteral("名称"));
    const QRect tableRect = m_table->geometry();

    // The buttons sit under the table; the dialog grows with it.
    const int gap = 8;
    m_ok->adjustSize();
    m_note->adjustSize();
    const int bottom = std::max(tableRect.bottom(), before.bottom()) + gap;
    // Centres the note on the button's height: a button 24 high and a note 12 high put it 6 pixels
    // lower.
    m_note->move(8, bottom + (m_ok->height() - m_note->height()) / 2);
    // Wide enough for the table or for note and button with a gap at both ends and between them,
    // whichever is more.
    const int width = std::max(tableRect.right() + gap, m_note->width() + m_ok->width() + 3 * gap);
    m_ok->move(width - gap - m_ok->width(), bottom);
    resize(width, bottom + m_ok->height() + gap);
    // Taken after the final resize, since resizeEvent anchors the controls from these rectangles.
    m_okButtonRect = toDlgRect(m_ok->geometry());
    m_noteRect = toDlgRect(m_note->geometry());
    move(m_position);
    m_placed = true;
    postSelection();
    return true;
}

int CMachineFileDlg::dialogFontHeight() const {
    // The font is set in points, so QFont's own pixel size would be -1; QFontInfo gives the size
    // of the font really used.
    return std::abs(QFontInfo(font()).pixelSize());
}

void CMachineFileDlg::postSelection() {
    emit selectionChanged(m_list->currentRow());
}

bool CMachineFileDlg::OnCommand(int id, int code) {
    if (code == 0 && (id == IDOK || id == IDCANCEL)) {
        if (id == IDOK)
            m_selectedIndex = m_list->currentRow();
        // The frame's corner is stored because move() places a window by its frame; the dialog
        // reopens without drifting by the title bar.
        m_position = frameGeometry().topLeft();
    }
    return CResizableDlg::OnCommand(id, code);
}

void CMachineFileDlg::resizeEvent(QResizeEvent* event) {
    CResizableDlg::resizeEvent(event);
    if (!m_placed)
        return;
    AnchorWindow(m_ok, m_okButtonRect, 3, 0, 0);
    AnchorWindow(m_note, m_noteRect, 3, 0, 0);
}
