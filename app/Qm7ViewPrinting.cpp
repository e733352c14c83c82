// The tree view's print protocol: it forwards to the report's print job,
// which works on the document's data.

#include "app/Qm7View.h"

#include "app/Qm7Doc.h"
#include "app/ReportPrintJob.h"

ReportPrintJob& CQm7View::printJob() {
    if (!m_printJob)
        m_printJob = std::make_unique<ReportPrintJob>(m_doc.data());
    // The title follows the project through Save As.
    m_printJob->setJobName(m_doc.GetTitle());
    return *m_printJob;
}

int CQm7View::OnPreparePrinting(QPrinter& printer) {
    return printJob().OnPreparePrinting(printer);
}

bool CQm7View::OnBeginPrinting(QPainter& painter, QPrinter& printer) {
    return printJob().OnBeginPrinting(painter, printer);
}

void CQm7View::OnPrint(int page) {
    printJob().OnPrint(page);
}

void CQm7View::OnEndPrinting() {
    printJob().OnEndPrinting();
}
