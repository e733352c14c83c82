/*
 * Reduces the project's settings to the two choices that the bearing sections build on.
 * CurrentConditions packs unit system, soil kinds, tip shape and chapter into bits, and
 * SoilTableOf maps a formula kind to its columns and layout.
 */
#include "report/sections/BearingChoices.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"

namespace bearing_choices {

uint16_t CurrentConditions() {
    uint16_t when = g_UnitSystem == 1 ? kSi : kConv;
    const int mask = GetSoilKindMask();
    if (mask & 0x01)
        when |= kSandy;
    if (mask & 0x10)
        when |= kCohesive;
    // Exactly one of the three soil bits is set, and any mask other than 0x11 and 0x10 ends as
    // kSandyOnly. Mask 0x11 sets kSandy, kCohesive and kBoth together.
    when |= mask == 0x11 ? kBoth : mask == 0x10 ? kCohesiveOnly : kSandyOnly;
    when |= GetPileTipShape() == 1 ? kTip1 : kTip0;
    if (g_CurrentCheck == kCheckPile && g_SoilLayers.n1n2Entered == 1)
        when |= kPileTipN;
    return when;
}

// The listed order is the column order. An unlisted kind returns no columns and layout 0.
SoilTable SoilTableOf(int kind) {
    using S = SoilColumn;
    switch (kind) {
    case 0: return {{S::Depth, S::Name, S::UnitWeight, S::Cohesion, S::SkinFriction}, 20};
    case 1:
    case 2:
    case 8: return {{S::Depth, S::Name, S::NValue}, 20};
    case 3: return {{S::Depth, S::Cohesion, S::GroundBearing}, 23};
    case 4: return {{S::Depth, S::Name, S::NValue, S::Compression}, 24};
    case 5: return {{S::Depth, S::NValue, S::Cohesion}, 25};
    case 6: return {{S::Depth, S::Cohesion}, 25};
    case 7:
    case 10: return {{S::Depth, S::Name, S::NValue, S::Cohesion}, 24};
    case 9: return {{S::Depth, S::Name, S::NValue, S::Cohesion, S::Compression}, 29};
    default: return {};
    }
}

} // namespace bearing_choices
