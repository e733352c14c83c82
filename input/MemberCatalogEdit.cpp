/*
 * Edits steel-section lists held in plain arrays with a separate count, converts them between
 * stored and shown units, and saves the catalogue. The row operations, sorts and grouping change
 * the caller's arrays in place and depend on the count matching the filled rows. A save rounds the
 * edited list to its filed form, merges it with what the disk holds by then, regroups it by shape
 * type and hands it to the caller's writer. Two members are equal when nine values agree, and the
 * picker, the sorts and the empty-row test all rest on those same nine.
 */
#include "input/MemberCatalogEdit.h"

#include "data/Catalog.h"
#include "data/DesignQueries.h"
#include "data/MemberCatalogMerge.h"
#include "data/Numeric.h"
#include "input/InputRangeChecks.h"
#include "platform/Files.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>
#include <vector>

static int clampCount(int count, int limit) {
    return std::clamp(count, 0, limit);
}

// The nine values a catalogue entry holds, in comparison order.
static void catalogValues(const SMemberSection& m, double v[9]) {
    v[0] = m.H;
    v[1] = m.B;
    v[2] = m.t1;
    v[3] = m.t2;
    v[4] = m.area;
    v[5] = m.unitWeight;
    v[6] = m.secondMoment;
    v[7] = m.radiusOfGyration;
    v[8] = m.sectionModulus;
}

// The first differing value decides, H before B before t1 and so on. Shape type and web area take
// no part, so members of different types can compare equal; a caller that cares must test the type
// itself, as BuildPickerGroups does.
int CompareMembers(const SMemberSection& a, const SMemberSection& b) {
    double va[9];
    double vb[9];
    catalogValues(a, va);
    catalogValues(b, vb);
    for (int i = 0; i < 9; ++i) {
        if (const int c = CompareTol(va[i], vb[i]); c != 0)
            return c;
    }
    return 0;
}

// Judged by the nine values alone: a row with just a shape type or a web area set still counts as
// empty.
int IsEmptyMember(const SMemberSection& m) {
    double v[9];
    catalogValues(m, v);
    for (double x : v) {
        if (IsNonZero(x))
            return 0;
    }
    return 1;
}

// A first row can be filled while the count is still 0, and it must not be lost: count 0 with H =
// 200 in that row gives 1, count 0 with an empty row gives 0.
int CollectedCount(int count, const SMemberSection& firstRow) {
    if (count > 0)
        return clampCount(count, kCatalogCapacity);
    return IsEmptyMember(firstRow) ? 0 : 1;
}

int CanDeleteMember(int typeCount, const SMemberSection& firstRow) {
    return typeCount > 0 || !IsEmptyMember(firstRow);
}

void BuildPickerGroups(const SMemberSection* catalogue, int count, const SMemberSection* request, int conventional,
                       PickerGroups& out) {
    std::memset(&out, 0, sizeof out);
    // Zero is a valid type and a valid row, so the cleared struct would read as a match on the
    // first member; -1 stands for no match.
    out.matchType = -1;
    out.matchRow = -1;
    SMemberSection wanted{};
    if (request) {
        wanted = *request;
        // A request arrives with area and radius of gyration in shown units, while the catalogue
        // keeps mm: 120 cm^2 has to become 12000 mm^2 before the comparison. The second moment and
        // section modulus are compared as they come, so they must already be in stored units.
        if (conventional) {
            wanted.area *= 100.0;
            wanted.radiusOfGyration *= 10.0;
        }
    }
    count = clampCount(count, kCatalogCapacity);
    for (int i = 0; i < count; ++i) {
        const SMemberSection& e = catalogue[i];
        const int type = e.shapeType;
        // Tested before the type is used as an array index; a member with a type outside the table
        // gets no row in the picker.
        if (type < 0 || type >= kSectionTypeCount)
            continue;
        // The old count is the new member's row within its type, and catalogIndex leads from that
        // row back to the catalogue position.
        const int row = out.typeCounts[type]++;
        out.catalogIndex[type][row] = i;
        // The first match is kept, so of duplicate entries the one earliest in the catalogue is
        // selected.
        if (request && out.matchType < 0 && type == wanted.shapeType && CompareMembers(e, wanted) == 0) {
            out.matchType = type;
            out.matchRow = row;
        }
    }
}

SMemberSection PickerShownMember(const SMemberSection& m, int conventional, int mode) {
    SMemberSection shown = m;
    if (conventional) {
        shown.area *= 0.01;
        shown.radiusOfGyration *= 0.1;
    }
    if (mode != 0) {
        shown.secondMoment *= 0.0001;
        shown.sectionModulus *= 0.001;
    }
    return shown;
}

