#pragma once
// The pile conditions screen (pile calculation type 0).

#include "ui/dialogs/design/PileHeadConditionDlg.h"

class CPileDesignDlg : public CPileHeadConditionDlg {
public:
    static constexpr int kTemplateId = 158;
    explicit CPileDesignDlg(QWidget* parent = nullptr) : CPileHeadConditionDlg(Kind::Pile, parent) {}
};
