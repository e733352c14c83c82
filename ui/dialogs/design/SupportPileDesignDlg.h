#pragma once
// The supporting-pile conditions screen (pile calculation type 1): the forces
// the pile carries down to its tip, about one axis.

#include "ui/dialogs/design/PileHeadConditionDlg.h"

class CSupportPileDesignDlg : public CPileHeadConditionDlg {
public:
    static constexpr int kTemplateId = 30804;
    explicit CSupportPileDesignDlg(QWidget* parent = nullptr) : CPileHeadConditionDlg(Kind::SupportPile, parent) {}
};