// A row equal to count appends. The array must have room for kCatalogCapacity members, since the
// shift writes to members[count]. Fullness is tested first, so a full list answers Full even for a
// bad row.
RowEdit InsertMemberRow(SMemberSection* members, int& count, int row) {
    if (count >= kCatalogCapacity)
        return RowEdit::Full;
    if (row < 0 || row > count)
        return RowEdit::NoRow;
    std::memmove(&members[row + 1], &members[row], sizeof(SMemberSection) * static_cast<size_t>(count - row));
    std::memset(&members[row], 0, sizeof(SMemberSection));
    ++count;
    return RowEdit::Done;
}

RowEdit DeleteMemberRow(SMemberSection* members, int& count, int row) {
    if (row < 0 || row >= count)
        return RowEdit::NoRow;
    std::memmove(&members[row], &members[row + 1], sizeof(SMemberSection) * static_cast<size_t>(count - row - 1));
    // The shift leaves the last member in place twice. With 5 members and row 1 deleted, members 2
    // to 4 move to 1 to 3 and slot 4 is cleared.
    std::memset(&members[count - 1], 0, sizeof(SMemberSection));
    --count;
    return RowEdit::Done;
}

RowEdit MoveMemberRowUp(SMemberSection* members, int count, int row) {
    if (row < 0 || row >= count)
        return RowEdit::NoRow;
    if (row == 0)
        return RowEdit::AtTop;
    std::swap(members[row - 1], members[row]);
    return RowEdit::Done;
}

RowEdit MoveMemberRowDown(SMemberSection* members, int count, int row) {
    if (row < 0 || row >= count)
        return RowEdit::NoRow;
    if (row == count - 1)
        return RowEdit::AtBottom;
    std::swap(members[row], members[row + 1]);
    return RowEdit::Done;
}

// Insertion sort with a binary search for the place. For 200 after 100, 200, 300 the search goes
// from 0..3 to 2..3 to 2, so the new 200 lands behind the old one and 300 moves up.
void SortMembersAscending(SMemberSection* members, int count) {
    count = clampCount(count, kCatalogCapacity);
    for (int i = 1; i < count; ++i) {
        // A copy is needed because the shift below overwrites members[i].
        const SMemberSection item = members[i];
        // First place whose member compares greater: equal members stay before.
        int lo = 0;
        int hi = i;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (CompareMembers(members[mid], item) > 0)
                hi = mid;
            else
                lo = mid + 1;
        }
        std::memmove(&members[lo + 1], &members[lo], sizeof(SMemberSection) * static_cast<size_t>(i - lo));
        members[lo] = item;
    }
}

// Reversing the stable ascending order also reverses equal members among themselves.
void SortMembersDescending(SMemberSection* members, int count) {
    count = clampCount(count, kCatalogCapacity);
    SortMembersAscending(members, count);
    std::reverse(members, members + count);
}

// Returns how many members were kept; those with a type outside the table are dropped. Slots
// beyond a type's count are not written, so readers must go by typeCounts.
int GroupCatalogByType(const SMemberSection* catalogue, int count,
                       SMemberSection groups[kSectionTypeCount][kCatalogCapacity],
                       int typeCounts[kSectionTypeCount]) {
    std::fill(typeCounts, typeCounts + kSectionTypeCount, 0);
    count = clampCount(count, kCatalogCapacity);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const int type = catalogue[i].shapeType;
        if (type < 0 || type >= kSectionTypeCount)
            continue;
        groups[type][typeCounts[type]++] = catalogue[i];
        ++kept;
    }
    return kept;
}

int RebuildCatalogInTypeOrder(const SMemberSection groups[kSectionTypeCount][kCatalogCapacity],
                              const int typeCounts[kSectionTypeCount], SMemberSection out[kCatalogCapacity]) {
    // Clearing the whole output gives zeros behind the last member, which CommitCatalogChange
    // relies on when it copies the full array.
    std::memset(out, 0, sizeof(SMemberSection) * kCatalogCapacity);
    int n = 0;
    for (int type = 0; type < kSectionTypeCount; ++type) {
        const int c = clampCount(typeCounts[type], kCatalogCapacity);
        for (int i = 0; i < c && n < kCatalogCapacity; ++i)
            out[n++] = groups[type][i];
    }
    return n;
}

// The sum is not capped, so it can exceed kCatalogCapacity, whereas RebuildCatalogInTypeOrder
// stops at that limit.
int RegisteredMemberTotal(const int typeCounts[kSectionTypeCount]) {
    int total = 0;
    for (int type = 0; type < kSectionTypeCount; ++type)
        total += std::max(typeCounts[type], 0);
    return total;
}

