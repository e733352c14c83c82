// File names are bytes. A project or PDF named in CP932 (as on a shared
// Japanese folder) is read and written under exactly that name by the print
// switch, the viewer and the results tool; two such names of one length stay
// two files.

#include "platform/Files.h"
#include "tests/support/TestFiles.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace files = halvane::files;

// The names in a folder, as the system gives them.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

bool isPdf(const std::string& path) {
    std::string bytes;
    return files::ReadWholeFile(path, bytes) && bytes.rfind("%PDF-", 0) == 0;
}

TEST(NonUtf8Names, ProjectsAndPdfsKeepTheirBytes) {
    const std::string base = testsupport::makeTempFolder();
    ASSERT_FALSE(base.empty());
    // テスト, 試験, 表, 評, 標 in CP932; none of them is UTF-8.
    const std::string folder = base + "\x83\x65\x83\x58\x83\x67/";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string project = folder + "\x8e\x8e\x8c\xb1.pzs";
    std::string example;
    ASSERT_TRUE(files::ReadWholeFile(tooltest::examplePath("jetty-si.pzs"), example));
    ASSERT_TRUE(files::WriteFileAtomically(project, example));

    const tooltest::ToolRun results = tooltest::runTool({"halvane-results", project, "0"});
    EXPECT_EQ(results.status, 0) << results.err;

    const std::string firstPdf = folder + "\x95\x5c.pdf";
    const std::string secondPdf = folder + "\x95\x5d.pdf";
    for (const std::string& pdf : {firstPdf, secondPdf}) {
        const tooltest::ToolRun print = tooltest::runTool({"halvane", "/pt", project, pdf});
        EXPECT_EQ(print.status, 0) << print.err;
        EXPECT_TRUE(isPdf(pdf));
    }

    // The report document in the folder, rendered by the viewer to a third PDF.
    const std::string report = folder + "report/";
    const tooltest::ToolRun written = tooltest::runTool({"halvane-report", project, report});
    ASSERT_EQ(written.status, 0) << written.err;
    std::string document;
    for (const std::string& name : namesIn(report))
        if (name.size() > 4 && name.substr(name.size() - 4) == ".out")
            document = report + name;
    ASSERT_FALSE(document.empty());
    const std::string viewerPdf = folder + "\x95\x57.pdf";
    const tooltest::ToolRun viewer = tooltest::runTool({"RBN/VANTIR/MIREL.EXE", "--pdf", viewerPdf, document});
    EXPECT_EQ(viewer.status, 0) << viewer.err;
    EXPECT_TRUE(isPdf(viewerPdf));

    // Exactly these names, and nothing written under one made of U+FFFD.
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"\x8e\x8e\x8c\xb1.pzs", "\x95\x5c.pdf", "\x95\x5d.pdf",
                                                      "\x95\x57.pdf", "report"}));
    std::filesystem::remove_all(base);
}

} // namespace
