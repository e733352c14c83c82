#pragma once
// A developers' gallery of the input-screen controls on one dialog: numeric
// fields (one red out of range), a text field, mark-up and formula labels,
// figure labels on a picture, picture buttons and a two-page holder. It is
// no screen of the program; halvane-screens draws it so the controls can be
// looked at together.

#include "ui/controls/DialogBases.h"

class CPageTabCtrl;

class ControlGallery : public CStatusBarDlg {
public:
    explicit ControlGallery(QWidget* parent = nullptr);
    bool OnInitDialog() override;
    CPageTabCtrl* tabs() const { return m_tabs; }

private:
    CPageTabCtrl* m_tabs = nullptr;
};
