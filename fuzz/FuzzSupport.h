#pragma once
// What the fuzz targets share: a private program folder per process (so that
// no file of the machine is read and nothing is left behind), the input's
// bytes written where a reader takes a path, and the project loaded and
// calculated the way the program does it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ProjectDocument;

namespace fuzz {

// The private folder, with a trailing '/': the program folder and the user's
// data folder both point at it. Made on first use with the shipped member
// catalogues and mirel.ini in it; removed when the process exits.
const std::string& ScratchFolder();

// The input as text.
inline std::string_view AsText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes bytes to the path (replacing the file); aborts when that fails,
// since a target that reads nothing would find nothing.
void PutFile(const std::string& path, std::string_view bytes);

// The one project document of the process, as the program keeps one; reset
// to a new project before every input.
ProjectDocument& Document();

// Loads the input as a project file from a path, as the open command does.
// True when the project loaded.
bool LoadProject(const uint8_t* data, std::size_t size);

// Every check the calculate command would calculate, in order.
void CalculateEveryCheck();

// The report's choices as the batch output makes them with everything ticked
// (only calculated checks can be).
void TickEverything(ProjectDocument& document);

} // namespace fuzz
