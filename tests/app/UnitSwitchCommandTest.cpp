// The unit-system command 共通 → 単位系選択 on the real frame, offscreen, with
// recorded messages and scripted file choosers.

#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/ByteStream.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSwitch.h"
#include "data/UnitSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace {

constexpr int kSelectUnitSystem = 32881;

const std::string kToSi =
    "従来単位系からＳＩ単位系に変更されました。\n\n全てのﾃﾞｰﾀは初期化されます。";
const std::string kToConventional =
    "ＳＩ単位系から従来単位系に変更されました。\n\n全てのﾃﾞｰﾀは初期化されます。";
const std::string kSaveConventional = "\n\n編集した従来単位系のデータを保存します。";
const std::string kSaveSi = "\n\n変更したＳＩ単位系のデータを保存します。";
const std::string kCatalogMissing =
    "部材ﾌｧｲﾙ(Wx4Buzai.dat)が見つかりません。再度ｲﾝｽﾄｰﾙを行なってください。\n単位系の変換は行われません。";
const std::string kSaveFailed = "ドキュメントを保存できませんでした。";

// Answers the unit-system dialog by clicking its radio button and OK; every
// other dialog is rejected as in the shared prompts.
struct UnitSystemPrompts : ScriptedPrompts {
    int choice = 0;
    int runDialog(QDialog& dialog) override {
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
        ASSERT_TRUE(QFile::copy(QStringLiteral(HALVANE_SOURCE_DIR "/examples/deck-conventional.pzm"), path));
        ASSERT_EQ(app->OpenDocumentFile(path), doc);
        ASSERT_EQ(g_UnitSystem, 0);
    }

    // Runs the command choosing unitSystem, then the commands it posted.
    void switchTo(int unitSystem) {
        messages.clear();
        unitPrompts.dialogsRun.clear();
        unitPrompts.fileRequests.clear();
        unitPrompts.choice = unitSystem;
        ASSERT_TRUE(frame->SendCommand(kSelectUnitSystem));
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
    const Case cases[] = {
        {"cancelled: the switch goes on", QString(), true},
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
        if (!c.switched)
            want.push_back(kSaveFailed);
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
