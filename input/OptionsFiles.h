#pragma once
// What the options screen does to the files beside the program: the list of
// default-value files it may delete, and the SI member file it builds from the
// conventional one.

#include <string>

inline constexpr int kDefaultValueFileCount = 13;

struct DefaultValueFile {
    const char* text;       // the list item, UTF-8
    std::string fileName;   // without folder
};

// The thirteen files in list order (conditions, T-loads old/A/B by vehicle
// count, L-loads old/A/B), with the unit digit of g_DataUnitSystem: the digit
// the save buttons write, so that deleting removes what they wrote.
DefaultValueFile DefaultValueFileAt(int item);
// Whether the user has saved the file (a copy in the user's data folder).
bool DefaultValueFileExists(const std::string& fileName);
// Deletes the user's copy (never the shipped one) under the user-data lock;
// true when none is left.
[[nodiscard]] bool DeleteDefaultValueFile(const std::string& fileName);

inline constexpr double kSiFactorLower = 0.1;
inline constexpr double kSiFactorUpper = 99.0;

enum class SiMemberFileStatus {
    Written,
    FactorOutOfRange,       // nothing read or written
    NoConventionalFile,     // no member read from the conventional file
    WriteFailed,
};

// Reads the conventional member file, multiplies every unit weight by factor
// (rounded to one decimal) and writes the SI member file, both under the
// user-data lock. g_UnitSystem is switched for the reading and the writing
// and is the same afterwards on every path. On WriteFailed `failure` (when
// given) gets "PATH: cause".
[[nodiscard]] SiMemberFileStatus BuildSiMemberFile(double factor, std::string* failure = nullptr);

// The factor's range, 0.1 to 99.0 within the 1e-10 tolerance.
bool IsSiFactorInRange(double factor);
