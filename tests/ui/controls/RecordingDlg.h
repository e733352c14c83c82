#pragma once
// A dialog that records every control message it receives, for the tests of
// the controls: what was sent or posted, with its parameters, in order.

#include "ui/controls/DialogBases.h"

#include <QCoreApplication>

#include <vector>

struct RecordedMessage {
    unsigned msg;
    uintptr_t wParam;
    intptr_t lParam;
    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

class RecordingDlg : public CStatusBarDlg {
public:
    explicit RecordingDlg(QWidget* parent = nullptr, int templateId = 9000) : CStatusBarDlg(templateId, parent) {}

    intptr_t OnAppMessage(unsigned msg, uintptr_t wParam, intptr_t lParam) override {
        messages.push_back({msg, wParam, lParam});
        return CStatusBarDlg::OnAppMessage(msg, wParam, lParam);
    }
    void OnOK() override { ++okCount; }
    void OnCancel() override { ++cancelCount; }

    // Only the messages of one kind.
    std::vector<RecordedMessage> of(unsigned msg) const {
        std::vector<RecordedMessage> out;
        for (const RecordedMessage& m : messages)
            if (m.msg == msg)
                out.push_back(m);
        return out;
    }

    std::vector<RecordedMessage> messages;
    int okCount = 0;
    int cancelCount = 0;
};

// Delivers what was posted.
inline void deliverPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
