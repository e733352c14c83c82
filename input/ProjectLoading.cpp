/*
 * Loads a project file and, when the load reports Ok, recomputes the T-load increase factors from
 * the loaded input; the load's status is returned unchanged.
 */
#include "input/ProjectLoading.h"

#include "data/ProjectFile.h"
#include "engine/superstructure/TLoadIncrease.h"

LoadStatus LoadProjectForUse(ProjectDocument& document, const std::string& path, halvane::files::FileError& cause,
                             ProjectFileDamage* damage) {
    const LoadStatus status = LoadProjectFileWithCause(document, path, cause, damage);
    if (status == LoadStatus::Ok)
        CalcTLoadIncreaseFactor();
    return status;
}
