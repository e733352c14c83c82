#pragma once
// The list of registered cranes from which the crane screens take one: one
// numbered line per name; every change of selection is told at once
// (selectionChanged, which the owner connects queued) so that the owner shows
// that crane while the list is open. It knows nothing of crane records.

#include "ui/controls/DialogBases.h"

#include <QPoint>
#include <QStringList>

#include <utility>

class CListTable;
class CTableListBox;
class QLabel;
class QPushButton;

class CMachineFileDlg : public CResizableDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 152;
    // owner: the crane screen that shows the selections.
    explicit CMachineFileDlg(QWidget* owner);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;

    // The numbered lines, set before the run.
    void SetNames(QStringList names) { m_names = std::move(names); }
    // Where it opens; after OK or Cancel where it was closed.
    void SetPosition(QPoint at) { m_position = at; }
    QPoint Position() const { return m_position; }
    // The chosen line after IDOK; -1 none.
    int SelectedIndex() const { return m_selectedIndex; }

    // The dialog font's height in pixels: the character unit of the list's
    // columns and of its width.
    int dialogFontHeight() const;

signals:
    // The list's current row changed (also at the first show); -1 none.
    void selectionChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void postSelection();

    QPoint m_position;
    int m_selectedIndex = -1;
    QStringList m_names;
    CTableListBox* m_list = nullptr;    // 1198
    CListTable* m_table = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_note = nullptr;           // 1352
    DlgRect m_okButtonRect;
    DlgRect m_noteRect;
    bool m_placed = false;  // the buttons' places are known from here on
};
