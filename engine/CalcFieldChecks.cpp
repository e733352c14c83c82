#include "engine/CalcFieldChecks.h"

#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "data/ScreenFieldRules.h"
#include "data/ScreenFields.h"
#include "engine/CommandIds.h"

#include <cmath>
#include <span>
#include <utility>

namespace {

// Input commands the refusals open.
namespace cmd = halvane::cmd;

// The screen of a check that shows a field of the table.
int fieldScreenCommand(FieldScreen screen, int check) {
    if (check < 0 || check >= cmd::kCheckCount)
        return 0;
    const bool loads = check < kLiveLoadCheckCount;
    switch (screen) {
    case FieldScreen::Members: return cmd::kMembersScreen[check];
    case FieldScreen::Conditions: return cmd::kConditionsScreen[check];
    case FieldScreen::Shape: return cmd::kShapeData;
    case FieldScreen::LiveLoads: return loads ? cmd::kLiveLoadSetting[check] : 0;
    case FieldScreen::OldTLoad: return cmd::kOldTLoad;
    case FieldScreen::TLoadA: return cmd::kTLoadA;
    case FieldScreen::TLoadB: return cmd::kTLoadB;
    case FieldScreen::OldLLoad: return cmd::kOldLLoad;
    case FieldScreen::LLoadA: return cmd::kLLoadA;
    case FieldScreen::LLoadB: return cmd::kLLoadB;
    case FieldScreen::CrawlerCrane: return cmd::kCrawlerCrane;
    case FieldScreen::TruckCrane: return cmd::kTruckCrane;
    case FieldScreen::DeadLoads: return loads ? cmd::kDeadLoads[check] : 0;
    case FieldScreen::FreeLoads: return loads ? cmd::kFreeLoads[check] : 0;
    case FieldScreen::Soil: return cmd::kSoilData;
    case FieldScreen::CalcConditions: return cmd::kCalcConditions;
    case FieldScreen::HandrailLoad: return cmd::kHandrailLoad;
    case FieldScreen::BearingFormula: return cmd::kBearingFormula;
    case FieldScreen::GirderReactions: return cmd::kGirderReactions;
    }
    return 0;
}

// The fields of a check's own members and conditions screens, or those of
// the common input screens (the structure, the loads, the soil).
bool ownScreen(FieldScreen screen) {
    return screen == FieldScreen::Members || screen == FieldScreen::Conditions;
}

} // namespace

// Every field of the table the check reads on the screens `own` picks, every
// member row of it, held to what its screen admits: a negative force or
// length, a count of 2^31 - 1 or a thickness of 1e308 from a file would make
// the check's result meaningless, and often within limits. Refused with the
// screen's own range message, which opens that screen.
CalcRefusal checkFieldTable(int check, bool own) {
    for (const CheckField& field : CheckFields()) {
        if (ownScreen(field.screen) != own || !ReadByCheck(field, check))
            continue;
        const FieldBounds bounds = BoundsOf(field);
        const int rows = RowsOf(field, check);
        for (int row = 0; row < rows; ++row) {
            if (!ReadsRow(field, check, row))
                continue;
            const double value = field.shown(check, row);
            if (std::isfinite(value) && WithinBounds(value, bounds))
                continue;
            return CalcRefusal{CheckFieldRangeMessage(field, field.rows ? row : -1),
                               fieldScreenCommand(field.screen, check)};
        }
    }
    return {};
}

// The rules between fields the check reads (an order, a sum, a spacing
// against a width), which no range states: a file can break what the screen
// refuses. Refused with the screen's words, which opens that screen.
CalcRefusal checkFieldRules(int check) {
    for (const FieldRule& rule : FieldRules()) {
        if (!ReadByCheck(rule, check))
            continue;
        if (std::string message = rule.broken(check); !message.empty())
            return CalcRefusal{std::move(message), fieldScreenCommand(rule.screen, check)};
    }
    return {};
}
