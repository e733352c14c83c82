/*
 * Loads an example project, marks it with values the file does not hold, and then tries to load a
 * series of bad paths over it. LoadProjectFileOrKeep reports both a load status and a file error,
 * and LoadFailureMessage turns the path, the error and the damage found into the text for the
 * user. A final call of LoadProjectFileWithCause shows the contrast between the two loaders.
 */
#include "data/ProjectFileAccess.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "platform/Files.h"
#include "tests/support/ProjectFileSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <sys/stat.h>

namespace files = halvane::files;

namespace {

using ProjectFileAccessTest = testsupport::PrivateProjectTest;

// A refused file leaves the open project as it was, results and output
// choices included, and the cause says whether the file could be read.
TEST_F(ProjectFileAccessTest, RefusedFileKeepsTheOpenProject) {
    const std::string example = std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs";
    files::FileError cause = files::FileError::Failed;
    ASSERT_EQ(LoadProjectFileOrKeep(*m_doc, example, cause), LoadStatus::Ok);
    EXPECT_EQ(cause, files::FileError::None);
    // These four marks cover the input, the check states, the results and the output choices; a
    // loader that reset or half-filled one of them would lose its mark.
    g_ShapeData.pileCount = 3;
    g_CheckState[3] = 2;
    g_PileReactionResults.cases[0][0].liveReaction = 12.5;
    m_doc->m_itemSelection[0].fromPage = 7;

    std::string bytes;
    ASSERT_TRUE(files::ReadWholeFile(example, bytes));
    ASSERT_TRUE(files::WriteFileAtomically(m_folder + "half.pzs", bytes.substr(0, bytes.size() / 2)));
    // One byte beyond the full size is refused as a file error, TooLarge, and not as damaged
    // content.
    ASSERT_TRUE(files::WriteFileAtomically(m_folder + "long.pzs", bytes + "x"));
    ASSERT_TRUE(files::WriteFileAtomically(m_folder + "foreign.pzs", "Qm8" + bytes.substr(3)));
    // Opening a pipe for reading normally waits for a writer, so the loader must notice the file
    // type instead of blocking here.
    ASSERT_EQ(mkfifo((m_folder + "pipe.pzs").c_str(), 0600), 0);
    struct Case {
        std::string path;
        files::FileError cause;
        std::string said;
    };
    const Case cases[] = {
        {m_folder + "half.pzs", files::FileError::None, "ファイルが壊れています (許容応力度 の途中で終わっています)。"},
        {m_folder + "foreign.pzs", files::FileError::None, "Halvane のファイル形式ではありません。"},
        {m_folder + "long.pzs", files::FileError::TooLarge, "ファイルが大きすぎます。"},
        {m_folder + "pipe.pzs", files::FileError::NotRegular, "通常のファイルではありません"},
        {m_folder, files::FileError::Folder, "フォルダーです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ProjectFileDamage damage;
        EXPECT_NE(LoadProjectFileOrKeep(*m_doc, c.path, cause, &damage), LoadStatus::Ok);
        EXPECT_EQ(cause, c.cause);
        // The status passed in is the same for every case, so the differing texts come from the
        // cause and the damage.
        const std::string message = LoadFailureMessage(c.path, LoadStatus::NotProjectFile, cause, damage);
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the path.
        EXPECT_EQ(message.rfind(c.path + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
        EXPECT_EQ(g_ShapeData.pileCount, 3);
        EXPECT_EQ(g_CheckState[3], 2);
        EXPECT_EQ(g_PileReactionResults.cases[0][0].liveReaction, 12.5);
        EXPECT_EQ(m_doc->m_itemSelection[0].fromPage, 7);
    }
    // The plain load still leaves a new project on refusal.
    EXPECT_NE(LoadProjectFileWithCause(*m_doc, m_folder + "half.pzs", cause), LoadStatus::Ok);
    EXPECT_EQ(g_CheckState[3], 0);
}

} // namespace
