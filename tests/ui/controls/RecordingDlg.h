#pragma once
// A dialog that records what its controls tell it, for the tests of the
// controls, in order: the notices the dialog base connects (focus, tab change,
// label click, command) as they reach its handlers, and the signals a screen
// connects itself, watched as a screen connects them (directly when the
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

class RecordingDlg : public CStatusBarDlg {
public:
    explicit RecordingDlg(QWidget* parent = nullptr, int templateId = 9000) : CStatusBarDlg(templateId, parent) {}

    void OnFieldFocus(int control, int other) override { notices.push_back({"fieldFocus", control, other, 0, 0}); }
    void OnTabChanged(int tab, int current, int previous) override {
        notices.push_back({"tabChanged", tab, current, previous, 0});
    }
    void OnLabelClick(int label) override { notices.push_back({"labelClick", label, 0, 0, 0}); }
    bool OnCommand(int id, int code) override {
        notices.push_back({"command", id, code, 0, 0});
        return CStatusBarDlg::OnCommand(id, code);
    }
    void OnOK() override { ++okCount; }
    void OnCancel() override { ++cancelCount; }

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

    // Records the field's leaving (id: the field, a: the control left for);
    // the field posts it itself.
    void watch(CNumEdit* field) {
        connect(field, &CNumEdit::fieldLeft, this,
                [this](int id, int next) { events.push_back({"fieldLeft", id, next, 0, 0}); });
    }

    // Only the events of one signal.
    std::vector<RecordedEvent> eventsOf(const std::string& signal) const { return only(events, signal); }
    // Only the notices of one kind.
    std::vector<RecordedEvent> noticesOf(const std::string& kind) const { return only(notices, kind); }

    // What the dialog base delivers to the handlers: "fieldFocus" (control,
    // other), "tabChanged" (tab, current, previous), "labelClick" (label),
    // "command" (id, code).
    std::vector<RecordedEvent> notices;
    // The signals watched.
    std::vector<RecordedEvent> events;
    int okCount = 0;
    int cancelCount = 0;

private:
    static std::vector<RecordedEvent> only(const std::vector<RecordedEvent>& from, const std::string& signal) {
        std::vector<RecordedEvent> out;
        for (const RecordedEvent& e : from)
            if (e.signal == signal)
                out.push_back(e);
        return out;
    }
};

// Delivers what was posted.
inline void deliverPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
