#pragma once
// The pile-head, supporting-pile, embedment, bracing, tie and bolt screens,
// opened on copies of the project's records with the presets their commands
// put on the copies.

#include <QDialog>

#include <memory>

class ProjectDocument;

std::unique_ptr<QDialog> openPileScreen(bool supportingPile);
std::unique_ptr<QDialog> openEmbedmentScreen();
std::unique_ptr<QDialog> openBracingScreen(int tieMode);
std::unique_ptr<QDialog> openBoltScreen(const ProjectDocument& document);
