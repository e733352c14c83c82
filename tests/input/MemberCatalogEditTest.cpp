/*
 * Tests the editing of the member catalogue and of the member rows a check holds. A flat catalogue
 * is split into one group per section type, the groups are edited row by row, sorted and
 * validated, then joined in type order and committed through a writer function. Further tests
 * cover the unit conversion between stored and shown values, and the copying of a catalogue entry
 * into a check's row. The tests mostly pass in their own arrays; the last one reads the shipped
 * files and works in the global check row and unit flags, so it saves these and puts them back.
 */
#include "input/MemberCatalogEdit.h"

#include "data/CheckRecords.h"
#include "data/Numeric.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Fills the fields that the registration validation looks at with non-zero values, so a test can
// zero one field and know which one must be reported. Fields not set here, such as webArea and
// pad0, stay zero.
SMemberSection member(int type, double h, double b = 100.0) {
    SMemberSection m{};
    m.shapeType = type;
    m.H = h;
    m.B = b;
    m.t1 = 6.0;
    m.t2 = 8.0;
    m.area = 2000.0;
    m.unitWeight = 150.0;
    m.secondMoment = 1000.0;
    m.radiusOfGyration = 40.0;
    m.sectionModulus = 100.0;
    return m;
}

TEST(PickerGroups, SendsTheCatalogueIndexOfGroupedAndUngroupedFiles) {
    // Grouped: 12 of type 0, then 4 of type 1; the third "Ｈ形鋼 Y" row is 14.
    std::vector<SMemberSection> grouped;
    for (int i = 0; i < 12; ++i)
        grouped.push_back(member(0, 100.0 + i));
    for (int i = 0; i < 4; ++i)
        grouped.push_back(member(1, 200.0 + i));
    PickerGroups g;
    BuildPickerGroups(grouped.data(), static_cast<int>(grouped.size()), nullptr, 0, g);
    EXPECT_EQ(g.typeCounts[0], 12);
    EXPECT_EQ(g.typeCounts[1], 4);
    EXPECT_EQ(g.catalogIndex[1][2], 14);
    // With a null request there is nothing to match, which is reported as type -1.
    EXPECT_EQ(g.matchType, -1);

    // Ungrouped: "row + count of lower types" would point at the wrong entry.
    const SMemberSection mixed[] = {member(6, 150), member(0, 300), member(8, 400), member(6, 200), member(0, 250)};
    BuildPickerGroups(mixed, 5, nullptr, 0, g);
    // Counting from the lower types would give index 0 here, which is a type 6 entry; the first
    // type 0 entry is at index 1. Type 8 would likewise give 4 instead of 2.
    EXPECT_EQ(g.catalogIndex[0][0], 1);
    EXPECT_EQ(g.catalogIndex[0][1], 4);
    EXPECT_EQ(g.catalogIndex[6][1], 3);
    EXPECT_EQ(g.catalogIndex[8][0], 2);
    EXPECT_EQ(mixed[g.catalogIndex[6][1]].H, 200.0);
}

TEST(PickerGroups, MatchesTheRequestedMemberInStoredUnits) {
    const SMemberSection cat[] = {member(0, 100), member(6, 150), member(6, 200), member(6, 200)};
    // The requesting row shows conventional units: A in cm^2, R in cm.
    SMemberSection request = member(6, 200);
    // The area goes from 2000 to 20 and the radius from 40 to 4. With the unit flag at 1 the match
    // has to allow for both factors before it compares.
    request.area *= 0.01;
    request.radiusOfGyration *= 0.1;
    PickerGroups g;
    BuildPickerGroups(cat, 4, &request, 1, g);
    EXPECT_EQ(g.matchType, 6);
    // matchRow counts within the type's group, not within the catalogue: the type 6 rows are 150,
    // 200, 200, so row 1 is catalogue index 2.
    EXPECT_EQ(g.matchRow, 1);  // the first equal entry

    BuildPickerGroups(cat, 4, &request, 0, g);  // SI: A 20 is not 2000
    EXPECT_EQ(g.matchType, -1);

    // Equal to the last two entries in all but the type, so the type has to take part in the
    // comparison.
    SMemberSection otherType = member(7, 200);
    BuildPickerGroups(cat, 4, &otherType, 0, g);
    EXPECT_EQ(g.matchType, -1);
}

