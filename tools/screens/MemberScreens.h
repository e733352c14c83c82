#pragma once
// The member screens as their commands open them on a project: the
// members-to-check dialog of a check, the picker and the catalogue
// registration. Pages are named after their screen ("30770-0-1"), as several
// screens share the page templates.

#include <memory>

class ProjectDocument;
class QDialog;

std::unique_ptr<QDialog> openMemberSettingScreen(ProjectDocument& document, int check);
// mode 0 the catalogue, 1..3 the members to check of check mode - 1.
std::unique_ptr<QDialog> openMemberPickerScreen(ProjectDocument& document, int mode);
std::unique_ptr<QDialog> openMemberRegistrationScreen(ProjectDocument& document);
