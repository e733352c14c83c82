#include "app/ReportPrintJob.h"

#include "ShellFixture.h"
#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "app/Qm7View.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "platform/Files.h"
#include "tests/support/LoadProject.h"
#include "tests/support/ScreenTyping.h"
#include "engine/CommandIds.h"
#include "platform/qt/CommandTable.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/ShapeDataDlg.h"
#include "ui/dialogs/design/DeadLoadSettingDlg.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kProgram = QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/halvane");

// No display and no platform chosen, as on a server: the print switches
// need neither.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return env;
}

// Runs the program; its exit status, standard error in err; with a
// file-size limit (bytes) where one is given.
int runProgram(const QStringList& arguments, QString* err = nullptr, rlim_t fileSizeLimit = RLIM_INFINITY) {
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    if (fileSizeLimit != RLIM_INFINITY) {
        p.setChildProcessModifier([fileSizeLimit] {
            // As a user's "ulimit -f" leaves it: the signal would end the
            // program where the print does not ignore it.
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    p.start(kProgram, arguments);
    if (!p.waitForFinished(300000))
        return -1;
    if (err)
        *err = QString::fromLocal8Bit(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The sheets the job counts for a project, calculated and included as the
// print switch does, on an A4 PDF printer.
int expectedSheets(const QString& project, bool* subgradeListed) {
    auto doc = std::make_unique<ProjectDocument>();
    if (testsupport::LoadProjectFile(*doc, project.toStdString()) != LoadStatus::Ok)
        return -1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        (void)calculateCheck(check);
    for (int check = 0; check < kDesignCheckCount; ++check)
        doc->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
    doc->m_outputInputData = 1;
    doc->m_outputSummary = 1;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ReportPrintJob job(*doc);
    const int sheets = job.OnPreparePrinting(printer);
    *subgradeListed = false;
    for (int i = 0; i < kMaxReportItems && doc->m_reportItems[i].page != 0; ++i)
        *subgradeListed = *subgradeListed || doc->m_reportItems[i].itemCode == 608;
    ProjectDocument::ResetDesignData();
    return sheets;
}

bool toolsPresent() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

TEST(PrintSwitches, PrintBothExamplesToPdfWithEverySheetNumbered) {
    if (!toolsPresent())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are needed";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        const QString project =
            QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/") + QLatin1String(name);
        const QString pdf = out.filePath(QFileInfo(project).baseName() + QStringLiteral(".pdf"));
        QString err;
        ASSERT_EQ(runProgram({QStringLiteral("/pt"), project, pdf}, &err), 0) << err.toStdString();
        // The job carries the project's name, which the PDF keeps as its title.
        EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(
            QStringLiteral("Title: *") + QRegularExpression::escape(QLatin1String(name)) + QStringLiteral("\n"))));
        bool subgrade = false;
        const int sheets = expectedSheets(project, &subgrade);
        ASSERT_GT(sheets, 1);
        EXPECT_EQ(pdfPages(pdf), sheets);
        const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The last sheet carries the last number.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_EQ(pages.size(), sheets);
        EXPECT_EQ(pages.last().trimmed().split(QLatin1Char('\n')).last().trimmed(), QString::number(sheets));
        if (subgrade) {
            EXPECT_TRUE(text.contains(QStringLiteral("水平方向地盤反力係数の計算")));
        }
        // Every printed chapter of the checks both examples calculate opens
        // with its title.
        for (const char* title : {"床組の設計", "主桁の設計", "桁受けの設計", "中間杭の最大反力", "斜材の設計",
                                  "水平つなぎ材の設計", "ボルトの設計"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
        for (const char* title : {"必要根入れ長の計算", "杭の設計"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
    }
}

// A refusal exits 1 and says why: the file that cannot be opened or written
// and the cause, or that nothing can be calculated.
TEST(PrintSwitches, RefuseWhatCannotBePrinted) {
    QTemporaryDir out;
    const QString jetty = QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/jetty-si.pzs");
    // A new SI project: no check has what it needs.
    const QString empty = out.filePath(QStringLiteral("new.pzs"));
    {
        auto doc = std::make_unique<ProjectDocument>();
        ProjectDocument::ResetDesignData();
        ASSERT_TRUE(doc->SaveProjectFile(empty.toStdString()));
    }
    const QString unreadable = out.filePath(QStringLiteral("locked.pzs"));
    ASSERT_TRUE(QFile::copy(jetty, unreadable));
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
    const bool permissionsHold = ::geteuid() != 0;   // the superuser reads it all the same
    const QString pdf = out.filePath(QStringLiteral("a.pdf"));
    const QString unwritable = out.filePath(QStringLiteral("missing/folder/a.pdf"));
    struct Case {
        QStringList arguments;
        QStringList said;   // parts of the message
    };
    const Case cases[] = {
        {{QStringLiteral("/pt"), jetty}, {QStringLiteral("使い方")}},   // no printer
        {{QStringLiteral("/pt"), out.filePath(QStringLiteral("none.pzs")), pdf},
         {out.filePath(QStringLiteral("none.pzs")), QStringLiteral("ファイルが見つかりません")}},
        {{QStringLiteral("/pt"), jetty, QStringLiteral("no such printer")}, {QStringLiteral("プリンター \"no such printer\" がありません")}},
        {{QStringLiteral("/pt"), jetty, unwritable},
         {unwritable, QStringLiteral("書き込む先のフォルダーがありません")}},
        // Each check by its title, what it misses and the screen that
        // completes it, as the window says it.
        {{QStringLiteral("/pt"), empty, pdf},
         {empty, QStringLiteral("計算できる検討がありません"),
          QStringLiteral("halvane: 床組の設計は計算できません: 主桁の位置が入力されていません。 [形状データ] の "
                         "[主桁直角方向] で主桁の位置を入力してください。 (画面: 共通 > 形状ﾃﾞｰﾀ)\n"),
          QStringLiteral("halvane: ﾎﾞﾙﾄの設計は計算できません: 検討部材が設定されていません。 [検討部材の設定] で"
                         "部材を選択してください。 (画面: 条件 > ﾎﾞﾙﾄの設計)\n")}},
        {{QStringLiteral("/p"), empty}, {empty, QStringLiteral("計算できる検討がありません")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QString err;
        EXPECT_EQ(runProgram(c.arguments, &err), 1);
        for (const QString& part : c.said)
            EXPECT_TRUE(err.contains(part)) << part.toStdString() << " not in: " << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("QPainter"))) << err.toStdString();
        // In the program's language, after the program's name.
        for (const QString& line : err.split(u'\n')) {
            if (line.contains(QStringLiteral("計算できません"))) {
                EXPECT_FALSE(line.mid(line.indexOf(u' ')).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                    << line.toStdString();
            }
        }
    }
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "a refused job leaves no file";
    if (permissionsHold) {
        QString err;
        EXPECT_EQ(runProgram({QStringLiteral("/pt"), unreadable, pdf}, &err), 1);
        EXPECT_TRUE(err.contains(unreadable + QStringLiteral(": アクセス権がありません"))) << err.toStdString();
    }
    ProjectDocument::ResetDesignData();
}

// A user's member catalogue that cannot be read is named with its cause; the
// print says nothing of initialising data: there is no project to initialise.
TEST(PrintSwitches, ADamagedUserCatalogueIsNamedAndNothingIsInitialised) {
    QTemporaryDir out;
    ASSERT_TRUE(QDir(out.path()).mkpath(QStringLiteral("data/halvane")));
    const QString damaged = out.filePath(QStringLiteral("data/halvane/Wx4Buzai1.dat"));
    {
        QFile cut(damaged);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write("  0   100   100   6.0");   // a member cut short
    }
    const QString jetty = QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/jetty-si.pzs");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(out.filePath(QStringLiteral("data"))));
    QString err;
    const int status = runProgram({QStringLiteral("/pt"), jetty, out.filePath(QStringLiteral("a.pdf"))}, &err);
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(err.contains(QStringLiteral("部材ﾌｧｲﾙを読み込めません"))) << err.toStdString();
    EXPECT_TRUE(err.contains(damaged)) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("初期化"))) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("a.pdf"))));
}

// A PDF past the file-size limit ("ulimit -f") is named with that limit as
// its cause, never a full disk, and nothing is left under its name.
TEST(PrintSwitches, AFileSizeLimitNamesThePdfAndTheLimit) {
    QTemporaryDir out;
    const QString jetty = QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/jetty-si.pzs");
    const QString pdf = out.filePath(QStringLiteral("a.pdf"));
    QString err;
    EXPECT_EQ(runProgram({QStringLiteral("/pt"), jetty, pdf}, &err, 64 * 1024), 1);
    EXPECT_TRUE(err.contains(QString::fromStdString(
        halvane::files::FileErrorMessage(pdf.toStdString(), halvane::files::FileError::SizeLimit))))
        << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("ulimit -f"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("報告書を印刷できませんでした"))) << err.toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Answers the preview by drawing it and counting its pages, and counts the
// sheets a job of its own prepares for the preview's printer.
struct PreviewPrompts : ScriptedPrompts {
    explicit PreviewPrompts(ProjectDocument& document) : document(document) {}
    ProjectDocument& document;
    int previewPages = -1;
    int preparedSheets = -1;
    QString jobName;
    int runDialog(QDialog& dialog) override {
        if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
            preview->updatePreview();
            previewPages = preview->pageCount();
        }
        if (auto* previewDialog = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
            jobName = previewDialog->printer()->docName();
            preparedSheets = ReportPrintJob(document).OnPreparePrinting(*previewDialog->printer());
        }
        return ScriptedPrompts::runDialog(dialog);
    }
};

// Answers the print dialog with a PDF printer writing to `target`.
struct PrintToPrompts : ScriptedPrompts {
    QString target;
    int runDialog(QDialog& dialog) override {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (!print)
            return ScriptedPrompts::runDialog(dialog);
        // Accepting sets the printer from the dialog's own choice; the
        // answer's printer is set after it.
        dialog.accept();
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(target);
        return QDialog::Accepted;
    }
};

// The print command says when its printer cannot start, naming it, and
// writes nothing; a printer that starts prints the report and says nothing.
TEST_F(ShellTest, PrintCommandSaysWhenThePrinterCannotStart) {
    ASSERT_TRUE(start({exampleProjects().filter(QStringLiteral("jetty-si.pzs")).first()}));
    processEvents();
    QTemporaryDir out;
    const struct {
        const char* name;
        QString target;
        bool starts;
    } printers[] = {{"a PDF in a folder that exists", out.filePath(QStringLiteral("report.pdf")), true},
                    {"a PDF in a folder that does not", out.filePath(QStringLiteral("gone/report.pdf")), false}};
    for (const auto& printer : printers) {
        SCOPED_TRACE(printer.name);
        messages.clear();
        PrintToPrompts answer;
        answer.target = printer.target;
        app->setPrompts(&answer);
        EXPECT_TRUE(app->mainFrame()->commands().send(57607));  // 印刷
        processEvents();
        app->setPrompts(nullptr);
        const QFileInfo written(printer.target);
        if (printer.starts) {
            EXPECT_TRUE(messages.shown().empty());
            EXPECT_TRUE(written.exists() && written.size() > 0);
            continue;
        }
        EXPECT_FALSE(written.exists());
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text,
                  "「" + printer.target.toStdString() + "」で印刷を開始できませんでした。\n\nﾌﾟﾘﾝﾀを確認してください。");
        EXPECT_EQ(messages.shown()[0].icon, halvane::MessageIcon::Warning);
    }
}

