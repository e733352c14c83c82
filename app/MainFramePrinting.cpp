// The frame's print commands: the print dialog, the default printer and the
// preview, each running the tree view's print protocol.

#include "app/MainFrame.h"

#include "app/Qm7App.h"
#include "app/Qm7View.h"
#include "app/ReportPrintJob.h"
#include "platform/Messages.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
    printAndSay(printer);
}

void CMainFrame::OnFilePrintDirect() {
    QPrinter printer(QPrinter::HighResolution);
    if (printer.outputFormat() == QPrinter::NativeFormat && QPrinterInfo::defaultPrinter().isNull()) {
        halvane::ShowMessage("既定のﾌﾟﾘﾝﾀが設定されていないため、印刷できません。", {}, halvane::MessageButtons::Ok,
                             halvane::MessageIcon::Warning);
        return;
    }
    printAndSay(printer);
}

// A printer that cannot start (gone, stopped, a file that cannot be
// written) is said; the report was not printed.
void CMainFrame::printAndSay(QPrinter& printer) {
    if (m_treeView->printJob().Print(printer))
        return;
    const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    halvane::ShowMessage(QStringLiteral("「%1」で印刷を開始できませんでした。\n\nﾌﾟﾘﾝﾀを確認してください。")
                             .arg(where)
                             .toStdString(),
                         {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
}

void CMainFrame::OnFilePrintPreview() {
    QPrintPreviewDialog dialog(this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { (void)m_treeView->printJob().Print(*printer); });
    m_app.prompts().runDialog(dialog);
}
