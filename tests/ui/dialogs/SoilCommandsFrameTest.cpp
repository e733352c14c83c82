// The soil and bearing-formula commands from the frame: the screen runs
// through the shell's prompts; a changed modulus clears the embedment and
// pile checks, and so does a changed coefficient.

#include "../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/Defaults.h"
#include "data/DesignRecords.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/BearingFormulaDlg.h"
#include "ui/dialogs/common/SoilLayerDlg.h"

#include <QApplication>

namespace {

// Changes the first layer's modulus on the soil screen, or α on the kind-3
// screen, and presses OK.
struct SoilPrompts : ScriptedPrompts {
    int runDialog(QDialog& dialog) override {
        dialog.show();
        QApplication::processEvents();
        if (auto* soil = qobject_cast<CSoilLayerDlg*>(&dialog)) {
            auto* layers = qobject_cast<CGridCtrl*>(soil->GetDlgItem(1073));
            EXPECT_NE(layers, nullptr);
            if (layers != nullptr)
                layers->SetCellValue(layers->GetColumnCount() - 1, 3, 500);
            soil->OnCommand(IDOK, 0);
        } else if (auto* alpha = qobject_cast<CBearingAlphaQdDlg*>(&dialog)) {
            qobject_cast<CNumEdit*>(alpha->GetDlgItem(1101))->SetDouble(0.5, true);   // α
            alpha->OnCommand(IDOK, 0);
        } else {
            return ScriptedPrompts::runDialog(dialog);
        }
        QApplication::processEvents();
        return dialog.result();
    }
};

TEST_F(ShellTest, SoilAndBearingCommandsClearEmbedmentAndPile) {
    ASSERT_TRUE(start());
    processEvents();
    SoilPrompts answers;
    app->setPrompts(&answers);
    g_CalcConditions.bearingFormulaKind = 3;
    InitBearingFormulaDefaults(&g_BearingFormula, 3);
    InitSoilLayers(&g_SoilLayers);
    g_SoilLayers.layerCount = 1;
    g_SoilLayers.depth[0] = 5.0;
    g_SoilLayers.bearing[0] = 10.0;
    for (int command : {32773, 32781}) {
        SCOPED_TRACE(command);
        for (int& state : g_CheckState)
            state = 2;
        app->document()->SetModifiedFlag(false);
        EXPECT_TRUE(app->mainFrame()->commands().send(command));
        processEvents();
        EXPECT_TRUE(app->document()->IsModified());
        const int want[kDesignCheckCount] = {2, 2, 2, 2, 0, 0, 2, 2, 2};
        for (int k = 0; k < kDesignCheckCount; ++k)
            EXPECT_EQ(g_CheckState[k], want[k]) << k;
    }
    EXPECT_DOUBLE_EQ(g_SoilLayers.deformationModulus[0], 500.0);
    EXPECT_DOUBLE_EQ(g_BearingFormula.coefficient[0], 0.5);
    app->setPrompts(&prompts);
}

} // namespace
