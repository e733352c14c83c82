// The member catalogue as the program reads it at start-up and after a unit
// switch, and as the options screen reads the conventional one to build the
// SI catalogue: a catalogue the program wrote must read back whole.

#include "data/Catalog.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "fuzz/FuzzSupport.h"
#include "input/OptionsFiles.h"

#include <cstdlib>
#include <memory>

namespace {

// A unit weight factor inside the screen's range (kgf to N).
constexpr double kSiFactor = 9.80665;

int readMembers(int unit) {
    g_UnitSystem = unit;
    const auto table = std::make_unique<SMemberSection[]>(kMemberCatalogCapacity);
    return ReadMemberFile(table.get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProjectDocument& document = fuzz::Document();
    g_UnitSystem = 0;
    fuzz::PutFile(fuzz::ScratchFolder() + MemberFileName(), fuzz::AsText(data, size));
    (void)document.LoadMemberCatalog();
    const int read = readMembers(0);
    if (BuildSiMemberFile(kSiFactor) == SiMemberFileStatus::Written && readMembers(1) != read)
        std::abort();   // the SI catalogue written cannot be read back
    g_UnitSystem = 0;
    return 0;
}
