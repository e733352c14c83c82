#pragma once
// The frame's tool bar: 16 x 16 buttons in the order of tool-bar resource 128,
// flat, movable and dockable on every side. Qt repaints what a moved bar
// leaves behind by itself.

#include <QToolBar>

#include <functional>

class CFlatToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CFlatToolBar(QWidget* parent);

    // Fills the bar with the buttons of the resource; actionFor gives the
    // action of a command id (shared with the menu). False for an unknown
    // resource or a button without an action.
    bool LoadToolBar(int resourceId, const std::function<QAction*(int id)>& actionFor);

    // The command ids of the resource, 0 for a separator.
    static const int* ButtonIds(int resourceId, int* count);
};
