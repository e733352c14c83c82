#pragma once
// The soil-layer screen, the bearing-formula screens and the constant list,
// opened on the project's records as their commands open them.

#include <QDialog>

#include <memory>

std::unique_ptr<QDialog> openSoilLayerScreen();
// The dialog of template 138, 143, 145, 146 or 148; 143 in the project's kind
// when it is one of its kinds, else in kind 2.
std::unique_ptr<QDialog> openBearingScreen(int templateId);
// The constant list behind the coefficient screen's first (alpha) or second
// (beta) reference button in the project's kind (kind 2 when it has none).
std::unique_ptr<QDialog> openConstantList(bool beta);
