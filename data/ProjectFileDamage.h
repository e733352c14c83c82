#pragma once
// Where a project file that the reader refuses is damaged, for the message of
// a failed load: the record whose fields run past the end of the file, or
// whose count or choice is outside its range, or that holds a number that is
// not finite. Defined with the reader
// (ProjectFile.cpp), which knows the records' order.

#include <string>
#include <string_view>

// The records of the project file, as the message names them.
enum class ProjectFilePart {
    None,
    UnitSystem,
    Shape,
    Conditions,
    LiveLoads,
    TLoads,
    LLoads,
    CrawlerCrane,
    TruckCrane,
    DeadLoads,
    Members,
    Allowables,
    PileMembers,
    PileHead,
    BearingFormula,
    Soil,
    GirderReactions,
    Bracing,
    Ties,
    Bolts,
    OutputChoices,
    FreeLoads,
    DeckReinforcement,
    Handrail,
};

struct ProjectFileDamage {
    ProjectFilePart part = ProjectFilePart::None;
    bool endsEarly = false;   // else a value out of range
    const char* field = nullptr;   // a choice outside its list: the screen's name of it
};

// Reads the file's bytes as a load does and says where they are damaged;
// part None for a file that is not damaged: one that loads, or one refused
// as foreign or newer before any record was read.
ProjectFileDamage FindProjectFileDamage(std::string_view bytes);

// "The file is damaged" with the record (and the choice) and how; "" for
// part None.
std::string ProjectFileDamageMessage(const ProjectFileDamage& damage);
