#pragma once
// The file-system and process work around the report viewer: a fresh folder
// for each report, the viewer's settings file copied beside the document, and
// the viewer started on it. The viewer lives at "RBN/VANTIR/MIREL.EXE" under
// the common-files folder, a setting whose default is the program folder.

#include <string>
#include <vector>

inline constexpr const char* kViewerRelativePath = "RBN/VANTIR/MIREL.EXE";

class CViewerLauncher {
public:
    // commonFilesFolder: where the viewer's folder tree lies; empty for the
    // default (GetCommonFilesFolder).
    explicit CViewerLauncher(std::string commonFilesFolder = {});

    // A new, empty folder "ZRK…" in the user's temporary folder, without a
    // trailing '/'; empty on failure.
    std::string CreateTempOutputFolder() const;
    // Copies the file of that exact path into the folder under its own name;
    // a missing file or failed copy is skipped silently.
    void CopyMatchingFiles(const std::string& file, const std::string& destination) const;
    // The viewer's argument vector: the executable, "/ini" + the settings
    // folder when one is given, the document. Empty after a message when the
    // document, the folder or the executable is missing. nullptr means "not
    // given".
    std::vector<std::string> BuildViewerCommandLine(const std::string* document,
                                                    const std::string* settingsFolder) const;
    // 1 when the viewer was started, 0 after a message.
    int StartViewer(const std::string& document) const;

    std::string ViewerExecutablePath() const;

private:
    std::string m_commonFilesFolder;
};

// The folder of the running program with its trailing '/'.
std::string GetProgramFolderPath();
// The default common-files folder: the program folder, without a trailing '/'.
std::string GetCommonFilesFolder();
// True for any existing path, file or folder; false for an empty path.
bool FileExists(const std::string& path);
