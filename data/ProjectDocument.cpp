#include "data/ProjectDocument.h"

#include "data/ByteStream.h"
#include "data/Catalog.h"
#include "data/CheckState.h"
#include "data/Defaults.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/MemberCatalogMerge.h"
#include "data/Numeric.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>
#include <utility>

namespace {

static_assert(kMaxCatalogMembers == kMemberCatalogCapacity);
constexpr int kFileVersionWithOtherAxis = 7;
// Girder-support members of files before version 7 carried their whole share.
constexpr double kFullShare = 100.0;
// keepUnits 0 turns the catalogue's I (cm^4) and Z (cm^3) into mm^4 and mm^3.
constexpr double kSecondMomentFactor = 10000.0;
constexpr double kSectionModulusFactor = 1000.0;

// Reads the steel-member catalogue of a unit system into a cleared table.
int readMemberCatalog(int unitSystem, SMemberSection* table) {
    std::memset(table, 0, sizeof(SMemberSection) * kMaxCatalogMembers);
    const int saved = g_UnitSystem;
    g_UnitSystem = unitSystem;
    const int count = ReadMemberFile(table);
    g_UnitSystem = saved;
    return count;
}

int clampedMemberCount(int count) {
    return std::clamp(count, 0, kMaxCatalogMembers);
}

void findCatalogMember(const SMemberSection* catalog, int count, SMemberSection* member, int keepUnits) {
    const int partner = member->shapeType % 2 == 0 ? member->shapeType + 1 : member->shapeType - 1;
    const double fI = keepUnits ? 1.0 : kSecondMomentFactor;
    const double fZ = keepUnits ? 1.0 : kSectionModulusFactor;
    const SMemberSection* found = nullptr;
    for (int i = 0; i < count && i < kMaxCatalogMembers; ++i) {
        const SMemberSection& e = catalog[i];
        if (e.shapeType == partner && !CompareTol(e.H, member->H) && !CompareTol(e.B, member->B) &&
            !CompareTol(e.t1, member->t1) && !CompareTol(e.t2, member->t2)) {
            found = &e;
            break;
        }
    }
    const bool odd = member->shapeType % 2 != 0;
    if (odd) {
        // A weak-axis member: what it held about its own axis is the other
        // axis of the strong-axis section, which the catalogue supplies.
        member->secondMomentOther = member->secondMoment;
        member->radiusOfGyrationOther = member->radiusOfGyration;
        member->sectionModulusOther = member->sectionModulus;
        member->secondMoment = found ? fI * found->secondMoment : 0.0;
        member->radiusOfGyration = found ? found->radiusOfGyration : 0.0;
        member->sectionModulus = found ? fZ * found->sectionModulus : 0.0;
        return;
    }
    member->secondMomentOther = found ? fI * found->secondMoment : 0.0;
    member->radiusOfGyrationOther = found ? found->radiusOfGyration : 0.0;
    member->sectionModulusOther = found ? fZ * found->sectionModulus : 0.0;
}

} // namespace

ProjectDocument::ProjectDocument() {
    g_DataUnitSystem = 1;
    ResetDesignData();
    ResetOutputSelection();
}

void ProjectDocument::ResetDesignData() {
    ResetInputRecordsToDefaults();
    ClearCalculationResults();
    std::memset(g_CheckState, 0, sizeof g_CheckState);
    g_CurrentCheck = 0;

    // The first registered crane of each catalogue becomes the current crane.
    auto crawlers = std::make_unique<SCrawlerCrane[]>(kCraneCatalogCapacity);
    if (ReadCrawlerCraneFile(crawlers.get()) > 0)
        g_CrawlerCrane = crawlers[0];
    auto trucks = std::make_unique<STruckCrane[]>(kCraneCatalogCapacity);
    if (ReadTruckCraneFile(trucks.get()) > 0)
        g_TruckCrane = trucks[0];
}

