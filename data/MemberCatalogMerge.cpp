#include "data/MemberCatalogMerge.h"

#include "data/UnitSwitch.h"

#include <cstring>

namespace {

bool sameMember(const SMemberSection& a, const SMemberSection& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Each member's place among the members of its section in one list: a
// member is the n-th of its section. Lists are matched by section and place,
// so that a section a list holds twice is two members, not one.
std::vector<int> sectionPlaces(const SMemberSection* list, int n) {
    std::vector<int> places(size_t(n), 0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j)
            if (IsSameSection(list[j], list[i]))
                ++places[size_t(i)];
    return places;
}

// The index in list of the member of m's section and place; -1 when none.
int matchIn(const SMemberSection* list, const std::vector<int>& places, const SMemberSection& m, int place) {
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i] == place && IsSameSection(list[i], m))
            return int(i);
    return -1;
}

} // namespace

std::vector<SMemberSection> MergeMemberCatalogs(const SMemberSection* base, int baseCount, const SMemberSection* mine,
                                                int mineCount, const SMemberSection* theirs, int theirsCount,
                                                std::vector<SMemberSection>& overridden, std::vector<int>* theirsOnly) {
    const std::vector<int> basePlaces = sectionPlaces(base, baseCount);
    const std::vector<int> minePlaces = sectionPlaces(mine, mineCount);
    const std::vector<int> theirPlaces = sectionPlaces(theirs, theirsCount);
    std::vector<char> theirsSeen(size_t(theirsCount), 0);
    std::vector<char> baseKept(size_t(baseCount), 0);
    std::vector<SMemberSection> result;
    for (int i = 0; i < mineCount; ++i) {
        const int place = minePlaces[size_t(i)];
        const int b = matchIn(base, basePlaces, mine[i], place);
        const int t = matchIn(theirs, theirPlaces, mine[i], place);
        if (b >= 0)
            baseKept[size_t(b)] = 1;
        if (t >= 0)
            theirsSeen[size_t(t)] = 1;
        if (b >= 0 && sameMember(mine[i], base[b])) {
            if (t >= 0)
                result.push_back(theirs[t]);
            continue;
        }
        result.push_back(mine[i]);
        const bool theirsChanged = b < 0 ? t >= 0 : t < 0 || !sameMember(theirs[t], base[b]);
        if (theirsChanged && !(t >= 0 && sameMember(theirs[t], mine[i])))
            overridden.push_back(t >= 0 ? theirs[t] : base[b]);
    }
    // Removed here: gone, also where the other program changed it meanwhile.
    for (int b = 0; b < baseCount; ++b) {
        if (baseKept[size_t(b)])
            continue;
        const int t = matchIn(theirs, theirPlaces, base[b], basePlaces[size_t(b)]);
        if (t < 0)
            continue;
        theirsSeen[size_t(t)] = 1;
        if (!sameMember(theirs[t], base[b]))
            overridden.push_back(theirs[t]);
    }
    for (int t = 0; t < theirsCount; ++t) {
        if (theirsSeen[size_t(t)])
            continue;
        result.push_back(theirs[t]);
        if (theirsOnly)
            theirsOnly->push_back(t);
    }
    return result;
}
