/*
 * Looks up a handler by id and runs it if its rule allows. Triggered actions and posted commands
 * both end in send, so the rule is asked again at that moment. Running a command does not refresh
 * the actions; send only emits commandDone, and updateActions sets their states.
 */
#include "platform/qt/CommandTable.h"

#include <QAction>
#include <QMetaObject>
#include <QPointer>

namespace halvane {

CommandTable::CommandTable(QObject* parent) : QObject(parent) {}

void CommandTable::add(int id, Handler handler, Rule rule) {
    m_entries[id] = Entry{std::move(handler), std::move(rule)};
}

bool CommandTable::isEnabled(int id) const {
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return false;
    return !it->second.rule || it->second.rule();
}

bool CommandTable::send(int id) {
    // Must come before the lookup below, where operator[] would create an entry for an unknown id.
    if (!isEnabled(id))
        return false;
    // Copied: the handler may replace its own table entry.
    const Handler handler = m_entries[id].handler;
    // A command with an empty handler still counts as run: the signal is emitted and the result is
    // true.
    if (handler)
        handler();
    emit commandDone(id);
    return true;
}

void CommandTable::post(int id) {
    QPointer<CommandTable> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, id] {
            if (self)
                self->send(id);
        },
        Qt::QueuedConnection);
}

void CommandTable::bindAction(int id, QAction* action) {
    m_actions.emplace(id, action);
    connect(action, &QAction::triggered, this, [this, id] { send(id); });
    // Without this, updateActions would use a dangling pointer. The action is already being
    // destroyed here, so its address is only compared.
    connect(action, &QObject::destroyed, this, [this, action] {
        for (auto it = m_actions.begin(); it != m_actions.end();) {
            if (it->second == action)
                it = m_actions.erase(it);
            else
                ++it;
        }
    });
    action->setEnabled(isEnabled(id));
}

void CommandTable::updateActions() {
    for (const auto& [id, action] : m_actions)
        action->setEnabled(isEnabled(id));
}

} // namespace halvane
