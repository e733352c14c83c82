#pragma once
// A dialog that records every control message it receives, for the tests of
// the controls: what was sent or posted, with its parameters, in order. The
// controls that tell their dialog by signals are watched: each signal is
// recorded as an event, connected as a dialog connects it (directly when the
// control sends it, queued when it posts it).

#include "ui/controls/DialogBases.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"

#include <QCoreApplication>
#include <QPoint>

#include <string>
#include <vector>

// One signal received: its name, the sender's control id and its values.
struct RecordedEvent {
    std::string signal;
    int id = 0;
    int a = 0;
    int b = 0;
    int c = 0;
    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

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

    // Records the grid's signals.
    void watch(CGridCtrl* grid) {
        const int id = controlId(grid);
        auto on = [this, id](const char* signal) {
            return [this, id, signal](int a, int b) { events.push_back({signal, id, a, b, 0}); };
        };
        connect(grid, &CGridCtrl::cellEntered, this, on("cellEntered"));
        connect(grid, &CGridCtrl::cellLeft, this, on("cellLeft"));
        connect(grid, &CGridCtrl::rowsScrolling, this, on("rowsScrolling"));
        connect(grid, &CGridCtrl::columnsScrolling, this, on("columnsScrolling"));
        connect(grid, &CGridCtrl::choiceStepping, this, on("choiceStepping"));
        connect(grid, &CGridCtrl::choiceStepped, this, on("choiceStepped"));
        connect(grid, &CGridCtrl::choiceMade, this,
                [this, id](int index, int col, int row) { events.push_back({"choiceMade", id, index, col, row}); },
                Qt::QueuedConnection);
        connect(grid, &CGridCtrl::buttonClicked, this, on("buttonClicked"), Qt::QueuedConnection);
        connect(grid, &CGridCtrl::leftButtonPressed, this,
                [this, id](QPoint at, Qt::KeyboardModifiers) { events.push_back({"leftButtonPressed", id, at.x(), at.y(), 0}); },
                Qt::QueuedConnection);
    }

    // Records the field's leaving (id: the field, a: the control left for).
    void watch(CNumEdit* field) {
        connect(field, &CNumEdit::fieldLeft, this,
                [this](int id, int next) { events.push_back({"fieldLeft", id, next, 0, 0}); }, Qt::QueuedConnection);
    }

    // Only the events of one signal.
    std::vector<RecordedEvent> eventsOf(const std::string& signal) const {
        std::vector<RecordedEvent> out;
        for (const RecordedEvent& e : events)
            if (e.signal == signal)
                out.push_back(e);
        return out;
    }

    std::vector<RecordedMessage> messages;
    std::vector<RecordedEvent> events;
    int okCount = 0;
    int cancelCount = 0;
};

// Delivers what was posted.
inline void deliverPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
