#pragma once
// The soil-layer screen, the bearing-formula screens and the constant list,
// opened on the project's records as their commands open them.

#include <QDialog>

#include <memory>

// In the project's formula kind, or in the kind given.
std::unique_ptr<QDialog> openSoilLayerScreen(int kind = -1);
// The dialog of template 138, 143, 145, 146 or 148; 143 in the kind given,
// else in the project's kind when it is one of its kinds, else in kind 2.
std::unique_ptr<QDialog> openBearingScreen(int templateId, int kind = -1);
// The constant list behind the coefficient screen's first (alpha) or second
// (beta) reference button in the project's kind (kind 2 when it has none).
std::unique_ptr<QDialog> openConstantList(bool beta);
// The constant list in one of its modes 1 to 8.
std::unique_ptr<QDialog> openConstantListMode(int mode);
