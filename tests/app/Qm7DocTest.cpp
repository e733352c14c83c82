#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/TLoadIncrease.h"
#include "platform/FileLocks.h"
#include "platform/Files.h"
#include "platform/qt/PathNames.h"
#include "platform/qt/Profile.h"
#include "tests/support/TestFiles.h"
#include "tests/support/LoadProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another Halvane: a child of this test program, which runs until it is
// ended (ReapChild); -1 when it cannot be made.
pid_t otherProgram() {
    const pid_t other = fork();
    if (other == 0) {
        for (;;)
            pause();
    }
    return other;
}

std::string hostName() {
    char host[256] = {};
    return gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string();
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the program saves for a project file: the file as read, its automatic
// T-load (B) factors brought to its spans as every opened project has them.
// Reads into the globals: call it before the program opens a project.
QByteArray savedBytesOf(const QString& path, const QString& scratch) {
    auto document = std::make_unique<ProjectDocument>();
    if (testsupport::LoadProjectFile(*document, path.toStdString()) != LoadStatus::Ok)
        return {};
    CalcTLoadIncreaseFactor();
    if (!document->SaveProjectFile(scratch.toStdString()))
        return {};
    return bytesOf(scratch);
}

} // namespace

class DocumentTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(start());
        processEvents();
        doc = app->document();
        frame = app->mainFrame();
        messages.clear();
    }

    // A copy of an example in the work folder, under another name if wanted.
    QString copyExample(const QString& example, const QString& name = {}) {
        const QString target = workFolder() + (name.isEmpty() ? QFileInfo(example).fileName() : name);
        EXPECT_TRUE(QFile::copy(example, target));
        return target;
    }

    CQm7Doc* doc = nullptr;
    CMainFrame* frame = nullptr;
};

TEST_F(DocumentTest, OpensSavesAndSavesAsBothExamples) {
    const QStringList examples = exampleProjects();
    ASSERT_EQ(examples.size(), 2);
    for (const QString& example : examples) {
        SCOPED_TRACE(example.toStdString());
        messages.clear();
        const bool si = example.endsWith(QStringLiteral(".pzs"));
        const QString path = copyExample(example);
        const QByteArray saved = savedBytesOf(path, workFolder() + QStringLiteral("saved"));
        ASSERT_FALSE(saved.isEmpty());
        ASSERT_EQ(app->OpenDocumentFile(path), doc);
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(g_UnitSystem, si ? 1 : 0);
        EXPECT_EQ(doc->GetTitle(), QFileInfo(example).fileName());
        EXPECT_EQ(frame->windowTitle(), QFileInfo(example).fileName() + QStringLiteral(" - Halvane"));
        EXPECT_FALSE(doc->IsModified());

        // Save As offers the unit system's type and writes the project as read.
        const QString copy = workFolder() + QStringLiteral("copy-") + QFileInfo(example).fileName();
        prompts.files.push_back(copy);
        ASSERT_TRUE(frame->commands().send(57604));
        const halvane::FileDialogRequest& request = prompts.fileRequests.back();
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.defaultSuffix, si ? QStringLiteral("pzs") : QStringLiteral("pzm"));
        EXPECT_EQ(request.filter, si ? QStringLiteral("ＳＩ単位系 Files (*.pzs)|*.pzs||")
                                     : QStringLiteral("従来単位系 Files (*.pzm)|*.pzm||"));
        EXPECT_EQ(bytesOf(copy), saved);
        EXPECT_EQ(doc->GetPathName(), QFileInfo(copy).absoluteFilePath());

        // Save writes to the document's own path.
        QFile::remove(copy);
        doc->SetModifiedFlag(true);
        ASSERT_TRUE(frame->commands().send(57603));
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(bytesOf(copy), saved);
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(DocumentTest, RecentFilesAreKeptInTheProfile) {
    const QStringList examples = exampleProjects();
    ASSERT_EQ(examples.size(), 2);
    const QString a = copyExample(examples[0]);
    const QString b = copyExample(examples[1]);
    ASSERT_TRUE(app->OpenDocumentFile(a));
    ASSERT_TRUE(app->OpenDocumentFile(b));
    EXPECT_EQ(halvane::Profile().recentFiles(),
              (QStringList{QFileInfo(b).absoluteFilePath(), QFileInfo(a).absoluteFilePath()}));

    // The first entry reopens through the menu after the save question.
    ASSERT_TRUE(app->OpenDocumentFile(a));
    doc->SetModifiedFlag(true);
    messages.queueAnswer(halvane::MessageAnswer::No);
    ASSERT_TRUE(frame->commands().send(57617)); // the second entry: b
    EXPECT_EQ(doc->GetPathName(), QFileInfo(b).absoluteFilePath());
    ASSERT_EQ(messages.shown().size(), 1u);
}

TEST_F(DocumentTest, AsksBeforeOpeningOverAModifiedProject) {
    const QStringList examples = exampleProjects();
    ASSERT_EQ(examples.size(), 2);
    const QString si = copyExample(examples[1]); // jetty-si.pzs
    const QString other = copyExample(examples[0]);
    ASSERT_TRUE(si.endsWith(QStringLiteral(".pzs")));

    // Cancel: nothing opens.
    ASSERT_TRUE(app->OpenDocumentFile(si));
    doc->SetModifiedFlag(true);
    prompts.files.push_back(other);
    messages.queueAnswer(halvane::MessageAnswer::Cancel);
    frame->commands().send(57601);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(QString::fromStdString(messages.shown()[0].text),
              QFileInfo(si).absoluteFilePath() + QStringLiteral(" への変更を保存しますか?"));
    EXPECT_EQ(messages.shown()[0].buttons, halvane::MessageButtons::YesNoCancel);
    EXPECT_TRUE(prompts.fileRequests.empty()); // no file dialog after Cancel
    EXPECT_EQ(doc->GetPathName(), QFileInfo(si).absoluteFilePath());
    EXPECT_TRUE(doc->IsModified());

    // No: the other project opens without a second question.
    messages.clear();
    prompts.files.push_back(other);
    messages.queueAnswer(halvane::MessageAnswer::No);
    frame->commands().send(57601);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(doc->GetPathName(), QFileInfo(other).absoluteFilePath());
    EXPECT_FALSE(doc->IsModified());
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].filter,
              QStringLiteral("Data Files (*.pzm;*.pzs)|*.pzm;*.pzs|ＳＩ単位系 Files (*.pzs)|*.pzs|"
                             "従来単位系 Files (*.pzm)|*.pzm||"));
}

