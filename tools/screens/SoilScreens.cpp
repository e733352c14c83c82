#include "tools/screens/SoilScreens.h"

#include "data/DesignRecords.h"
#include "ui/dialogs/common/BearingFormulaDlg.h"
#include "ui/dialogs/common/ConstructionConstantDlg.h"
#include "ui/dialogs/common/SoilLayerDlg.h"

std::unique_ptr<QDialog> openSoilLayerScreen(int kind) {
    auto d = std::make_unique<CSoilLayerDlg>();
    d->m_data = g_SoilLayers;
    if (kind >= 0)
        d->m_nFormulaKind = kind;
    return d;
}

static int coefficientKind() {
    const int kind = g_CalcConditions.bearingFormulaKind;
    return kind == 2 || kind == 7 || kind == 8 || kind == 10 ? kind : 2;
}

std::unique_ptr<QDialog> openBearingScreen(int templateId, int kind) {
    std::unique_ptr<CBearingFormulaDlgBase> d;
    switch (templateId) {
    case CTerzaghiBearingDlg::kTemplateId:
        d = std::make_unique<CTerzaghiBearingDlg>();
        break;
    case CBearingCoefficientsDlg::kTemplateId:
        d = std::make_unique<CBearingCoefficientsDlg>();
        break;
    case CBearingAlphaQdDlg::kTemplateId:
        d = std::make_unique<CBearingAlphaQdDlg>();
        break;
    case CBearingAlphaNDlg::kTemplateId:
        d = std::make_unique<CBearingAlphaNDlg>();
        break;
    case CBearingKDlg::kTemplateId:
        d = std::make_unique<CBearingKDlg>();
        break;
    default:
        return nullptr;
    }
    d->m_data = g_BearingFormula;
    d->m_nFormulaKind = kind >= 0 ? kind : coefficientKind();
    return d;
}

std::unique_ptr<QDialog> openConstantList(bool beta) {
    const int kind = coefficientKind();
    int mode = kind == 2 ? 1 : (kind == 8 ? 7 : 6);
    if (beta)
        mode = kind == 8 ? 8 : 2;
    return std::make_unique<CConstructionConstantDlg>(mode);
}

std::unique_ptr<QDialog> openConstantListMode(int mode) {
    return std::make_unique<CConstructionConstantDlg>(mode);
}
