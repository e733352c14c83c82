#pragma once
// The Help menu's manual item: when "Halvane.pdf" lies beside the program, an
// item before the about item opens it with the desktop's PDF viewer, and
// says where the manual is when the desktop has none.

#include <QString>

class QMenuBar;

namespace halvane {
class CommandTable;
}

class CManualPDF {
public:
    // The manual's path beside the program.
    static QString ManualPath();

    // Adds the item to the popup that holds the about item; false (and
    // nothing added) without a manual or without that popup.
    static bool Install(QMenuBar& menuBar, halvane::CommandTable& commands, const QString& applicationName);

    static void OpenManual();
};
