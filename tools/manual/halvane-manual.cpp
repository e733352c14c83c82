// halvane-manual OUT.pdf MANUAL_FOLDER: sets the manual's Markdown chapters
// (MANUAL_FOLDER/*.md, in name order) into one PDF, each chapter from a new
// page, Japanese in the IPA fonts, pictures scaled to the text width.
// Exit status 0 when the PDF was written, 1 otherwise, 2 for a bad command line.

#include "tools/support/ToolOptions.h"
#include "platform/NumberLocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextTable>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int kResolution = 300;   // dots per inch of the PDF's layout
constexpr qreal kBodyPointSize = 10.5;
// Printing a document without a page size frames each page with margins of
// 2 cm; picture sizes count in pixels of 96 to the inch.
constexpr qreal kTextWidthPx = (210.0 - 2 * 20.0) / 25.4 * 96.0;

// Pictures keep their proportions and never run past the text width; a
// smaller one keeps its own size.
// False when a picture is missing.
bool fitImages(QTextDocument& document, qreal textWidth) {
    bool ok = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString file = document.baseUrl().resolved(QUrl(image.name())).toLocalFile();
            const QImage picture(file);
            if (picture.isNull()) {
                std::fprintf(stderr, "halvane-manual: picture %s cannot be read\n", qPrintable(file));
                ok = false;
                continue;
            }
            // Held by the document, so that the copy printing makes has it.
            document.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
            qreal width = picture.width();
            qreal height = picture.height();
            if (width > textWidth) {
                height *= textWidth / width;
                width = textWidth;
            }
            image.setWidth(width);
            image.setHeight(height);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    return ok;
}

// Tables span the text width, with room around the cell text.
void frameTables(QTextDocument& document) {
    constexpr qreal kCellPaddingPx = 3.0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextTable* table = QTextCursor(block).currentTable();
        if (!table || table->format().width().type() == QTextLength::PercentageLength)
            continue;
        QTextTableFormat format = table->format();
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setCellPadding(kCellPaddingPx);
        format.setCellSpacing(0);
        format.setBorder(0.5);
        format.setBorderCollapse(true);
        table->setFormat(format);
    }
}

// Every top-level heading but the first starts a page.
void breakBeforeChapters(QTextDocument& document) {
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        if (first) {
            first = false;
            continue;
        }
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
    }
}

const halvane::tools::ToolText kText = {
    "halvane-manual", "halvane-manual OUT.pdf MANUAL_FOLDER",
    "Sets the manual's chapters (MANUAL_FOLDER/*.md, in name order) into the PDF OUT.pdf, each chapter from\n"
    "a new page. Exit status: 0 written, 1 not written, 2 a bad command line.\n"};

} // namespace

int main(int argc, char* argv[]) {
    if (const int status = halvane::tools::AnswerInfoOptions(argc, argv, kText); status >= 0)
        return status;
    if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-')
        return halvane::tools::BadCommandLine(kText);
    // It writes a PDF and opens no window: no display is needed, whatever
    // DISPLAY says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    halvane::UseCNumberNotation();
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const QStringList chapters = folder.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    if (chapters.isEmpty()) {
        std::fprintf(stderr, "halvane-manual: no chapter in %s\n", argv[2]);
        return 1;
    }
    QString markdown;
    for (const QString& name : chapters) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "halvane-manual: %s: %s\n", qPrintable(file.fileName()),
                         qPrintable(file.errorString()));
            return 1;
        }
        markdown += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
    }

    QPdfWriter writer(output);
    writer.setResolution(kResolution);
    writer.setTitle(QStringLiteral("Halvane マニュアル"));
    writer.setCreator(QStringLiteral("Halvane"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));

    QTextDocument document;
    QFont body(QStringLiteral("IPAMincho"));
    body.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(body);
    document.setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + QLatin1Char('/')));
    document.setMarkdown(markdown);
    // Without a page size of its own the document is laid out on the
    // writer's pages, with page numbers.
    if (!fitImages(document, kTextWidthPx))
        return 1;
    frameTables(document);
    breakBeforeChapters(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Headings in a sans-serif face, as a Japanese manual sets them.
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("IPAGothic")});
        cursor.mergeCharFormat(format);
    }
    document.print(&writer);
    if (!QFileInfo(output).isFile() || QFileInfo(output).size() == 0) {
        std::fprintf(stderr, "halvane-manual: %s was not written\n", argv[1]);
        return 1;
    }
    return 0;
}