TEST(PickerGroups, RefusesCountsAndTypesOutsideTheRecord) {
    // Types 9 and -1 lie just outside the groups on either side. Such an entry is left out, since
    // using its type as an index would reach beyond the arrays.
    SMemberSection cat[2] = {member(9, 100), member(-1, 100)};
    PickerGroups g;
    // A negative count is taken as an empty catalogue. The total also has to be zero on the second
    // call, which reuses g.
    BuildPickerGroups(cat, -5, nullptr, 0, g);
    EXPECT_EQ(RegisteredMemberTotal(g.typeCounts), 0);
    BuildPickerGroups(cat, 2, nullptr, 0, g);
    EXPECT_EQ(RegisteredMemberTotal(g.typeCounts), 0);
}

TEST(PickerShownMember, ScalesByUnitsAndMode) {
    const SMemberSection m = member(0, 100);
    // Conventional units scale the area by 0.01 and the radius by 0.1, but leave the second moment
    // as the catalogue holds it.
    const SMemberSection conv = PickerShownMember(m, 1, 0);
    EXPECT_DOUBLE_EQ(conv.area, 20.0);
    EXPECT_DOUBLE_EQ(conv.radiusOfGyration, 4.0);
    EXPECT_DOUBLE_EQ(conv.secondMoment, 1000.0);
    // Mode 2 scales by itself, whatever the units: the second moment 1000 x 0.0001 and the section
    // modulus 100 x 0.001 both give 0.1, while the area stays at 2000 because the unit flag is 0.
    const SMemberSection checks = PickerShownMember(m, 0, 2);
    EXPECT_DOUBLE_EQ(checks.area, 2000.0);
    EXPECT_DOUBLE_EQ(checks.secondMoment, 0.1);
    EXPECT_DOUBLE_EQ(checks.sectionModulus, 0.1);
}

// Reduces the rows to their H values, so that one comparison shows both the order and the number
// of rows.
std::vector<double> heights(const SMemberSection* m, int n) {
    std::vector<double> h;
    for (int i = 0; i < n; ++i)
        h.push_back(m[i].H);
    return h;
}

TEST(RegistrationRows, InsertDeleteAndMove) {
    // The array has the full capacity because inserting shifts later rows up in place; count tells
    // how many are in use.
    SMemberSection m[kCatalogCapacity] = {};
    int count = 5;
    for (int i = 0; i < count; ++i)
        m[i] = member(0, i + 1.0);

    // Row indexes start at 0. The rows from index 2 on move up one place and the new row is all
    // zero, hence the 0 in the heights.
    ASSERT_EQ(InsertMemberRow(m, count, 2), RowEdit::Done);  // New on row 3
    EXPECT_EQ(count, 6);
    EXPECT_EQ(heights(m, count), (std::vector<double>{1, 2, 0, 3, 4, 5}));
    EXPECT_TRUE(IsEmptyMember(m[2]));

    ASSERT_EQ(DeleteMemberRow(m, count, 0), RowEdit::Done);
    EXPECT_EQ(heights(m, count), (std::vector<double>{2, 0, 3, 4, 5}));
    EXPECT_TRUE(IsEmptyMember(m[5]));  // the freed last place is cleared
    EXPECT_EQ(DeleteMemberRow(m, count, -1), RowEdit::NoRow);  // a header row
    // An index equal to count is one past the last row, so it is refused like -1.
    EXPECT_EQ(DeleteMemberRow(m, count, count), RowEdit::NoRow);

    EXPECT_EQ(MoveMemberRowUp(m, count, 0), RowEdit::AtTop);
    EXPECT_EQ(MoveMemberRowDown(m, count, count - 1), RowEdit::AtBottom);
    // The two moves act on different ends: 2, 0, 3, 4, 5 becomes 0, 2, 3, 4, 5, and then the last
    // row goes up past the 4.
    ASSERT_EQ(MoveMemberRowDown(m, count, 0), RowEdit::Done);
    ASSERT_EQ(MoveMemberRowUp(m, count, 4), RowEdit::Done);
    EXPECT_EQ(heights(m, count), (std::vector<double>{0, 2, 3, 5, 4}));

    // A full list refuses the insert and leaves the count alone; otherwise the count would run
    // past the array.
    int full = kCatalogCapacity;
    EXPECT_EQ(InsertMemberRow(m, full, 0), RowEdit::Full);
    EXPECT_EQ(full, kCatalogCapacity);
}

