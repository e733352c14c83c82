#pragma once
// Dialog base that writes the program's version into one of its labels when
// it first opens: the label's own text is the format ("Version %d.%02d").

#include <QDialog>
#include <QString>

class CVersionDlg : public QDialog {
    Q_OBJECT
public:
    CVersionDlg(int templateId, QWidget* parent);

    // Runs once, when the dialog is first shown.
    virtual bool OnInitDialog();

    int templateId() const { return m_templateId; }

    // The label whose text is the version format; set before the dialog runs.
    int m_nVersionCtrlId = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_templateId;
    bool m_initialised = false;
};

// The program's version as major and minor number.
int ProgramVersionHigh();
int ProgramVersionLow();

// Applies a format holding %d conversions (an optional zero flag and width,
// as in %02d) to the numbers in turn; any other text is copied unchanged, so a
// stray conversion in a label can do no harm.
QString FormatVersionText(const QString& format, int high, int low);