TEST_F(ShellTest, PreviewCommandDrawsEverySheet) {
    ASSERT_TRUE(start({exampleProjects().filter(QStringLiteral("jetty-si.pzs")).first()}));
    processEvents();
    PreviewPrompts preview(app->document()->data());
    app->setPrompts(&preview);
    EXPECT_TRUE(app->mainFrame()->commands().send(32841));
    EXPECT_GT(preview.preparedSheets, 0);
    EXPECT_EQ(preview.previewPages, preview.preparedSheets);
    EXPECT_EQ(preview.jobName.toStdString(), "jetty-si.pzs");
    // The print commands are in the table but in no menu.
    for (int id : {57607, 57608, 32841, 32842}) {
        EXPECT_TRUE(app->mainFrame()->commands().isEnabled(id)) << id;
        EXPECT_EQ(app->mainFrame()->action(id), nullptr) << id;
    }
    app->setPrompts(nullptr);
}

} // namespace

namespace {

TEST_F(ShellTest, AResolutionTheFontSetRefusesCancelsThePrint) {
    QTemporaryDir out;
    auto doc = std::make_unique<ProjectDocument>();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("coarse.pdf")));
    printer.setResolution(10);
    ReportPrintJob job(*doc);
    EXPECT_FALSE(job.Print(printer));
    ASSERT_EQ(messages.shown().size(), 1u);
    ProjectDocument::ResetDesignData();
}

} // namespace