TEST(RegistrationRows, EmptyTypeRowCountsOnceTyped) {
    // A type with no members still has one blank row to type into. That row must not count as a
    // member until it holds a value.
    SMemberSection row{};
    EXPECT_EQ(CollectedCount(0, row), 0);
    EXPECT_FALSE(CanDeleteMember(0, row));
    row.sectionModulus = 1e-11;  // below the tolerance: still empty
    EXPECT_EQ(CollectedCount(0, row), 0);
    row.sectionModulus = 12.0;
    EXPECT_EQ(CollectedCount(0, row), 1);
    EXPECT_TRUE(CanDeleteMember(0, row));
    // A count above zero is returned as it stands; the row matters when the count is 0.
    EXPECT_EQ(CollectedCount(7, row), 7);
}

TEST(RegistrationRows, SortIsStableAndDescendingReversesTies) {
    SMemberSection m[4] = {member(0, 300, 300), member(0, 200, 200), member(0, 300, 150), member(0, 200, 200)};
    m[1].pad0 = 1;  // marks to tell the equal members apart
    m[3].pad0 = 2;
    // H decides first and B second, so the 300 x 150 member goes before the 300 x 300 one. The two
    // 200 x 200 members keep their order, 1 before 2.
    SortMembersAscending(m, 4);
    EXPECT_EQ(heights(m, 4), (std::vector<double>{200, 200, 300, 300}));
    EXPECT_EQ(m[0].pad0, 1);
    EXPECT_EQ(m[1].pad0, 2);
    EXPECT_EQ(m[2].B, 150.0);
    EXPECT_EQ(m[3].B, 300.0);

    // The result is the ascending list read backwards, so the equal members change places as well:
    // 2 now comes before 1.
    SortMembersDescending(m, 4);
    EXPECT_EQ(m[0].B, 300.0);
    EXPECT_EQ(m[1].B, 150.0);
    EXPECT_EQ(m[2].pad0, 2);
    EXPECT_EQ(m[3].pad0, 1);

    // A difference below the tolerance is a tie; a later field then decides.
    SMemberSection n[2] = {member(0, 100), member(0, 100 + 1e-12)};
    // An exact comparison of H would leave n[0] in front. Treated as a tie, H passes the decision
    // on to the section modulus, and 100 goes before 200.
    n[0].sectionModulus = 200.0;
    SortMembersAscending(n, 2);
    EXPECT_EQ(n[0].sectionModulus, 100.0);
}

// Takes the place of the member file writer: it counts the calls and returns the chosen result, 1
// for success and 0 for failure. The state is static because write has no object, so a test has to
// reset it itself.
struct FileSpy {
    static inline int calls = 0;
    static inline int result = 1;
    static int write(const SMemberSection*, int, std::string*) {
        ++calls;
        return result;
    }
};

