#pragma once
// The program's temporary folders: every report folder of a run lies in one
// session folder "<base>/halvane-XXXXXX" of that run, marked by a file the
// run wrote, so that the run removes its own at exit and a later run removes
// what an ended run left. Nothing is removed that this program did not make:
// a folder counts only with the name prefix, owned by the user, not a
// symbolic link, and holding the marker file with the program's signature.

#include <ctime>
#include <string>

namespace halvane::tempfolders {

inline constexpr const char* kSessionPrefix = "halvane-";
inline constexpr const char* kMarkerName = ".halvane-session";

// Makes a new session folder under base, with its marker naming this
// process; false when that fails.
[[nodiscard]] bool MakeSessionFolder(const std::string& base, std::string& folder);

// Whether the folder is a session folder this program made (the checks
// above), and the process id its marker names.
bool IsSessionFolder(const std::string& folder, long* pid = nullptr);

// Whether a running process has a path inside the folder among its
// arguments: a report viewer still showing a document of it.
bool FolderInUse(const std::string& folder);

// Removes a session folder and what it holds (links removed, never
// followed) unless it is no session folder or is in use; true when it is gone.
bool RemoveSessionFolder(const std::string& folder);

// Removes the session folders under base whose marker is older than
// `before` (the running program's start) and whose run has ended; returns
// how many were removed.
int RemoveStaleSessionFolders(const std::string& base, std::time_t before);

// One run's session: Begin sweeps what ended runs left, makes the session
// folder and points the temporary folders there; the destructor removes it
// (left for a later run while a viewer still shows a report of it) and
// points them back.
class Session {
public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Begin(std::time_t programStart);

private:
    std::string m_folder;
    std::string m_previousBase;
};

} // namespace halvane::tempfolders
