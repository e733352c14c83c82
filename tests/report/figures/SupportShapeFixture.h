#pragma once
// The girder and pile positions of the girder-support and pile figure tests,
// with the overhang method across (1 overhang beam, 0 separate cantilever).

#include "data/DesignRecords.h"

#include <algorithm>
#include <vector>

inline void SetSupportShape(const std::vector<double>& girders, const std::vector<double>& piles, int overhangBeam) {
    g_ShapeData.girderCount = static_cast<int32_t>(girders.size());
    g_ShapeData.pileCount = static_cast<int32_t>(piles.size());
    std::copy(girders.begin(), girders.end(), g_ShapeData.girderPos);
    std::copy(piles.begin(), piles.end(), g_ShapeData.pilePos);
    g_CalcConditions.overhangMethodAcross = overhangBeam;
}
