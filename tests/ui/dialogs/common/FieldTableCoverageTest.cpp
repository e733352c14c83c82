// Every numeric field of the input screens of the structure, the loads and
// the soil has its row of the field table, whose bounds are the field's
// limits: generated from the screens themselves, opened from the frame on
// both examples (one in SI units, one in conventional ones), every page of
// each. A numeric field added to a screen without a row fails here.

#include "../../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "data/DesignRecords.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "data/DesignCodes.h"
#include "engine/CommandIds.h"
#include "input/InputCommands.h"
#include "input/LoadScreenRules.h"
#include "input/SoilLayerTable.h"
#include "platform/qt/CommandTable.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/GridModel.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/MemberDialogSupport.h"
#include "ui/dialogs/design/BoltMemberGridDlg.h"
#include "ui/dialogs/design/BracingDesignDlg.h"
#include "ui/dialogs/design/PileAllowableStressGridDlg.h"
#include "ui/dialogs/design/PileConditionGridDlg.h"
#include "ui/dialogs/design/PileHeadConditionDlg.h"
#include "ui/dialogs/design/ReinforcedMemberGridDlg.h"
#include "ui/dialogs/design/SteelAllowableStressGridDlg.h"
#include "ui/dialogs/design/SubstructureMemberGridDlg.h"
#include "ui/dialogs/design/SuperstructureMemberGridDlg.h"

#include <QApplication>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace cmd = halvane::cmd;

struct Screen {
    int command;
    FieldScreen screen;
    int design;   // the check of a per-check screen, else -1
};

// One numeric control of a screen: an edit (column -1) or a grid's column,
// and the limits it admits.
struct Shown {
    FieldScreen screen;
    int design;
    int control;
    int column;
    int page;   // the page of the dialog that shows it, -1 for none
    double lower, upper;
    std::string caption;
    const QWidget* widget = nullptr;   // while its dialog is open
};

// Walks every page of the dialog and collects its numeric controls, then
// cancels it.
struct CollectingPrompts : ScriptedPrompts {
    Screen now{};
    std::vector<Shown> shown;

    std::set<const QObject*> seen;

    void collect(QDialog& dialog, int page) {
        for (CNumEdit* e : dialog.findChildren<CNumEdit*>()) {
            if (!seen.insert(e).second || e->m_nMode == 0)
                continue;   // a field never formatted is not in use on this screen
            const bool whole = e->m_nMode == 1;
            shown.push_back({now.screen, now.design, controlId(e), -1, page, whole ? double(e->m_nMin) : e->m_dMin,
                             whole ? double(e->m_nMax) : e->m_dMax, FieldCaption(e).toStdString(), e});
        }
        for (CGridCtrl* g : dialog.findChildren<CGridCtrl*>()) {
            if (!seen.insert(g).second)
                continue;
            for (int col = 0; col < g->GetColumnCount(); ++col) {
                const auto [lower, upper] = g->ColumnLimits(col);
                // No limits, or the grid's default for a column never given
                // its own: a text, choice or row-number column.
                if ((lower == 0.0 && upper == 0.0) || (lower == GridModel::kDefMin && upper == GridModel::kDefMax))
                    continue;
                shown.push_back({now.screen, now.design, controlId(g), col, page, lower, upper,
                                 "grid " + std::to_string(controlId(g)) + " column " + std::to_string(col), g});
            }
        }
    }

    // A page's controls are made when it is first shown: each is collected
    // with the page that showed it first.
    int runDialog(QDialog& dialog) override {
        seen.clear();
        // The controls are read, not looked at: nothing need be drawn.
        dialog.setUpdatesEnabled(false);
        dialog.show();
        QApplication::processEvents();
        for (CPageTabCtrl* tabs : dialog.findChildren<CPageTabCtrl*>())
            for (int page = 0; page < tabs->tabCount(); ++page) {
                tabs->SetActivePage(page);
                QApplication::processEvents();
                collect(dialog, page);
            }
        collect(dialog, -1);
        return QDialog::Rejected;
    }
};

