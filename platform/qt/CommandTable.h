#pragma once
// Commands are integer ids, each with a handler and an enabling rule. A
// command runs only while its rule enables it: a sent command (direct call)
// and a posted one (queued, run after the current command has returned) are
// both checked when they are about to run, so a posted command that its rule
// disables by then is dropped without a word.

#include <QObject>

#include <functional>
#include <map>
#include <vector>

class QAction;

namespace halvane {

class CommandTable : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    explicit CommandTable(QObject* parent = nullptr);

    // A later entry for the same id replaces the earlier one. An empty rule
    // means always enabled.
    void add(int id, Handler handler, Rule rule = {});
    bool contains(int id) const { return m_entries.count(id) != 0; }
    bool isEnabled(int id) const;

    // Runs the command now; false when it is unknown or disabled.
    bool send(int id);
    // Queues the command behind the events already waiting.
    void post(int id);

    // Actions (menu items, tool-bar buttons) that trigger the command and
    // whose enabled state follows its rule.
    void bindAction(int id, QAction* action);
    // Brings every bound action's enabled state up to date with the rules.
    void updateActions();

signals:
    // After every command that ran, so the frame can refresh its states.
    void commandDone(int id);

private:
    struct Entry {
        Handler handler;
        Rule rule;
    };
    std::map<int, Entry> m_entries;
    std::multimap<int, QAction*> m_actions;
};

} // namespace halvane
