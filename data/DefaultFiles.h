#pragma once
// Default-value files: small text files that ship beside the program and that
// the input screens overwrite ("save as defaults") in the user's data folder,
// so that later projects start from the same values. Without a usable file the
// built-in values apply: a missing one is the first use and says nothing, while
// the conditions, T-load and L-load readers name one that is there but cannot
// be read whole ("PATH: cause" in `failure`, empty otherwise), so that the
// screen can say that the saved values were not taken. The file is left as it
// is. Files are read and written in the C locale; CRLF and LF line ends are
// both read.
//
// The unit digit of the conditions, T-load and L-load files follows
// g_DataUnitSystem, that of the bolt file g_UnitSystem (1 SI, else 0).

#include "data/DesignRecords.h"

#include <string>
#include <vector>

// File names without folder. kind: 0 old, 1 A, 2 B (the name carries kind + 1);
// vehicles 1 to 3; unit 0 conventional, 1 SI.
std::string ConditionDefaultsFileName(int unit);
std::string TLoadDefaultsFileName(int kind, int vehicles, int unit);
std::string LLoadDefaultsFileName(int kind, int unit);
std::string MiscLoadNamesFileName();
std::string BoltDefaultsFileName(int unit);

// Reads the conditions file into rec. Without a usable file only the fields
// with built-in defaults are set and the rest keep their values.
void ReadConditionDefaults(SCalcConditions* rec, std::string* failure = nullptr);
// The writers write the user's copy under the user-data lock (so that none
// lands in the middle of another program's change there) and return false
// (0) when the file could not be written; `failure` (when given) then gets
// "PATH: cause" for the message the screen shows.
bool WriteConditionDefaults(const SCalcConditions* rec, std::string* failure = nullptr);

void ReadTLoadDefaults(STLoad* rec, int kind, int vehicles, std::string* failure = nullptr);
bool WriteTLoadDefaults(const STLoad* rec, int kind, int vehicles, std::string* failure = nullptr);

void ReadLLoadDefaults(SLLoad* rec, int kind, std::string* failure = nullptr);
bool WriteLLoadDefaults(const SLLoad* rec, int kind, std::string* failure = nullptr);

// Names of miscellaneous dead loads (CP932), the first word of every line.
// Replaces the list; without names it holds the three built-in names and the
// result is 0, else the number of names read.
int ReadMiscLoadNames(std::vector<std::string>* list);
// Writes the names under the user-data lock. With `before` (the names as last
// read from or written to the file; empty when it held none) the change from
// it to *list goes into the file as it is now, read afresh: names another
// program added meanwhile are kept, names it removed stay removed, each name
// once; `written` (when given) gets the names as written. Returns the number
// of names written, 0 when the file cannot be written.
int WriteMiscLoadNames(const std::vector<std::string>* list, std::string* failure = nullptr,
                       const std::vector<std::string>* before = nullptr, std::vector<std::string>* written = nullptr);

// pair[0] allowable bearing stress, pair[1] allowable shear stress. Always 1.
int ReadBoltDefaults(double pair[2]);
// 1 written, 0 when the file cannot be written.
int WriteBoltDefaults(const double pair[2], std::string* failure = nullptr);
