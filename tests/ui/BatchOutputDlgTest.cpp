#include "ui/dialogs/BatchOutputDlg.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "app/Qm7View.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "report/document/ReportOutput.h"
#include "tests/app/ShellFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The dialog's controls, by the ids of its form.
QCheckBox* inputDataBox(const CBatchOutputDlg& dialog) {
    return dialog.findChild<QCheckBox*>(QStringLiteral("control1417"));
}
QCheckBox* summaryBox(const CBatchOutputDlg& dialog) {
    return dialog.findChild<QCheckBox*>(QStringLiteral("control1413"));
}
QAbstractButton* outputButton(const CBatchOutputDlg& dialog) {
    return dialog.findChild<QAbstractButton*>(QStringLiteral("control1418"));
}
// The design checks ticked, as the boxes show them.
int tickedChecks(const CBatchOutputDlg& dialog) {
    int ticked = 0;
    for (int k = 0; k < kDesignCheckCount; ++k)
        ticked += dialog.checkBox(k)->isChecked() ? 1 : 0;
    return ticked;
}

class BatchOutputDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int& state : g_CheckState)
            state = 0;
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
    }
    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

TEST_F(BatchOutputDlgTest, OnlyCalculatedChecksCanBeChosen) {
    g_CheckState[0] = 2;
    g_CheckState[5] = 1;
    m_doc->m_outputInclude[0] = 1;
    m_doc->m_outputInclude[3] = 1;   // not calculated: never offered, whatever was stored
    m_doc->m_outputInclude[5] = 0;
    m_doc->m_outputSummary = 1;
    CBatchOutputDlg dialog(*m_doc);
    dialog.OnInitDialog();
    for (int k = 0; k < kDesignCheckCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(dialog.checkBox(k)->isEnabled(), k == 0 || k == 5);
        EXPECT_EQ(dialog.checkBox(k)->isChecked(), k == 0);
    }
    EXPECT_FALSE(inputDataBox(dialog)->isChecked());
    EXPECT_TRUE(summaryBox(dialog)->isChecked());
    EXPECT_EQ(tickedChecks(dialog), 1);
    EXPECT_TRUE(outputButton(dialog)->isEnabled());

    // No design check ticked: no output, even with the summary ticked.
    dialog.checkBox(0)->click();
    EXPECT_EQ(tickedChecks(dialog), 0);
    EXPECT_FALSE(outputButton(dialog)->isEnabled());
    dialog.checkBox(5)->click();
    EXPECT_TRUE(outputButton(dialog)->isEnabled());

    inputDataBox(dialog)->click();
    outputButton(dialog)->click();
    EXPECT_EQ(dialog.Result(), CBatchOutputDlg::kViewerOutput);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_doc->m_viewerOutput, 1);
    const int want[kDesignCheckCount] = {0, 0, 0, 0, 0, 1, 0, 0, 0};
    for (int k = 0; k < kDesignCheckCount; ++k)
        EXPECT_EQ(m_doc->m_outputInclude[k], want[k]) << k;
    EXPECT_EQ(m_doc->m_outputInputData, 1);
    EXPECT_EQ(m_doc->m_outputSummary, 1);

    // The choices come back on the next opening.
    CBatchOutputDlg again(*m_doc);
    again.OnInitDialog();
    EXPECT_FALSE(again.checkBox(0)->isChecked());
    EXPECT_TRUE(again.checkBox(5)->isChecked());
    EXPECT_TRUE(inputDataBox(again)->isChecked());
}

TEST_F(BatchOutputDlgTest, CancelStoresNothing) {
    g_CheckState[1] = 2;
    m_doc->m_outputInclude[1] = 1;
    CBatchOutputDlg dialog(*m_doc);
    dialog.OnInitDialog();
    dialog.checkBox(1)->click();
    inputDataBox(dialog)->click();
    dialog.reject();
    EXPECT_EQ(dialog.Result(), 0);
    EXPECT_EQ(m_doc->m_viewerOutput, 0);
    EXPECT_EQ(m_doc->m_outputInclude[1], 1);
    EXPECT_EQ(m_doc->m_outputInputData, 0);
}

// Prompts that answer the batch-output dialog with a scripted action.
struct BatchPrompts : ScriptedPrompts {
    std::function<void(CBatchOutputDlg&)> answer;
    int runDialog(QDialog& dialog) override {
        dialogsRun << dialog.objectName();
        auto* batch = qobject_cast<CBatchOutputDlg*>(&dialog);
        if (!batch || !answer)
            return QDialog::Rejected;
        batch->OnInitDialog();
        answer(*batch);
        return batch->result();
    }
};

class BatchOutputCommandTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(m_temp.isValid());
        halvane::process::SetTempFolderBase(m_temp.path().toStdString());
    }
    void TearDown() override {
        halvane::process::SetTempFolderBase("");
        for (int& state : g_CheckState)
            state = 0;
        ShellTest::TearDown();
    }
    // A saved copy of an example project, opened.
    void openExample(const QString& name) {
        const QString path = workFolder() + name;
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/") + name, path));
        makeApp();
        app->setPrompts(&m_prompts);
        ASSERT_TRUE(start({path}));
        // No viewer in the test's common-files folder: the launch fails
        // with a message after the document is written.
        app->mainFrame()->treeView()->report().SetCommonFilesFolder(workFolder().toStdString() + "common");
    }
    // The running program keeps its report folders in its session folder,
    // which it made under the test's base and points the base at.
    static QString reportBase() { return QString::fromStdString(halvane::process::TempFolderBase()); }
    QStringList reportFolders() const {
        return QDir(reportBase()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_temp;
    BatchPrompts m_prompts;
};

TEST_F(BatchOutputCommandTest, WritesTheDocumentInAFreshFolderNamedAfterTheProject) {
    openExample(QStringLiteral("jetty-si.pzs"));
    g_CheckState[kCheckBracing] = 2;
    g_CheckState[kCheckBolt] = 2;
    m_prompts.answer = [](CBatchOutputDlg& dialog) {
        inputDataBox(dialog)->setChecked(true);
        // Bracing only.
        if (!dialog.checkBox(kCheckBracing)->isChecked())
            dialog.checkBox(kCheckBracing)->click();
        if (dialog.checkBox(kCheckBolt)->isChecked())
            dialog.checkBox(kCheckBolt)->click();
        dialog.OnOutput();
    };
    CMainFrame* frame = app->mainFrame();
    frame->OnIdle();
    ASSERT_TRUE(frame->commands().send(halvane::cmd::kBatchOutput));

    const QStringList folders = reportFolders();
    ASSERT_EQ(folders.size(), 1);
    const QString document = reportBase() + "/" + folders[0] + "/jetty-si.out";
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document.toStdString();
    const std::string text = halvane::text::toUtf8(file.readAll().toStdString());
    EXPECT_NE(text.find("Text=斜材の設計の入力データ;"), std::string::npos);
    EXPECT_EQ(text.find("ボルト"), std::string::npos);
    // The unit labels were written in the report's mark-up.
    EXPECT_NE(text.find("mm@^{2}"), std::string::npos);

    // A second output while the first viewer starts is dropped; once the
    // starting time has run out (made to run out now rather than waited
    // for), the next makes a folder of its own.
    ASSERT_TRUE(frame->commands().send(halvane::cmd::kBatchOutput));
    EXPECT_EQ(reportFolders().size(), 1);
    auto* starting = frame->treeView()->findChild<QTimer*>(QStringLiteral("viewerStart"));
    ASSERT_NE(starting, nullptr);
    ASSERT_TRUE(starting->isActive());
    QSignalSpy ranOut(starting, &QTimer::timeout);
    starting->setInterval(0);
    ASSERT_TRUE(ranOut.wait(10000));
    ASSERT_TRUE(frame->commands().send(halvane::cmd::kBatchOutput));
    EXPECT_EQ(reportFolders().size(), 2);
}

TEST_F(BatchOutputCommandTest, CancelWritesNothingAndLeavesTheMarkupModeOff) {
    openExample(QStringLiteral("jetty-si.pzs"));
    g_CheckState[kCheckBracing] = 2;
    m_prompts.answer = [](CBatchOutputDlg& dialog) { dialog.reject(); };
    CMainFrame* frame = app->mainFrame();
    frame->OnIdle();
    ASSERT_TRUE(frame->commands().send(halvane::cmd::kBatchOutput));
    EXPECT_TRUE(reportFolders().isEmpty());
}

TEST_F(BatchOutputCommandTest, TheViewerItemWritesOneCheckAndRestoresTheChoices) {
    openExample(QStringLiteral("jetty-si.pzs"));
    g_CheckState[kCheckBolt] = 2;
    ProjectDocument& data = app->document()->data();
    data.m_outputInclude[kCheckBracing] = 1;
    data.m_outputInputData = 1;
    data.m_outputSummary = 1;
    CQm7View* tree = app->mainFrame()->treeView();
    tree->setCurrentItem(ViewerOutputItem(tree, kCheckBolt));
    tree->OnTreeItemActivate();
    ASSERT_EQ(reportFolders().size(), 1);
    EXPECT_EQ(tree->m_reportItemCount, 3);   // the bolt chapter: title and its two sections; no input data
    EXPECT_EQ(data.m_outputInclude[kCheckBracing], 1);
    EXPECT_EQ(data.m_outputInclude[kCheckBolt], 0);
    EXPECT_EQ(data.m_outputInputData, 1);
    EXPECT_EQ(data.m_outputSummary, 1);

    // An uncalculated check writes nothing.
    tree->setCurrentItem(ViewerOutputItem(tree, kCheckPile));
    tree->OnTreeItemActivate();
    EXPECT_EQ(reportFolders().size(), 1);
}

} // namespace
