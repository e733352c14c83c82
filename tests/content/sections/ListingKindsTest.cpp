#include "content/sections/ListingKinds.h"

#include <gtest/gtest.h>

namespace {

using listing_kind::CaptionForm;

struct KindRow {
    int kind;
    int record;
    int component;
    CaptionForm caption;
    int floorTable;
};

// Every listing kind and the values just outside the range: the T loads and
// cranes map one to one, each L load takes two kinds, 16 is the arbitrary
// loads and names no record.
constexpr KindRow kRows[] = {
    {0, -1, 0, CaptionForm::None, 0},
    {1, LiveLoadKind::kTLoadOld, 0, CaptionForm::Loaded, 1},
    {3, LiveLoadKind::kTLoadB, 0, CaptionForm::Loaded, 3},
    {4, LiveLoadKind::kCrawlerTravel, 0, CaptionForm::LoadedInState, 4},
    {9, LiveLoadKind::kTruckWork, 0, CaptionForm::LoadedInState, 9},
    {10, LiveLoadKind::kLLoadOld, 0, CaptionForm::LLoad, 10},
    {11, LiveLoadKind::kLLoadOld, 1, CaptionForm::None, 11},
    {12, LiveLoadKind::kLLoadA, 0, CaptionForm::LLoad, 12},
    {13, LiveLoadKind::kLLoadA, 1, CaptionForm::None, 12},
    {14, LiveLoadKind::kLLoadB, 0, CaptionForm::LLoad, 13},
    {15, LiveLoadKind::kLLoadB, 1, CaptionForm::None, 13},
    {16, -1, 0, CaptionForm::Arbitrary, 13},
    {17, -1, 0, CaptionForm::None, 13},
};

TEST(ListingKindsTest, KindsMapToTheirRecordComponentAndCaption) {
    for (const KindRow& row : kRows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(listing_kind::recordOf(row.kind), row.record);
        EXPECT_EQ(listing_kind::componentOf(row.kind), row.component);
        EXPECT_EQ(listing_kind::captionForm(row.kind), row.caption);
        EXPECT_EQ(listing_kind::floorTableKind(row.kind), row.floorTable);
        // A kind's floor table reads the kind's own record.
        if (row.record >= 0) {
            EXPECT_EQ(listing_kind::floorTableRecord(row.floorTable), row.record);
        }
    }
}

TEST(ListingKindsTest, EveryRecordListsAsItsFirstComponent) {
    for (int record = 0; record < kLiveLoadKindCount; ++record) {
        const int kind = listing_kind::ofRecord(record);
        EXPECT_EQ(listing_kind::recordOf(kind), record) << record;
        EXPECT_EQ(listing_kind::componentOf(kind), 0) << record;
    }
}

} // namespace