void ProjectDocument::ResetOutputSelection() {
    std::memset(m_itemSelection, 0, sizeof m_itemSelection);
    std::memset(m_printPages, 0, sizeof m_printPages);
    for (SOutputItemSelection& sel : m_itemSelection) {
        sel.reservedOption = 1;
        sel.drawFrame = 1;
        sel.sectionNumbers = 1;
        sel.subsectionNumbers = 1;
        sel.pageNumbers = 1;
        sel.firstPageNumber = 1;
        sel.fromPage = 1;
        sel.pageNumberFill = 1;
        sel.headingOption = 1;
    }
}

void ProjectDocument::FitOutputSelectionToCheck() {
    const int k = g_CurrentCheck;
    if (k < 0 || k >= kDesignCheckCount)
        return;
    int32_t* a = m_itemSelection[k].listA;
    for (int j = 0; j < kOutputGroupCount[k]; ++j)
        a[j] = 1;
    auto clear = [a](std::initializer_list<int> groups) {
        for (int j : groups)
            a[j] = 0;
    };
    if (k == kCheckPile && g_CalcConditions.bearingFormulaKind == halvane::codes::kBearingDirectInput) {
        clear({2, 3, 4});
        return;
    }
    if (k == kCheckGirderSupport && g_CalcConditions.computeGirderReactions == 0) {
        clear({3, 4, 7, 8, 9});
        return;
    }
    if (k >= kLiveLoadCheckCount)
        return;
    const bool noFreeLoads = g_FreeLoads[k].count == 0;
    if (CountEnabledLoadCases(k) == 0) {
        if (k < kCheckGirderSupport) {
            clear({3, 7, 12});
            if (noFreeLoads)
                clear({9, 14});
        } else if (k == kCheckGirderSupport) {
            clear({3, 7});
            if (noFreeLoads)
                clear({9, 11, 14});
        } else {
            clear({2, 6});
            if (noFreeLoads)
                clear({8});
        }
    }
    if (!noFreeLoads)
        return;
    if (k < kCheckGirderSupport)
        clear({4, 8, 13});
    else if (k == kCheckGirderSupport)
        clear({4, 8});
    else
        clear({3, 7});
}

void ProjectDocument::SetReportItem(int index, int kind, int page, int itemCode, int check, int w0, int w1, int w2,
                                    int w3, int w4) {
    if (index < 0 || index >= kMaxReportItems)
        return;
    m_reportItems[index] = SReportItem{kind, page, itemCode, check, {w0, w1, w2, w3, w4}};
}

bool ProjectDocument::IsCheckIncluded(int check) const {
    return check >= 0 && check < kDesignCheckCount && g_CheckState[check] != 0 && m_outputInclude[check] != 0;
}

int ProjectDocument::GetCheckOrdinal(int check) const {
    int count = 0;
    for (int k = 0; k < kDesignCheckCount; ++k) {
        if (!IsCheckIncluded(k))
            continue;
        ++count;
        if (k == check)
            return count - 1;
    }
    return count - 1;
}

void ProjectDocument::FindCatalogMember(SMemberSection* member, int keepUnits) const {
    findCatalogMember(m_memberCatalog, m_memberCatalogCount, member, keepUnits);
}

void ProjectDocument::AbortLoad() {
    ResetDesignData();
    ResetOutputSelection();
}

bool ProjectDocument::LoadMemberCatalog() {
    auto table = std::make_unique<SMemberSection[]>(kMaxCatalogMembers);
    const int count = readMemberCatalog(g_UnitSystem, table.get());
    if (count <= 0)
        return false;
    std::memcpy(m_memberCatalog, table.get(), sizeof m_memberCatalog);
    m_memberCatalogCount = count;
    std::memcpy(m_memberFileCatalog, table.get(), sizeof m_memberFileCatalog);
    m_memberFileCatalogCount = count;
    return true;
}

