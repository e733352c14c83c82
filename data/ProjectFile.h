#pragma once
// The project file (".pzm" conventional units, ".pzs" SI units): a flat
// sequence of little-endian ints, doubles and raw CP932 character fields with
// no tags or counts. Version 13 is written; versions 1 to 13 are read, older
// versions getting defaults for the fields they lack.

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/ProjectDocument.h"

#include <cstddef>
#include <string>

class ByteReader;
class ByteWriter;

inline constexpr int kProjectFileVersion = 13;
inline constexpr std::size_t kProjectFileSize = 23132;
inline constexpr std::size_t kProjectHeaderSize = 40;
inline constexpr char kProjectHeaderText[] = "Qm7 Project File Version Number";

enum class LoadStatus {
    Ok,
    // Foreign header, a file that ends before its version's last field, a
    // count or choice outside the range of its record, or a number that is
    // not finite.
    NotProjectFile,
    NewerVersion,
    // The member catalogue of the current unit system is missing.
    MemberCatalogMissing,
    // The member catalogue of the file's unit system is missing.
    MemberCatalogMissingForUnits,
};

// The message the window layer shows for a refused load; "" for Ok.
std::string LoadStatusMessage(LoadStatus status);

// Everything the project file holds, as one value: a load fills a copy and
// commits it whole, so a refused file leaves nothing half-loaded.
struct ProjectRecords {
    int dataUnitSystem;
    SShapeData shape;
    SCalcConditions conditions;
    SLiveLoadSetting liveLoads[kLiveLoadCheckCount];
    STLoad tLoads[kTLoadRecordCount];
    SLLoad lLoads[kLLoadRecordCount];
    SCrawlerCrane crawlerCrane;
    STruckCrane truckCrane;
    SGirderReactions girderReactions;
    SHandrailLoad handrail;
    int checkMemberCount[kDesignCheckCount];
    SMemberSection checkMembers[kDesignCheckCount][kMaxCheckMembers];
    SCheckAllowables allowables[kDesignCheckCount];
    SCheckDeadLoad deadLoads[kLiveLoadCheckCount];
    SDeckReinforcement deckReinforcement;
    SFreeLoads freeLoads[kLiveLoadCheckCount];
    SPileMember pileMembers[kPileCheckCount][kMaxCheckMembers];
    SPileHeadConditions embedmentConditions;
    SPileHeadConditions pileConditions;
    SBearingFormula bearingFormula;
    SSoilLayers soil;
    SBracingData bracing;
    STieData ties;
    SBoltData bolts;
    SOutputItemSelection itemSelection[kDesignCheckCount];
};

// The global records (and the given output choices) into a copy, and back.
void captureProjectRecords(ProjectRecords& records, const SOutputItemSelection* selection);
void commitProjectRecords(const ProjectRecords& records, SOutputItemSelection* selection);

// Writes the version-13 file of the given records.
void writeProjectFile(ByteWriter& out, const ProjectRecords& records);

// Reads the header and version. Ok with the version, or the refusal.
[[nodiscard]] LoadStatus readProjectHeader(ByteReader& in, int& version);

// Reads everything after the first unit copy into records, which hold the
// values of a new project: fields the version lacks get their defaults, read
// choices are range-checked. Ok or NotProjectFile. The unit reconciliation and
// the catalogue lookups of old files are the document's.
[[nodiscard]] LoadStatus readProjectBody(ByteReader& in, int version, ProjectRecords& records);
