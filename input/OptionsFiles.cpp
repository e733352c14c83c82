#include "input/OptionsFiles.h"

#include "data/Catalog.h"
#include "data/DefaultFiles.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"

#include <cassert>

namespace {

namespace files = halvane::files;

struct ListedFile {
    const char* text;
    char record;    // 'D' conditions, 'T' T-load, 'L' L-load
    int kind;       // 0 old, 1 A, 2 B
    int vehicles;   // T-loads: 1 to 3
};

constexpr ListedFile kItems[kDefaultValueFileCount] = {
    {"計算条件", 'D', 0, 0},
    {"Ｔ荷重（旧）１台", 'T', 0, 1},
    {"Ｔ荷重（旧）２台", 'T', 0, 2},
    {"Ｔ荷重（旧）満載", 'T', 0, 3},
    {"Ｔ荷重（Ａ活荷重）１台", 'T', 1, 1},
    {"Ｔ荷重（Ａ活荷重）２台", 'T', 1, 2},
    {"Ｔ荷重（Ａ活荷重）満載", 'T', 1, 3},
    {"Ｔ荷重（Ｂ活荷重）１台", 'T', 2, 1},
    {"Ｔ荷重（Ｂ活荷重）２台", 'T', 2, 2},
    {"Ｔ荷重（Ｂ活荷重）満載", 'T', 2, 3},
    {"Ｌ荷重（旧）", 'L', 0, 0},
    {"Ｌ荷重（Ａ活荷重）", 'L', 1, 0},
    {"Ｌ荷重（Ｂ活荷重）", 'L', 2, 0},
};

// Restores g_UnitSystem however the builder leaves.
class UnitSystemRestorer {
public:
    UnitSystemRestorer() : m_saved(g_UnitSystem) {}
    ~UnitSystemRestorer() { g_UnitSystem = m_saved; }
    UnitSystemRestorer(const UnitSystemRestorer&) = delete;
    UnitSystemRestorer& operator=(const UnitSystemRestorer&) = delete;

private:
    int m_saved;
};

} // namespace

DefaultValueFile DefaultValueFileAt(int item) {
    assert(item >= 0 && item < kDefaultValueFileCount && "default-value file item out of range");
    const ListedFile& listed = kItems[item];
    const int unit = g_DataUnitSystem == 1 ? 1 : 0;
    switch (listed.record) {
    case 'T':
        return {listed.text, TLoadDefaultsFileName(listed.kind, listed.vehicles, unit)};
    case 'L':
        return {listed.text, LLoadDefaultsFileName(listed.kind, unit)};
    default:
        return {listed.text, ConditionDefaultsFileName(unit)};
    }
}

bool DefaultValueFileExists(const std::string& fileName) {
    // Only the user's saved defaults can be reset: the shipped ones are what
    // a reset goes back to.
    return files::UserDataFileExists(fileName);
}

bool DeleteDefaultValueFile(const std::string& fileName) {
    // Not while another program writes its saved values there.
    const files::UserDataChangeLock lock;
    return lock.error() == files::FileError::None && files::RemoveDataFile(fileName);
}

bool IsSiFactorInRange(double factor) {
    return IsInRange(factor, kSiFactorLower, kSiFactorUpper) != 0;
}

SiMemberFileStatus BuildSiMemberFile(double factor, std::string* failure) {
    if (!IsSiFactorInRange(factor))
        return SiMemberFileStatus::FactorOutOfRange;
    const UnitSystemRestorer restore;
    static_assert(kMemberCatalogCapacity == 300);
    // Read and written under the lock: a registration of another program
    // neither slips its older catalogue in between nor writes over the
    // new one with what it read before.
    const files::UserDataChangeLock lock;
    if (lock.error() != files::FileError::None) {
        if (failure)
            *failure = files::FileErrorMessage(files::UserDataFolder() + CatalogFileName(CatalogFile::Members, 1),
                                               lock.error());
        return SiMemberFileStatus::WriteFailed;
    }
    SMemberSection members[kMemberCatalogCapacity] = {};
    g_UnitSystem = 0;
    const int count = ReadMemberFile(members);
    if (count <= 0)
        return SiMemberFileStatus::NoConventionalFile;
    for (int i = 0; i < count; ++i)
        members[i].unitWeight = RoundToDecimals(factor * members[i].unitWeight, 1);
    g_UnitSystem = 1;
    return WriteMemberFile(members, count, failure) == 1 ? SiMemberFileStatus::Written
                                                         : SiMemberFileStatus::WriteFailed;
}
