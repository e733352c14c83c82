#pragma once
// The user's list of miscellaneous-load names (never empty, reordered by the
// arrows or by dragging) and the small dialog that asks for a new name.

#include <QDialog>
#include <QStringList>

#include <functional>

class CTextEdit;
class QListWidget;

class CNewNameDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 168;
    explicit CNewNameDlg(QWidget* parent = nullptr);
    void accept() override;

    QString name;
    CTextEdit* m_edit = nullptr;  // 1315
};

class CMiscLoadListDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 167;
    // Runs the new-name dialog; the seam lets tests answer it.
    using NameAsker = std::function<bool(CNewNameDlg&)>;
    explicit CMiscLoadListDlg(QWidget* parent = nullptr);

    void showEvent(QShowEvent* event) override;
    void accept() override;
    void OnNew();
    void OnDelete();
    void OnMove(int step);

    QStringList names;
    NameAsker m_askName;
    QListWidget* m_list = nullptr;  // 1309

private:
    bool m_filled = false;
};
