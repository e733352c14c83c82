/*
 * Lets the user pick the parts of a report and writes the picks into the project document. The
 * first show loads the boxes from the document and counts the ticked design checks; each click
 * then adjusts that count, which decides whether the output button is enabled. Pressing it sets
 * the result, stores the choices and closes the dialog.
 */
#include "ui/dialogs/BatchOutputDlg.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"

#include "ui_BatchOutputDlg.h"

#include <QCheckBox>
#include <QPushButton>

CBatchOutputDlg::CBatchOutputDlg(ProjectDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document), m_ui(std::make_unique<Ui::BatchOutputDlg>()) {
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The position in this array is the check number, used as index into g_CheckState and
    // m_outputInclude too, so the order must match theirs.
    m_checkBoxes = {m_ui->control1393, m_ui->control1394, m_ui->control1395, m_ui->control1396, m_ui->control1397,
                    m_ui->control1398, m_ui->control1399, m_ui->control1400, m_ui->control1401};
    // The clicked signal is not sent by setChecked, so loading the boxes in OnInitDialog does not
    // count them twice.
    for (int k = 0; k < kDesignCheckCount; ++k)
        connect(m_checkBoxes[size_t(k)], &QCheckBox::clicked, this, [this, k] { OnCheckClicked(k); });
    connect(m_ui->control1418, &QPushButton::clicked, this, &CBatchOutputDlg::OnOutput);
}

CBatchOutputDlg::~CBatchOutputDlg() = default;

QCheckBox* CBatchOutputDlg::checkBox(int k) const {
    return k >= 0 && k < kDesignCheckCount ? m_checkBoxes[size_t(k)] : nullptr;
}

bool CBatchOutputDlg::OnInitDialog() {
    m_ui->control1417->setChecked(m_document.m_outputInputData != 0);
    m_ui->control1413->setChecked(m_document.m_outputSummary != 0);
    m_tickedCount = 0;
    for (int k = 0; k < kDesignCheckCount; ++k) {
        QCheckBox* box = m_checkBoxes[size_t(k)];
        // Only a calculated check can be written; an earlier choice of one
        // whose input changed since is not offered.
        const bool calculated = g_CheckState[k] != 0;
        box->setEnabled(calculated);
        box->setChecked(calculated && m_document.m_outputInclude[k] != 0);
        if (box->isChecked())
            ++m_tickedCount;
    }
    UpdateOutputButton();
    return true;
}

void CBatchOutputDlg::OnCheckClicked(int check) {
    const QCheckBox* box = checkBox(check);
    if (!box)
        return;
    m_tickedCount += box->isChecked() ? 1 : -1;
    UpdateOutputButton();
}

// The input data and summary boxes do not count: with those two alone ticked the button stays
// disabled.
void CBatchOutputDlg::UpdateOutputButton() { m_ui->control1418->setEnabled(m_tickedCount != 0); }

void CBatchOutputDlg::OnOutput() {
    m_result = kViewerOutput;
    StoreChoices();
}

void CBatchOutputDlg::StoreChoices() {
    m_document.m_viewerOutput = 1;
    // The check state is tested again here, so a check without a calculation is stored as 0 even
    // if its box is ticked.
    for (int k = 0; k < kDesignCheckCount; ++k)
        m_document.m_outputInclude[k] = g_CheckState[k] != 0 && m_checkBoxes[size_t(k)]->isChecked() ? 1 : 0;
    m_document.m_outputInputData = m_ui->control1417->isChecked() ? 1 : 0;
    m_document.m_outputSummary = m_ui->control1413->isChecked() ? 1 : 0;
    accept();
}

void CBatchOutputDlg::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}
