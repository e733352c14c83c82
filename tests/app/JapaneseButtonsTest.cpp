// The program's message boxes answer with Japanese buttons: the texts ask
// for [ はい ] or [いいえ], so the buttons must say so. The test program
// installs Qt's translation the way the program does at start.

#include "platform/qt/QtMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

TEST(JapaneseButtons, MessageBoxesShowThemInJapanese) {
    struct Case {
        halvane::MessageButtons buttons;
        QMessageBox::StandardButton press;
        halvane::MessageAnswer answer;
        QStringList want;
        QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    };
    const Case cases[] = {
        {halvane::MessageButtons::YesNo, QMessageBox::No, halvane::MessageAnswer::No,
         {QStringLiteral("はい"), QStringLiteral("いいえ")}},
        {halvane::MessageButtons::YesNoCancel, QMessageBox::Yes, halvane::MessageAnswer::Yes,
         {QStringLiteral("はい"), QStringLiteral("いいえ"), QStringLiteral("キャンセル")}},
        {halvane::MessageButtons::OkCancel, QMessageBox::Cancel, halvane::MessageAnswer::Cancel,
         {QStringLiteral("OK"), QStringLiteral("キャンセル")}},
        // Enter alone never says Yes to this one.
        {halvane::MessageButtons::YesNoDefaultNo, QMessageBox::Yes, halvane::MessageAnswer::Yes,
         {QStringLiteral("はい"), QStringLiteral("いいえ")}, QMessageBox::No},
    };
    halvane::QtMessages messages;
    for (const Case& c : cases) {
        QStringList shown;
        // The box runs its own loop: look at it and answer from inside, once
        // it is up.
        std::function<void(int)> answer = [&](int tries) {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (tries > 0)
                    QTimer::singleShot(10, [&answer, tries] { answer(tries - 1); });
                return;
            }
            const QList<QAbstractButton*> buttons = box->buttons();
            for (QAbstractButton* b : buttons)
                shown << b->text();
            if (c.byDefault != QMessageBox::NoButton) {
                EXPECT_EQ(box->defaultButton(), box->button(c.byDefault));
            }
            box->button(c.press)->click();
        };
        QTimer::singleShot(0, [&answer] { answer(100); });
        EXPECT_EQ(messages.show("杭先端の形状が変更されました。", "杭先端形状変更", c.buttons,
                                halvane::MessageIcon::Question),
                  c.answer);
        ASSERT_EQ(shown.size(), c.want.size());
        for (const QString& want : c.want) {
            const bool found = std::any_of(shown.begin(), shown.end(),
                                           [&want](const QString& text) { return text.startsWith(want); });
            EXPECT_TRUE(found) << want.toStdString() << " in " << shown.join(u',').toStdString();
        }
    }
}
