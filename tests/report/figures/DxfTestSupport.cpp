/*
 * Supplies the drawing component that new figure drawings get in the test program, records what
 * they draw and checks written DXF files with an outside reader. An installed maker decides which
 * component is built, and the fixture's maker sends the calls of its drawings into one shared
 * list. That list is turned into checker arguments, so it must still hold the drawing of a file
 * when the file is kept. Kept files gather during a test and are read in one Python run at
 * teardown.
 */
#include "DxfTestSupport.h"

#include "report/figures/DxfWriter.h"
#include "tests/support/RecordingFigureSink.h"
#include "tests/support/TestFiles.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

extern char** environ;

namespace {

std::function<std::unique_ptr<DxfComponent>()>& installedDxfMaker() {
    static std::function<std::unique_ptr<DxfComponent>()> maker;
    return maker;
}

} // namespace

std::unique_ptr<DxfComponent> MakeDxfComponent() {
    // An empty std::function tests false, so installing {} is enough to get the real writer again.
    if (installedDxfMaker())
        return installedDxfMaker()();
    return std::make_unique<DxfWriter>();
}

void SetDxfComponentMakerForTesting(std::function<std::unique_ptr<DxfComponent>()> maker) {
    installedDxfMaker() = std::move(maker);
}

void DxfTest::SetUp() {
    folder = testsupport::makeTempFolder();
    ASSERT_FALSE(folder.empty());
}

void DxfTest::TearDown() {
    // The kept copies lie in folder, so they are read before it is removed. A skip inside this
    // call returns from that function only, and the cleanup below still runs.
    readBackKeptFiles();
    // The maker installed by recordDrawings captures this fixture and must not outlive it.
    SetDxfComponentMakerForTesting({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void DxfTest::keepForReadBack(const std::string& path) {
    // A copy under a running number, read-back-0.dxf and so on, lets the test write the same path
    // again before the check.
    const std::string kept = folder + "read-back-" + std::to_string(m_keptFiles++) + ".dxf";
    std::error_code error;
    ASSERT_TRUE(std::filesystem::copy_file(path, kept, error)) << path << ": " << error.message();
    const std::vector<std::string> expectations = ExpectationsFromCalls(kept, calls);
    m_readBack.insert(m_readBack.end(), expectations.begin(), expectations.end());
}

void DxfTest::readBackKeptFiles() {
    if (m_readBack.empty())
        return;
    std::string output;
    bool passed = false;
    if (!RunDxfChecker(m_readBack, output, passed))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    EXPECT_TRUE(passed) << output;
}

void DxfTest::recordDrawings(bool writeFiles) {
    calls.clear();
    SetDxfComponentMakerForTesting([this, writeFiles]() -> std::unique_ptr<DxfComponent> {
        return std::make_unique<RecordingDxf>(calls, writeFiles ? std::make_unique<DxfWriter>() : nullptr);
    });
}

void DxfTest::startDrawing(CDxfDrawing& d) {
    recordDrawings();
    ASSERT_TRUE(d.CreateDxfComponent());
}

std::vector<DxfCall> DxfTest::callsOf(const std::string& op) const {
    std::vector<DxfCall> out;
    for (const DxfCall& c : calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

std::vector<DxfCall> DxfTest::joinedLines() const {
    std::vector<DxfCall> out;
    for (const DxfCall& c : callsOf("line")) {
        if (!out.empty()) {
            // Compares with the piece as extended so far, so 0 to 10, 10 to 20 and 20 to 30 along
            // one line end as a single 0 to 30.
            std::vector<double>& a = out.back().args;
            // DXF lines end on whole units: off the line by less than one.
            if (testsupport::ContinuesLine({a[0], a[1]}, {a[2], a[3]}, {c.args[0], c.args[1]},
                                           {c.args[2], c.args[3]}, 1.0)) {
                a[2] = c.args[2];
                a[3] = c.args[3];
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

std::vector<std::string> DxfTest::describedOf(const std::string& op) const {
    return DescribeDxfCalls(callsOf(op));
}

bool RunDxfChecker(const std::vector<std::string>& args, std::string& output, bool& passed) {
    const char* python = "/usr/bin/python3";
    if (access(python, X_OK) != 0)
        return false;
    const std::string script = std::string(HALVANE_SOURCE_DIR) + "/tests/report/figures/check_dxf.py";
    char outName[] = "/tmp/halvane-dxf-check-XXXXXX";
    const int outFd = mkstemp(outName);
    if (outFd < 0)
        return false;

    std::vector<std::string> argv{python, script};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers go into the strings of argv, which must not grow or change until the process
    // is spawned.
    std::vector<char*> raw;
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    // Python reports a failed import on the error stream, and the search for the ezdxf message
    // below needs it in the output.
    posix_spawn_file_actions_adddup2(&actions, outFd, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, python, &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    int status = 0;
    if (rc == 0)
        waitpid(pid, &status, 0);

    std::ifstream in(outName);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    std::remove(outName);
    if (rc != 0)
        return false;
    if (output.find("No module named 'ezdxf'") != std::string::npos)
        return false;
    // An exit code exists only after a normal exit, so a checker ended by a signal counts as not
    // passed.
    passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return true;
}

std::vector<std::string> ExpectationsFromCalls(const std::string& path, const std::vector<DxfCall>& calls) {
    // Kinds start at 0 so that an undrawn kind is still passed on, as in SOLID=0.
    std::map<std::string, int> counts{{"LINE", 0}, {"TEXT", 0}, {"SOLID", 0}, {"CIRCLE", 0}, {"POLYLINE", 0}};
    std::vector<std::string> texts;
    for (const DxfCall& c : calls) {
        if (c.op == "line")
            ++counts["LINE"];
        else if (c.op == "solid")
            ++counts["SOLID"];
        else if (c.op == "polyline")
            ++counts["POLYLINE"];
        else if (c.op == "junction")
            ++counts["CIRCLE"];
        else if (c.op == "number") {
            ++counts["CIRCLE"];
            ++counts["TEXT"];
            // The recorded number counts from 0 and the text from 1: a mark recorded with 2
            // expects the text 3.
            texts.push_back(std::to_string(static_cast<int>(c.args[2]) + 1));
        } else if (c.op == "text") {
            ++counts["TEXT"];
            texts.push_back(c.text);
        }
    }
    std::vector<std::string> args{path};
    for (const auto& [kind, n] : counts) {
        args.push_back("--count");
        args.push_back(kind + "=" + std::to_string(n));
    }
    for (const std::string& t : texts) {
        args.push_back("--text");
        args.push_back(t);
    }
    return args;
}