TEST_F(DocumentTest, SaveQuestionUsesTheExtensionOfTheUnitSystem) {
    const QStringList examples = exampleProjects();
    ASSERT_EQ(examples.size(), 2);
    // SI data in a file named .pzm: asked and saved under .pzs.
    const QString misnamed = copyExample(examples[1], QStringLiteral("bridge.pzm"));
    const QByteArray saved = savedBytesOf(misnamed, workFolder() + QStringLiteral("saved"));
    ASSERT_TRUE(app->OpenDocumentFile(misnamed));
    ASSERT_EQ(g_UnitSystem, 1);
    doc->SetModifiedFlag(true);
    messages.queueAnswer(halvane::MessageAnswer::Yes);
    EXPECT_EQ(doc->AskSaveBeforeOpen(), 1);
    const QString wanted = workFolder() + QStringLiteral("bridge.pzs");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(QString::fromStdString(messages.shown()[0].text),
              QFileInfo(wanted).absoluteFilePath() + QStringLiteral(" への変更を保存しますか?"));
    EXPECT_EQ(bytesOf(wanted), saved);
    EXPECT_FALSE(doc->IsModified());

    // Without a path the question comes at the same point, naming the
    // title; Cancel stops the Open, and so does a cancelled Save As.
    struct Case {
        halvane::MessageAnswer answer;
        int want;
        bool modifiedAfter;
    };
    const Case cases[] = {
        {halvane::MessageAnswer::Cancel, 0, true},
        {halvane::MessageAnswer::Yes, 0, true},  // the file chooser answers with no file
        {halvane::MessageAnswer::No, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        messages.clear();
        doc->SetDefaultTitle();
        doc->SetModifiedFlag(true);
        messages.queueAnswer(c.answer);
        EXPECT_EQ(doc->AskSaveBeforeOpen(), c.want);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(QString::fromStdString(messages.shown()[0].text),
                  doc->GetTitle() + QStringLiteral(" への変更を保存しますか?"));
        EXPECT_EQ(doc->IsModified(), c.modifiedAfter);
    }
}

TEST_F(DocumentTest, AnsweringNoLetsTheSameFileBeReadAgain) {
    const QStringList examples = exampleProjects();
    ASSERT_FALSE(examples.isEmpty());
    const QString path = copyExample(examples[0]);
    const QByteArray original = savedBytesOf(path, workFolder() + QStringLiteral("saved"));
    // Start-up makes the folder of the latest file the current one: a file
    // there is named by its bare title too.
    QDir::setCurrent(workFolder());
    struct Case {
        const char* what;
        int command;
    };
    const Case cases[] = {
        {"File-Open", 57601},
        {"first recent file", 57616},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app->OpenDocumentFile(path));
        const int piles = g_ShapeData.pileCount;
        ASSERT_GT(piles, 0);
        g_ShapeData.pileCount = 0;
        doc->SetModifiedFlag(true);
        messages.clear();
        messages.queueAnswer(halvane::MessageAnswer::No);
        if (c.command == 57601)
            prompts.files.push_back(path);
        ASSERT_TRUE(frame->commands().send(c.command));
        EXPECT_EQ(messages.shown().size(), 1u);
        // The file was read again: the edit is gone, and Save writes the file
        // as it was.
        EXPECT_EQ(g_ShapeData.pileCount, piles);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_TRUE(frame->findChild<QLabel*>(QStringLiteral("indicator59143"))->text().isEmpty());
        EXPECT_EQ(doc->GetPathName(), QFileInfo(path).absoluteFilePath());
        ASSERT_TRUE(frame->commands().send(57603));
        EXPECT_EQ(bytesOf(path), original);
    }

    // "No", then the file chooser closed: nothing replaced the edit, so it
    // stays modified and is asked about again.
    g_ShapeData.pileCount = 0;
    doc->SetModifiedFlag(true);
    messages.clear();
    messages.queueAnswer(halvane::MessageAnswer::No);
    ASSERT_TRUE(frame->commands().send(57601));
    EXPECT_EQ(g_ShapeData.pileCount, 0);
    EXPECT_TRUE(doc->IsModified());
    messages.queueAnswer(halvane::MessageAnswer::Cancel);
    ASSERT_TRUE(frame->commands().send(57601));
    EXPECT_EQ(messages.shown().size(), 2u);
}

