/*
 * Writes the program version into a label by using the label's own text as the format. The work
 * waits for the first show event, when a derived constructor has built the controls and
 * m_nVersionCtrlId can be set.
 */
#include "ui/controls/VersionDlg.h"

#include "platform/Version.h"

#include <QLabel>

CVersionDlg::CVersionDlg(int templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId) {}

bool CVersionDlg::OnInitDialog() {
    auto* label = findChild<QLabel*>(QStringLiteral("control%1").arg(m_nVersionCtrlId));
    if (label)
        label->setText(FormatVersionText(label->text(), ProgramVersionHigh(), ProgramVersionLow()));
    return true;
}

void CVersionDlg::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        // Set before the call, so a show event raised from within OnInitDialog cannot start it
        // again.
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

int ProgramVersionHigh() {
    return halvane::ProgramVersionMajor();
}

int ProgramVersionLow() {
    return halvane::ProgramVersionMinor();
}

QString FormatVersionText(const QString& format, int high, int low) {
    const int values[] = {high, low};
    int next = 0;
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        qsizetype j = i + 1;
        const bool zeroFill = format[j] == u'0';
        if (zeroFill)
            ++j;
        // Digits are read until the width reaches 100, so it stays below 1000. "%1234d" stops at
        // 123, meets "4" instead of "d" and is copied as plain text.
        int width = 0;
        while (j < format.size() && format[j].isDigit() && width < 100)
            width = width * 10 + format[j++].digitValue();
        if (j < format.size() && format[j] == u'd' && next < 2) {
            // Each conversion takes the next number: with 2 and 5, "%d.%02d" gives "2.05".
            out += QStringLiteral("%1").arg(values[next++], width, 10, QChar(zeroFill ? u'0' : u' '));
            i = j;
            continue;
        }
        if (j < format.size() && format[j] == u'%' && j == i + 1) {
            out += u'%';
            i = j;
            continue;
        }
        out += c;
    }
    return out;
}
