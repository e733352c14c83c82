/*
 * Builds the soil dialogs and fills them from the project's global records, without showing them.
 * A negative kind means that the caller leaves the choice to the project. The bearing screens and
 * the constant list both take that choice from coefficientKind, so they agree on the formula kind.
 */
#include "tools/screens/SoilScreens.h"

#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "ui/dialogs/common/BearingFormulaDlg.h"
#include "ui/dialogs/common/ConstructionConstantDlg.h"
#include "ui/dialogs/common/SoilLayerDlg.h"

std::unique_ptr<QDialog> openSoilLayerScreen(int kind) {
    auto d = std::make_unique<CSoilLayerDlg>();
    d->SetData(g_SoilLayers);
    // Kind 0 and above replaces the kind; a negative one leaves the dialog as SetData set it up.
    if (kind >= 0)
        d->SetFormulaKind(kind);
    return d;
}

namespace codes = halvane::codes;

// The kinds the coefficient screen serves; any other kind shows it as the
// old road-earthwork one.
static int coefficientKind() {
    const int kind = g_CalcConditions.bearingFormulaKind;
    return kind == codes::kBearingOldRoadEarthwork || kind == codes::kBearingRoadEarthwork ||
                   kind == codes::kBearingHighway1998 || kind == codes::kBearingExpressway2003
               ? kind
               : codes::kBearingOldRoadEarthwork;
}

// Returns null for a template id outside the switch, so the caller must test the result.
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
    d->SetData(g_BearingFormula);
    // A kind given is passed on unchecked; only the project's own goes through coefficientKind.
    d->SetFormulaKind(kind >= 0 ? kind : coefficientKind());
    return d;
}

std::unique_ptr<QDialog> openConstantList(bool beta) {
    const int kind = coefficientKind();
    // The first list is mode 1 for old road earthwork, 7 for highway 1998 and 6 for the other two
    // kinds. The second is mode 8 for highway 1998 and 2 otherwise.
    int mode = kind == codes::kBearingOldRoadEarthwork ? 1 : (kind == codes::kBearingHighway1998 ? 7 : 6);
    if (beta)
        mode = kind == codes::kBearingHighway1998 ? 8 : 2;
    return std::make_unique<CConstructionConstantDlg>(mode);
}

std::unique_ptr<QDialog> openConstantListMode(int mode) {
    return std::make_unique<CConstructionConstantDlg>(mode);
}
