#pragma once
// The right pane: the outline drawing of the structure, the section across
// the main girders and the view along them, drawn from the shape data on
// every paint through the print renderer.

#include <QWidget>

class CScaleView : public QWidget {
    Q_OBJECT
public:
    explicit CScaleView(QWidget* parent);

    // Called with the document's view updates.
    void OnUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The context menu of the pane does nothing.
    void contextMenuEvent(QContextMenuEvent* event) override;
};