// Three-way merge: file is the list as the caller read it, now the edited list, disk the present
// content. On failure nothing is merged into now, though its members have already been rounded to
// their filed form and count has been clamped.
CatalogCommit CommitCatalogChange(const SMemberSection file[], int fileCount, SMemberSection now[kCatalogCapacity],
                                  int& count, MemberFileWriter write, std::string* failure,
                                  std::vector<SMemberSection>* overridden) {
    namespace files = halvane::files;
    if (overridden)
        overridden->clear();
    count = clampCount(count, kCatalogCapacity);
    fileCount = clampCount(fileCount, kCatalogCapacity);
    // What the file will give back: a member compares with its own copy
    // read from the file, whatever decimals were typed.
    for (int i = 0; i < count; ++i)
        now[i] = MemberAsFiled(now[i]);
    // A byte comparison also sees order and shape type, which CompareMembers ignores, so swapping
    // two different members counts as a change.
    if (count == fileCount && std::memcmp(file, now, sizeof(SMemberSection) * size_t(count)) == 0)
        return CatalogCommit::Unchanged;
    std::string problem;
    // Held until the function returns, so reading, merging and writing form one step for other
    // holders of this lock.
    const files::UserDataChangeLock lock;
    if (lock.error() != files::FileError::None) {
        if (failure)
            *failure = files::FileErrorMessage(files::UserDataFolder() + MemberFileName(), lock.error());
        return CatalogCommit::WriteFailed;
    }
    auto disk = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    int diskCount = 0;
    if (!ReadMemberFileForChange(disk.get(), diskCount, problem)) {
        if (failure)
            *failure = problem;
        return CatalogCommit::NotWhole;
    }
    // A file gone meanwhile tells nothing: no member is taken as removed by
    // another program.
    if (diskCount < 0) {
        std::memcpy(disk.get(), file, sizeof(SMemberSection) * size_t(fileCount));
        diskCount = fileCount;
    }
    std::vector<SMemberSection> changedElsewhere;
    std::vector<SMemberSection> result =
        MergeMemberCatalogs(file, fileCount, now, count, disk.get(), diskCount, changedElsewhere);
    // Two lists that each fit can merge into one that does not, for instance with one free place
    // and a different member added on each side. This must be refused before the grouping, which
    // would clamp the count and silently drop the excess.
    if (result.size() > size_t(kCatalogCapacity)) {
        if (failure)
            *failure = files::FileErrorMessage(files::DataFileForReading(MemberFileName()), files::FileError::TooLarge);
        return CatalogCommit::Full;
    }
    auto groups = std::make_unique<SMemberSection[][kCatalogCapacity]>(kSectionTypeCount);
    int typeCounts[kSectionTypeCount] = {};
    (void)GroupCatalogByType(result.data(), int(result.size()), groups.get(), typeCounts);
    auto merged = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    const int n = RebuildCatalogInTypeOrder(groups.get(), typeCounts, merged.get());
    // now and count are replaced after the writer succeeds, so a failed write leaves the user's
    // rows available for another attempt.
    if (!write(merged.get(), n, failure))
        return CatalogCommit::WriteFailed;
    std::memcpy(now, merged.get(), sizeof(SMemberSection) * kCatalogCapacity);
    count = n;
    if (overridden)
        *overridden = std::move(changedElsewhere);
    return CatalogCommit::Written;
}

// Searches tab by tab, then field by field, then member by member. If member 0 has t1 = 0 and
// member 2 has H = 0, member 2 is reported, because H is looked at in the whole tab first.
bool ValidateRegistration(const SMemberSection groups[kSectionTypeCount][kCatalogCapacity],
                          const int typeCounts[kSectionTypeCount], RegistrationFailure& failure) {
    // The range check takes at most five members, while a tab holds up to
    // 300: find the first zero here and let the check word its message on
    // that member alone.
    for (int tab = 0; tab < kRegisteredTabCount; ++tab) {
        const int count = clampCount(typeCounts[tab], kCatalogCapacity);
        for (int field = 0; field < 9; ++field) {
            for (int i = 0; i < count; ++i) {
                double v[9];
                catalogValues(groups[tab][i], v);
                if (IsNonZero(v[field]))
                    continue;
                int column = 0;
                int row = 0;
                failure.message.clear();
                failure.title.clear();
                // The check sees a list of one, so its column and row say nothing about the place
                // in the tab; the loop indexes are reported instead.
                [[maybe_unused]] const RangeTestResult r = CheckSubstructureMemberInput(0, 1, &groups[tab][i], &column, &row,
                                                                       failure.message, failure.title);
                assert(r != 0 && "a zero value is always refused");
                failure.tab = tab;
                failure.field = field;
                failure.member = i;
                return false;
            }
        }
    }
    return true;
}

