#pragma once
// The steel-member picker's rows and the catalogue registration's row edits,
// without widgets: grouping by section type, the index a row stands for, the
// insert/delete/move/sort of one type's rows, the rebuild of the catalogue in
// type order and the unit conversions between stored and shown members.

#include "data/CheckRecords.h"

#include <string>
#include <vector>

inline constexpr int kSectionTypeCount = 9;      // 8 (sheet piles) has no registration tab
inline constexpr int kRegisteredTabCount = 8;
inline constexpr int kCatalogCapacity = 300;

// Catalogue entries grouped by type, each group in catalogue order, with the
// catalogue index of every row so that a pick sends the entry itself even
// when the file was not grouped by type.
struct PickerGroups {
    int typeCounts[kSectionTypeCount];
    int catalogIndex[kSectionTypeCount][kCatalogCapacity];
    int matchType;   // -1: the requesting row's member is not in the catalogue
    int matchRow;
};

// request holds the requesting row in shown units (conventional: A in cm^2,
// R in cm); it is compared with the stored catalogue entries. A count outside
// 0..300 is clamped; an entry of an unknown type is left out.
void BuildPickerGroups(const SMemberSection* catalogue, int count, const SMemberSection* request, int conventional,
                       PickerGroups& out);
// The copy a picker row shows: conventional A x 0.01 and R x 0.1; the
// members-to-check lists (mode 1-3) also I x 0.0001 and Z x 0.001.
SMemberSection PickerShownMember(const SMemberSection& m, int conventional, int mode);

// H, B, t1, t2, A, W, I, R, Z in this order; the first that differs by the
// tolerance decides.
int CompareMembers(const SMemberSection& a, const SMemberSection& b);
// 1 when all nine catalogue values are zero.
int IsEmptyMember(const SMemberSection& m);

// An empty type shows one empty editable row; typing a member there makes
// the count 1 when the page is read.
int CollectedCount(int count, const SMemberSection& firstRow);
// Delete refuses when the type has nothing left to delete.
int CanDeleteMember(int typeCount, const SMemberSection& firstRow);

enum class RowEdit { Done, Full, NoRow, AtTop, AtBottom };
// row is the member index (0-based) of the current grid row.
[[nodiscard]] RowEdit InsertMemberRow(SMemberSection* members, int& count, int row);
[[nodiscard]] RowEdit DeleteMemberRow(SMemberSection* members, int& count, int row);
[[nodiscard]] RowEdit MoveMemberRowUp(SMemberSection* members, int count, int row);
[[nodiscard]] RowEdit MoveMemberRowDown(SMemberSection* members, int count, int row);
// Stable binary-insertion sort; descending is ascending reversed, so equal
// members end in reverse order.
void SortMembersAscending(SMemberSection* members, int count);
void SortMembersDescending(SMemberSection* members, int count);

// Groups the catalogue by type 0..8 (type 8 included); returns the number kept.
int GroupCatalogByType(const SMemberSection* catalogue, int count,
                       SMemberSection groups[kSectionTypeCount][kCatalogCapacity],
                       int typeCounts[kSectionTypeCount]);
// The catalogue in type order 0..8, each group in its page order; the rest of
// out is zeroed so that a byte comparison sees only real changes. Stops at 300.
int RebuildCatalogInTypeOrder(const SMemberSection groups[kSectionTypeCount][kCatalogCapacity],
                              const int typeCounts[kSectionTypeCount], SMemberSection out[kCatalogCapacity]);
// The count that New's limit of 300 is checked against: every type.
int RegisteredMemberTotal(const int typeCounts[kSectionTypeCount]);

// NotWhole: the file is damaged or holds more than 300 members (a rewrite
// would lose them); Full: with the members another program registered the
// catalogue would pass 300. Neither writes anything.
enum class CatalogCommit { Unchanged, Written, WriteFailed, NotWhole, Full };
// 1 on success; on failure `failure` gets "PATH: cause".
using MemberFileWriter = int (*)(const SMemberSection catalogue[], int count, std::string* failure);

// The registration's OK: the change from `file` (the catalogue as last read
// from or written to the member file) to `now` goes into the catalogue file
// as it is now, read afresh under the user-data lock. So members this program
// could not write before count as its own additions and go in now, and
// another program's additions, changes and removals since are kept beside
// this program's. Members are told apart by section (type, H, B, t1, t2),
// and each is written once; one both changed differently is written as in
// now, and the other program's version goes into `overridden` (when given,
// on Written). now is first put into the file's form (MemberAsFiled). On
// Written, now and count are the catalogue as written (in type order), which
// the caller keeps as its new `file`; Unchanged (now is file) writes
// nothing; every failure leaves the file as it was, with "PATH: cause" in
// `failure`.
[[nodiscard]] CatalogCommit CommitCatalogChange(const SMemberSection file[], int fileCount,
                                                SMemberSection now[kCatalogCapacity], int& count,
                                                MemberFileWriter write, std::string* failure = nullptr,
                                                std::vector<SMemberSection>* overridden = nullptr);

// Registration's OK: the first zero value of the tabs 0..7, field by field
// over all members of a tab (H of every member first). False with the tab,
// field (H..Z from 0), member, message and caption of the failure.
struct RegistrationFailure {
    int tab;
    int field;
    int member;
    std::string message;
    std::string title;
};
[[nodiscard]] bool ValidateRegistration(const SMemberSection groups[kSectionTypeCount][kCatalogCapacity],
                                        const int typeCounts[kSectionTypeCount], RegistrationFailure& failure);

// The registration grid shows A in cm^2 and R in cm in conventional units;
// field counts H, B, t1, t2, A, W, I, R, Z from 0.
double RegistrationShownValue(int field, double stored, int conventional);
double RegistrationStoredValue(int field, double shown, int conventional);

// Members to check between stored units (mm^2, mm^4, mm^3, mm) and shown
// units (x10^4 mm^4, x10^3 mm^3; conventional cm^2 and cm). A zero stays zero
// and is not scaled.
void MembersToShownUnits(SMemberSection* members, int count, int conventional);
void MembersToStoredUnits(SMemberSection* members, int count, int conventional);
// Back to stored units after a dialog: a value still equal to the shown form
// of its stored original takes the original back bit for bit (x 0.0001 and
// then x 10000 need not give the same double), any other is scaled.
void MembersBackToStoredUnits(const SMemberSection* stored, SMemberSection* members, int count, int conventional);

// A catalogue entry as a member-grid row in shown units: web area from H, t1
// and t2, conventional A and Aw x 0.01 and R x 0.1. False, nothing changed,
// when index is outside the catalogue or row outside 0..4; the adopted unit
// weight of the row becomes 0.
[[nodiscard]] bool PutCatalogMemberIntoRow(const SMemberSection* catalogue, int catalogCount, int index,
                                           int conventional, int row, SMemberSection members[kMaxCheckMembers],
                                           double adoptedUnitWeight[kMaxCheckMembers]);
