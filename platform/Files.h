#pragma once
// File services: the program folder, the user's data folder and whole-file
// reads and writes. A file the user keeps (project, default values,
// catalogues) is written to a temporary file beside the target and renamed
// over it, so a failed write never destroys the old file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvane::files {

// Why a file could not be read or written: the one list every reader and
// writer reports from, so that every message names the same causes.
enum class FileError {
    None,
    Missing,        // no such file or folder
    Folder,         // a folder where a file was wanted
    NotRegular,     // a pipe, device or socket: never opened for reading or writing
    LinkLoop,       // symbolic links that lead back to themselves
    NoPermission,   // read or write refused
    TooLarge,       // larger than the format can hold
    DiskFull,       // the disk or a quota ran out
    SameAsInput,    // the output would replace the file being read
    Failed,         // any other error of the system
    Damaged,        // read, but its content is not what the file must hold
    FolderReadOnly, // the file may be written, its folder not: a save goes through a new file there
    MissingFolder,  // a new file's folder is not there
    NameTooLong,    // a name longer than the file system takes
    ReadOnlyFileSystem, // mounted read-only: no permission would let the write through
    SizeLimit,      // past the largest file the process may write (ulimit -f) or the file system holds
};

// The cause in Japanese, for messages; "" for None.
std::string FileErrorText(FileError error);
// The cause behind an errno value of a failed call.
FileError FileErrorFromErrno(int error);
// "PATH: cause", the form every tool and message uses.
std::string FileErrorMessage(const std::string& path, FileError error);

// More than any outside file the program reads may hold (the viewer
// document's own limit); each reader passes the limit of its format.
inline constexpr std::size_t kDefaultReadLimit = 64u << 20;

// The program folder, where the shipped data files are read from, with a
// trailing '/', never case-folded: the folder SetProgramFolder set, else the
// one found from the running executable.
std::string ProgramFolder();
// Sets the program folder (a trailing '/' is added); an empty text goes back
// to finding it from the executable. The program sets it once at start-up;
// a tool that makes projects from a catalogue folder of its own sets that.
void SetProgramFolder(const std::string& folder);
// The folder of the running executable, or, when the shipped data files are
// not beside it, <prefix>/lib/halvane/ of an installed program in
// <prefix>/bin.
std::string ExecutableProgramFolder();
// The same for a given executable folder.
std::string ProgramFolderFor(const std::string& executableFolder);
// The user's data folder, where every file the program writes for the user
// (registered members and cranes, saved defaults) lives, with a trailing '/':
// the folder SetUserDataFolder set, else the one found from the environment.
// Not created until something is written.
std::string UserDataFolder();
// Sets the user's data folder (a trailing '/' is added); an empty text goes
// back to finding it from the environment. The program sets it once at
// start-up; a tool that makes projects from a catalogue folder of its own
// sets that.
void SetUserDataFolder(const std::string& folder);
// $XDG_DATA_HOME/halvane/ (or ~/.local/share/halvane/); empty when neither
// variable names a folder.
std::string EnvironmentUserDataFolder();
// The user's data folder to use beside the program folder: `userFolder`, or
// its "user/" subfolder when both name one folder (whatever the spelling), so
// that the user's files and the shipped ones are never the same files.
std::string UserDataFolderApartFrom(const std::string& userFolder, const std::string& programFolder);

// Where to read a data file that ships beside the program: the user's copy
// when there is one, else the program folder's.
std::string DataFileForReading(std::string_view name);
// Writes the user's copy of a data file, always in the user's data folder
// (created on demand), never the program folder, which an install or upgrade
// replaces; on failure `failure` (when given) gets "PATH: cause".
[[nodiscard]] FileError SaveDataFile(std::string_view name, std::string_view bytes, std::string* failure = nullptr);
// Removes the user's copy of a data file (the shipped one is never touched);
// true when none is left.
bool RemoveDataFile(std::string_view name);
bool UserDataFileExists(std::string_view name);
// Holds the user's data folder for one read-change-write of a catalogue, so
// that two programs never interleave theirs and neither writes back a table
// the other has changed since. An flock on the folder itself: nothing is left
// behind, and the lock goes with a program that dies. Waits up to waitMs for
// another program's change; error() is None while held.
class UserDataChangeLock {
public:
    explicit UserDataChangeLock(int waitMs = 10000);
    ~UserDataChangeLock();
    UserDataChangeLock(const UserDataChangeLock&) = delete;
    UserDataChangeLock& operator=(const UserDataChangeLock&) = delete;
    FileError error() const { return m_error; }

private:
    int m_fd = -1;
    FileError m_error = FileError::None;
};
// Moves a damaged user's copy aside so that the shipped file is read again:
// to NAME.damaged, or NAME.damaged.2, .3, ... when that is taken (an older
// one is never replaced); `kept` gets the new path. SetAsideNameFor says
// beforehand which path that is (empty when none is free).
std::string SetAsideNameFor(std::string_view name);
[[nodiscard]] FileError SetAsideUserDataFile(std::string_view name, std::string* kept = nullptr);

