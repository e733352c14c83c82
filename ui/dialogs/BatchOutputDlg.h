#pragma once
// Chooses what one report document for the viewer holds: the input data, the
// results summary and any of the calculated design checks. The dialog only
// stores the choices in the document; the frame then runs the output.

#include <QDialog>

#include <array>
#include <memory>

class ProjectDocument;
class QCheckBox;

namespace Ui {
class BatchOutputDlg;
}

class CBatchOutputDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30800;
    // Result() after the output button: the viewer document.
    static constexpr int kViewerOutput = 2;

    explicit CBatchOutputDlg(ProjectDocument& document, QWidget* parent = nullptr);
    ~CBatchOutputDlg() override;

    int Result() const { return m_result; }
    bool OnInitDialog();
    void OnCheckClicked(int check);
    void OnOutput();
    void StoreChoices();
    void UpdateOutputButton();

    // The box of design check k (control 1393 + k).
    QCheckBox* checkBox(int k) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_result = 0;
    int m_tickedCount = 0;
    ProjectDocument& m_document;
    std::unique_ptr<Ui::BatchOutputDlg> m_ui;
    std::array<QCheckBox*, 9> m_checkBoxes{};
    bool m_initialised = false;
};
