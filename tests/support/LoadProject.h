#pragma once
// Loading a project file in a test as the program reads it, when the file
// layer's cause of a refusal does not matter.

#include "data/ProjectDocument.h"

#include <string>

namespace testsupport {

// LoadProjectFileWithCause without the cause: a refused file leaves a new
// project (AbortLoad has run).
[[nodiscard]] LoadStatus LoadProjectFile(ProjectDocument& document, const std::string& path);

} // namespace testsupport
