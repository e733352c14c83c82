#pragma once
// A developers' look at the grid control: merged headings with sub- and
// superscripts, every cell kind, a value outside its column limits (red), a
// selection of several cells and a vertical scroll bar. No screen of the
// program; halvane-screens draws it as "grid".

#include "ui/controls/DialogBases.h"

class CGridCtrl;

class GridGallery : public CStatusBarDlg {
public:
    explicit GridGallery(QWidget* parent = nullptr);
    bool OnInitDialog() override;
    CGridCtrl* grid() const { return m_grid; }

private:
    CGridCtrl* m_grid = nullptr;
};
