// Halvane: design calculation of temporary jetties and road-deck coverings.

#include "app/Qm7App.h"
#include "platform/Messages.h"
#include "platform/qt/QtMessages.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    halvane::QtMessages messages;
    halvane::SetMessageSink(&messages);

    CQm7App app;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments))
        return 1;
    const int status = QApplication::exec();
    halvane::SetMessageSink(nullptr);
    return status;
}