namespace {

namespace cmd = halvane::cmd;

// Types into the one screen a command opens and presses OK; other dialogs
// (the print dialog) are answered as PrintToPrompts does.
struct EditThenPrintPrompts : PrintToPrompts {
    std::function<void(QDialog&)> edit;
    int runDialog(QDialog& dialog) override {
        if (qobject_cast<QPrintDialog*>(&dialog) || !edit)
            return PrintToPrompts::runDialog(dialog);
        dialog.show();
        testsupport::settleAll();
        edit(dialog);
        testsupport::settleAll();
        const int result = dialog.result();
        dialog.hide();
        return result;
    }
};

// The window's results belong to its input: a project calculated in the
// window, one visit to a screen, the checks it cleared calculated again as
// the tree offers them, and the window prints what the print switch prints
// from the saved file.
class WindowReportTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (!toolsPresent())
            GTEST_SKIP() << "pdftotext (poppler-utils) is needed";
        ASSERT_TRUE(out.isValid());
        ASSERT_TRUE(start({exampleProjects().filter(QStringLiteral("jetty-si.pzs")).first()}));
        processEvents();
        messages.clear();
    }

    void calculateWhatIsCleared() {
        CMainFrame* frame = app->mainFrame();
        for (int k = 0; k < kDesignCheckCount; ++k) {
            if (g_CheckState[k] == 0 && frame->commands().isEnabled(cmd::kCalculateFirst + k)) {
                ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + k)) << k;
            }
        }
        processEvents();
    }

    // Edits through the command's screen (the link question answered No),
    // calculates again what the edit cleared, then prints the window's
    // report with what the print switch prints chosen in 一括出力 (the input
    // data, the summary, every calculated check) and the saved file's
    // through the print switch: the two read the same.
    void editAndCompare(int command, std::function<void(QDialog&)> edit, std::vector<int> wantCleared) {
        calculateWhatIsCleared();
        for (int k = 0; k < kDesignCheckCount; ++k)
            ASSERT_NE(g_CheckState[k], 0) << "the example calculates check " << k;
        EditThenPrintPrompts prompts;
        prompts.edit = std::move(edit);
        app->setPrompts(&prompts);
        messages.queueAnswer(halvane::MessageAnswer::No);
        ASSERT_TRUE(app->mainFrame()->commands().send(command));
        processEvents();
        prompts.edit = nullptr;
        messages.clear();
        for (int k : wantCleared)
            EXPECT_EQ(g_CheckState[k], 0) << "check " << k << " keeps results of the old input";
        calculateWhatIsCleared();

        ProjectDocument& doc = app->document()->data();
        for (int k = 0; k < kDesignCheckCount; ++k)
            doc.m_outputInclude[k] = g_CheckState[k] != 0 ? 1 : 0;
        doc.m_outputInputData = 1;
        doc.m_outputSummary = 1;
        doc.m_viewerOutput = 1;
        const QString saved = out.filePath(QStringLiteral("edited.pzs"));
        ASSERT_TRUE(app->document()->DoSave(saved));
        prompts.target = out.filePath(QStringLiteral("window.pdf"));
        ASSERT_TRUE(app->mainFrame()->commands().send(57607));  // 印刷
        processEvents();
        app->setPrompts(nullptr);
        EXPECT_TRUE(messages.shown().empty()) << messages.shown().front().text;

        const QString switched = out.filePath(QStringLiteral("switch.pdf"));
        QString err;
        ASSERT_EQ(runProgram({QStringLiteral("/pt"), saved, switched}, &err), 0) << err.toStdString();
        const QStringList window = textLines(prompts.target);
        ASSERT_FALSE(window.isEmpty());
        EXPECT_EQ(window.join(u'\n').toStdString(), textLines(switched).join(u'\n').toStdString());
    }

    // The PDF's text, a line each, its blanks collapsed (where a printed
    // word lands within its line is the PDF reader's guess) and empty lines
    // left out.
    static QStringList textLines(const QString& pdf) {
        const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QStringList lines;
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\f]")))) {
            const QString simple = line.simplified();
            if (!simple.isEmpty())
                lines << simple;
        }
        return lines;
    }

    QTemporaryDir out;
};

