#pragma once
// Folders, file copies and processes for the report viewer: a fresh private
// temporary folder (mkdtemp), a copy of one file by its exact name (no
// wildcards), and a program started from an argument vector with posix_spawn,
// so that no shell ever reads a path.

#include "platform/Files.h"

#include <string>
#include <vector>

namespace halvane::process {

// The folder temporary folders are made in, without a trailing '/': the
// folder SetTempFolderBase set, else $TMPDIR when set, else /tmp.
std::string TempFolderBase();
// Points the base elsewhere (the program's session folder, while the session
// lasts); an empty text goes back to $TMPDIR or /tmp. Returns the setting it
// replaced.
std::string SetTempFolderBase(const std::string& folder);

// Creates a new, empty folder "<base>/<prefix>XXXXXX" readable only by the
// user and returns its path without a trailing '/'; false when that fails.
[[nodiscard]] bool MakeTempFolder(const std::string& prefix, std::string& folder);
// Why MakeTempFolder failed, asked of the base again: Missing when the
// base is not there, NoPermission when it may not be written, and so on;
// Failed when a folder can be made there now.
[[nodiscard]] files::FileError WhyNoTempFolder();

// True when the path names anything the file system knows: file or folder.
bool PathExists(const std::string& path);

// Copies a regular file into a folder under its own name, replacing a file of
// that name; false when the source is not a regular file or a step fails.
[[nodiscard]] bool CopyFileInto(const std::string& file, const std::string& folder);

// Starts argv[0] with the given arguments, the caller's environment and
// current folder, and returns at once; the child is reaped in the background
// so that it never lingers as a zombie. False when the program could not be
// started (missing, not executable).
[[nodiscard]] bool StartDetached(const std::vector<std::string>& argv);

} // namespace halvane::process