// The free-load grid's columns stand for the record's values (the table
// keeps the value's index), and its positions are bounded by the structure.
int tableColumn(const Shown& s) {
    // The live loads' share stands in its own column on the L-load page.
    if (s.screen == FieldScreen::LiveLoads && s.page >= 0) {
        const int share = GetLiveLoadPageLayout(s.design, s.page, g_CalcConditions.floorDeckSteel).loadShareColumn;
        if (share >= 0 && s.column == share)
            return GetLiveLoadPageLayout(s.design, 0, g_CalcConditions.floorDeckSteel).loadShareColumn;
    }
    // The soil grid's columns follow the bearing formula: the table keeps
    // the field.
    if (s.screen == FieldScreen::Soil && s.column >= 0)
        return int(SoilColumnOf(s.design, s.column).field);
    // The T-load B's increase factors: a column for each check, the table's
    // rows (parallel and orthogonal loading) keep the first.
    if (s.screen == FieldScreen::TLoadB && s.column >= 1)
        return 1;
    if (s.screen != FieldScreen::FreeLoads || s.column < 0)
        return s.column;
    for (int v = 0; v < kFreeValueCount; ++v)
        if (FreeLoadColumn(s.design, FreeValue(v)) == s.column)
            return v;
    return -1;
}

// Limits that follow the structure as it stands (the deck's width, the
// girder line's length) rather than a fixed range: the loading ranges of the
// live-load screens and the arbitrary loads' positions. The pre-checks test
// them against the structure's extent.
bool boundedByTheStructure(const Shown& s) {
    if (s.screen == FieldScreen::LiveLoads)
        return s.column >= 4 && s.column <= 8 && s.lower == 0.0 && s.upper != 1.0;
    if (s.screen == FieldScreen::FreeLoads) {
        const int v = tableColumn(s);
        return v >= int(FreeValue::XStart) && v <= int(FreeValue::YEnd);
    }
    return false;
}

// The control's row: an edit by its id, a grid's column by the column (and
// the grid's id where the row names one); among several, the one with the
// control's limits.
const CheckField* rowOf(const Shown& s) {
    const int column = tableColumn(s);
    const CheckField* any = nullptr;
    for (const CheckField& f : CheckFields()) {
        const bool same = s.column < 0 ? f.column == -1 && f.control == s.control
                                       : f.column == column && (f.control == 0 || f.control == s.control);
        if (f.screen != s.screen || !same)
            continue;
        const FieldBounds b = BoundsOf(f);
        if (b.lower == s.lower && b.upper == s.upper)
            return &f;
        any = &f;
    }
    return any;
}