// A in mm^2 and R in mm are kept in both unit systems; conventional units
// show cm^2 (field 4) and cm (field 7). Reading back multiplies rather than
// divides, so 120.000 cm^2 gives exactly 12000 mm^2.
double RegistrationShownValue(int field, double stored, int conventional) {
    // Field numbers are positions in catalogValues, so a change of order there must be repeated
    // here and in RegistrationStoredValue.
    if (conventional && field == 4)
        return stored * 0.01;
    if (conventional && field == 7)
        return stored * 0.1;
    return stored;
}

double RegistrationStoredValue(int field, double shown, int conventional) {
    if (conventional && field == 4)
        return shown * 100.0;
    if (conventional && field == 7)
        return shown * 10.0;
    return shown;
}

// A value that counts as zero keeps its exact bits, so a factor such as 10000 cannot lift it into
// one that counts as filled.
static void scaleNonZero(double& v, double factor) {
    if (IsNonZero(v))
        v *= factor;
}

// Second moment and section modulus are scaled in both unit systems, e.g. 48000000 to 4800; the
// areas and the radius change in conventional units alone. It works in place, so a second call
// would scale again.
void MembersToShownUnits(SMemberSection* members, int count, int conventional) {
    count = clampCount(count, kMaxCheckMembers);
    for (int i = 0; i < count; ++i) {
        SMemberSection& m = members[i];
        scaleNonZero(m.secondMoment, 0.0001);
        scaleNonZero(m.sectionModulus, 0.001);
        if (!conventional)
            continue;
        scaleNonZero(m.area, 0.01);
        scaleNonZero(m.radiusOfGyration, 0.1);
        scaleNonZero(m.webArea, 0.01);
    }
}

void MembersToStoredUnits(SMemberSection* members, int count, int conventional) {
    count = clampCount(count, kMaxCheckMembers);
    for (int i = 0; i < count; ++i) {
        SMemberSection& m = members[i];
        scaleNonZero(m.secondMoment, 10000.0);
        scaleNonZero(m.sectionModulus, 1000.0);
        if (!conventional)
            continue;
        scaleNonZero(m.area, 100.0);
        scaleNonZero(m.radiusOfGyration, 10.0);
        scaleNonZero(m.webArea, 100.0);
    }
}

// Scaling down and up again can change the last bits, so a field the user left alone takes its
// stored value instead of the converted one. A second moment of 48000000 shown as 4800 returns as
// exactly 48000000, and one edited to 5000 becomes 50000000. Rows are paired by index.
void MembersBackToStoredUnits(const SMemberSection* stored, SMemberSection* members, int count, int conventional) {
    count = clampCount(count, kMaxCheckMembers);
    for (int i = 0; i < count; ++i) {
        SMemberSection shownOriginal = stored[i];
        MembersToShownUnits(&shownOriginal, 1, conventional);
        SMemberSection back = members[i];
        MembersToStoredUnits(&back, 1, conventional);
        // These must be the same fields that MembersToStoredUnits scales; one missing here would
        // lose its exact value on an unedited OK.
        for (double SMemberSection::*field : {&SMemberSection::secondMoment, &SMemberSection::sectionModulus,
                                              &SMemberSection::area, &SMemberSection::radiusOfGyration,
                                              &SMemberSection::webArea}) {
            // Exact equality works because the original was put through the same conversion as the
            // shown row.
            if (members[i].*field == shownOriginal.*field)
                back.*field = stored[i].*field;
        }
        members[i] = back;
    }
}

bool PutCatalogMemberIntoRow(const SMemberSection* catalogue, int catalogCount, int index, int conventional, int row,
                             SMemberSection members[kMaxCheckMembers], double adoptedUnitWeight[kMaxCheckMembers]) {
    if (index < 0 || index >= clampCount(catalogCount, kCatalogCapacity))
        return false;
    if (row < 0 || row >= kMaxCheckMembers)
        return false;
    SMemberSection m = catalogue[index];
    // Computed from the catalogue's dimensions and then scaled below together with the area, so
    // both reach the row in the same unit.
    m.webArea = ComputeWebArea(m.H, m.t1, m.t2);
    if (conventional) {
        m.area *= 0.01;
        m.webArea *= 0.01;
        m.radiusOfGyration *= 0.1;
    }
    members[row] = m;
    // A unit weight adopted for the row's former member must not carry over to the new one.
    adoptedUnitWeight[row] = 0.0;
    return true;
}
