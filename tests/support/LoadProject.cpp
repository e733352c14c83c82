/*
 * Loads a project through the call that also reports a file-layer cause, passing on only the
 * status.
 */
#include "tests/support/LoadProject.h"

#include "data/ProjectFileAccess.h"
#include "platform/Files.h"

namespace testsupport {

LoadStatus LoadProjectFile(ProjectDocument& document, const std::string& path) {
    halvane::files::FileError cause = halvane::files::FileError::None;
    return LoadProjectFileWithCause(document, path, cause);
}

} // namespace testsupport