// A refused Open keeps the open project whole (records, results, title,
// path, modified flag) and says which file and why.
TEST_F(DocumentTest, RefusedFileKeepsTheOpenProjectAndSaysWhy) {
    const QStringList examples = exampleProjects();
    ASSERT_FALSE(examples.isEmpty());
    const QString open = copyExample(examples[0]);
    ASSERT_TRUE(app->OpenDocumentFile(open));
    g_ShapeData.pileCount = 3;
    g_CheckState[0] = 2;
    g_FloorResults[0].caseRecords[0][0][0].effect = 1.25;
    doc->SetModifiedFlag(true);
    const QString title = doc->GetTitle();
    const QString path = doc->GetPathName();

    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(workFolder() + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString fifo = workFolder() + QStringLiteral("pipe.pzs");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(workFolder()).mkdir(QStringLiteral("folder.pzs"));
    QByteArray truncated = bytesOf(examples[0]);
    truncated.truncate(truncated.size() / 2);
    struct Case {
        QString file;
        QString cause;
    };
    const Case cases[] = {
        {write(QStringLiteral("bad.pzm"), "not a project file at all"), QStringLiteral("のファイル形式ではありません")},
        {write(QStringLiteral("half.pzs"), truncated), QStringLiteral("ファイルが壊れています (許容応力度 の途中で")},
        {workFolder() + QStringLiteral("folder.pzs"), QStringLiteral("フォルダーです")},
        {fifo, QStringLiteral("通常のファイルではありません")},
        {workFolder() + QStringLiteral("none.pzs"), QStringLiteral("ファイルが見つかりません")},
        {write(QStringLiteral("big.pzs"), QByteArray(1 << 20, '\0')), QStringLiteral("ファイルが大きすぎます")},
    };
    messages.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // "No" to saving the edits first: they stay, unsaved.
        messages.clear();
        messages.queueAnswer(halvane::MessageAnswer::No);
        EXPECT_EQ(app->OpenDocumentFile(c.file), nullptr);
        ASSERT_EQ(messages.shown().size(), 2u);
        const QString text = QString::fromStdString(messages.shown()[1].text);
        EXPECT_TRUE(text.contains(QFileInfo(c.file).fileName())) << text.toStdString();
        EXPECT_TRUE(text.contains(c.cause)) << text.toStdString();
        EXPECT_EQ(doc->GetTitle(), title);
        EXPECT_EQ(doc->GetPathName(), path);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(g_ShapeData.pileCount, 3);
        EXPECT_EQ(g_CheckState[0], 2);
        EXPECT_EQ(g_FloorResults[0].caseRecords[0][0][0].effect, 1.25);
        EXPECT_NE(halvane::Profile().recentFiles().first(), QFileInfo(c.file).absoluteFilePath());
    }
}

