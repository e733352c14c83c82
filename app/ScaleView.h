#pragma once
// The right pane: the outline drawing of the structure. It draws once the
// print renderer exists; until then it is an empty white pane.

#include <QWidget>

class CScaleView : public QWidget {
    Q_OBJECT
public:
    explicit CScaleView(QWidget* parent);

    // Called with the document's view updates.
    void OnUpdate();
};
