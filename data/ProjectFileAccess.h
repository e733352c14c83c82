#pragma once
// Opening and saving a project file with the reason of a failure: the file
// layer's cause when the file itself cannot be read or written, else the
// project reader's status. Kept apart from ProjectDocument.h, which most of
// the program includes.

#include "data/ProjectFileDamage.h"

#include <string>

class ProjectDocument;
enum class LoadStatus;
namespace halvane::files {
enum class FileError;
}

// Reads the project file at path into document (ProjectDocument::Serialize:
// whole or not at all), with the file layer's cause of a file that could not
// be read (None when it was read and the status is the reader's) and, when
// asked for, where a file the reader refused is damaged (part None when it is
// not).
[[nodiscard]] LoadStatus LoadProjectFileWithCause(ProjectDocument& document, const std::string& path,
                                                  halvane::files::FileError& cause,
                                                  ProjectFileDamage* damage = nullptr);
// The same, but a refused file leaves everything as it was before the call
// (design and result records, check states, output choices, catalogue): the
// window's Open keeps the open project.
[[nodiscard]] LoadStatus LoadProjectFileOrKeep(ProjectDocument& document, const std::string& path,
                                               halvane::files::FileError& cause,
                                               ProjectFileDamage* damage = nullptr);
// SaveProjectFile with the cause of a failure (None on success).
[[nodiscard]] halvane::files::FileError SaveProjectFileWithCause(const ProjectDocument& document,
                                                                const std::string& path);

// "PATH: why" for a refused load: the file layer's cause when there is one,
// else the reader's message, which for a damaged file names the record where
// it is damaged.
// A missing member catalogue's message ends in what the window then does
// with the project ("ﾃﾞｰﾀを初期化します。"); `consequence` false leaves that
// out, for a run that has no project to initialise (the print switches).
std::string LoadFailureMessage(const std::string& path, LoadStatus status, halvane::files::FileError cause,
                               const ProjectFileDamage& damage,
                               bool consequence = true);
