#pragma once
// Loading a project for use outside the window: the tools and the print
// switch. The window's Open keeps the open project on a refusal and brings
// the same values current itself.

#include "data/ProjectFileAccess.h"

#include <string>

// LoadProjectFileWithCause; a loaded project then has the values that are
// derived from its input (the automatic T-load (B) increase factors) brought
// current, so that its screens, report and results agree from the start with
// what a calculation uses, whatever a file of older spans stored.
[[nodiscard]] LoadStatus LoadProjectForUse(ProjectDocument& document, const std::string& path,
                                           halvane::files::FileError& cause, ProjectFileDamage* damage = nullptr);