TEST_F(ShellTest, EveryNumericFieldOfTheLoadAndStructureScreensHasItsTableRow) {
    ASSERT_TRUE(start());
    processEvents();
    CMainFrame* frame = app->mainFrame();
    std::vector<Screen> screens = {
        {cmd::kShapeData, FieldScreen::Shape, -1},       {cmd::kOldTLoad, FieldScreen::OldTLoad, -1},
        {cmd::kTLoadA, FieldScreen::TLoadA, -1},         {cmd::kTLoadB, FieldScreen::TLoadB, -1},
        {cmd::kOldLLoad, FieldScreen::OldLLoad, -1},     {cmd::kLLoadA, FieldScreen::LLoadA, -1},
        {cmd::kLLoadB, FieldScreen::LLoadB, -1},         {cmd::kCrawlerCrane, FieldScreen::CrawlerCrane, -1},
        {cmd::kTruckCrane, FieldScreen::TruckCrane, -1},
        {cmd::kCalcConditions, FieldScreen::CalcConditions, -1}, {cmd::kHandrailLoad, FieldScreen::HandrailLoad, -1},
        {cmd::kGirderReactions, FieldScreen::GirderReactions, -1},
    };
    // The soil and bearing-formula screens under every bearing formula
    // (their fields follow it).
    for (int kind = 0; kind < halvane::codes::kBearingDirectInput; ++kind) {
        screens.push_back({cmd::kSoilData, FieldScreen::Soil, kind});
        if (BearingDialogOf(kind) != BearingDialog::None)
            screens.push_back({cmd::kBearingFormula, FieldScreen::BearingFormula, kind});
    }
    for (int k = 0; k < kLiveLoadCheckCount; ++k) {
        screens.push_back({cmd::kLiveLoadSetting[k], FieldScreen::LiveLoads, k});
        screens.push_back({cmd::kDeadLoads[k], FieldScreen::DeadLoads, k});
        screens.push_back({cmd::kFreeLoads[k], FieldScreen::FreeLoads, k});
    }
    int opened = 0;
    std::set<std::tuple<FieldScreen, int, int>> found;   // screen, control, column
    for (const QString& example : exampleProjects()) {
        ASSERT_TRUE(app->OpenDocumentFile(example));
        processEvents();
        const int unitSystem = g_UnitSystem;
        CollectingPrompts answers;
        app->setPrompts(&answers);
        for (const Screen& screen : screens) {
            // The entered main-girder reactions have their screen only
            // while the girder support does not compute them.
            const int computed = g_CalcConditions.computeGirderReactions;
            if (screen.screen == FieldScreen::GirderReactions)
                g_CalcConditions.computeGirderReactions = 0;
            if (!frame->commands().isEnabled(screen.command)) {
                g_CalcConditions.computeGirderReactions = computed;
                continue;
            }
            answers.now = screen;
            const int formula = g_CalcConditions.bearingFormulaKind;
            if (screen.screen == FieldScreen::Soil || screen.screen == FieldScreen::BearingFormula)
                g_CalcConditions.bearingFormulaKind = screen.design;
            EXPECT_TRUE(frame->commands().send(screen.command));
            g_CalcConditions.bearingFormulaKind = formula;
            processEvents();
            g_CalcConditions.computeGirderReactions = computed;
            ++opened;
        }
        app->setPrompts(&prompts);
        ASSERT_EQ(g_UnitSystem, unitSystem);
        for (const Shown& s : answers.shown) {
            if (boundedByTheStructure(s))
                continue;
            SCOPED_TRACE(testing::Message() << example.toStdString() << ": screen " << int(s.screen) << " design "
                                            << s.design << ", control " << s.control << " (" << s.caption << ") "
                                            << s.lower << " to " << s.upper);
            const CheckField* row = rowOf(s);
            EXPECT_NE(row, nullptr) << "a numeric field without a row of the field table";
            if (row == nullptr)
                continue;
            found.insert({row->screen, row->control, row->column});
            const FieldBounds b = BoundsOf(*row);
            EXPECT_EQ(b.lower, s.lower) << row->name;
            EXPECT_EQ(b.upper, s.upper) << row->name;
        }
    }
    EXPECT_GE(opened, 2 * 9);
    // And every row of these screens that names its control is a field one
    // of them shows (rows sharing a control share its limits: a uniform
    // load's intensity from 0.001 is held by the screen's OK rule).
    for (const CheckField& f : CheckFields()) {
        const bool listed =
            std::any_of(screens.begin(), screens.end(), [&](const Screen& s) { return s.screen == f.screen; });
        if (listed && (f.control != 0 || f.column != -1)) {
            EXPECT_TRUE(found.count({f.screen, f.control, f.column})) << f.name << " is shown by no field of its screen";
        }
    }
}

// The row of a numeric control of a members or conditions screen, as the
// page that shows it names it; None for a control no page names.
template <class Page>
const Page* pageOf(const QWidget* w) {
    for (; w != nullptr; w = w->parentWidget())
        if (const auto* page = qobject_cast<const Page*>(w))
            return page;
    return nullptr;
}

CheckFieldKey memberScreenKey(const Shown& s) {
    using K = CheckFieldKey;
    const QWidget* w = s.widget;
    if (s.column >= 0) {
        member_dlg::MemberGridLayout layout;
        layout.si = g_UnitSystem == 1;
        if (pageOf<CSuperstructureMemberGridDlg>(w) != nullptr) {
            layout.check = s.design;
            layout.shareRatio = g_CalcConditions.girderSupportInputMode;
            return member_dlg::MemberColumnKey(layout, s.column);
        }
        if (pageOf<CReinforcedMemberGridDlg>(w) != nullptr) {
            layout.deckList = true;
            return member_dlg::MemberColumnKey(layout, s.column);
        }
        if (const auto* page = pageOf<CSubstructureMemberGridDlg>(w))
            return page->ColumnKey(s.column);
        if (const auto* page = pageOf<CPileConditionGridDlg>(w))
            return page->ColumnKey(s.column);
        if (pageOf<CBoltMemberGridDlg>(w) != nullptr)
            return CBoltMemberGridDlg::ColumnKey(s.column);
        if (pageOf<CSteelAllowableStressGridDlg>(w) != nullptr)
            return CSteelAllowableStressGridDlg::ColumnKey(s.column);
        if (const auto* page = pageOf<CSubstructureAllowablePage>(w))
            return page->ColumnKey(s.column);
        return K::None;
    }
    // An edit of the screen's own, such as the member count.
    for (const CheckField& f : CheckFields())
        if (f.screen == s.screen && f.column == -1 && f.control != 0 && f.control == s.control)
            return f.key;
    if (pageOf<CBoltMemberGridDlg>(w) != nullptr)
        return s.control == CBoltMemberGridDlg::kBearingId ? K::BoltBearingStress
               : s.control == CBoltMemberGridDlg::kShearId ? K::BoltShearStress
                                                           : K::None;
    if (pageOf<CSubstructureAllowablePage>(w) != nullptr || pageOf<CSteelAllowableStressGridDlg>(w) != nullptr) {
        const bool brace = s.design == kCheckBracing || s.design == kCheckHorizontalTie;
        return s.control == CSubstructureAllowablePage::kFlangeId ? (brace ? K::FrameLength : K::FlangeFixingDistance)
               : s.control == CSubstructureAllowablePage::kBucklingId ? K::BucklingLength
               : s.control == CSubstructureAllowablePage::kFactorId   ? K::AllowableIncrease
                                                                      : K::None;
    }
    if (pageOf<CPileHeadConditionDlg>(w) != nullptr) {
        // The screen of the check opened: the embedment's, or the pile's
        // (either pile screen keys its fields alike).
        using Kind = CPileHeadConditionDlg::Kind;
        return CPileHeadConditionDlg::FieldKeyOf(s.design == kCheckEmbedment ? Kind::Embedment : Kind::Pile,
                                                 s.control);
    }
    if (pageOf<CBracingDesignDlg>(w) != nullptr)
        return CBracingDesignDlg::FieldKeyOf(s.design == kCheckHorizontalTie, s.control);
    return K::None;
}

