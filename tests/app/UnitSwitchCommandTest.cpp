// The unit-system command 共通 → 単位系選択 on the real frame, offscreen, with
// recorded messages and scripted file choosers.

#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/ByteStream.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSwitch.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "engine/superstructure/TLoadIncrease.h"
#include "platform/Files.h"
#include "ui/controls/ControlIds.h"
#include "ui/dialogs/design/DeadLoadSettingDlg.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kSelectUnitSystem = 32881;
constexpr int kTLoadRecordB = 2; // g_TLoads: old, A, B

const std::string kToSi =
    "従来単位系からＳＩ単位系に変更されました。\n\n全てのﾃﾞｰﾀは初期化されます。";
const std::string kToConventional =
    "ＳＩ単位系から従来単位系に変更されました。\n\n全てのﾃﾞｰﾀは初期化されます。";
const std::string kSaveConventional = "\n\n編集した従来単位系のデータを保存します。";
const std::string kSaveSi = "\n\n変更したＳＩ単位系のデータを保存します。";
const std::string kCatalogMissing =
    "部材ﾌｧｲﾙ(Wx4Buzai.dat)が見つかりません。再度ｲﾝｽﾄｰﾙを行なってください。\n単位系の変換は行われません。";
const std::string kSaveFailed = "ドキュメントを保存できませんでした。";

// Answers the unit-system dialog by clicking its radio button and OK; the
// dead-load screens with OK on what they show while `deadLoadsOk`; every
// other dialog is rejected as in the shared prompts.
struct UnitSystemPrompts : ScriptedPrompts {
    int choice = 0;
    bool deadLoadsOk = false;
    int runDialog(QDialog& dialog) override {
        if (auto* deadLoads = qobject_cast<CDeadLoadSettingDlg*>(&dialog); deadLoads != nullptr && deadLoadsOk) {
            dialogsRun << dialog.objectName();
            deadLoads->show();
            QApplication::processEvents();
            deadLoads->OnCommand(IDOK, 0);
            QApplication::processEvents();
            return deadLoads->result();
        }
        if (dialog.objectName() != QLatin1String("UnitSystemDlg"))
            return ScriptedPrompts::runDialog(dialog);
        dialogsRun << dialog.objectName();
        dialog.show();
        const QString radio = choice == 1 ? QStringLiteral("control1344") : QStringLiteral("control1343");
        auto* button = dialog.findChild<QRadioButton*>(radio);
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
        if (!button || !ok)
            return QDialog::Rejected;
        button->click();
        ok->click();
        return dialog.result();
    }
};

using testsupport::bytesOf;

std::string projectBytes(const ProjectDocument& doc) {
    ByteWriter out;
    doc.Serialize(out);
    return out.bytes();
}

} // namespace

class UnitSwitchCommandTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        makeApp();
        app->setPrompts(&unitPrompts);
        ASSERT_TRUE(start());
        processEvents();
        doc = app->document();
        frame = app->mainFrame();
    }

    // The conventional example in the work folder as bridge.pzm, opened.
    void openBridge() {
        const QString path = workFolder() + QStringLiteral("bridge.pzm");
        ASSERT_TRUE(QFile::copy(
            QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/deck-conventional.pzm"), path));
        ASSERT_EQ(app->OpenDocumentFile(path), doc);
        ASSERT_EQ(g_UnitSystem, 0);
    }

    // Runs the command choosing unitSystem, then the commands it posted.
    void switchTo(int unitSystem) {
        messages.clear();
        unitPrompts.dialogsRun.clear();
        unitPrompts.fileRequests.clear();
        unitPrompts.choice = unitSystem;
        ASSERT_TRUE(frame->commands().send(kSelectUnitSystem));
        processEvents();
    }

    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : messages.shown())
            texts.push_back(m.text);
        return texts;
    }

    UnitSystemPrompts unitPrompts;
    CQm7Doc* doc = nullptr;
    CMainFrame* frame = nullptr;
};

