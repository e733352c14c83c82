/*
 * Shared pieces of the crane dialogs: input rules for name fields, conversion between the record's
 * fixed-size CP932 fields and UTF-8, and the message boxes around registering and deleting
 * catalogue data. The Ask functions get the user's consent, and the Report functions turn the
 * resulting status into a message. Nothing here changes the catalogue itself.
 */
#include "ui/dialogs/common/CraneDialogSupport.h"

#include "data/UnitSystem.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Text.h"
#include "ui/controls/TextEdit.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace str = halvane::str;

namespace {

void report(const std::string& text, const char* caption, halvane::MessageIcon icon) {
    halvane::ShowMessage(text, caption, halvane::MessageButtons::Ok, icon);
}

// A catalogue file that was not read whole stays as it is; the file is named
// with what is wrong with it.
std::string notWholeText(const char* action, const std::string& fileProblem) {
    // The action word is set into the sentence: "登録" gives "登録できません。" after the reason.
    return "重機ﾌｧｲﾙを全て読み込めなかったため、" + std::string(action) + "できません。\n" + fileProblem +
           "\n\nﾌｧｲﾙを確認してください。";
}

// The catalogue could not be written: nothing was registered or deleted.
std::string writeFailedText(const char* action, const std::string& writeFailure) {
    return "重機ﾌｧｲﾙを書き込めなかったため、" + std::string(action) + "できませんでした。\n\n" + writeFailure;
}

} // namespace

void RefuseBlanks(QLineEdit* field) {
    // A text field keeps its byte limit: its own filter refuses the blanks.
    if (auto* text = qobject_cast<CTextEdit*>(field)) {
        text->RefuseBlanks();
        return;
    }
    // The validator matches the whole text, so "AB 1" is refused and an empty field is accepted.
    // Only the ASCII space is excluded; a full-width one passes. The field is the validator's
    // parent and deletes it.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ ]*")), field));
}

std::string cp932FieldToUtf8(const char* field, std::size_t size) {
    return halvane::text::toUtf8(halvane::text::fieldText(field, size));
}

// The comparison is made on the decoded text, so the field is encoded anew only when the name
// really differs.
void SetNameField(char* field, std::size_t size, const QString& text) {
    const std::string utf8 = text.toStdString();
    // An unchanged name keeps its bytes.
    if (cp932FieldToUtf8(field, size) == utf8)
        return;
    halvane::text::setFieldUtf8(field, size, utf8);
}

// True only for an explicit Yes; any other answer counts as a refusal.
bool AskOverwrite() {
    return halvane::ShowMessage("すでに同じ名前のﾃﾞｰﾀが登録されています。\n\n上書きしてもよろしいですか？\n\n"
                                "[ はい ] … 上書きする\n[いいえ] … 中止する",
                                "登録", halvane::MessageButtons::YesNo,
                                halvane::MessageIcon::Question) == halvane::MessageAnswer::Yes;
}

bool AskDelete() {
    return halvane::ShowMessage("ﾃﾞｰﾀを削除します。よろしいですか？\n\n[ はい ] … 削除する\n[いいえ] … 中止する",
                                "登録ﾃﾞｰﾀの削除", halvane::MessageButtons::YesNo,
                                halvane::MessageIcon::Question) == halvane::MessageAnswer::Yes;
}

// Each text is used by one status only: fileProblem by FileNotWhole, writeFailure by WriteFailed.
void ReportRegister(RegisterStatus status, const std::string& fileProblem, const std::string& writeFailure) {
    switch (status) {
    case RegisterStatus::EmptyName:
        report("空の名称は登録できません。\n\nﾃﾞｰﾀを登録する場合は何か名称をつけてください。", "登録",
               halvane::MessageIcon::None);
        break;
    case RegisterStatus::Full:
        report("最大で50ﾀｲﾌﾟまでしか登録できません。\n\n登録する場合は[参照]ﾎﾞﾀﾝからﾘｽﾄを表示してﾃﾞｰﾀを削除して"
               "ください。",
               "登録", halvane::MessageIcon::Error);
        break;
    case RegisterStatus::FileNotWhole:
        report(notWholeText("登録", fileProblem), "登録", halvane::MessageIcon::Error);
        break;
    case RegisterStatus::WriteFailed:
        report(writeFailedText("登録", writeFailure), "登録", halvane::MessageIcon::Error);
        break;
    // Success and the user's own refusal need no message.
    case RegisterStatus::Added:
    case RegisterStatus::Overwritten:
    case RegisterStatus::Declined:
        break;
    }
}

// True means the catalogue holds no entry of that name, whether it was deleted now or was not
// found; false means the deletion failed or was declined.
bool ReportDelete(DeleteStatus status, const std::string& fileProblem, const std::string& writeFailure) {
    switch (status) {
    case DeleteStatus::Deleted:
        return true;
    case DeleteStatus::NotFound:
        report("登録されているﾃﾞｰﾀ名称と一致する名称が有りません。\n\n初期化します。", "初期化",
               halvane::MessageIcon::None);
        return true;
    case DeleteStatus::FileNotWhole:
        report(notWholeText("削除", fileProblem), "登録ﾃﾞｰﾀの削除", halvane::MessageIcon::Error);
        return false;
    case DeleteStatus::WriteFailed:
        report(writeFailedText("削除", writeFailure), "登録ﾃﾞｰﾀの削除", halvane::MessageIcon::Error);
        return false;
    case DeleteStatus::Declined:
        return false;
    }
    // Reached only by a value outside the listed statuses, which counts as not deleted.
    return false;
}

void ReportNoCatalogue(unsigned captionId) {
    // Copied into a std::string because FormatText is given a C string, and a string view need not
    // end in a null character.
    const std::string format(halvane::LoadResourceString(captionId));
    // The caption text is itself a format: it receives 1 in SI units and 0 otherwise.
    const std::string caption = FormatText(format.c_str(), g_UnitSystem == 1 ? 1 : 0);
    halvane::ShowMessage(halvane::LoadResourceString(str::kNoCatalogue), caption, halvane::MessageButtons::Ok,
                         halvane::MessageIcon::Error);
}