bool ProjectDocument::ReloadMemberCatalog(int heldUnits) {
    auto table = std::make_unique<SMemberSection[]>(kMaxCatalogMembers);
    const int count = readMemberCatalog(g_UnitSystem, table.get());
    if (count <= 0)
        return false;
    adoptMemberCatalog(heldUnits, g_UnitSystem, table.get(), count);
    return true;
}

bool ProjectDocument::holdsUnwrittenMembers() const {
    return m_memberCatalogCount != m_memberFileCatalogCount ||
           std::memcmp(m_memberCatalog, m_memberFileCatalog, sizeof m_memberCatalog) != 0;
}

void ProjectDocument::adoptMemberCatalog(int heldUnits, int unitSystem, const SMemberSection* read, int readCount) {
    readCount = clampedMemberCount(readCount);
    if ((heldUnits != 0) != (unitSystem != 0)) {
        // The catalogue held goes aside, what was set aside of the other
        // one comes back: each is written only to its own unit system's file.
        std::vector<SMemberSection> file;
        std::vector<SMemberSection> held;
        if (holdsUnwrittenMembers()) {
            file.assign(m_memberFileCatalog, m_memberFileCatalog + clampedMemberCount(m_memberFileCatalogCount));
            held.assign(m_memberCatalog, m_memberCatalog + clampedMemberCount(m_memberCatalogCount));
        }
        std::memset(m_memberFileCatalog, 0, sizeof m_memberFileCatalog);
        std::copy(m_asideFileCatalog.begin(), m_asideFileCatalog.end(), m_memberFileCatalog);
        m_memberFileCatalogCount = int(m_asideFileCatalog.size());
        std::memset(m_memberCatalog, 0, sizeof m_memberCatalog);
        std::copy(m_asideCatalog.begin(), m_asideCatalog.end(), m_memberCatalog);
        m_memberCatalogCount = int(m_asideCatalog.size());
        m_asideFileCatalog = std::move(file);
        m_asideCatalog = std::move(held);
    }
    if (!holdsUnwrittenMembers()) {
        std::memset(m_memberCatalog, 0, sizeof m_memberCatalog);
        std::copy(read, read + readCount, m_memberCatalog);
        m_memberCatalogCount = readCount;
        std::memcpy(m_memberFileCatalog, m_memberCatalog, sizeof m_memberFileCatalog);
        m_memberFileCatalogCount = readCount;
        return;
    }
    // Merged as the registration's write merges. Where the file changed a
    // member this program changed too, this program's version is kept, as
    // the write would keep it.
    std::vector<SMemberSection> overridden;
    std::vector<int> theirsOnly;
    std::vector<SMemberSection> merged =
        MergeMemberCatalogs(m_memberFileCatalog, clampedMemberCount(m_memberFileCatalogCount), m_memberCatalog,
                            clampedMemberCount(m_memberCatalogCount), read, readCount, overridden, &theirsOnly);
    // Past 300 members the last of those only the file added are left out,
    // and out of the base too: the next write then finds them as another
    // program's additions and refuses to drop them, where a base holding
    // them would take them as removed here.
    std::vector<char> leftOut(size_t(readCount), 0);
    const size_t excess = merged.size() > size_t(kMaxCatalogMembers) ? merged.size() - kMaxCatalogMembers : 0;
    assert(excess <= theirsOnly.size() && "this program's own part holds at most 300 members");
    for (size_t k = theirsOnly.size() - excess; k < theirsOnly.size(); ++k)
        leftOut[size_t(theirsOnly[k])] = 1;
    merged.resize(merged.size() - excess);
    std::memset(m_memberFileCatalog, 0, sizeof m_memberFileCatalog);
    m_memberFileCatalogCount = 0;
    for (int t = 0; t < readCount; ++t)
        if (!leftOut[size_t(t)])
            m_memberFileCatalog[m_memberFileCatalogCount++] = read[t];
    std::memset(m_memberCatalog, 0, sizeof m_memberCatalog);
    std::copy(merged.begin(), merged.end(), m_memberCatalog);
    m_memberCatalogCount = int(merged.size());
}

