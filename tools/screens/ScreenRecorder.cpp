/*
 * Saves a picture of each window it is given, lists it in a tab-separated table and counts what
 * the checks find on it. open comes first, then beginScreen for each screen, then write for its
 * pages, as write compares page sizes with the size beginScreen kept. Findings go to stderr and
 * into a running count, while the paths of written pictures go to stdout.
 */
#include "tools/screens/ScreenRecorder.h"

#include "tools/screens/ScreenChecks.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

// A name without leading digits gives "-", the value for which write skips the checks.
QString TemplateOf(const QString& name) {
    qsizetype digits = 0;
    while (digits < name.size() && name[digits].isDigit())
        ++digits;
    return digits == 0 ? QStringLiteral("-") : name.left(digits);
}

ScreenRecorder::ScreenRecorder(const QDir& out, const QString& project)
    : m_out(out), m_project(project), m_table(out.filePath(QStringLiteral("screens.txt"))) {}

// Empties a table left by an earlier run.
bool ScreenRecorder::open() {
    if (!m_table.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    m_table.write("# png\ttemplate\tpage\tproject\tsize\n");
    return true;
}

// Must run before write is called for pages above 0, or they are compared with the previous
// screen's size.
void ScreenRecorder::beginScreen(const QWidget& window) {
    m_screenSize = window.size();
}

void ScreenRecorder::addFaults(const QString& name, const QStringList& faults) {
    for (const QString& fault : faults)
        std::fprintf(stderr, "fault on %s: %s\n", qPrintable(name), qPrintable(fault));
    m_faults += int(faults.size());
}

// zlib's fastest level (Qt maps quality 80 to it): a screen shot of flat
// colours packs nearly as small as at the default level, and written in a
// fraction of the time, which dominated a run of the tool.
static constexpr int kPngQuality = 80;

// Returns false only when the picture cannot be made or saved; findings leave the result true.
bool ScreenRecorder::write(QWidget& window, const QString& name, const QString& templateId, int page) {
    // Lets pending layout and paint events finish before the picture is taken.
    QApplication::processEvents();
    const QString file = name + QStringLiteral(".png");
    const QImage image = window.grab().toImage();
    if (image.isNull() || image.width() == 0 || !image.save(m_out.filePath(file), "PNG", kPngQuality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(m_out.filePath(file)));
        return false;
    }
    std::printf("%s\n", qPrintable(m_out.filePath(file)));
    const QSize size = window.size();
    m_table.write(QStringLiteral("%1\t%2\t%3\t%4\t%5x%6\n")
                      .arg(file, templateId)
                      .arg(page)
                      .arg(m_project)
                      .arg(size.width())
                      .arg(size.height())
                      .toUtf8());
    // Keeps the table complete up to this picture if the run stops later.
    m_table.flush();

    // The galleries show controls side by side with their source texts;
    // they are no screen of the program.
    if (templateId == QLatin1String("-"))
        return true;
    QStringList faults = LookFaults(window);
    if (page > 0 && size != m_screenSize)
        faults << QStringLiteral("%1x%2 on this page, %3x%4 as the screen opened")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(m_screenSize.width())
                      .arg(m_screenSize.height());
    // The window size excludes the title bar: a height of 736 just fits 768, 737 does not.
    if (size.width() > kSmallestScreen.width() || size.height() + kTitleBarHeight > kSmallestScreen.height())
        faults << QStringLiteral("%1x%2 does not fit a %3x%4 screen")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(kSmallestScreen.width())
                      .arg(kSmallestScreen.height());
    addFaults(name, faults);
    return true;
}