bool FileExists(const std::string& path);
// Reads a regular file of at most `limit` bytes. The file is opened without
// waiting (a pipe or device never blocks) and refused by what the opened
// descriptor is; a file over the limit is refused before it is read.
[[nodiscard]] FileError ReadRegularFile(const std::string& path, std::size_t limit, std::string& out);
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& out, std::size_t limit = kDefaultReadLimit);

// Whether a writer may put its output at `path`: a regular file or a new name
// in an existing folder, and never the file `input` names (same device and
// inode, whatever the name). An empty input is no input.
[[nodiscard]] FileError CheckOutputPath(const std::string& path, const std::string& input = {});

// Writes through a temporary file in the same folder and renames it over the
// target, every write, sync and close checked; on failure the target is left
// as it was and the temporary file is gone. A symbolic link is followed and
// what it names is replaced (the link stays); the new file keeps the mode of
// the one it replaces, and its group where the user may set it. Refuses a
// target that is not a regular file or a new name, and a file the user may
// not write (NoPermission), even where the folder would allow the rename.
[[nodiscard]] FileError SaveFile(const std::string& path, std::string_view bytes);
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// For writers that must be handed a file name (Qt's PDF writer): a new empty
// temporary file beside `path` (beside a link's end), with SaveFile's checks
// and mode, its name in `temp`; then CommitTempFile syncs it and renames it
// over `path`, or DiscardTempFile removes it.
[[nodiscard]] FileError MakeTempFileBeside(const std::string& path, std::string& temp);
[[nodiscard]] FileError CommitTempFile(const std::string& temp, const std::string& path);
void DiscardTempFile(const std::string& temp);
// CommitTempFile for a writer that reports no write errors of its own: the
// file must end in `tail` (blanks after it allowed), else it was cut short and
// is removed (DiskFull when its file system has no room left, else Failed).
[[nodiscard]] FileError CommitTempFileEndingWith(const std::string& temp, const std::string& path,
                                                 std::string_view tail);
// Why a writer that says only that it failed (Qt's PDF writer) could not
// write `temp`: writing on at its end meets what refused the writer (the
// disk, a quota, the file-size limit). None when the file takes more bytes.
[[nodiscard]] FileError WriteFailureOf(const std::string& temp);

// While a temporary file is written, every signal that would end the
// process and can be caught (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, the
// timers, the user and real-time signals, SIGTRAP, SIGSYS, a fault) removes
// it before it ends the process as it would have, so that an interrupted
// print leaves no hidden file beside its target; a signal ignored or handled
// by another is left alone. SIGXFSZ is ignored meanwhile, so that a write
// past the file-size limit fails and the writer removes the file. The outside signals
// wait from the guard's making until Arm names the file, so none comes
// between the file's making and its naming here. One guard at a time; the
// handlers that were there come back when it goes.
class TempFileSignalGuard {
public:
    TempFileSignalGuard();
    ~TempFileSignalGuard();
    TempFileSignalGuard(const TempFileSignalGuard&) = delete;
    TempFileSignalGuard& operator=(const TempFileSignalGuard&) = delete;
    // The file to remove (none when empty); the held signals come now.
    // Called on every path, as the signals wait until then.
    void Arm(const std::string& temp);
};

// Writes the file in place, opened and written once, neither synced nor
// renamed: for files of a folder made for them (the viewer document's
// figures), where no older version must survive. On failure no file is left
// under that name.
[[nodiscard]] bool WriteNewFile(const std::string& path, std::string_view bytes);

// What a file on disk is, to tell whether it changed since it was read: its
// identity, size and modification time (through links). Two stamps of an
// unchanged file are equal; a missing file's stamp has exists false.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& path);

} // namespace halvane::files
