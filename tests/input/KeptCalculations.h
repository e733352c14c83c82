#pragma once
// Calculations kept by the bytes of the records they start from: tests that
// calculate a check again and again from the same state take the records the
// first calculation left instead of running the engine once more.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/CalcPrechecks.h"
#include "engine/superstructure/AllowableStress.h"
#include "engine/superstructure/EngineFramework.h"

#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace keptcalc {

struct RecordBytes {
    void* at;
    std::size_t size;
};

template <typename T>
RecordBytes bytesOf(T& record) {
    static_assert(std::is_trivially_copyable_v<T>, "a record is copied as its bytes");
    return {&record, sizeof record};
}

// Every global record, inputs and results, and the engine's own load cases
// and allowable-stress tables, which the report reads too: all that loading,
// a change to the records and a calculation read and write. Not
// g_CommonInputListed: the page list sets it, none of these.
inline std::vector<RecordBytes> everyRecord() {
    return {bytesOf(g_UnitSystem), bytesOf(g_DataUnitSystem), bytesOf(g_GuidedDesignMode), bytesOf(g_ShapeData),
            bytesOf(g_CalcConditions),
            bytesOf(g_LiveLoadSettings), bytesOf(g_TLoads), bytesOf(g_LLoads), bytesOf(g_CrawlerCrane),
            bytesOf(g_TruckCrane), bytesOf(g_GirderReactions), bytesOf(g_HandrailLoad),
            bytesOf(g_CheckMemberCount), bytesOf(g_CheckMembers), bytesOf(g_CheckAllowables),
            bytesOf(g_CheckDeadLoads), bytesOf(g_DeckReinforcement), bytesOf(g_FreeLoads), bytesOf(g_PileMembers),
            bytesOf(g_EmbedmentConditions), bytesOf(g_PileConditions), bytesOf(g_BearingFormula),
            bytesOf(g_SoilLayers), bytesOf(g_BracingData), bytesOf(g_TieData), bytesOf(g_BoltData),
            bytesOf(g_CheckState), bytesOf(g_CurrentCheck), bytesOf(g_FloorResults), bytesOf(g_FloorDeadLoads),
            bytesOf(g_GirderResults), bytesOf(g_GirderDeadLoads), bytesOf(g_GirderSupportResults),
            bytesOf(g_GirderSupportDeadLoads), bytesOf(g_AllGirdersOnPiles), bytesOf(g_PileReactionResults),
            bytesOf(g_PileDeadReaction), bytesOf(g_PileReactionDeadLoads), bytesOf(g_PileBearingResults),
            bytesOf(g_PileDesignResults), bytesOf(g_TLoadCases), bytesOf(g_CrawlerLoadCases),
            bytesOf(g_TruckLoadCases), bytesOf(g_AllowableStressParams)};
}

// Into bytes, whose buffer is used again when it has the size already: a
// fresh one of some megabytes costs more in page faults than the copy.
inline void captureRecordsInto(std::string& bytes) {
    const std::vector<RecordBytes> records = everyRecord();
    std::size_t size = 0;
    for (const RecordBytes& r : records)
        size += r.size;
    bytes.resize(size);
    std::size_t at = 0;
    for (const RecordBytes& r : records) {
        std::memcpy(bytes.data() + at, r.at, r.size);
        at += r.size;
    }
}

inline std::string captureRecords() {
    std::string bytes;
    captureRecordsInto(bytes);
    return bytes;
}

// Whether the records hold exactly the captured bytes.
inline bool recordsAre(const std::string& bytes) {
    std::size_t at = 0;
    for (const RecordBytes& r : everyRecord()) {
        if (std::memcmp(r.at, bytes.data() + at, r.size) != 0)
            return false;
        at += r.size;
    }
    return true;
}

inline void restoreRecords(const std::string& bytes) {
    std::size_t at = 0;
    for (const RecordBytes& r : everyRecord()) {
        std::memcpy(r.at, bytes.data() + at, r.size);
        at += r.size;
    }
}

// calculateCheck, or every check in order as the report tool calculates
// them, run once for each state it starts from among the last few (a state
// is some megabytes): from the same bytes it gives the same refusals and
// leaves the same records.
class KeptCheckCalculations {
public:
    CalcRefusal calculate(int check) {
        return run(check).results.front().second;
    }

    // refused(check, message) for each refused check, as calculateEveryCheck.
    template <class OnRefusal>
    void calculateEveryCheck(OnRefusal refused) {
        for (const auto& [check, result] : run(kEveryCheck).results)
            if (result.refused())
                refused(check, result.message);
    }

private:
    static constexpr int kEveryCheck = -1;
    static constexpr std::size_t kKeptStates = 12;
    struct Kept {
        int check = 0;
        std::string before, after;
        std::vector<std::pair<int, CalcRefusal>> results;   // per check calculated
    };

    const Kept& run(int check) {
        for (const Kept& k : m_kept) {
            if (k.check == check && recordsAre(k.before)) {
                restoreRecords(k.after);
                return k;
            }
        }
        Kept k;
        if (m_kept.size() == kKeptStates) {
            k = std::move(m_kept.front());
            m_kept.pop_front();
        }
        k.check = check;
        k.results.clear();
        captureRecordsInto(k.before);
        const int first = check == kEveryCheck ? 0 : check;
        const int last = check == kEveryCheck ? kDesignCheckCount - 1 : check;
        for (int c = first; c <= last; ++c)
            k.results.emplace_back(c, calculateCheck(c));
        captureRecordsInto(k.after);
        m_kept.push_back(std::move(k));
        return m_kept.back();
    }

    std::deque<Kept> m_kept;
};

} // namespace keptcalc
