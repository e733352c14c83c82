// Item 21: one live-load case of the floor system with its load and
// section-force figures, the loading-position table and the legend and
// formulas under it, as FloorCaseTable decides them.

#include "report/sections/LiveLoadSections.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "report/figures/LoadFigures.h"
#include "report/figures/SectionForceCurves.h"
#include "report/sections/BeamCheckShared.h"
#include "content/sections/FloorCaseTable.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace beam_check;

// Shared by the two writers below: WriteLiveLoadPositions sets one slot at a time, while
// WriteLiveForceFormulas replaces all three for deck plates. Nothing here resets it between cases,
// so values stay until the next write.
double g_FloorLLoadSums[3] = {0.0, 0.0, 0.0};

namespace {

constexpr int kSymbolColumn = 12;
constexpr int kTextColumn = 16;

} // namespace

// Writes nothing when BuildTable reports that there is no table for this combination.
void LiveLoadSections::WriteLiveLoadPositions(CMirelFile& file, int margin, int* work, int member, int tableKind,
                                              int direction, int /*extra*/, int effect) const {
    floor_case::Table t;
    if (!floor_case::BuildTable(member, tableKind, direction, effect, floor_case::Markup::Viewer,
                                CMirelFile::FormatAbsRange, t))
        return;
    // deckLPart serves as both flag and index: zero means there is nothing to keep, so slot 0 is
    // not touched here. Other values must stay within the three-element array, that is 1 or 2.
    if (t.deckLPart != 0)
        g_FloorLLoadSums[t.deckLPart] = t.sigma;
    m_shared.WriteValueTable(file, margin, work, t.rows, t.headers, t.cells, t.columns, t.layout, 2);
}

// BuildLegend decides which lines appear and in what order; this loop only maps each kind to the
// matching output call. A new line kind needs its own case here, otherwise it is dropped silently.
void LiveLoadSections::WriteLiveForceFormulas(CMirelFile& file, int symbolColumn, int textColumn, int* work,
                                              int member, int tableKind, int direction, int /*extra*/, int effect,
                                              int /*loadCounter*/) const {
    floor_case::Legend legend;
    if (!floor_case::BuildLegend(member, tableKind, direction, effect, floor_case::Markup::Viewer, legend))
        return;
    for (const floor_case::Line& l : legend.lines) {
        switch (l.kind) {
        case floor_case::LineKind::Legend:
            file.WriteTabbedText(symbolColumn, l.symbol, CMirelFile::TabColumn(textColumn), l.text);
            break;
        case floor_case::LineKind::Text:
        case floor_case::LineKind::Share: file.WriteReportText(textColumn, l.text); break;
        case floor_case::LineKind::Formula: file.WriteEquation(textColumn, l.text); break;
        case floor_case::LineKind::Factor:
            // These lines are not carried as text in the legend. The shared writer composes them
            // from the numbers stored beside the line list.
            WriteLiveForceFactorLines(file, symbolColumn, textColumn, work, effect, legend.factorSum,
                                      legend.factorValue, legend.k);
            break;
        case floor_case::LineKind::LSum:
            // The sums are published only for deck plates. In other cases the global keeps its
            // earlier contents, while the lines below are still written from the legend's own
            // sums.
            if (legend.deckPlates)
                std::copy(legend.sums, legend.sums + 3, g_FloorLLoadSums);
            WriteLiveForceSum(file, symbolColumn, textColumn, work, effect, legend.sums);
            break;
        }
    }
}