// A failed save names the file and the cause, and the project stays modified.
TEST_F(DocumentTest, FailedSaveSaysWhichFileAndWhy) {
    QDir(workFolder()).mkdir(QStringLiteral("folder.pzs"));
    struct Case {
        QString target;
        QString cause;
    };
    const Case cases[] = {
        {workFolder() + QStringLiteral("folder.pzs"), QStringLiteral("フォルダーです")},
        {workFolder() + QStringLiteral("missing/a.pzs"), QStringLiteral("書き込む先のフォルダーがありません")},
        {QStringLiteral("/dev/null"), QStringLiteral("通常のファイルではありません")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        messages.clear();
        doc->SetModifiedFlag(true);
        EXPECT_FALSE(doc->OnSaveDocument(c.target));
        ASSERT_EQ(messages.shown().size(), 1u);
        const QString text = QString::fromStdString(messages.shown()[0].text);
        EXPECT_TRUE(text.contains(QStringLiteral("ドキュメントを保存できませんでした。"))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.target)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.cause)) << text.toStdString();
        EXPECT_TRUE(doc->IsModified());
    }
}

// Save never replaces a file the user may not write: it says why and goes on
// to Save As; the read-only project stays as it was.
TEST_F(DocumentTest, SaveOfAReadOnlyProjectGoesOnToSaveAs) {
    const QString path = copyExample(exampleProjects().first());
    ASSERT_EQ(app->OpenDocumentFile(path), doc);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
    const QByteArray before = bytesOf(path);
    const QString copy = workFolder() + QStringLiteral("copy-") + QFileInfo(path).fileName();
    prompts.files.push_back(copy);
    messages.clear();
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(frame->commands().send(57603));
    ASSERT_EQ(messages.shown().size(), 1u);
    const QString text = QString::fromStdString(messages.shown()[0].text);
    EXPECT_TRUE(text.contains(path) && text.contains(QStringLiteral("アクセス権がありません"))) << text.toStdString();
    EXPECT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_FALSE(bytesOf(copy).isEmpty());
    EXPECT_EQ(doc->GetPathName(), QFileInfo(copy).absoluteFilePath());
    EXPECT_FALSE(doc->IsModified());
}

// A project changed on disk after it was opened or saved is not overwritten
// without a question: Yes overwrites, No goes to Save As, Cancel keeps both.
TEST_F(DocumentTest, SaveAsksBeforeReplacingAProjectChangedOnDisk) {
    const QString path = workFolder() + QFileInfo(exampleProjects().first()).fileName();
    const QString copy = workFolder() + QStringLiteral("other.pzm");
    struct Case {
        halvane::MessageAnswer answer;
        bool replaced;
        bool savedAs;
    };
    const Case cases[] = {
        {halvane::MessageAnswer::Cancel, false, false},
        {halvane::MessageAnswer::No, false, true},
        {halvane::MessageAnswer::Yes, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        QFile::remove(path);
        copyExample(exampleProjects().first());
        ASSERT_EQ(app->OpenDocumentFile(path), doc);
        // Another program writes the project.
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::Append));
        other.write("changed elsewhere");
        other.close();
        const QByteArray changed = bytesOf(path);
        QFile::remove(copy);
        if (c.savedAs)
            prompts.files.push_back(copy);
        messages.clear();
        messages.queueAnswer(c.answer);
        doc->SetModifiedFlag(true);
        frame->commands().send(57603);
        ASSERT_GE(messages.shown().size(), 1u);
        EXPECT_TRUE(QString::fromStdString(messages.shown()[0].text).contains(path));
        EXPECT_EQ(bytesOf(path) == changed, !c.replaced);
        EXPECT_EQ(QFileInfo::exists(copy), c.savedAs);
        EXPECT_EQ(doc->IsModified(), !c.replaced && !c.savedAs);
        // Once saved here, the next Save asks nothing.
        if (c.replaced) {
            messages.clear();
            doc->SetModifiedFlag(true);
            ASSERT_TRUE(frame->commands().send(57603));
            EXPECT_TRUE(messages.shown().empty());
        }
        doc->SetModifiedFlag(false);
        // Another project in between, so the next round reads the file again.
        ASSERT_EQ(app->OpenDocumentFile(copyExample(exampleProjects().last(), QStringLiteral("b.pzs"))), doc);
        QFile::remove(workFolder() + QStringLiteral("b.pzs"));
    }
}