void ProjectDocument::Serialize(ByteWriter& out) const {
    auto records = std::make_unique<ProjectRecords>();
    captureProjectRecords(*records, m_itemSelection);
    writeProjectFile(out, *records);
}

LoadStatus ProjectDocument::Serialize(ByteReader& in) {
    const int heldUnits = g_UnitSystem;
    ResetDesignData();
    ResetOutputSelection();

    // Everything is read into copies and committed only when the whole file
    // is sound: a refused file leaves a new project, never half of one.
    auto records = std::make_unique<ProjectRecords>();
    captureProjectRecords(*records, m_itemSelection);
    auto catalog = std::make_unique<SMemberSection[]>(kMaxCatalogMembers);
    int catalogCount = 0;
    bool catalogRead = false;

    auto refuse = [this](LoadStatus status) {
        AbortLoad();
        return status;
    };

    int version = 0;
    if (LoadStatus s = readProjectHeader(in, version); s != LoadStatus::Ok)
        return refuse(s);
    if (version >= 3) {
        int32_t firstUnitCopy = 0;
        if (!in.readInt(firstUnitCopy) || firstUnitCopy < 0 || firstUnitCopy > 1)
            return refuse(LoadStatus::NotProjectFile);
        records->dataUnitSystem = firstUnitCopy;
        catalogCount = readMemberCatalog(g_UnitSystem, catalog.get());
        if (catalogCount <= 0)
            return refuse(LoadStatus::MemberCatalogMissing);
        catalogRead = true;
    }
    if (LoadStatus s = readProjectBody(in, version, *records); s != LoadStatus::Ok)
        return refuse(s);

    // A project of the other unit system needs that system's catalogue. When
    // it is missing the load is refused like any other, so that a later Save
    // cannot overwrite the user's file with the defaults.
    const int fileUnits = records->dataUnitSystem == 1 ? 1 : 0;
    if (fileUnits != g_UnitSystem) {
        catalogCount = readMemberCatalog(fileUnits, catalog.get());
        if (catalogCount <= 0)
            return refuse(LoadStatus::MemberCatalogMissingForUnits);
        catalogRead = true;
    }

    if (version < kFileVersionWithOtherAxis) {
        // The pile members' other-axis values come from the catalogue. Files
        // before version 3 read none above, and a document opened from the
        // command line, the print switches or the tools holds none yet: the
        // look-up then reads the catalogue of the file's units, and refuses
        // the file without one rather than fill in zeros.
        if (!catalogRead && m_memberCatalogCount <= 0) {
            catalogCount = readMemberCatalog(fileUnits, catalog.get());
            if (catalogCount <= 0)
                return refuse(LoadStatus::MemberCatalogMissing);
            catalogRead = true;
        }
        const SMemberSection* table = catalogRead ? catalog.get() : m_memberCatalog;
        const int count = catalogRead ? catalogCount : m_memberCatalogCount;
        for (int m = 0; m < records->checkMemberCount[kCheckPile]; ++m)
            findCatalogMember(table, count, &records->checkMembers[kCheckPile][m], 0);
        for (int m = 0; m < records->checkMemberCount[kCheckGirderSupport]; ++m)
            records->checkMembers[kCheckGirderSupport][m].shareOrCount = kFullShare;
    }

    commitProjectRecords(*records, m_itemSelection);
    g_UnitSystem = fileUnits;
    // What this program holds unwritten of the catalogue stays, as over a
    // unit switch.
    if (catalogRead)
        adoptMemberCatalog(heldUnits, fileUnits, catalog.get(), catalogCount);
    return LoadStatus::Ok;
}

bool ProjectDocument::SaveProjectFile(const std::string& path) const {
    ByteWriter out;
    Serialize(out);
    return halvane::files::WriteFileAtomically(path, out.bytes());
}
