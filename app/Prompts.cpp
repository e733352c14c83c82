/*
 * Runs dialogs and file choosers modally and converts filters to Qt's form. chooseFile passes the
 * request's filter through QtFileFilter but returns the chosen path untested. A caller that will
 * use the path runs RefuseNameLostByChooser on it first.
 */
#include "app/Prompts.h"

#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/qt/PathNames.h"

#include <QDialog>
#include <QFileDialog>
#include <QStringList>

namespace halvane {

int Prompts::runDialog(QDialog& dialog) {
    return dialog.exec();
}

QString Prompts::chooseFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.caption, request.folder, QtFileFilter(request.filter));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.save) {
        dialog.setDefaultSuffix(request.defaultSuffix);
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool RefuseNameLostByChooser(const QString& path) {
    // A file whose real name contains U+FFFD exists under that very name and is let through.
    if (!path.contains(QChar::ReplacementCharacter) || files::FileExists(PathBytes(path)))
        return false;
    ShowMessage(PathBytes(path) + "\nﾌｧｲﾙ名に UTF-8 ではない文字があるため、ﾌｧｲﾙの選択画面ではこのﾌｧｲﾙを扱えません。\n"
                                  "ｺﾏﾝﾄﾞﾗｲﾝかﾌｧｲﾙﾏﾈｰｼﾞｬから開いてください。",
                {}, MessageButtons::Ok, MessageIcon::Warning);
    return true;
}

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // The closing "||" leaves empty parts, and an empty text ends the list; a last text without
    // patterns is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString text = parts[i];
        // Qt reads the patterns from the last parentheses of the text and
        // separates them by blanks.
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // Patterns already shown in the text are cut so they don't appear twice: "Data Files
        // (*.pzm;*.pzs)" becomes "Data Files (*.pzm *.pzs)".
        const qsizetype open = text.lastIndexOf(u'(');
        if (open >= 0 && text.endsWith(u')'))
            text = text.left(open).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(text, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace halvane