// The members screens of checks 0 to 8 and the conditions screens of the
// piles, bracing and ties: every numeric field and grid column, on every
// page, has its row of the field table with the same limits.
TEST_F(ShellTest, EveryNumericFieldOfTheMemberAndConditionScreensHasItsTableRow) {
    ASSERT_TRUE(start());
    processEvents();
    CMainFrame* frame = app->mainFrame();
    std::vector<Screen> screens;
    for (int check = 0; check < cmd::kCheckCount; ++check) {
        if (cmd::kMembersScreen[check] != 0)
            screens.push_back({cmd::kMembersScreen[check], FieldScreen::Members, check});
        if (cmd::kConditionsScreen[check] != 0)
            screens.push_back({cmd::kConditionsScreen[check], FieldScreen::Conditions, check});
    }
    int opened = 0;
    for (const QString& example : exampleProjects()) {
        ASSERT_TRUE(app->OpenDocumentFile(example));
        processEvents();
        for (const Screen& screen : screens) {
            // The entered main-girder reactions have their screen only
            // while the girder support does not compute them.
            const int computed = g_CalcConditions.computeGirderReactions;
            if (screen.screen == FieldScreen::GirderReactions)
                g_CalcConditions.computeGirderReactions = 0;
            if (!frame->commands().isEnabled(screen.command)) {
                g_CalcConditions.computeGirderReactions = computed;
                continue;
            }
            CollectingPrompts answers;
            answers.now = screen;
            // The widgets are read while their dialog is open.
            std::vector<std::pair<Shown, CheckFieldKey>> resolved;
            struct Resolving : CollectingPrompts {
                std::vector<std::pair<Shown, CheckFieldKey>>* out;
                int runDialog(QDialog& dialog) override {
                    CollectingPrompts::runDialog(dialog);
                    for (const Shown& s : shown)
                        out->push_back({s, memberScreenKey(s)});
                    shown.clear();
                    return QDialog::Rejected;
                }
            } resolving;
            resolving.now = screen;
            resolving.out = &resolved;
            app->setPrompts(&resolving);
            EXPECT_TRUE(frame->commands().send(screen.command));
            processEvents();
            app->setPrompts(&prompts);
            ++opened;
            for (const auto& [s, key] : resolved) {
                SCOPED_TRACE(testing::Message() << example.toStdString() << ": check " << s.design << ", control "
                                                << s.control << " (" << s.caption << ") page " << s.page << ", "
                                                << s.lower << " to " << s.upper);
                EXPECT_NE(key, CheckFieldKey::None) << "a numeric field without a row of the field table";
                if (key == CheckFieldKey::None)
                    continue;
                const CheckField& row = CheckFieldOf(key);
                const FieldBounds b = BoundsOf(row);
                EXPECT_EQ(b.lower, s.lower) << row.name;
                EXPECT_EQ(b.upper, s.upper) << row.name;
            }
        }
    }
    EXPECT_GE(opened, 2 * 8);
}

} // namespace
