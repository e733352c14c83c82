#include "content/sections/BeamEnvelopes.h"

#include "data/CheckRecords.h"
#include "data/ResultRecords.h"

#include <cstring>

namespace beam_check {

MemberEnvelope envelopeOf(int check, int effect, int member) {
    MemberEnvelope e{};
    if (effect < 0 || effect > 1 || member < 0 || member >= kMaxCheckMembers)
        return e;
    // The three records keep the same seven doubles in the same order.
    static_assert(sizeof(MemberEnvelope) == sizeof(SFloorMemberEnvelope));
    static_assert(sizeof(MemberEnvelope) == sizeof(SGirderEnvelope));
    static_assert(sizeof(MemberEnvelope) == sizeof(SGirderSupportEnvelope));
    switch (check) {
    case 0: std::memcpy(&e, &g_FloorResults[effect].memberEnvelope[member], sizeof e); break;
    case 1: std::memcpy(&e, &g_GirderResults.effect[effect].envelope[member], sizeof e); break;
    case 2: std::memcpy(&e, &g_GirderSupportResults.effect[effect].members[member], sizeof e); break;
    default: break;
    }
    return e;
}

DeflectionLoad deflectionLoadOf(int check, int member) {
    if (member < 0 || member >= kMaxCheckMembers)
        return {};
    switch (check) {
    case 0: {
        const SFloorEffectResults& b = g_FloorResults[0];
        return {b.singleWheelFlag[member] != 0, b.singleWheelLoad[member], b.memberEnvelope[member].live};
    }
    case 1: {
        const SGirderEffectBlock& b = g_GirderResults.effect[0];
        return {b.deflectionByPointLoad[member] != 0, b.deflectionPointLoad[member], b.deflectionMoment[member]};
    }
    case 2: {
        const SGirderSupportEffectResults& b = g_GirderSupportResults.effect[0];
        return {b.singleLoadFlags[member] != 0, b.singleLoads[member], b.liveMoment};
    }
    default: return {};
    }
}

} // namespace beam_check
