#pragma once
// The embedment conditions screen: vertical force and safety factor.

#include "ui/dialogs/design/PileHeadConditionDlg.h"

class CEmbedmentDesignDlg : public CPileHeadConditionDlg {
public:
    static constexpr int kTemplateId = 30776;
    explicit CEmbedmentDesignDlg(QWidget* parent = nullptr) : CPileHeadConditionDlg(Kind::Embedment, parent) {}
};
