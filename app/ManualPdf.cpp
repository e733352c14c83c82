#include "app/ManualPdf.h"

#include "engine/CommandIds.h"
#include "platform/Files.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/qt/CommandTable.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace str = halvane::str;

QString CManualPDF::ManualPath() {
    const std::string_view name = halvane::LoadResourceString(str::kManualFileName);
    return QString::fromStdString(halvane::files::ProgramFolder()) +
           QString::fromUtf8(name.data(), qsizetype(name.size()));
}

bool CManualPDF::Install(QMenuBar& menuBar, halvane::CommandTable& commands, const QString& applicationName) {
    // Without the file there is nothing for the desktop to open.
    if (!QFileInfo(ManualPath()).isFile())
        return false;
    for (QAction* popupAction : menuBar.actions()) {
        QMenu* popup = popupAction->menu();
        if (!popup)
            continue;
        for (QAction* item : popup->actions()) {
            if (item->data().toInt() != halvane::cmd::kAppAbout)
                continue;
            auto* manual = new QAction(QStringLiteral("%1 のマニュアルを表示(&M)").arg(applicationName), popup);
            manual->setData(halvane::cmd::kHelpManual);
            popup->insertAction(item, manual);
            commands.add(halvane::cmd::kHelpManual, &CManualPDF::OpenManual);
            commands.bindAction(halvane::cmd::kHelpManual, manual);
            return true;
        }
    }
    return false;
}

void CManualPDF::OpenManual() {
    // Whether a viewer started is not reported back.
    QDesktopServices::openUrl(QUrl::fromLocalFile(ManualPath()));
}
