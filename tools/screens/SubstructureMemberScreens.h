#pragma once
// The members-to-check dialog of checks 4 to 7 as its command opens it on a
// project; its pages are named after the screen ("30779-1-2").

#include <memory>

class ProjectDocument;
class QDialog;

// kind 0 embedment, 1 pile, 2 bracing, 3 horizontal ties.
std::unique_ptr<QDialog> openSubstructureMemberScreen(ProjectDocument& document, int kind);
