// Registering a crane and deleting it again, on the crawler and the truck
// crane catalogue alike (the input is written as both files): a file read
// whole must read back with the new crane first and, after the deletion, as
// it was; a file not read whole must never be rewritten.

#include "data/Catalog.h"
#include "data/CommonRecords.h"
#include "fuzz/FuzzSupport.h"
#include "input/CraneCatalog.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace files = halvane::files;

std::string fileName(const SCrawlerCrane&) { return CrawlerCraneFileName(); }
std::string fileName(const STruckCrane&) { return TruckCraneFileName(); }

void require(bool holds) {
    if (!holds)
        std::abort();
}

template <class Crane>
std::vector<std::string> namesOf(const CraneCatalog<Crane>& catalog) {
    std::vector<std::string> names;
    for (int i = 0; i < catalog.Count(); ++i)
        names.emplace_back(catalog.Name(i));
    return names;
}

template <class Crane>
std::unique_ptr<CraneCatalog<Crane>> loaded() {
    auto catalog = std::make_unique<CraneCatalog<Crane>>();
    catalog->Load();
    return catalog;
}

// A name no entry has: "new" and as many '+' as it takes.
template <class Crane>
std::string freshName(const CraneCatalog<Crane>& catalog) {
    std::string name = "new";
    while (catalog.Find(name) >= 0)
        name += '+';
    return name;
}

template <class Crane>
void roundTrip(std::string_view bytes) {
    const Crane sample{};
    const std::string path = fuzz::ScratchFolder() + fileName(sample);
    fuzz::PutFile(path, bytes);
    const auto before = loaded<Crane>();
    const std::vector<std::string> names = namesOf(*before);

    // The new crane carries the values of the first entry, so that what was
    // read is written again.
    Crane crane = before->Count() > 0 ? before->Entry(0) : Crane{};
    const std::string name = freshName(*before);
    halvane::text::setFieldText(crane.name, sizeof crane.name, name);
    const auto yes = [] { return true; };
    const RegisterStatus registered = before->Register(crane, yes);

    if (!before->FileProblem().empty()) {   // not read whole
        std::string now;
        require(registered == RegisterStatus::FileNotWhole);
        require(files::ReadWholeFile(path, now) && now == bytes);
        return;
    }
    if (registered != RegisterStatus::Added) {
        require(registered == RegisterStatus::Full && before->Count() == kCraneCatalogLimit);
        return;
    }
    const auto after = loaded<Crane>();
    std::vector<std::string> expected = names;
    expected.insert(expected.begin(), name);
    require(after->FileProblem().empty() && namesOf(*after) == expected);

    require(after->Delete(name, yes) == DeleteStatus::Deleted);
    const auto again = loaded<Crane>();
    require(again->FileProblem().empty() && namesOf(*again) == names);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    roundTrip<SCrawlerCrane>(bytes);
    roundTrip<STruckCrane>(bytes);
    return 0;
}
