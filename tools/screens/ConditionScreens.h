#pragma once
// The live-load, dead-load, arbitrary-load and main-girder reaction screens
// of checks 0 to 3 and the name list dialogs, opened on the project's records
// as their commands open them. Pages are named by their screen and tab, not by
// their template: one template serves every check.

#include <QDialog>

#include <memory>

std::unique_ptr<QDialog> openLiveLoadScreen(int design);
// The dead-load block after the presets the command applies first.
std::unique_ptr<QDialog> openDeadLoadScreen(int design);
std::unique_ptr<QDialog> openFreeLoadScreen(int design);
std::unique_ptr<QDialog> openGirderReactionScreen();
std::unique_ptr<QDialog> openMiscLoadList();
std::unique_ptr<QDialog> openNewName();
