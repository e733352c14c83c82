#pragma once
// The user's list of miscellaneous-load names (never empty, reordered by the
// arrows or by dragging) and the small dialog that asks for a new name.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <utility>

class CTextEdit;
class QListWidget;

class CNewNameDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 168;
    explicit CNewNameDlg(QWidget* parent = nullptr);
    void accept() override;

    // The name as accepted, cut to fit.
    const QString& Name() const { return m_name; }

private:
    QString m_name;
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

    // The names: set before the run, read after OK.
    const QStringList& Names() const { return m_names; }
    void SetNames(const QStringList& list) { m_names = list; }
    void SetNameAsker(NameAsker ask) { m_askName = std::move(ask); }

private:
    QStringList m_names;
    NameAsker m_askName;
    QListWidget* m_list = nullptr;  // 1309
    bool m_filled = false;
};
