/*
 * Builds the frame's tool bar from a fixed table of command ids. The constructor sets only look
 * and docking, so the bar stays empty until LoadToolBar walks the ids from ButtonIds and asks the
 * caller's callback for each action.
 */
#include "ui/controls/FlatToolBar.h"
#include "engine/CommandIds.h"

#include <QAction>

#include <iterator>

namespace {

namespace cmd = halvane::cmd;

// Tool bar 128, left to right; 0 is a separator.
constexpr int kToolBar128[] = {cmd::kFileNew,        cmd::kFileOpen, cmd::kFileSave,       0,
                               cmd::kShapeData,      cmd::kCalcConditions, cmd::kSoilData, cmd::kBearingFormula,
                               0,                    cmd::kAppAbout};

} // namespace

CFlatToolBar::CFlatToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("toolBar"));
    setIconSize(QSize(16, 16));
    setMovable(true);
    setFloatable(true);
    setAllowedAreas(Qt::AllToolBarAreas);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// The table is static, so the caller must not free it. The count is written in both cases: 0 with
// a null pointer, 10 for resource 128, its two separators included.
const int* CFlatToolBar::ButtonIds(int resourceId, int* count) {
    if (resourceId != 128) {
        *count = 0;
        return nullptr;
    }
    *count = int(std::size(kToolBar128));
    return kToolBar128;
}

bool CFlatToolBar::LoadToolBar(int resourceId, const std::function<QAction*(int id)>& actionFor) {
    int count = 0;
    const int* ids = ButtonIds(resourceId, &count);
    if (!ids)
        return false;
    for (int i = 0; i < count; ++i) {
        if (ids[i] == 0) {
            addSeparator();
            continue;
        }
        QAction* action = actionFor(ids[i]);
        // Stops at the first id without an action; buttons added before it stay on the bar.
        if (!action)
            return false;
        addAction(action);
    }
    return true;
}