TEST(RegistrationCatalogue, RebuildKeepsSheetPilesAndWritesOnlyOnChange) {
    static SMemberSection catalogue[kCatalogCapacity];
    std::memset(catalogue, 0, sizeof catalogue);
    catalogue[0] = member(6, 150);
    catalogue[1] = member(0, 300);
    catalogue[2] = member(8, 400);
    catalogue[3] = member(0, 200);
    static SMemberSection groups[kSectionTypeCount][kCatalogCapacity];
    int counts[kSectionTypeCount];
    ASSERT_EQ(GroupCatalogByType(catalogue, 4, groups, counts), 4);
    EXPECT_EQ(RegisteredMemberTotal(counts), 4);  // New's limit counts the sheet pile

    static SMemberSection rebuilt[kCatalogCapacity];
    ASSERT_EQ(RebuildCatalogInTypeOrder(groups, counts, rebuilt), 4);
    // Types come in rising order, 0, 6, 8, but within type 0 the catalogue's order stays: 300
    // before 200, not sorted by height.
    EXPECT_EQ(heights(rebuilt, 4), (std::vector<double>{300, 200, 150, 400}));
    EXPECT_EQ(rebuilt[3].shapeType, 8);

    // A grouped file rebuilt without edits is the same bytes: no file written.
    // (No catalogue file in the private folders: the change is the dialog's
    // alone.)
    const testsupport::PrivateDataFolders folders;
    FileSpy::calls = 0;
    int count = 4;
    EXPECT_EQ(CommitCatalogChange(rebuilt, 4, rebuilt, count, &FileSpy::write), CatalogCommit::Unchanged);
    EXPECT_EQ(FileSpy::calls, 0);
    static SMemberSection now[kCatalogCapacity];
    // The commit gets a copy, so rebuilt stays available to fill now again for the failing write
    // below.
    std::memcpy(now, rebuilt, sizeof now);
    // Both lists hold the same four members in a different order, and a new order alone counts as
    // a change.
    EXPECT_EQ(CommitCatalogChange(catalogue, 4, now, count, &FileSpy::write), CatalogCommit::Written);
    FileSpy::result = 0;
    std::memcpy(now, rebuilt, sizeof now);
    EXPECT_EQ(CommitCatalogChange(catalogue, 4, now, count, &FileSpy::write), CatalogCommit::WriteFailed);
    // The result is shared by later users of the spy, so success is set again.
    FileSpy::result = 1;
    EXPECT_EQ(FileSpy::calls, 2);
}

TEST(RegistrationCatalogue, RebuildStopsAtCapacity) {
    static SMemberSection groups[kSectionTypeCount][kCatalogCapacity];
    // The counts add up to 305, more than out can hold. The join has to stop at the capacity in
    // the middle of the groups.
    int counts[kSectionTypeCount] = {300, 0, 0, 0, 0, 0, 0, 0, 5};
    static SMemberSection out[kCatalogCapacity];
    EXPECT_EQ(RebuildCatalogInTypeOrder(groups, counts, out), kCatalogCapacity);
}

TEST(RegistrationCatalogue, ValidationFindsTheFirstZeroFieldByFieldBeyondFiveMembers) {
    static SMemberSection groups[kSectionTypeCount][kCatalogCapacity];
    std::memset(groups, 0, sizeof groups);
    int counts[kSectionTypeCount] = {};
    counts[0] = 8;
    for (int i = 0; i < 8; ++i)
        groups[0][i] = member(0, 100.0 + i);
    counts[8] = 1;  // sheet piles have no tab and are not checked here
    RegistrationFailure f;
    // The sheet pile's record is all zeros after the memset, so a check of type 8 would fail here.
    EXPECT_TRUE(ValidateRegistration(groups, counts, f));

    groups[0][2].unitWeight = 0.0;
    groups[0][7].B = 0.0;  // B comes before W although the member is later
    // The search goes by tab, then field, then member: field 1 is tried on all eight members
    // before field 5 is looked at, so member 7 is found before member 2.
    ASSERT_FALSE(ValidateRegistration(groups, counts, f));
    EXPECT_EQ(f.tab, 0);
    EXPECT_EQ(f.field, 1);
    EXPECT_EQ(f.member, 7);
    EXPECT_EQ(f.message, "ゼロ以外の数値を入力してください。");
    EXPECT_EQ(f.title, "幅（B）");

    groups[0][7].B = 100.0;
    counts[3] = 1;  // an empty member on a later tab comes after tab 0's W
    ASSERT_FALSE(ValidateRegistration(groups, counts, f));
    EXPECT_EQ(f.tab, 0);
    EXPECT_EQ(f.field, 5);
    EXPECT_EQ(f.member, 2);
}

TEST(RegistrationUnits, ConventionalAreaAndRadius) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.3f", RegistrationShownValue(4, 11980.0, 1));
    EXPECT_STREQ(shown, "119.800");
    // Compared exactly: a typed 120 has to be stored as 12000 with no rounding remainder.
    EXPECT_EQ(RegistrationStoredValue(4, 120.000, 1), 12000.0);
    EXPECT_DOUBLE_EQ(RegistrationShownValue(7, 45.0, 1), 4.5);
    EXPECT_EQ(RegistrationStoredValue(7, 4.5, 1), 45.0);
    EXPECT_EQ(RegistrationShownValue(4, 11980.0, 0), 11980.0);
    EXPECT_EQ(RegistrationShownValue(6, 94.0, 1), 94.0);  // W is stored as shown
}