// The girder support's dead loads: the main girder's self weight 9.00 kN/m
// and a miscellaneous load renamed in one visit. The rename must not hide
// the value.
TEST_F(WindowReportTest, DeadLoadRenameWithAValueChangePrintsTheNewValue) {
    editAndCompare(
        cmd::kDeadLoads[kCheckGirderSupport],
        [](QDialog& dialog) {
            auto* dead = qobject_cast<CDeadLoadSettingDlg*>(&dialog);
            ASSERT_NE(dead, nullptr);
            dead->ShowPage(0);  // the girder's section and self weight
            testsupport::settleAll();
            auto* sectionPage = dynamic_cast<CGirderDeadLoadGridDlg*>(testsupport::tabs(dialog)->GetPage(0));
            ASSERT_NE(sectionPage, nullptr);
            CGridCtrl* section = sectionPage->findChild<CGridCtrl*>();
            ASSERT_NE(section, nullptr);
            testsupport::typeCell(section, 7, 2, QStringLiteral("9.00"));
            dead->ShowPage(1);  // the miscellaneous loads
            testsupport::settleAll();
            auto* miscPage = dynamic_cast<CMiscLoadGridDlg*>(testsupport::tabs(dialog)->GetPage(1));
            ASSERT_NE(miscPage, nullptr);
            CGridCtrl* misc = miscPage->findChild<CGridCtrl*>();
            ASSERT_NE(misc, nullptr);
            testsupport::typeCell(misc, 1, 1, QStringLiteral("Pipes"));
            dead->OnCommand(IDOK, 0);
        },
        {kCheckGirderSupport});
    EXPECT_DOUBLE_EQ(g_CheckDeadLoads[kCheckGirderSupport].girderSelfWeight.intensity, 9.0);
}

