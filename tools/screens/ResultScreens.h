#pragma once
// The calculation-result dialog of every check the project can calculate:
// the checks are calculated as halvane-report calculates them, then each
// page of each check's dialog is handed to `write` under the name
// "30782-<check>-<tab>" (tabs from 1). Returns the number of pages that
// failed to open or write.

#include <QString>

#include <functional>

class QWidget;

int drawResultScreens(const std::function<bool(QWidget*, const QString&)>& write);
