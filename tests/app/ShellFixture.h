#pragma once
// Shared set-up of the shell tests: a program folder of its own (with or
// without the member catalogues), an empty profile, a recording message sink
// and scripted prompts in place of dialogs and file choosers.

#include "app/Prompts.h"
#include "app/Qm7App.h"
#include "platform/Messages.h"
#include "tests/support/RecordingMessages.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The icon files of the tree's pictures, by picture index.
inline constexpr int kTreePictureIcons[] = {152, 153, 155, 154, 164, 163, 162, 212, 214, 216, 215, 218, 219, 221,
                                            222, 220, 223, 224, 226, 225, 217, 227, 228, 229, 230, 232, 231};
// The picture index of the icon a tree item shows, -1 when it is none of them.
int ShownPicture(const QTreeWidgetItem* item);

// The tree's items found as the user finds them: the menu at the top, the
// checks' folders in their order after the five input entries, every other
// item by its text under its parent. Null when there is no such item.
QTreeWidgetItem* MenuItem(const QTreeWidget* tree);
QTreeWidgetItem* ItemNamed(const QTreeWidgetItem* parent, const QString& text);
QTreeWidgetItem* CheckFolder(const QTreeWidget* tree, int check);
QTreeWidgetItem* CalculateItem(const QTreeWidget* tree, int check);     // "計算"
QTreeWidgetItem* ResultItem(const QTreeWidget* tree, int check);        // "計算結果"
QTreeWidgetItem* ViewerOutputItem(const QTreeWidget* tree, int check);  // "Mirel出力"
QTreeWidgetItem* FreeLoadItem(const QTreeWidget* tree, int check);      // "任意荷重の設定"

struct ScriptedPrompts : halvane::Prompts {
    // Object names of the dialogs run, in order; each is rejected.
    QStringList dialogsRun;
    // Answers of the file choosers in turn; empty means cancelled.
    std::deque<QString> files;
    std::vector<halvane::FileDialogRequest> fileRequests;

    int runDialog(QDialog& dialog) override {
        dialogsRun << dialog.objectName();
        return QDialog::Rejected;
    }
    QString chooseFile(QWidget*, const halvane::FileDialogRequest& request) override {
        fileRequests.push_back(request);
        if (files.empty())
            return {};
        QString answer = files.front();
        files.pop_front();
        return answer;
    }
};

// The desktop's opener (xdg-open) for a scope: the only program on PATH, a
// script that writes its arguments into a file and ends with `status`; with
// no status, no opener at all.
class FakeOpener {
public:
    static constexpr int kMissing = -1;
    FakeOpener(const QString& folder, int status);
    ~FakeOpener();
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;
    bool isValid() const { return m_valid; }
    // Waits for the openers started so far and runs the events of their end.
    static void waitForOpeners();
    // The arguments of the last run, one a line.
    QString arguments() const;

private:
    QByteArray m_oldPath;
    QString m_record;
    bool m_valid = false;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A program folder with the catalogues the build ships (or none), and a
    // fresh application object on it.
    void makeApp(bool withCatalogues = true);
    // Starts the program as with this command line; the frame is shown.
    bool start(const QStringList& arguments = {});
    // Runs the posted commands.
    static void processEvents();

    QString programFolder() const { return m_programDir.path() + QLatin1Char('/'); }
    QString workFolder() const { return m_workDir.path() + QLatin1Char('/'); }
    // Copies of the example projects of the source tree, in workFolder().
    QStringList exampleProjects() const;

    halvane::RecordingMessages messages;
    ScriptedPrompts prompts;
    std::unique_ptr<CQm7App> app;

private:
    QTemporaryDir m_programDir;
    QTemporaryDir m_userDir;
    QTemporaryDir m_workDir;
    QString m_oldCurrent;
};