// A project that another running Halvane holds is told when it is opened;
// a lock a crashed program left, or one whose number now belongs to another
// process, is taken over without a word, and the lock goes with the project.
TEST_F(DocumentTest, AProjectOpenElsewhereIsTold) {
    const QString path = copyExample(exampleProjects().first());
    const std::string lock = halvane::files::LockFileFor(QFile::encodeName(path).toStdString());
    const std::string host = hostName();
    ASSERT_FALSE(host.empty());
    const pid_t other = otherProgram();
    ASSERT_GE(other, 0);
    const testsupport::ReapChild reap{other};
    const std::string otherHolder = std::to_string(other) + "\n" + host + "\n";
    const std::string otherStart = std::to_string(testsupport::ProcessStartTicks(other));
    struct Case {
        const char* what;
        std::string holder;
        bool told;
    };
    const Case cases[] = {
        {"a running program", otherHolder + otherStart + "\n", true},
        {"its number, since used by a later process", otherHolder + otherStart + "1\n", false},
        {"a crashed program", "999999999\n" + host + "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(halvane::files::WriteFileAtomically(lock, c.holder));
        messages.clear();
        ASSERT_EQ(app->OpenDocumentFile(path), doc);
        ASSERT_EQ(messages.shown().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_TRUE(QString::fromStdString(messages.shown()[0].text).contains(path));
            EXPECT_NE(messages.shown()[0].text.find("別のHalvane"), std::string::npos);
        }
        std::string now;
        ASSERT_TRUE(halvane::files::ReadWholeFile(lock, now));
        EXPECT_EQ(now == c.holder, c.told);
        doc->SetDefaultTitle();   // a new project: the lock goes, another's stays
        EXPECT_EQ(halvane::files::FileExists(lock), c.told);
        std::remove(lock.c_str());
    }
}

// Save As onto a project another running Halvane holds asks before it
// writes: No leaves that program's file as it was, Yes replaces it and is
// not told a second time. A plain save of that project (Ctrl+S) asks alike.
TEST_F(DocumentTest, SaveAsOntoAProjectHeldElsewhereAsksFirst) {
    const QString held = copyExample(exampleProjects().first(), QStringLiteral("held.pzm"));
    const std::string lock = halvane::files::LockFileFor(QFile::encodeName(held).toStdString());
    const pid_t other = otherProgram();
    ASSERT_GE(other, 0);
    const testsupport::ReapChild reap{other};
    const std::string holder = std::to_string(other) + "\n" + hostName() + "\n" +
                               std::to_string(testsupport::ProcessStartTicks(other)) + "\n";
    ASSERT_TRUE(halvane::files::WriteFileAtomically(lock, holder));
    ASSERT_EQ(app->OpenDocumentFile(copyExample(exampleProjects().first(), QStringLiteral("mine.pzm"))), doc);
    g_ShapeData.span += 1.0;   // content the held file does not have
    const QByteArray before = bytesOf(held);
    for (const halvane::MessageAnswer answer : {halvane::MessageAnswer::No, halvane::MessageAnswer::Yes}) {
        const bool yes = answer == halvane::MessageAnswer::Yes;
        SCOPED_TRACE(yes);
        messages.clear();
        messages.queueAnswer(answer);
        prompts.files.push_back(held);
        EXPECT_EQ(doc->OnFileSaveAs(), yes ? CQm7Doc::SaveAsResult::Saved : CQm7Doc::SaveAsResult::Cancelled);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_NE(messages.shown()[0].text.find("別のHalvane"), std::string::npos);
        EXPECT_EQ(bytesOf(held) == before, !yes);
    }
    g_ShapeData.span += 1.0;
    doc->SetModifiedFlag(true);
    const QByteArray saved = bytesOf(held);
    for (const halvane::MessageAnswer answer : {halvane::MessageAnswer::No, halvane::MessageAnswer::Yes}) {
        const bool yes = answer == halvane::MessageAnswer::Yes;
        SCOPED_TRACE(yes ? "save, yes" : "save, no");
        messages.clear();
        messages.queueAnswer(answer);
        EXPECT_EQ(doc->DoFileSave(), yes);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_NE(messages.shown()[0].text.find("上書きしますか"), std::string::npos);
        EXPECT_EQ(bytesOf(held) == saved, !yes);
        EXPECT_EQ(doc->IsModified(), !yes);
    }
    std::string now;
    ASSERT_TRUE(halvane::files::ReadWholeFile(lock, now));
    EXPECT_EQ(now, holder);   // the other program's lock stays
    std::remove(lock.c_str());
}

// File names are bytes: a project whose name is not UTF-8 (CP932 from a
// shared folder) opens, is locked and saved under its own name, and two such
// names of one length stay two files.
TEST_F(DocumentTest, ProjectNamesThatAreNotUtf8KeepTheirBytes) {
    const std::string folder = QFile::encodeName(workFolder()).toStdString();
    const std::string first = folder + "\x8e\x8e\x8c\xb1.pzs";    // 試験 in CP932
    const std::string second = folder + "\x8e\x8e\x8c\xb2.pzs";   // one byte apart
    std::string example;
    ASSERT_TRUE(halvane::files::ReadWholeFile(QFile::encodeName(exampleProjects().first()).toStdString(), example));
    ASSERT_TRUE(halvane::files::WriteFileAtomically(first, example));

    ASSERT_EQ(app->OpenDocumentFile(halvane::PathFromBytes(first)), doc);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(halvane::PathBytes(doc->GetPathName()), first);
    EXPECT_TRUE(halvane::files::FileExists(halvane::files::LockFileFor(first)));

    prompts.files.push_back(halvane::PathFromBytes(second));
    ASSERT_TRUE(frame->commands().send(57604));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(halvane::PathBytes(doc->GetPathName()), second);
    std::string saved;
    ASSERT_TRUE(halvane::files::ReadWholeFile(second, saved));
    EXPECT_FALSE(saved.empty());
    std::string kept;
    ASSERT_TRUE(halvane::files::ReadWholeFile(first, kept));
    EXPECT_EQ(kept, example);
    EXPECT_FALSE(halvane::files::FileExists(halvane::files::LockFileFor(first)));
    EXPECT_TRUE(halvane::files::FileExists(halvane::files::LockFileFor(second)));
    // Qt's chooser gives such a name back with U+FFFD for its bytes: it is
    // refused with a word, never written as a third file nor read.
    const QString lost = workFolder() + QString(4, QChar::ReplacementCharacter) + QStringLiteral(".pzs");
    prompts.files.push_back(lost);
    messages.clear();
    EXPECT_EQ(doc->OnFileSaveAs(), CQm7Doc::SaveAsResult::Failed);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.shown()[0].text.find("UTF-8"), std::string::npos);
    EXPECT_EQ(halvane::PathBytes(doc->GetPathName()), second);
    // Nothing was written under the name Qt would have made of both.
    EXPECT_FALSE(halvane::files::FileExists(folder + "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd.pzs"));
    doc->SetDefaultTitle();
    // Qt could not remove them with the work folder.
    std::remove(first.c_str());
    std::remove(second.c_str());
}

TEST_F(DocumentTest, FileNewAsksAboutAModifiedProject) {
    doc->SetModifiedFlag(true);
    messages.queueAnswer(halvane::MessageAnswer::Cancel);
    frame->commands().send(57600);
    EXPECT_TRUE(doc->IsModified());
    messages.queueAnswer(halvane::MessageAnswer::No);
    frame->commands().send(57600);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(QString::fromStdString(messages.shown()[0].text), QStringLiteral("新規 への変更を保存しますか?"));
}
