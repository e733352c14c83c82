/*
 * Gives a fuzz target one scratch folder and one project document per process, each built on first
 * use and kept until exit. LoadProject passes the input through a file there into the document;
 * CalculateEveryCheck and TickEverything then work on the state this leaves, in that order, since
 * ticking reads the check states.
 */
#include "fuzz/FuzzSupport.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "tools/support/ReportRoad.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fuzz {
namespace {

namespace files = halvane::files;

// Files of res/data the readers expect beside the program.
constexpr const char* kShippedFiles[] = {"Wx4Buzai0.dat", "Wx4Buzai1.dat", "mirel.ini"};

[[noreturn]] void fail(const char* what, const std::string& path) {
    std::fprintf(stderr, "fuzz: %s: %s\n", what, path.c_str());
    std::abort();
}

// Runs at exit and asks ScratchFolder() for the path, which is already built by then; a failed
// removal is ignored.
void removeScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

std::string makeScratch() {
    std::string folder;
    if (!halvane::process::MakeTempFolder("halvane-fuzz-", folder))
        fail("cannot make a temporary folder in", halvane::process::TempFolderBase());
    // Callers append bare file names, as LoadProject does with input.pzs, so the separator has to
    // be part of the text.
    folder += '/';
    files::SetProgramFolder(folder);
    files::SetUserDataFolder(folder);
    for (const char* name : kShippedFiles) {
        const std::string source = std::string(HALVANE_SOURCE_DIR) + "/res/data/" + name;
        if (!halvane::process::CopyFileInto(source, folder))
            fail("cannot copy", source);
    }
    return folder;
}

} // namespace

const std::string& ScratchFolder() {
    static const std::string folder = makeScratch();
    // Registered after the text exists, so it runs before the text goes.
    static const bool removedAtExit = std::atexit(removeScratch) == 0;
    (void)removedAtExit;
    return folder;
}

void PutFile(const std::string& path, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Buffered bytes may be written only at fclose, so its result counts too; an empty input
    // passes with 0 of 0 bytes written.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        fail("cannot write", path);
}

ProjectDocument& Document() {
    (void)ScratchFolder();   // before the document reads the crane catalogues
    // Made after the folder, so at exit the document is destroyed before removeScratch runs.
    static const auto document = std::make_unique<ProjectDocument>();
    return *document;
}

bool LoadProject(const uint8_t* data, std::size_t size) {
    ProjectDocument& document = Document();
    const std::string path = ScratchFolder() + "input.pzs";
    PutFile(path, AsText(data, size));
    // The document outlives each input: without these resets a result could depend on the inputs
    // before it.
    ProjectDocument::ResetDesignData();
    document.ResetOutputSelection();
    halvane::files::FileError cause = halvane::files::FileError::None;
    return LoadProjectFileWithCause(document, path, cause) == LoadStatus::Ok;
}

void CalculateEveryCheck() {
    halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
}

void TickEverything(ProjectDocument& document) {
    document.m_viewerOutput = 1;
    // Also writes 0 for an uncalculated check, so a tick from an earlier input does not survive.
    for (int check = 0; check < kDesignCheckCount; ++check)
        document.m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
    document.m_outputInputData = 1;
    document.m_outputSummary = 1;
}

} // namespace fuzz
