// A crane catalogue as the new-project reset and the crane screens read it.
// Built once per crane kind; HALVANE_FUZZ_CRANE names the record.

#include "data/Catalog.h"
#include "data/CommonRecords.h"
#include "fuzz/FuzzSupport.h"
#include "input/CraneCatalog.h"

#include <memory>
#include <string>

namespace {

using Crane = HALVANE_FUZZ_CRANE;

template <class C>
struct CraneFile;
template <>
struct CraneFile<SCrawlerCrane> {
    static std::string name() { return CrawlerCraneFileName(); }
    static int read(SCrawlerCrane* table) { return ReadCrawlerCraneFile(table); }
};
template <>
struct CraneFile<STruckCrane> {
    static std::string name() { return TruckCraneFileName(); }
    static int read(STruckCrane* table) { return ReadTruckCraneFile(table); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = std::make_unique<Crane[]>(kCraneCatalogCapacity);
    fuzz::PutFile(fuzz::ScratchFolder() + CraneFile<Crane>::name(), fuzz::AsText(data, size));
    (void)CraneFile<Crane>::read(table.get());
    const auto catalog = std::make_unique<CraneCatalog<Crane>>();
    catalog->Load();
    return 0;
}
