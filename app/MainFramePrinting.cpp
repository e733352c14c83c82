// The frame's print commands: the print dialog, the default printer and the
// preview, each running the tree view's print protocol.

#include "app/MainFrame.h"

#include "app/Qm7App.h"
#include "app/Qm7View.h"
#include "app/ReportPrintJob.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

void CMainFrame::OnFilePrint() {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog offers the pages of a fresh list.
    const int pages = m_treeView->OnPreparePrinting(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(1, pages));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (m_app.prompts().runDialog(dialog) != QDialog::Accepted)
        return;
    if (dialog.printRange() != QAbstractPrintDialog::PageRange)
        printer.setFromTo(0, 0);
    (void)m_treeView->printJob().Print(printer);
}

void CMainFrame::OnFilePrintDirect() {
    QPrinter printer(QPrinter::HighResolution);
    (void)m_treeView->printJob().Print(printer);
}

void CMainFrame::OnFilePrintPreview() {
    QPrintPreviewDialog dialog(this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { (void)m_treeView->printJob().Print(*printer); });
    m_app.prompts().runDialog(dialog);
}
