#pragma once
// The numeric ids of the controls on the input screens. The screens' tables
// (hints, limits, anchors) and the dialogs' handlers name a control by its id;
// the two command ids close a dialog (OK accepts, Cancel rejects).

class QWidget;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// A control's id is its "controlId" property when set, else the number in an
// object name "control<id>" (the forms name controls so), else 0.
int controlId(const QWidget* widget);
void setControlId(QWidget* widget, int id);
