// Every reader and writer of the command-line tools and the viewer, given
// paths a careless user or script could give: each must end quickly with its
// message and status, never block on a pipe or device, never read without a
// bound and never write over its input or leave half a file.

#include "data/ProjectDocument.h"
#include "data/ProjectFileAccess.h"
#include "platform/Files.h"
#include "report/document/ViewerLauncher.h"
#include "tests/support/TestFiles.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace files = halvane::files;

struct ProgramRun {
    int status = -1;       // -1: killed after the time limit, or no start
    double seconds = 0.0;
    std::string err;
};

// Runs a program with stderr gathered, an optional file-size limit (writes
// past it fail with EFBIG, the signal ignored) and a kill after 20 s.
ProgramRun runProgram(std::vector<std::string> argv, rlim_t fileSizeLimit = RLIM_INFINITY) {
    ProgramRun run;
    const std::string errPath = testsupport::makeTempFolder() + "err";
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execv(args[0], args.data());
        _exit(127);
    }
    if (pid < 0)
        return run;
    int status = 0;
    for (int waited = 0; waited < 2000; ++waited) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (run.status == -1 && !WIFEXITED(status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    (void)files::ReadWholeFile(errPath, run.err);
    return run;
}

std::string tool(const std::string& name) { return std::string(HALVANE_RUNTIME_DIR) + "/" + name; }

// A hostile path must be refused well before a blocked open() would end (the
// full 20 s): within twice what the program takes to refuse a file that does
// not exist, plus 5 s. The start of a sanitizer build alone takes one to three
// seconds on a loaded machine and varies by more than a second from run to run.
double endsWithin(const std::vector<std::string>& argv) {
    static std::map<std::string, double> start;
    auto found = start.find(argv.front());
    if (found == start.end()) {
        const std::string missing = testsupport::makeTempFolder() + "missing";
        const bool viewer = std::find(argv.begin(), argv.end(), "--pdf") != argv.end();
        const ProgramRun plain = viewer ? runProgram({argv.front(), "--pdf", missing + ".pdf", missing})
                                        : runProgram({argv.front(), missing});
        found = start.emplace(argv.front(), plain.seconds).first;
    }
    return 5.0 + 2.0 * found->second;
}

std::string bytesOf(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(files::ReadWholeFile(path, bytes)) << path;
    return bytes;
}

bool isFifo(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// No temporary file of a writer is left in the folder.
bool nothingTemporaryLeft(const std::string& folder) {
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(".halvane-", 0) == 0)
            return false;
    return true;
}

class HostilePaths : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testsupport::makeTempFolder();
        ASSERT_FALSE(m_dir.empty());
        m_project = m_dir + "jetty.pzs";
        ASSERT_TRUE(files::WriteFileAtomically(m_project, bytesOf(tooltest::examplePath("jetty-si.pzs"))));
        m_fifo = m_dir + "pipe.pzs";
        ASSERT_EQ(mkfifo(m_fifo.c_str(), 0600), 0);
        m_folder = m_dir + "folder.pzs";
        ASSERT_EQ(mkdir(m_folder.c_str(), 0700), 0);
        m_loop = m_dir + "loop.pzs";
        ASSERT_EQ(symlink(m_loop.c_str(), m_loop.c_str()), 0);
        // One byte more than any project file: refused before it is read.
        m_large = m_dir + "large.pzs";
        ASSERT_TRUE(files::WriteFileAtomically(m_large, bytesOf(m_project) + std::string(1, '\0')));
        m_link = m_dir + "hardlink.pdf";
        ASSERT_EQ(link(m_project.c_str(), m_link.c_str()), 0);
    }

    std::string m_dir, m_project, m_fifo, m_folder, m_loop, m_large, m_link;
};

struct HostileCase {
    std::string what;
    std::vector<std::string> argv;
    std::string said;   // the cause the message names
};

