#pragma once
// Writes the screens' PNGs and the table of screens, and keeps the faults
// found on them: a screen whose size changes from page to page or that does
// not fit the smallest screen, and what LookFaults finds on each picture.
//
// The table (OUTDIR/screens.txt) has one tab-separated line per PNG: the
// PNG's name, the template id ("-" for the galleries), the page (0 as the
// screen opens, then its tabs from 1), the project and the size.

#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

class ScreenRecorder {
public:
    ScreenRecorder(const QDir& out, const QString& project);

    // False when the table cannot be written.
    bool open();
    // A new screen: the size every later page of it must keep.
    void beginScreen(const QWidget& window);
    // window as it is now into NAME.png, with its table line and faults.
    bool write(QWidget& window, const QString& name, const QString& templateId, int page);
    // Faults found some other way on the screen drawn last.
    void addFaults(const QString& name, const QStringList& faults);
    int faultCount() const { return m_faults; }

private:
    QDir m_out;
    QString m_project;
    QFile m_table;
    QSize m_screenSize;
    int m_faults = 0;
};

// The template id a PNG name starts with ("30774-3-1" gives "30774"), "-"
// when it starts with none.
QString TemplateOf(const QString& name);