TEST_F(UnitSwitchCommandTest, AnUnmodifiedProjectSwitchesWithoutSaving) {
    openBridge();
    frame->SetCheckState(kCheckFloorSystem, 2);
    frame->SetCheckState(kCheckMainGirder, 1);
    ASSERT_FALSE(doc->IsModified());

    switchTo(1);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kToSi});
    EXPECT_TRUE(unitPrompts.fileRequests.empty());
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_DataUnitSystem, 1);
    EXPECT_EQ(doc->GetTitle(), QStringLiteral("bridge.pzs"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("bridge.pzs - Halvane"));
    EXPECT_TRUE(doc->GetPathName().isEmpty());
    EXPECT_FALSE(doc->IsModified());
    for (int k = 0; k < kDesignCheckCount; ++k)
        EXPECT_EQ(g_CheckState[k], 0) << k;
    // The design assistant opens once the switch has finished.
    EXPECT_EQ(unitPrompts.dialogsRun, (QStringList{"UnitSystemDlg", "DesignAssistantDlg"}));

    // The members weigh what the SI catalogue says.
    const ProjectDocument& data = doc->data();
    int found = 0;
    for (int k = 0; k < kDesignCheckCount; ++k) {
        for (int j = 0; j < g_CheckMemberCount[k]; ++j) {
            const SMemberSection& member = g_CheckMembers[k][j];
            for (int e = 0; e < data.m_memberCatalogCount; ++e) {
                if (!IsSameSection(data.m_memberCatalog[e], member))
                    continue;
                EXPECT_EQ(member.unitWeight, data.m_memberCatalog[e].unitWeight) << k << ' ' << j;
                if (k < kLiveLoadCheckCount) {
                    EXPECT_EQ(g_CheckDeadLoads[k].memberValue[j], member.unitWeight) << k << ' ' << j;
                }
                ++found;
                break;
            }
        }
    }
    EXPECT_GT(found, 0);

    // The same unit system again changes nothing.
    const std::string before = projectBytes(data);
    switchTo(1);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(unitPrompts.dialogsRun, QStringList{"UnitSystemDlg"});
    EXPECT_EQ(doc->GetTitle(), QStringLiteral("bridge.pzs"));
    EXPECT_EQ(projectBytes(data), before);
}

