#pragma once
// The loaded-beam inputs on the project's structure (g_ShapeData and its
// overhang method) and calculation conditions, for the tests that set the project's records and look
// at one beam: the content layer takes the structure from the figure
// records.

#include "content/figures/BeamLoadFigures.h"
#include "content/figures/ReactionFigureInputs.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"

namespace halvane::figure {

// The project's calculation conditions as the figure records carry them.
inline FigureLoadConditions ProjectLoadConditions() {
    return {g_CalcConditions.tLoadWheelMode, g_CalcConditions.crawlerLoadMode != 0};
}

inline ReactionFigureInput FloorLiveLoadInput(const SFloorCaseRecord& record, int kind, int direction) {
    return FloorLiveLoadInput(g_ShapeData, ProjectLoadConditions(), record, kind, direction);
}

inline ReactionFigureInput FloorFreeLoadInput(const SFloorFreeLoadBlock& block, int part) {
    return FloorFreeLoadInput(g_ShapeData, block, part);
}

inline ReactionFigureInput GirderLiveLoadInput(const SGirderCaseRecord& record, int kind, int direction) {
    return GirderLiveLoadInput(g_ShapeData, ProjectLoadConditions(), record, kind, direction);
}

inline ReactionFigureInput GirderFreeLoadInput(const SGirderFreeLoadResult& block, int part) {
    return GirderFreeLoadInput(g_ShapeData, block, part);
}

inline ReactionFigureInput PileReactionCaseInput(const SPileReactionCase& data, int loadForm) {
    return PileReactionCaseInput(g_ShapeData, GetDesignSelector(1) == 1, data, loadForm);
}

inline ReactionFigureInput PileFreeReactionInput(const SPileFreeLoadResult& data, int loadType) {
    return PileFreeReactionInput(g_ShapeData, GetDesignSelector(1) == 1, data, loadType);
}

} // namespace halvane::figure
