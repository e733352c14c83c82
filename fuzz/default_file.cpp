// One default-value file as the new-project reset and the input screens read
// it. Built once per file kind; HALVANE_FUZZ_DEFAULT_FILE names the kind.

#include "data/DefaultFiles.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "fuzz/FuzzSupport.h"

#include <string>
#include <vector>

namespace {

enum class DefaultFile { Conditions, TLoad, LLoad, MiscLoadNames, Bolts };

constexpr DefaultFile kFile = DefaultFile::HALVANE_FUZZ_DEFAULT_FILE;

// The T-load and L-load files are read per kind; kind A is the one every
// version of the screens shows.
constexpr int kKind = 1;
constexpr int kVehicles = 3;

std::string fileName() {
    const int unit = g_DataUnitSystem == 1 ? 1 : 0;
    switch (kFile) {
    case DefaultFile::Conditions: return ConditionDefaultsFileName(unit);
    case DefaultFile::TLoad: return TLoadDefaultsFileName(kKind, kVehicles, unit);
    case DefaultFile::LLoad: return LLoadDefaultsFileName(kKind, unit);
    case DefaultFile::MiscLoadNames: return MiscLoadNamesFileName();
    case DefaultFile::Bolts: return BoltDefaultsFileName(g_UnitSystem == 1 ? 1 : 0);
    }
    return {};
}

void read() {
    switch (kFile) {
    case DefaultFile::Conditions: {
        SCalcConditions rec{};
        ReadConditionDefaults(&rec);
        return;
    }
    case DefaultFile::TLoad: {
        STLoad rec{};
        ReadTLoadDefaults(&rec, kKind, kVehicles);
        return;
    }
    case DefaultFile::LLoad: {
        SLLoad rec{};
        ReadLLoadDefaults(&rec, kKind);
        return;
    }
    case DefaultFile::MiscLoadNames: {
        std::vector<std::string> names;
        (void)ReadMiscLoadNames(&names);
        return;
    }
    case DefaultFile::Bolts: {
        double pair[2] = {};
        (void)ReadBoltDefaults(pair);
        return;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile(fuzz::ScratchFolder() + fileName(), fuzz::AsText(data, size));
    read();
    return 0;
}
