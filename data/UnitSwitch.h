#pragma once
// Switching a project between conventional units (g_UnitSystem 0) and SI
// units (1). Nothing is converted by a factor: the project starts anew in the
// other unit system and takes over only the input whose numbers mean the same
// in both (geometry, options, live-load settings, member sections and their
// allowable-stress input, pile data). The members' unit weights come from the
// new system's catalogue; everything else keeps the new system's defaults.

#include <functional>
#include <string>
#include <string_view>

class ProjectDocument;
struct SMemberSection;

enum class UnitSwitchStatus {
    Switched,
    SameUnitSystem,        // nothing to do
    MemberCatalogMissing,  // refused: project, catalogue and unit flags as they were
};

// The notice shown before the switch to unitSystem; modified adds the
// sentence about saving the data of the old unit system first.
std::string UnitSwitchNotice(int unitSystem, bool modified);
// The refusal when the new unit system has no member catalogue; a damaged
// user's copy is named with its cause.
std::string UnitSwitchCatalogMissingMessage(int unitSystem);

// Same shape type, and H, B, t1 and t2 equal within the comparison tolerance.
bool IsSameSection(const SMemberSection& a, const SMemberSection& b);

// Switches the project to unitSystem (0 conventional, anything else SI).
// startNewProject must make the project a new one in the new unit system
// (every design record reset to that system's defaults); the window layer
// passes its File-New of the document, which also clears the path. Without
// it, the design data and output choices are reset here.
// The new system's member catalogue is read first; when it yields nothing the
// switch is refused before anything changes. Members the program holds
// unwritten in either catalogue are kept (ProjectDocument::ReloadMemberCatalog).
[[nodiscard]] UnitSwitchStatus SwitchProjectUnitSystem(ProjectDocument& doc, int unitSystem,
                                                       const std::function<void()>& startNewProject = {});

// The title after a switch: a new project's title stays; a final dot with
// three characters after it is replaced by the new system's extension
// (".pzm" or ".pzs"), any other title gets that extension appended. UTF-8.
std::string UnitSwitchedTitle(std::string_view title, int unitSystem, std::string_view newProjectTitle);