TEST_F(UnitSwitchCommandTest, AModifiedProjectIsOfferedForSavingFirst) {
    struct Case {
        const char* what;
        QString answer;      // of the Save As file chooser; empty cancels
        bool switched;
    };
    // Cancel, Escape and closing the chooser all answer with no file.
    const Case cases[] = {
        {"cancelled: the switch stops", QString(), false},
        {"saved: the switch goes on", QStringLiteral("old.pzs"), true},
        {"not written: the switch stops", QStringLiteral("no-such-folder/old.pzs"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->OnFileNew();
        processEvents();
        ASSERT_EQ(g_UnitSystem, 1);
        ASSERT_EQ(doc->GetTitle(), QStringLiteral("新規"));
        g_ShapeData.span = 7.5;
        frame->SetCheckState(kCheckBolt, 2);
        doc->SetModifiedFlag(true);
        const std::string before = projectBytes(doc->data());
        const QString target = c.answer.isEmpty() ? QString() : workFolder() + c.answer;
        if (!target.isEmpty())
            unitPrompts.files.push_back(target);

        switchTo(0);
        std::vector<std::string> want{kToConventional + kSaveSi};
        if (!c.switched && !target.isEmpty())   // the cause follows, naming the file
            want.push_back(kSaveFailed + "\n" +
                           halvane::files::FileErrorMessage(target.toStdString(), halvane::files::FileError::MissingFolder));
        EXPECT_EQ(shownTexts(), want);
        // Save As in the old units.
        ASSERT_EQ(unitPrompts.fileRequests.size(), 1u);
        EXPECT_EQ(unitPrompts.fileRequests[0].defaultSuffix, QStringLiteral("pzs"));
        EXPECT_EQ(doc->GetTitle(), QStringLiteral("新規"));

        if (c.switched) {
            EXPECT_EQ(g_UnitSystem, 0);
            EXPECT_FALSE(doc->IsModified());
            EXPECT_TRUE(doc->GetPathName().isEmpty());
            EXPECT_EQ(g_ShapeData.span, 7.5);
            EXPECT_EQ(g_CheckState[kCheckBolt], 0);
            EXPECT_EQ(unitPrompts.dialogsRun, (QStringList{"UnitSystemDlg", "DesignAssistantDlg"}));
            // A saved file holds the old project in the old units.
            EXPECT_EQ(QFileInfo::exists(target), !target.isEmpty());
        } else {
            // Unsaved work is never thrown away.
            EXPECT_EQ(g_UnitSystem, 1);
            EXPECT_EQ(g_ShapeData.span, 7.5);
            EXPECT_EQ(doc->GetTitle(), QStringLiteral("新規"));
            EXPECT_TRUE(doc->IsModified());
            EXPECT_EQ(g_CheckState[kCheckBolt], 2);
            EXPECT_EQ(projectBytes(doc->data()), before);
            EXPECT_EQ(unitPrompts.dialogsRun, QStringList{"UnitSystemDlg"});
        }
        // Back to SI for the next case, unmodified.
        doc->SetModifiedFlag(false);
        if (g_UnitSystem == 0)
            switchTo(1);
    }
}

// The automatic T-load (B) factors follow the spans and spacings, which the
// switch carries over; the new project's defaults (1.0) must not stand in for
// them until the T-load (B) screen happens to be opened.
TEST_F(UnitSwitchCommandTest, AutomaticTLoadBFactorsAreRecomputedByTheSwitch) {
    const QString path = workFolder() + QStringLiteral("jetty.pzs");
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/jetty-si.pzs"), path));
    ASSERT_EQ(app->OpenDocumentFile(path), doc);
    // A jetty for the T-load (B) without cranes, whose loads the new units'
    // defaults leave empty.
    for (SLiveLoadSetting& setting : g_LiveLoadSettings) {
        for (auto& enabled : setting.enabled) {
            for (int kind = LiveLoadKind::kCrawlerTravel; kind <= LiveLoadKind::kTruckWork; ++kind)
                enabled[kind] = 0;
            enabled[LiveLoadKind::kTLoadB] = 1;
        }
    }
    g_CalcConditions.autoTLoadBFactor = 1;
    ASSERT_TRUE(frame->commands().send(halvane::cmd::kTLoadB)); // the screen brings them up to date
    processEvents();
    const STLoad before = g_TLoads[kTLoadRecordB];
    bool anyAboveOne = false;
    for (const auto& check : before.increaseFactor)
        anyAboveOne = anyAboveOne || check[0] > 1.0 || check[1] > 1.0;
    ASSERT_TRUE(anyAboveOne) << "the example's spans must raise a factor";

    switchTo(0);
    ASSERT_EQ(g_UnitSystem, 0);
    ASSERT_EQ(g_CalcConditions.autoTLoadBFactor, 1);
    EXPECT_EQ(std::memcmp(g_TLoads[kTLoadRecordB].increaseFactor, before.increaseFactor,
                          sizeof before.increaseFactor),
              0);
    EXPECT_FALSE(doc->IsModified());

    // The results are those of the project as if entered in these units,
    // where every entry of the spans computes the factors. The dead-load
    // screens, as the guided run opens them, fill in the members' weights,
    // which OK confirms (each check's own, no link).
    unitPrompts.deadLoadsOk = true;
    app->setPrompts(&unitPrompts);
    for (int check = kCheckMainGirder; check <= kCheckIntermediatePile; ++check) {
        messages.queueAnswer(halvane::MessageAnswer::No);
        ASSERT_TRUE(frame->commands().send(halvane::cmd::kDeadLoads[check]));
        processEvents();
    }
    unitPrompts.deadLoadsOk = false;
    const int checks[] = {kCheckMainGirder, kCheckIntermediatePile};
    std::vector<std::vector<unsigned char>> switched;
    for (const int check : checks) {
        messages.clear();
        ASSERT_TRUE(frame->commands().send(halvane::cmd::kCalculateFirst + check));
        EXPECT_TRUE(messages.shown().empty()) << messages.shown().front().text;
        switched.push_back(check == kCheckMainGirder ? bytesOf(g_GirderResults) : bytesOf(g_PileReactionResults));
    }
    CalcTLoadIncreaseFactor();
    for (std::size_t i = 0; i < std::size(checks); ++i) {
        ASSERT_TRUE(frame->commands().send(halvane::cmd::kCalculateFirst + checks[i]));
        const auto again =
            checks[i] == kCheckMainGirder ? bytesOf(g_GirderResults) : bytesOf(g_PileReactionResults);
        EXPECT_TRUE(again == switched[i]) << "the results of check " << checks[i] << " differ";
    }
}

TEST_F(UnitSwitchCommandTest, WithoutTheNewCatalogueNothingChanges) {
    openBridge();
    frame->SetCheckState(kCheckMainGirder, 2);
    ASSERT_TRUE(QFile::remove(programFolder() + QStringLiteral("Wx4Buzai1.dat")));
    const ProjectDocument& data = doc->data();
    const std::string before = projectBytes(data);
    const int catalogCount = data.m_memberCatalogCount;
    const QString path = doc->GetPathName();

    switchTo(1);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{kToSi, kCatalogMissing}));
    EXPECT_EQ(g_UnitSystem, 0);
    EXPECT_EQ(g_DataUnitSystem, 0);
    EXPECT_EQ(data.m_memberCatalogCount, catalogCount);
    EXPECT_EQ(projectBytes(data), before);
    EXPECT_EQ(g_CheckState[kCheckMainGirder], 2);
    EXPECT_EQ(doc->GetTitle(), QStringLiteral("bridge.pzm"));
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(unitPrompts.dialogsRun, QStringList{"UnitSystemDlg"});
}
