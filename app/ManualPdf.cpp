#include "app/ManualPdf.h"

#include "engine/CommandIds.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/qt/CommandTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>

namespace str = halvane::str;

namespace {

constexpr char kNoViewer[] = "PDFを表示するアプリケーションが見つからないため、マニュアルを開けませんでした。\n"
                             "マニュアルは次のファイルです。\n%1";

void showNoViewer(const QString& path) {
    halvane::ShowMessage(QString::fromUtf8(kNoViewer).arg(path).toStdString(), {}, halvane::MessageButtons::Ok,
                         halvane::MessageIcon::Information);
}

} // namespace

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
    // The desktop's opener says whether a viewer took the file: it ends with
    // an error when the desktop has no application for PDF files (a fresh
    // system has none), or is missing itself. A viewer it runs in the
    // foreground ends it only when closed.
    const QString path = ManualPath();
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // the end is reported by finished
        showNoViewer(path);
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, path](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            showNoViewer(path);
        opener->deleteLater();
    });
    opener->start(QStringLiteral("xdg-open"), {path});
}