void expectRefused(const std::vector<HostileCase>& cases) {
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = runProgram(c.argv);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_LT(run.seconds, endsWithin(c.argv));
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

TEST_F(HostilePaths, ProjectReadersRefuseWhatIsNoRegularProjectFile) {
    const struct {
        std::string path;
        std::string said;
    } inputs[] = {
        {m_fifo, "通常のファイルではありません"}, {m_folder, "フォルダーです"},
        {"/dev/zero", "通常のファイルではありません"}, {m_loop, "シンボリックリンクが循環しています"},
        {m_large, "ファイルが大きすぎます"},       {m_dir + "none.pzs", "ファイルが見つかりません"},
    };
    std::vector<HostileCase> cases;
    for (const auto& in : inputs) {
        cases.push_back({"results " + in.path, {tool("halvane-results"), in.path}, in.path + ": " + in.said});
        cases.push_back({"report " + in.path, {tool("halvane-report"), in.path, m_dir + "out"}, in.path + ": " + in.said});
        if (fs::exists(tool("halvane-print")))
            cases.push_back({"print " + in.path, {tool("halvane-print"), in.path, m_dir + "o.pdf"}, in.path + ": " + in.said});
    }
    expectRefused(cases);
    EXPECT_FALSE(fs::exists(m_dir + "o.pdf"));
    EXPECT_TRUE(isFifo(m_fifo));
}

TEST_F(HostilePaths, PrintedPdfIsNeverWrittenOverItsInputOrIntoASpecialFile) {
    if (!fs::exists(tool("halvane-print")))
        GTEST_SKIP() << "halvane-print is not built";
    const std::string before = bytesOf(m_project);
    const std::string print = tool("halvane-print");
    expectRefused({
        {"the project itself", {print, m_project, m_project}, "上書きできません"},
        {"a hard link to it", {print, m_project, m_link}, "上書きできません"},
        {"a pipe", {print, m_project, m_fifo}, "通常のファイルではありません"},
        {"a folder", {print, m_project, m_folder}, "フォルダーです"},
        {"a device", {print, m_project, "/dev/null"}, "通常のファイルではありません"},
        {"a symlink loop", {print, m_project, m_loop}, "シンボリックリンクが循環しています"},
    });
    EXPECT_EQ(bytesOf(m_project), before);
    EXPECT_TRUE(isFifo(m_fifo));
    EXPECT_TRUE(nothingTemporaryLeft(m_dir));
}

// The figures of --figures go through the same checks as the PDF: a pipe, a
// folder or the project itself under a figure's name ends the command with
// the file and the cause, and none of them is written over.
TEST_F(HostilePaths, PrintedFiguresAreNeverWrittenOverTheProjectOrIntoASpecialFile) {
    if (!fs::exists(tool("halvane-print")))
        GTEST_SKIP() << "halvane-print is not built";
    // A new project: nothing to calculate, so each run ends quickly even
    // under the sanitizers; the figures are drawn all the same.
    const std::string project = m_dir + "new.pzs";
    {
        ProjectDocument::ResetDesignData();
        const auto document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(SaveProjectFileWithCause(*document, project), files::FileError::None);
    }
    const std::string before = bytesOf(project);
    const std::string figures = m_dir + "figures";
    const std::string first = figures + "/PaintLiveLoadPosition.png";   // the first figure written
    ASSERT_EQ(mkdir(figures.c_str(), 0700), 0);
    const struct {
        const char* what;
        std::function<int()> make;
        std::string said;
    } cases[] = {
        {"a pipe", [&] { return mkfifo(first.c_str(), 0600); }, "通常のファイルではありません"},
        {"a folder", [&] { return mkdir(first.c_str(), 0700); }, "フォルダーです"},
        {"the project", [&] { return link(project.c_str(), first.c_str()); }, "上書きできません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.make(), 0);
        const fs::file_type kind = fs::symlink_status(first).type();
        const ProgramRun run = runProgram({tool("halvane-print"), project, m_dir + "o.pdf", "--figures", figures});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("halvane-print: " + first + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(fs::symlink_status(first).type(), kind);
        EXPECT_TRUE(nothingTemporaryLeft(figures));
        fs::remove(first);
    }
    EXPECT_EQ(bytesOf(project), before);
}

TEST_F(HostilePaths, ReportFolderThatIsTheProjectIsRefused) {
    const std::string before = bytesOf(m_project);
    const ProgramRun run = runProgram({tool("halvane-report"), m_project, m_project});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_LT(run.seconds, endsWithin({tool("halvane-report")}));
    EXPECT_EQ(bytesOf(m_project), before);
}

#ifdef HALVANE_VIEWER_BUILT
TEST_F(HostilePaths, ViewerRefusesSpecialDocumentsAndPdfTargets) {
    const std::string viewer = CViewerLauncher(HALVANE_RUNTIME_DIR).ViewerExecutablePath();
    const std::string document = m_dir + "report.txt";
    ASSERT_TRUE(files::WriteFileAtomically(document, "@Font;Name=ＭＳ 明朝;Text=x\r\n"));
    // A document one byte over the viewer's limit, sparse: nothing is read.
    const std::string huge = m_dir + "huge.txt";
    {
        const int fd = open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, (64 << 20) + 1), 0);
        close(fd);
    }
    for (const std::string& in : {m_fifo, m_folder, std::string("/dev/zero"), m_loop, huge}) {
        SCOPED_TRACE(in);
        const ProgramRun run = runProgram({viewer, "--pdf", m_dir + "v.pdf", in});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_LT(run.seconds, endsWithin({viewer, "--pdf"}));
        EXPECT_FALSE(run.err.empty());
    }
    const std::string before = bytesOf(document);
    expectRefused({
        {"the document itself", {viewer, "--pdf", document, document}, "上書きできません"},
        {"a pipe", {viewer, "--pdf", m_fifo, document}, "通常のファイルではありません"},
        {"a folder", {viewer, "--pdf", m_folder, document}, "フォルダーです"},
        {"/dev/full", {viewer, "--pdf", "/dev/full", document}, "通常のファイルではありません"},
    });
    EXPECT_EQ(bytesOf(document), before);
    EXPECT_FALSE(fs::exists(m_dir + "v.pdf"));
    EXPECT_TRUE(nothingTemporaryLeft(m_dir));
}
#endif

// A write that fails part way (past the file-size limit) fails the command,
// names the limit, and leaves no half file under the output's name.
TEST_F(HostilePaths, FailedWritesLeaveNoHalfFile) {
    constexpr rlim_t kLimit = 48 * 1024;   // below the document and the PDF, above the project file
    {
        const std::string out = m_dir + "report/";
        const ProgramRun run = runProgram({tool("halvane-report"), m_project, out}, kLimit);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(out + "jetty"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(files::FileErrorText(files::FileError::SizeLimit)), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out + "jetty.out"));
        EXPECT_TRUE(nothingTemporaryLeft(out));
    }
    if (fs::exists(tool("halvane-print"))) {
        const std::string pdf = m_dir + "printed.pdf";
        const ProgramRun run = runProgram({tool("halvane-print"), m_project, pdf}, kLimit);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(pdf), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_TRUE(nothingTemporaryLeft(m_dir));
    }
#ifdef HALVANE_VIEWER_BUILT
    {
        // The viewer names the cause as the program does.
        const std::string out = m_dir + "whole/";
        ASSERT_EQ(runProgram({tool("halvane-report"), m_project, out}).status, 0);
        const std::string pdf = m_dir + "viewed.pdf";
        const std::string viewer = CViewerLauncher(HALVANE_RUNTIME_DIR).ViewerExecutablePath();
        const ProgramRun run = runProgram({viewer, "--pdf", pdf, out + "jetty.out"}, kLimit);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(files::FileErrorMessage(pdf, files::FileError::SizeLimit)), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_TRUE(nothingTemporaryLeft(m_dir));
    }
#endif
}

// The project file's save under a file-size limit: refused with the cause, the
// old file as it was, no temporary file left.
TEST_F(HostilePaths, FailedProjectSaveKeepsTheOldFile) {
    const std::string before = bytesOf(m_project);
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto document = std::make_unique<ProjectDocument>();
        _exit(SaveProjectFileWithCause(*document, m_project) == files::FileError::SizeLimit ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(bytesOf(m_project), before);
    EXPECT_TRUE(nothingTemporaryLeft(m_dir));
}

} // namespace