TEST(MembersToCheckUnits, ConvertsNonZeroValuesBothWays) {
    struct Case { int conventional; double area, I, Z, R, Aw; double shownArea, shownI, shownZ, shownR, shownAw; };
    const Case cases[] = {
        {0, 11980.0, 2.0e8, 1.0e6, 130.0, 2400.0, 11980.0, 20000.0, 1000.0, 130.0, 2400.0},
        {1, 11980.0, 2.0e8, 1.0e6, 130.0, 2400.0, 119.8, 20000.0, 1000.0, 13.0, 24.0},
        {1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {1, 1e-11, 0.0, -0.0, 0.0, 0.0, 1e-11, 0.0, -0.0, 0.0, 0.0},  // below the tolerance: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        SMemberSection m[kMaxCheckMembers] = {};
        m[0].area = c.area;
        m[0].secondMoment = c.I;
        m[0].sectionModulus = c.Z;
        m[0].radiusOfGyration = c.R;
        m[0].webArea = c.Aw;
        m[0].H = 500.0;
        m[1].secondMoment = 5.0e7;  // beyond the count: never converted
        const SMemberSection before = m[0];
        MembersToShownUnits(m, 1, c.conventional);
        EXPECT_DOUBLE_EQ(m[0].area, c.shownArea);
        EXPECT_DOUBLE_EQ(m[0].secondMoment, c.shownI);
        EXPECT_DOUBLE_EQ(m[0].sectionModulus, c.shownZ);
        EXPECT_DOUBLE_EQ(m[0].radiusOfGyration, c.shownR);
        EXPECT_DOUBLE_EQ(m[0].webArea, c.shownAw);
        EXPECT_EQ(m[0].H, 500.0);
        EXPECT_EQ(m[1].secondMoment, 5.0e7);
        MembersToStoredUnits(m, 1, c.conventional);
        EXPECT_DOUBLE_EQ(m[0].area, before.area);
        EXPECT_DOUBLE_EQ(m[0].secondMoment, before.secondMoment);
        EXPECT_DOUBLE_EQ(m[0].webArea, before.webArea);
    }
}

TEST(MembersToCheckUnits, UntouchedValuesComeBackBitForBit) {
    // 1343643.3 x 0.0001 x 10000 is not 1343643.3 in doubles; 2550691 x
    // 0.001 x 1000 and 1859063.5 x 0.01 x 100 neither.
    SMemberSection stored[kMaxCheckMembers] = {};
    stored[0].secondMoment = 1343643.3;
    stored[0].sectionModulus = 2550691.0;
    stored[0].area = 1859063.5;
    stored[0].radiusOfGyration = 0.0;
    SMemberSection shown[kMaxCheckMembers];
    std::memcpy(shown, stored, sizeof shown);
    MembersToShownUnits(shown, 1, 1);
    // Stands for a value typed by the user. It no longer matches what the stored 0 shows as, so it
    // is scaled by 10 to 15.
    shown[0].radiusOfGyration = 1.5;   // typed: scaled
    MembersBackToStoredUnits(stored, shown, 1, 1);
    // Exact equality matters here: EXPECT_DOUBLE_EQ would accept the small error that scaling
    // there and back leaves.
    EXPECT_EQ(shown[0].secondMoment, 1343643.3);
    EXPECT_EQ(shown[0].sectionModulus, 2550691.0);
    EXPECT_EQ(shown[0].area, 1859063.5);
    EXPECT_DOUBLE_EQ(shown[0].radiusOfGyration, 15.0);
    EXPECT_EQ(shown[0].webArea, 0.0);
}

TEST(CatalogueRow, ComputesWebAreaScalesAndResetsAdoptedWeight) {
    SMemberSection cat[1] = {member(0, 400, 200)};
    cat[0].t1 = 8.0;
    cat[0].t2 = 13.0;
    cat[0].area = 8337.0;
    cat[0].radiusOfGyration = 168.0;
    SMemberSection rows[kMaxCheckMembers] = {};
    // Distinct non-zero marks show that the reset reaches the chosen row and not its neighbour.
    double adopted[kMaxCheckMembers] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(PutCatalogMemberIntoRow(cat, 1, 0, 1, 2, rows, adopted));
    // The web is the height less both flanges, times the web thickness: (400 - 2 x 13) x 8 = 2992
    // mm^2, shown as 29.92.
    EXPECT_DOUBLE_EQ(rows[2].webArea, (400.0 - 26.0) * 8.0 * 0.01);
    EXPECT_DOUBLE_EQ(rows[2].area, 83.37);
    EXPECT_DOUBLE_EQ(rows[2].radiusOfGyration, 16.8);
    EXPECT_EQ(rows[2].secondMoment, 1000.0);  // the catalogue already holds 10^4 mm^4
    EXPECT_EQ(adopted[2], 0.0);
    EXPECT_EQ(adopted[1], 2.0);

    ASSERT_TRUE(PutCatalogMemberIntoRow(cat, 1, 0, 0, 0, rows, adopted));
    EXPECT_DOUBLE_EQ(rows[0].webArea, 2992.0);
    EXPECT_EQ(rows[0].area, 8337.0);

    // Refused in turn: an index equal to the count, a negative index, and a row past the end of
    // the member rows.
    EXPECT_FALSE(PutCatalogMemberIntoRow(cat, 1, 1, 0, 0, rows, adopted));
    EXPECT_FALSE(PutCatalogMemberIntoRow(cat, 1, -1, 0, 0, rows, adopted));
    EXPECT_FALSE(PutCatalogMemberIntoRow(cat, 1, 0, 0, 5, rows, adopted));
}

// Every line of the catalogues the program ships, picked into a member row,
// lies in the member grid's ranges, as the calculate command holds them: a
// line below them (the weak axis of a small angle) could be picked but never
// calculated.
TEST(ShippedCatalogue, EveryLineFitsTheMemberGrid) {
    using K = CheckFieldKey;
    const K columns[] = {K::SectionHeight, K::SectionWidth,      K::WebThickness, K::FlangeThickness, K::SectionArea,
                         K::SectionUnitWeight, K::SecondMoment, K::RadiusOfGyration, K::SectionModulus};
    const int savedUnits = g_UnitSystem;
    const int savedDataUnits = g_DataUnitSystem;
    const SMemberSection savedRow = g_CheckMembers[kCheckMainGirder][0];
    for (int units : {0, 1}) {
        g_UnitSystem = g_DataUnitSystem = units;
        std::string text;
        const std::string name = "Wx4Buzai" + std::to_string(units) + ".dat";
        ASSERT_TRUE(halvane::files::ReadWholeFile(std::string(HALVANE_SOURCE_DIR) + "/res/data/" + name, text));
        std::istringstream lines(text);
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count) {
            std::istringstream in(line);
            SMemberSection m{};
            ASSERT_TRUE(in >> m.shapeType >> m.H >> m.B >> m.t1 >> m.t2 >> m.area >> m.unitWeight >> m.secondMoment
                        >> m.radiusOfGyration >> m.sectionModulus)
                << name << ": " << line;
            double adopted[kMaxCheckMembers] = {};
            SMemberSection* row = g_CheckMembers[kCheckMainGirder];
            // Unit system 0 is the conventional one, while this argument is 1 for conventional, so
            // the value is turned round.
            ASSERT_TRUE(PutCatalogMemberIntoRow(&m, 1, 0, units == 0 ? 1 : 0, 0, row, adopted));
            // As the grid's OK stores it.
            MembersToStoredUnits(row, 1, units == 0 ? 1 : 0);
            for (K key : columns) {
                const CheckField& field = CheckFieldOf(key);
                const FieldBounds bounds = BoundsOf(field);
                EXPECT_TRUE(IsInRange(field.shown(kCheckMainGirder, 0), bounds.lower, bounds.upper))
                    << name << ": " << line << ": " << field.name << " " << field.shown(kCheckMainGirder, 0);
            }
        }
        // An empty file would run no checks in the loop and pass unnoticed.
        EXPECT_GT(count, 0) << name;
    }
    g_CheckMembers[kCheckMainGirder][0] = savedRow;
    g_UnitSystem = savedUnits;
    g_DataUnitSystem = savedDataUnits;
}

}  // namespace