// The shape: a pile moved and the span lengthened to 10 m in one visit, with
// the automatic T-load (B) factor off so that nothing else clears the main
// girder.
TEST_F(WindowReportTest, PileAndSpanChangePrintsTheNewSpansMoments) {
    g_CalcConditions.autoTLoadBFactor = 0;
    editAndCompare(
        cmd::kShapeData,
        [](QDialog& dialog) {
            auto* shape = qobject_cast<CShapeDataDlg*>(&dialog);
            ASSERT_NE(shape, nullptr);
            auto* piles = testsupport::controlOf<CGridCtrl>(dialog, 1008);
            ASSERT_NE(piles, nullptr);
            QString moved = QString::number(g_ShapeData.pilePos[1] + 0.5, 'f', 2);
            testsupport::typeCell(piles, 1, 3, moved);
            shape->Tab()->SetActivePage(1);
            testsupport::settleAll();
            auto* span = testsupport::controlOf<CNumEdit>(dialog, 1004);
            ASSERT_NE(span, nullptr);
            testsupport::typeField(span, QStringLiteral("10"));
            shape->OnCommand(IDOK, 0);
        },
        {kCheckMainGirder, kCheckGirderSupport, kCheckIntermediatePile});
    EXPECT_EQ(g_ShapeData.span, 10.0);
}

} // namespace
