#pragma once
// File services: the program folder, the user's data folder and whole-file
// reads and writes. A file the user keeps (project, default values,
// catalogues) is written to a temporary file beside the target and renamed
// over it, so a failed write never destroys the old file.

#include <string>
#include <string_view>

namespace halvane::files {

// The program folder, with a trailing '/', never case-folded: the folder of
// the running executable, or, when the shipped data files are not beside it,
// <prefix>/share/halvane/ of an installed program in <prefix>/bin.
std::string ProgramFolder();
// The same for a given executable folder.
std::string ProgramFolderFor(const std::string& executableFolder);
// The user's data folder for files the program writes when the program folder
// is not writable: $XDG_DATA_HOME/halvane/ (or ~/.local/share/halvane/), with a
// trailing '/'. Not created until something is written.
std::string UserDataFolder();

// Tests point both folders elsewhere; an empty text restores the default.
void SetProgramFolderForTesting(const std::string& folder);
void SetUserDataFolderForTesting(const std::string& folder);

// Where to read a data file that ships beside the program: the user's copy
// when there is one, else the program folder's.
std::string DataFileForReading(std::string_view name);
// Where to write it: the program folder when it is writable, else the user's
// data folder (created on demand). Empty when neither can be used.
std::string DataFileForWriting(std::string_view name);
// Removes a data file from both folders; true when none is left.
bool RemoveDataFile(std::string_view name);

bool FileExists(const std::string& path);
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& out);
// Writes through a temporary file in the same folder and renames it over the
// target; on failure the target is left as it was.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);
// Writes the file in place, opened and written once, neither synced nor
// renamed: for files of a folder made for them (the viewer document's
// figures), where no older version must survive. On failure no file is left
// under that name.
[[nodiscard]] bool WriteNewFile(const std::string& path, std::string_view bytes);

} // namespace halvane::files