namespace {

// Listing kinds 1-15 as the floor-system section reads them.
struct FloorListing {
    int kindIndex;   // LiveLoadKind, the record index
    int tableKind;
};

// A negative record index means the listing kind has no floor record. In that case out is left
// unchanged, so the result must be tested before it is used.
bool floorListing(int listingKind, FloorListing& out) {
    const int record = listing_kind::recordOf(listingKind);
    if (record < 0)
        return false;
    out = {record, listing_kind::floorTableKind(listingKind)};
    return true;
}

// The name carries the current check and every index of the case, so figures of different cases do
// not overwrite each other. Check 2, effect 0, direction 1, record 3, member 0 and listing kind 4
// give prefix_2_0_1_3_0_4.dxf.
std::string figureName(const char* prefix, int effect, int direction, int kindIndex, int member, int listingKind) {
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_%d_%d_%d_%d_%d.dxf", prefix, g_CurrentCheck, effect, direction, kindIndex,
                  member, listingKind);
    return name;
}

} // namespace

void LiveLoadSections::WriteLiveMomentShear(CMirelFile& file, int* work, const int* words) const {
    // Each word packs two values in its halves. The high half of words[3] and the low half of
    // words[4] are read by the heading writer, and words[1] also goes whole to trailingBlank.
    const int loadCounter = LowHalf(words[0]);
    const int effect = HighHalf(words[0]);
    const int extra = HighHalf(words[1]);
    const int member = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int listingKind = LowHalf(words[3]);

    WriteLiveMomentShearHeading(file, work, words);
    FloorListing listing{};
    // These tests protect the subscripts into g_FloorResults. They come after the heading, so an
    // unusable case still shows its heading and closing space but no figures or tables.
    if (!floorListing(listingKind, listing) || effect < 0 || effect >= kFloorEffectCount || direction < 0 ||
        direction >= kLoadingDirectionCount || member < 0 || member >= kMaxCheckMembers) {
        trailingBlank(file, words[1]);
        return;
    }
    const bool moment = effect == 0;
    // kLLoadOld and the kind after it form a pair, line load p followed by uniform load q. The
    // caption is written for the first only, and the second continues beneath it.
    if (listingKind != listing_kind::kLLoadOld + 1)
        WriteLoadCaseCaption(file, work, listingKind, loadCounter, direction, effect, 1);
    if (listingKind == listing_kind::kLLoadOld) {
        file.WriteBlankLines(1);
        file.WriteReportText(kMargin, moment ? "線荷重pによる曲げモーメント" : "線荷重pによるせん断力");
    } else if (listingKind == listing_kind::kLLoadOld + 1) {
        file.WriteReportText(kMargin, moment ? "等分布荷重qによる曲げモーメント" : "等分布荷重qによるせん断力");
    }

    const SFloorCaseRecord& record = g_FloorResults[effect].caseRecords[direction][listing.kindIndex][member];
    const std::string folder = file.GetOutputFolder();
    std::string path;
    // The same name goes to the drawing call and to the figure line, which ties the reference in
    // the document to the file in the output folder.
    const std::string load = figureName("msyukaloaddisp", effect, direction, listing.kindIndex, member, listingKind);
    // The document names the figures whether or not they were written.
    (void)DrawLiveLoadPosition(path, folder, load, record, listingKind, direction);
    file.WriteFigureLine(load, 8, kMargin, 6);
    const std::string force =
        figureName("msyukadanmendisp", effect, direction, listing.kindIndex, member, listingKind);
    (void)DrawLiveSectionForce(path, folder, force, record, listingKind, effect, direction);
    file.WriteFigureLine(force, 8, kMargin, 6);

    file.WriteBlankLines(1);
    file.WriteTabbedText(kSymbolColumn, "x@_{max}", CMirelFile::TabColumn(kTextColumn),
                         moment ? "：最大曲げモーメント発生位置（m）" : "：最大せん断力発生位置（m）");
    file.WriteBlankLines(1);
    // The positions go before the formulas. Both can write g_FloorLLoadSums, so for deck plates
    // the full set of sums from the formulas is what remains afterwards.
    WriteLiveLoadPositions(file, kMargin, work, member, listing.tableKind, direction, extra, effect);
    file.WriteBlankLines(1);
    WriteLiveForceFormulas(file, kSymbolColumn, kTextColumn, work, member, listing.tableKind, direction, extra,
                           effect, loadCounter);
    trailingBlank(file, words[1]);
}
