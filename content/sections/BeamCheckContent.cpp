/*
 * Turns the records of one beam check into report content: headings, tables, formulas and legends,
 * one builder per report item. BeamCheckContent pairs the item identifiers with the builders; a
 * builder gets an ItemContext, unpacks section, subsection and variant from its words, and appends
 * to the ItemContent in printed order. The figures come from global design and result records and
 * from the beam_check and live_load_cases helpers, so those records must be filled before a
 * builder runs. The builders only read them and pass nothing to each other. Tables travel as flat
 * lists of strings, row by row, so the order in which cells are pushed has to match the header
 * list beside it.
 */
#include "content/sections/BeamCheckContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/counts/LineCounters.h"
#include "content/sections/BeamEntryWords.h"
#include "content/sections/BeamEnvelopes.h"
#include "content/sections/LiveLoadCaseTable.h"
#include "content/sections/SharedContent.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/superstructure/NumericUtils.h"
#include "platform/RecordText.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

using content::ItemContent;
using content::Table;
using content::TableCell;
using content::TableFamily;

namespace {

constexpr int kBeamMargin = 8;
constexpr int kBeamPartMargin = 6;
constexpr int kBeamLegendMargin = 12;
constexpr int kLegendText = 16;
// Printed where a deflection row has no figure for a column, so that an absent value cannot be
// read as zero.
constexpr const char* kNone = "----";

using beam_check::memberCount;
using beam_check::members;

// Without a document only the height is asked: the words of the heading do
// not change it.
void beamSubtitle(ItemContent& out, const ItemContext& item, const char* text, int index) {
    out.subtitle(content::ItemSubtitleText(item, text, index));
}

void beamLegend(ItemContent& out, const std::string& symbol, const std::string& meaning) {
    out.legend(kBeamLegendMargin, symbol, kLegendText, meaning);
}

Table memberTable(int layout, const std::vector<std::string>& headers, std::span<const SMemberSection> list,
                  int count, const std::vector<std::string>& values, int columns) {
    // The values are a flat list, columns entries per member in member order, so a caller has to
    // push exactly that many in each pass of its member loop. The headers used here are three such
    // rows: name, symbol and unit. With 4 columns, 12 headers are expected.
    return content::MemberTable({TableFamily::Member, layout}, headers, list, count, content::Cells(values), columns);
}

// "No" over the numbered rows (a closing "Σ" row when sum), then the value
// columns under headerRows header rows; headers and values row by row.
Table beamValueTable(int layout, int rows, const std::vector<std::string>& headers, const std::vector<std::string>& values,
                 int columns, int headerRows, bool sum) {
    // The column count passed in leaves out the "No" column and rows leaves out the header rows;
    // both are added here. With columns 2, headerRows 3 and rows 4, the table is 3 columns by 7
    // rows, 21 cells.
    Table t;
    t.layout = {TableFamily::Chart, layout + 1};
    t.columns = columns + 1;
    t.headerRows = headerRows;
    t.rows = headerRows + rows;
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));
    // An index past the end gives an empty text, so a header or value list that is too short
    // leaves blank cells instead of reading outside the vector.
    const auto textAt = [](const std::vector<std::string>& texts, int index) {
        return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)]
                                                                       : std::string();
    };
    t.at(0, 0).text = "No";
    // Value column j of the lists lands in table column j + 1, because column 0 belongs to the
    // numbering. With 2 columns, the header at g = 2, j = 1 is headers[5]. Below "No" the first
    // column of the header stays empty.
    for (int g = 0; g < headerRows; ++g) {
        for (int j = 0; j < columns; ++j)
            t.at(j + 1, g).text = textAt(headers, columns * g + j);
    }
    for (int i = 0; i < rows; ++i) {
        const int r = headerRows + i;
        // The closing row counts in rows, so a caller with a sum passes its entries plus one.
        // Three entries and a sum give 1, 2, 3 and Σ; with no entries only the Σ row remains.
        t.at(0, r).text = sum && i == rows - 1 ? std::string("Σ") : FormatRounded("%2.0f", i + 1);
        for (int j = 0; j < columns; ++j)
            t.at(j + 1, r).text = textAt(values, columns * i + j);
    }
    return t;
}

// ---------------------------------------------------------------------------
// Title, shape, members, allowable stresses

void beamBuildNothing(ItemContent&, const ItemContext&) {}

void beamBuildTitle(ItemContent& out, const ItemContext& item) {
    out.chapterTitle(content::ChapterTitleText(item.check));
}

// A length line of the shape section: label, symbol at 25, value at 28.
void lengthLine(ItemContent& out, const char* label, const char* symbol, double value) {
    out.legend({{kBeamMargin, label}, {25, symbol}, {28, FormatRounded("%7.2lf m", value)}});
}

void buildShape(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // A range test that leans on the order of the check constants: a new constant placed between
    // these two would also get the lengths along the girders and the figure that goes with them.
    const bool along = check >= kCheckMainGirder && check <= kCheckIntermediatePile;
    // The blank line under the chapter title: the floor system's and main
    // girder's titles hold it, the girder support's and intermediate piles'
    // titles do not.
    const bool titleHoldsBlank = check == kCheckFloorSystem || check == kCheckMainGirder;
    if (!titleHoldsBlank)
        out.blank();
    out.sectionTitle("形状", UnpackBeamEntry(item.words).section);
    // The outlines across and along the main girders, captioned, then one
    // blank line.
    constexpr int kFigureLines = 14;
    // When a blank line was added above, the figure gives up one of its lines, so blank and figure
    // together still take 14 (1 + 13) and the text below starts at the same height in each
    // chapter.
    out.figure(content::ContentFigure::StructureShape, check, content::ShapeNumbers{along},
               titleHoldsBlank ? kFigureLines : kFigureLines - 1);

    // The deck width is the position of the last girder; no girder, no
    // position to read.
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    lengthLine(out, "幅員", "H@_{ }", girders > 0 ? g_ShapeData.girderPos[girders - 1] : 0.0);
    if (along) {
        const struct {
            const char* label;
            const char* symbol;
            double value;
        } lengths[] = {{"支間長", "L@_{ }", g_ShapeData.span},
                       {"隣接支間長", "L@_{n}", g_ShapeData.adjacentSpan},
                       {"左側張り出し長", "L@_{l}", g_ShapeData.overhangLeft},
                       {"右側張り出し長", "L@_{r}", g_ShapeData.overhangRight}};
        // A length of zero means that the structure has no such part, so its line is dropped
        // instead of being printed as 0.00 m. A bridge without overhangs shows neither overhang
        // line.
        for (const auto& l : lengths) {
            if (IsNonZero(l.value))
                lengthLine(out, l.label, l.symbol, l.value);
        }
    }
    content::EndSection(out, item.words);
}

void buildMemberProperties(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    out.sectionTitle("部材", UnpackBeamEntry(item.words).section);
    beamSubtitle(out, item, "諸元", UnpackBeamEntry(item.words).subsection);
    // Only a deck plate floor can have a second numbered part, the reinforcing girder further
    // down, so only there does the first table carry a number. The other checks get a blank line
    // in its place.
    if (DeckPlateFloor(check))
        out.text(kBeamMargin, "１）覆工板　Ｈ鋼１本当たり");
    else
        out.blank();

    const std::vector<std::string> headers = {
        "単位重量", "断面2次ﾓｰﾒﾝﾄ", "断面係数", "ｳｪﾌﾞの有効断面積", "W", "I", "Z", "A@_{w}",
        UnitLabelKgfPerMetre(0), UnitLabelMomentOfInertia(0, item.notation), UnitLabelSectionModulus(0, item.notation), UnitLabelSectionArea(0, item.notation)};
    // Expects the second moment and section modulus already scaled to the table's units; the
    // callers do the scaling, since the two kinds of record hold them in different units.
    const auto cellsOf = [](double weight, double inertia, double modulus, double web) {
        return std::vector<std::string>{FormatKgfLineLoadValue(weight, 0), FormatMomentOfInertiaValue(inertia, 0),
                                        FormatSectionModulusValue(modulus, 0), FormatSectionAreaValue(web, 0)};
    };
    std::vector<std::string> cells;
    for (const SMemberSection& m : members(check)) {
        // Member records are in mm4 and mm3, the table in cm4 and cm3 (or 10^4 mm4 and 10^3 mm3).
        // A second moment of 200,000,000 is passed on as 20,000, and a modulus of 1,360,000 as
        // 1,360.
        const auto row = cellsOf(m.unitWeight, m.secondMoment * 0.0001, m.sectionModulus * 0.001, m.webArea);
        cells.insert(cells.end(), row.begin(), row.end());
    }
    out.table(kBeamMargin, memberTable(5, headers, members(check), memberCount(check), cells, 4));
    out.blank();
    content::AddSectionDimensionLegend(out, kBeamLegendMargin, kLegendText);

    if (ReinforcedDeckPlateFloor(check)) {
        const SDeckReinforcement& r = g_DeckReinforcement;
        out.blank();
        out.text(kBeamMargin, "２）補強桁");
        // The reinforcement record is no SMemberSection, so a temporary one carries its outline
        // dimensions into the member table. The other fields stay zero; the weight and section
        // properties are passed as the value row and not through this record.
        SMemberSection girder{};
        girder.shapeType = 0;
        girder.H = r.H;
        girder.B = r.B;
        girder.t1 = r.t1;
        girder.t2 = r.t2;
        // The record holds cm4 and cm3 (or 10^4 mm4, 10^3 mm3) already.
        const auto row = cellsOf(r.unitWeight, r.secondMoment * 10000.0 * 0.0001, r.sectionModulus * 1000.0 * 0.001,
                                 r.webArea);
        out.table(kBeamMargin, memberTable(5, headers, std::span<const SMemberSection>(&girder, 1), 1, row, 4));
        out.blank();
        content::AddSectionDimensionLegend(out, kBeamLegendMargin, kLegendText);
    }
    content::EndSection(out, item.words);
}

void beamBuildAllowableStress(ItemContent& out, const ItemContext& item) {
    beamSubtitle(out, item, "許容応力度", UnpackBeamEntry(item.words).subsection);
    out.blank();
    // Selector 5 decides whether the allowable stresses are computed. If so, the buckling lengths
    // stand above the table and the steel grade legend below it; all three places must follow the
    // same flag.
    const bool computed = GetDesignSelector(5) != 0;
    if (computed)
        content::AddBucklingLengths(out, item.check, kBeamMargin);
    content::AddAllowableStressTable(out, item.check, kBeamMargin, content::StressTable::Pair, computed, item.notation, 0);
    // The steel grade legend puts its meanings at column 19, so the two stress lines move there
    // from 16 when it follows, and the colons stay in one line.
    const int column = computed ? 19 : kLegendText;
    out.legend(kBeamLegendMargin, "σ@_{a } ", column, "：許容曲げ圧縮応力度" + UnitLabelStress(1, item.notation));
    out.legend(kBeamLegendMargin, "τ@_{a } ", column, "：許容せん断応力度" + UnitLabelStress(1, item.notation));
    if (computed)
        content::AddSteelGradeLegend(out, kBeamLegendMargin, 18, 19);
    content::EndSection(out, item.words);
}

void beamBuildLoadHeading(ItemContent& out, const ItemContext& item) {
    out.sectionTitle("荷重", UnpackBeamEntry(item.words).section);
}

// ---------------------------------------------------------------------------
// The dead load, the live-load list, the calculation conditions

void beamBuildDeadLoad(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // Only these two checks have dead load records of their own. For another check the builder
    // adds nothing at all, not even the section end; the choice between two records below relies
    // on this.
    if (check != kCheckFloorSystem && check != kCheckMainGirder)
        return;
    const bool floor = check == kCheckFloorSystem;
    const SDeadLoadEffects& dl = floor ? g_FloorDeadLoads : g_GirderDeadLoads;
    const std::string name = floor ? "床組自重" : "主桁自重";
    const std::string width = floor ? "B" : "a";
    const bool misc = CountMiscDeadLoads(check) != 0;
    // Handrails load the girders only, so this is false for the floor whatever the record says.
    // The header sets and formulas with W_d3 can therefore use the girder's wording without a
    // floor form.
    const bool handrail = !floor && (g_HandrailLoad.leftApplied != 0 || g_HandrailLoad.rightApplied != 0);
    const int count = memberCount(check);
    // Parts are numbered in the order shown, from "１".
    int part = 0;
    // Every call takes the next number, so the headings must be called in printed order. With
    // miscellaneous loads and handrails the total is part 4; with neither it is part 2, after the
    // self weight.
    const auto partHeading = [&](const std::string& text) {
        out.text(kBeamPartMargin, "　" + std::string(ReportSectionNumber(part)) + "）" + text);
        ++part;
        out.blank();
    };

    beamSubtitle(out, item, "死荷重", UnpackBeamEntry(item.words).subsection);
    if (misc) {
        partHeading("雑荷重");
        const SCheckDeadLoad& dead = g_CheckDeadLoads[check];
        // Limits the loop to the array, and sizes the table as well: the cell list and the row
        // count below both come from this number, so they cannot drift apart.
        const int entries = std::clamp(dead.miscCount, 0, kMaxMiscDeadLoads);
        std::vector<std::string> cells;
        for (int i = 0; i < entries; ++i) {
            cells.push_back(halvane::text::recordText(halvane::text::fieldText(dead.misc[i].name, kMiscNameSize)));
            cells.push_back(FormatAreaLoadValue(dead.misc[i].intensity, 0));
        }
        // The sum row has no name, and its figure is the stored intensity, not a sum made here.
        // The table thus shows the very value that the later parts and the total use.
        cells.push_back("");
        cells.push_back(FormatAreaLoadValue(dl.intensity, 0));
        const std::vector<std::string> headers = {"名称", "荷重強度", "", "W@_{d1}", "", UnitLabelAreaLoad(0, item.notation)};
        out.table(kBeamMargin, beamValueTable(0, entries + 1, headers, cells, 2, 3, true));
        out.blank();
    }

    partHeading(name);
    {
        std::vector<std::string> cells;
        for (int m = 0; m < count; ++m)
            cells.push_back(FormatLineLoadValue(dl.selfWeight[m], 0));
        const std::vector<std::string> headers = {"荷重強度", "W@_{d2}", UnitLabelLineLoad(0)};
        out.table(kBeamMargin, memberTable(0, headers, members(check), count, cells, 1));
        out.blank();
    }

    if (handrail) {
        partHeading("手摺荷重");
        // The handrails the girder carries, so that the rows add up to W_d3.
        std::vector<std::string> cells;
        int rows = 0;
        for (int j = 0; j < 2; ++j) {
            // A side that is not applied is skipped, but the name keeps the side's number: with
            // only the right handrail the single entry is called P2, although it stands in row 1.
            if ((j == 0 ? g_HandrailLoad.leftApplied : g_HandrailLoad.rightApplied) == 0)
                continue;
            cells.push_back(FormatRounded("P%.0f", j + 1));
            cells.push_back(
                FormatLineLoadValue(j == 0 ? g_HandrailLoad.leftIntensity : g_HandrailLoad.rightIntensity, 0));
            ++rows;
        }
        cells.push_back("");
        cells.push_back(FormatLineLoadValue(dl.handrail[0], 0));
        const std::vector<std::string> headers = {"名称", "荷重強度", "", "W@_{d3}", "", UnitLabelLineLoad(0)};
        out.table(kBeamMargin, beamValueTable(0, rows + 1, headers, cells, 2, 3, true));
        out.blank();
    }

    partHeading("死荷重");
    const std::string line = UnitLabelLineLoad(0);
    const std::string area = UnitLabelAreaLoad(0, item.notation);
    std::vector<std::string> headers;
    int columns = 0;
    int layout = 0;
    // The four header sets match the cells pushed below: self weight and total are always there,
    // miscellaneous loads add intensity and width, handrails add one. With both that is 2 + 2 + 1
    // = 5 columns. A change to one of headers, columns, layout or the cell loop needs the same
    // change in the others.
    if (handrail && misc) {
        headers = {"雑荷重", "", name, "手摺荷重", "死荷重強度", "W@_{d1}", width, "W@_{d2}", "W@_{d3}", "W@_{d }",
                   area, "m", line, line, line};
        columns = 5;
        layout = 20;
    } else if (handrail) {
        headers = {name, "手摺荷重", "死荷重強度", "W@_{d2}", "W@_{d3}", "W@_{d }", line, line, line};
        columns = 3;
        layout = 21;
    } else if (misc) {
        headers = {"雑荷重", "", name, "死荷重強度", "W@_{d1}", width, "W@_{d2}", "W@_{d }", area, "m", line, line};
        columns = 4;
        layout = 8;
    } else {
        headers = {name, "死荷重強度", "W@_{d2}", "W@_{d }", line, line};
        columns = 2;
        layout = 0;
    }
    std::vector<std::string> cells;
    // The push order is the header order: W_d1, width, W_d2, W_d3, W_d. Swapping two pushes would
    // still give a well-formed table, with figures under the wrong symbols.
    for (int m = 0; m < count; ++m) {
        if (misc) {
            cells.push_back(FormatAreaLoadValue(dl.intensity, 0));
            cells.push_back(FormatWideMetreValue(dl.width[m], 0));
        }
        cells.push_back(FormatLineLoadValue(dl.selfWeight[m], 0));
        if (handrail)
            cells.push_back(FormatLineLoadValue(dl.handrail[m], 0));
        cells.push_back(FormatLineLoadValue(dl.lineLoad[m], 0));
    }
    out.table(kBeamMargin, memberTable(layout, headers, members(check), count, cells, columns));
    out.blank();

    // The legend explains only the symbols that the table above shows, under the same two
    // conditions as its columns.
    if (misc)
        beamLegend(out, "W@_{d1}", "：雑荷重による荷重強度" + UnitLabelAreaLoad(1, item.notation));
    beamLegend(out, "W@_{d2}",
           std::string(floor ? "：床組自重による荷重強度" : "：主桁自重による荷重強度") + UnitLabelLineLoad(1));
    if (misc)
        beamLegend(out, width, floor ? "：床組幅（m）" : "：主桁に負荷する分布下の面積（m）");
    if (handrail)
        beamLegend(out, "W@_{d3}", "：手摺荷重による荷重強度" + UnitLabelLineLoad(1));
    beamLegend(out, "W@_{d }", "：死荷重強度" + UnitLabelLineLoad(1));

    // Starts from the self weight alone and is replaced by the form whose terms match the table's
    // columns. The area load W_d1 is multiplied by the width (B for the floor, a for a girder) to
    // become a line load before it is added to the others.
    const char* formula = "W@_{d} ＝ W@_{d2}";
    if (handrail && misc)
        formula = "W@_{d} ＝ W@_{d1}･a＋W@_{d2}＋W@_{d3}";
    else if (handrail)
        formula = "W@_{d} ＝ W@_{d2}＋W@_{d3}";
    else if (misc)
        formula = floor ? "W@_{d} ＝ W@_{d1}･B＋W@_{d2}" : "W@_{d} ＝ W@_{d1}･a＋W@_{d2}";
    // The blank symbol puts the formula in the column of the meanings, directly under the
    // explanation of W_d.
    beamLegend(out, " @_{  }", formula);
    content::EndSection(out, item.words);
}

void buildLiveLoadList(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    beamSubtitle(out, item, "活荷重", UnpackBeamEntry(item.words).subsection);
    out.text(kBeamPartMargin, "　１）活荷重一覧");
    out.blank();
    // The case table brings its own layout, row count, header rows and cells, which belong
    // together. No sum row is asked for: the rows are separate load cases, not parts of one load.
    const live_load_cases::CaseTable t = live_load_cases::Build(check, DeckPlateFloor(check));
    out.table(kBeamMargin, beamValueTable(t.layout, t.rows, t.headers, t.cells, t.columns, t.headerRows, false));
    out.blank();
    out.legend({{kBeamMargin, "方向"}, {12, "：方向は、主桁方向に対する車両進行方向とする。"}});
    content::EndSection(out, item.words);
}

void buildCalcConditions(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    constexpr const char* kSimple = "を支点とする単純梁で解く。";
    constexpr const char* kOverhangBeam = "を支点とする単純梁で、張り出し部は張り出し梁で解く。";
    constexpr const char* kCantilever = "を支点とする単純梁で、張り出し部は片持ち梁で解く。";
    out.sectionTitle("計算条件", UnpackBeamEntry(item.words).section);
    out.blank();
    // The floor spans between the main girders and is solved as a simple beam only, so it has one
    // statement instead of one for each direction.
    if (check == kCheckFloorSystem) {
        out.text(kBeamMargin, std::string("主桁") + kSimple);
        if (DeckPlateFloor(check))
            out.text(kBeamMargin, "覆工板はＨ鋼１本当たりの曲げ応力度、せん断応力度を照査する。");
    } else {
        // Girders beyond the outer piles are the overhang across; the
        // question needs two piles to have an outside.
        const int piles = std::clamp(g_ShapeData.pileCount, 0, kMaxPiles);
        // The selector matters only when girders lie outside the piles. With none outside the text
        // is the simple beam whatever it holds; otherwise 1 means an overhanging beam and any
        // other value a cantilever.
        const char* acrossText = GirdersOutsidePiles(piles) == 0 ? kSimple
                                 : GetDesignSelector(1) == 1      ? kOverhangBeam
                                                                  : kCantilever;
        // The same choice along the girders, with its own question and its own selector: 0 here, 1
        // across. The two directions can therefore be solved by different models.
        const char* alongText = HasOverhang() == 0 ? kSimple : GetDesignSelector(0) == 1 ? kOverhangBeam : kCantilever;
        beamSubtitle(out, item, "主桁直角方向", 0);
        out.text(kBeamMargin, std::string("杭") + acrossText);
        out.blank();
        beamSubtitle(out, item, "主桁方向", 1);
        out.text(kBeamMargin, std::string("杭") + alongText);
    }
    content::EndSection(out, item.words);
}

// ---------------------------------------------------------------------------
// Section forces

const SDeadLoadEffects* beamDeadLoadsOf(int check) {
    // Null for a check without dead load records; a caller has to test it before reading through
    // the pointer.
    return check == kCheckFloorSystem ? &g_FloorDeadLoads : check == kCheckMainGirder ? &g_GirderDeadLoads : nullptr;
}

void beamBuildMomentShearHeading(ItemContent& out, const ItemContext& item) {
    const BeamEntryWords words = UnpackBeamEntry(item.words);
    out.sectionTitle(words.variant == 0 ? "最大曲げモーメント" : "最大せん断力", words.section);
}

void buildDeadLoadMomentShear(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // Without dead load effects the item stays empty. The test comes before the first output, so
    // no heading is left behind without a table.
    const SDeadLoadEffects* dl = beamDeadLoadsOf(check);
    if (dl == nullptr)
        return;
    const bool shear = UnpackBeamEntry(item.words).variant != 0;
    beamSubtitle(out, item, shear ? "死荷重による最大せん断力" : "死荷重による最大曲げモーメント",
             UnpackBeamEntry(item.words).subsection);
    out.blank();
    const std::vector<std::string> headers = {"死荷重強度",           shear ? "せん断力" : "曲げﾓｰﾒﾝﾄ",
                                              "W@_{d}",               shear ? "S@_{d}" : "M@_{d}",
                                              UnitLabelLineLoad(0), shear ? UnitLabelForce(0) : UnitLabelMoment(0)};
    std::vector<std::string> cells;
    for (int m = 0; m < memberCount(check); ++m) {
        cells.push_back(FormatLineLoadValue(dl->lineLoad[m], 0));
        cells.push_back(shear ? FormatForceValue(dl->shear[m], 0) : FormatMomentValue(dl->moment[m], 0));
    }
    out.table(kBeamMargin, memberTable(0, headers, members(check), memberCount(check), cells, 2));
    content::EndSection(out, item.words);
}

void buildMaxMomentShear(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // Any variant other than 0 becomes effect 1, shear, as envelopeOf is asked by 0 or 1. The flag
    // taken from it then picks symbols, units and formats, so that figures and labels cannot
    // disagree.
    const int effect = UnpackBeamEntry(item.words).variant != 0 ? 1 : 0;
    const bool shear = effect == 1;
    const std::string heading = shear ? "最大せん断力" : "最大曲げモーメント";
    beamSubtitle(out, item, heading.c_str(), UnpackBeamEntry(item.words).subsection);
    out.blank();
    const std::string unit = shear ? UnitLabelForce(0) : UnitLabelMoment(0);
    const char* const symbols[4] = {shear ? "S@_{d}" : "M@_{d}", shear ? "S@_{l}" : "M@_{l}",
                                    shear ? "S@_{i}" : "M@_{i}", shear ? "S@_{max}" : "M@_{max}"};
    // Three header rows of four: the first left blank, then the symbols, then the same unit four
    // times. The blank row keeps the header at three rows like the other member tables; the legend
    // names the symbols instead.
    std::vector<std::string> headers = {"", "", "", ""};
    headers.insert(headers.end(), symbols, symbols + 4);
    headers.insert(headers.end(), 4, unit);
    std::vector<std::string> cells;
    const auto value = [shear](double v) { return shear ? FormatForceValue(v, 0) : FormatMomentValue(v, 0); };
    for (int m = 0; m < memberCount(check); ++m) {
        const beam_check::MemberEnvelope e = beam_check::envelopeOf(check, effect, m);
        // The order of this list is the order of the symbols and of the legend prefixes below:
        // dead, live, impact, maximum.
        for (double v : {e.dead, e.live, e.impact, e.maximum})
            cells.push_back(value(v));
    }
    out.table(kBeamMargin, memberTable(0, headers, members(check), memberCount(check), cells, 4));
    out.blank();
    const std::string bracketed = shear ? UnitLabelForce(1) : UnitLabelMoment(1);
    // The last prefix is only the colon, so the line for the maximum reads as the plain heading,
    // while the other three name the load that causes the effect.
    const char* const prefixes[4] = {"：死荷重による", "：活荷重による", "：衝撃荷重による", "："};
    for (int i = 0; i < 4; ++i)
        beamLegend(out, symbols[i], prefixes[i] + heading + bracketed);
    content::EndSection(out, item.words);
}

// ---------------------------------------------------------------------------
// Stresses and deflection

// One member table of the stresses (effect 0 bending, 1 shear), then a blank
// line; six columns need the room of three more characters on the left.
void stressTable(ItemContent& out, int check, int effect, UnitNotation notation) {
    const beam_check::StressTable t = beam_check::StressTableOf(check, effect, false, notation);
    out.table(t.reinforced ? kBeamMargin - 3 : kBeamMargin,
              memberTable(t.layout, t.headers, members(check), memberCount(check), t.cells, t.columns));
    out.blank();
}

void buildStressCheck(ItemContent& out, const ItemContext& item) {
    // One flag picks both formulas and both legends. With a reinforced deck the girder's section
    // modulus and web area are added to the plate's, so the same moment or shear gives a smaller
    // stress than the plate alone would show.
    const bool reinforced = ReinforcedDeckPlateFloor(item.check);
    out.sectionTitle("応力度", UnpackBeamEntry(item.words).section);

    beamSubtitle(out, item, "曲げ応力度", 0);
    out.text(6, "　　曲げ応力度");
    out.formula(12, reinforced ? "σ ＝ @frac{ M@_{max} }{Z+Z@_{h}}" : "σ ＝ @frac{ M@_{max} }{Z}");
    out.blank();
    stressTable(out, item.check, 0, item.notation);
    beamLegend(out, "M@_{max}　", "：最大曲げモーメント" + UnitLabelScaledMoment(1, item.notation));
    if (reinforced) {
        // The blanks inside the subscripts take the room of "max" in the line above, so that the
        // meanings line up.
        beamLegend(out, "Z@_{   }　", "：覆工板断面係数" + UnitLabelVolumeMarkup(1));
        beamLegend(out, "Z@_{h  }　", "：補強桁断面係数" + UnitLabelVolumeMarkup(1));
    } else {
        beamLegend(out, "Z@_{   }　", "：断面係数" + UnitLabelVolumeMarkup(1));
    }
    beamLegend(out, "σ@_{   } ", "：曲げ応力度" + UnitLabelStress(1, item.notation));
    beamLegend(out, "σ@_{a  } ", "：許容曲げ応力度" + UnitLabelStress(1, item.notation));
    out.blank();

    beamSubtitle(out, item, "せん断応力度", 1);
    out.text(6, "　　せん断応力度");
    out.formula(12, reinforced ? "τ ＝ @frac{ S@_{max} }{A@_{w}+A@_{wh}}" : "τ ＝ @frac{ S@_{max} }{A@_{w}}");
    out.blank();
    stressTable(out, item.check, 1, item.notation);
    beamLegend(out, "S@_{max}　", "：最大せん断力" + UnitLabelScaledForce(1, item.notation));
    if (reinforced) {
        beamLegend(out, "A@_{w  }　", "：覆工板ウェブの有効断面積" + UnitLabelSectionArea(1, item.notation));
        beamLegend(out, "A@_{wh}", "：補強桁ウェブの有効断面積" + UnitLabelSectionArea(1, item.notation));
    } else {
        beamLegend(out, "A@_{w  }　", "：ウェブの有効断面積" + UnitLabelSectionArea(1, item.notation));
    }
    beamLegend(out, "τ@_{   } ", "：せん断応力度" + UnitLabelStress(1, item.notation));
    beamLegend(out, "τ@_{a  } ", "：許容せん断応力度" + UnitLabelStress(1, item.notation));
    content::EndSection(out, item.words);
}

// Which members' deflection the arbitrary loads give, by their numbers in
// the table above; all of them need no numbers.
std::string freeLoadDeflectionNote(const std::vector<int>& members, int count) {
    // Comparing sizes is enough because the caller adds each member at most once.
    if (static_cast<int>(members.size()) == count)
        return "※ たわみは任意荷重によるもの";
    std::string list;
    // Indices count from 0, printed numbers from 1, and "No." stands only before the first.
    // Members 0 and 2 of three give "No.1、3".
    for (const int m : members)
        list += (list.empty() ? "No." : "、") + std::to_string(m + 1);
    return "※ " + list + "のたわみは任意荷重によるもの";
}

// The coefficient of a row as printed: four significant digits, so that a
// reader's deflection from the row keeps the digits the row prints.
std::string coefficientText(const beam_check::DeflectionRow& row) {
    if (!row.coefficientKnown)
        return kNone;
    // Trailing zeros are dropped by this format: 9.6 prints as "9.6" and 48 as "48", while 3.14159
    // becomes "3.142".
    return FormatPlain("%.4g", row.coefficient);
}

// Deck plates are not checked for deflection: the section is left out, not
// shown with a verdict on nothing. Each row holds what its own deflection
// is worked out from (M_l or P, its length L and the coefficient k), so that
// the formula above the legend gives the row's deflection from the row.
void buildDeflection(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // Tested before the section title, so that a check without this section leaves no trace in the
    // report.
    if (!HasDeflectionSection(check))
        return;
    const bool si = g_UnitSystem == 1;
    const double divisor = g_CalcConditions.deflectionDivisor[check];
    const double limit = g_CalcConditions.deflectionLimitMm[check];
    // Lengths and deflections are in mm under SI and in cm otherwise, while the limit is in mm in
    // both cases. This factor brings a row's values to mm before they are formatted or judged.
    const double toMm = si ? 1.0 : 10.0;

    out.sectionTitle("活荷重によるたわみ", UnpackBeamEntry(item.words).section);
    out.blank();
    const int count = memberCount(check);
    std::vector<TableCell> cells;
    std::vector<int> fromFreeLoads;
    std::vector<double> spans;   // distinct, in row order
    bool anySingle = false;
    bool anyArm = false;
    for (int m = 0; m < count; ++m) {
        const beam_check::DeflectionRow row = beam_check::deflectionRowOf(check, m);
        if (row.load.fromFreeLoads)
            fromFreeLoads.push_back(m);
        anySingle = anySingle || row.load.single;
        anyArm = anyArm || row.arm;
        // Compares with a small tolerance, since lengths that are equal by design may differ in
        // their last bits. Without it the same allowable value could be printed twice at the end
        // of the section.
        if (std::none_of(spans.begin(), spans.end(), [&](double s) { return std::fabs(s - row.span) < 1e-9; }))
            spans.push_back(row.span);
        // A row is worked out either from one concentrated load P or from the moment M_l, never
        // both, and the column not used gets the dashes. Both branches must push two cells, or the
        // rest of the row would shift.
        if (!row.load.single) {
            cells.push_back({FormatKgfMmMomentValue(row.load.moment, 0)});
            cells.push_back({kNone});
        } else {
            cells.push_back({kNone});
            cells.push_back({FormatKgfForceValue(row.load.load, 0)});
        }
        cells.push_back({FormatCoarseSectionLength(row.span * toMm, 0)});
        cells.push_back({coefficientText(row)});
        cells.push_back({FormatMomentOfInertiaValue(g_CheckMembers[check][m].secondMoment * 0.0001, 0)});
        cells.push_back({FormatForceNumber(row.deflection)});
        // Deflection and length are both converted to mm first, since the limit is in mm. The
        // verdict is taken from the unformatted deflection, not from the text in the cell beside
        // it.
        cells.push_back(
            {IsDeflectionWithinLimit(row.deflection * toMm, row.span * toMm, divisor, limit) != 0 ? "OK" : "OUT", true});
    }
    const std::vector<std::string> headers = {
        "曲げﾓｰﾒﾝﾄ", "集中荷重", "長さ", "係数", "断面2次ﾓｰﾒﾝﾄ", "たわみ量", "判定",
        "M@_{l}", "P", "L", "k", "I", "δ@_{max}", "",
        UnitLabelScaledMoment(0, item.notation), UnitLabelScaledForce(0, item.notation), UnitLabelSectionLength(0), "",
        UnitLabelMomentOfInertia(0, item.notation), UnitLabelSectionLength(0), ""};
    // Calls MemberTable directly, because these cells are already TableCells, with a flag on the
    // verdict; the helper above accepts plain strings only.
    out.table(kBeamMargin, content::MemberTable({TableFamily::Member, 23}, headers, members(check), count, cells, 7));
    out.blank();
    beamLegend(out, "M@_{l  }　", "：活荷重による曲げモーメント" + UnitLabelScaledMoment(1, item.notation));
    beamLegend(out, "δ@_{max} ", "：活荷重によるたわみ量" + UnitLabelSectionLength(1));
    if (!fromFreeLoads.empty())
        out.text(kBeamLegendMargin, freeLoadDeflectionNote(fromFreeLoads, count));
    // The formulas of the rows' cases in the lines a span's two take: an
    // arm's free end bends by where its loads stand, and an overhanging
    // beam's support turns under the arm's moment as well.
    out.formula(kLegendText,
                "δ@_{max} ＝ @frac{M@_{l}･L@^{2}}{ k･E･I }（活荷重が複数個、あるいは分布荷重が載荷される場合）");
    // Left out only when there are overhang rows and no row has a single load. Without overhangs
    // both span formulas are always shown, whichever of them the rows use.
    if (!anyArm || anySingle)
        out.formula(kLegendText, "δ@_{max} ＝ @frac{P･L@^{3}}{ k･E･I }（集中荷重が一個載荷される場合）");
    // The k given here makes this the same formula as the one for a single load: P･L^3 divided by
    // 3･L／(L＋L_b) is P･L^2･(L＋L_b)／3. A cantilever with L_b = 0 has k = 3; an overhang of 1 m
    // beside a span of 3 m has k = 3／4 = 0.75.
    if (anyArm)
        out.formula(kLegendText,
                    "δ@_{max} ＝ @frac{P･L@^{2}･(L＋L@_{b})}{ 3･E･I }（先端に集中荷重、支点の回転を含む。"
                    "k ＝ 3･L／(L＋L@_{b})）");

    beamLegend(out, "E@_{   }　", "：弾性係数");
    const double e = g_CalcConditions.youngModulus;
    // The power of ten is fixed in the text and the factor must match it: 200,000 N/mm2 prints as
    // 2.00×10^5, and 2,100,000 kgf/cm2 as 2.10×10^6.
    out.formula(kLegendText, si ? FormatRounded("＝ %.2lf×10@^{5}（N/mm@^{2}）", e * 0.00001)
                                : FormatRounded("＝ %.2lf×10@^{6}（kgf/cm@^{2}）", e * 0.000001));
    beamLegend(out, "L@_{   }　",
               anyArm ? "：支間長、張り出し部は張り出し長（L@_{b}：張り出し梁の支間長、片持ち梁は 0）" : "：支間長");
    // Both numbers follow from the simple beam. A uniform load gives 5･w･L^4／(384･E･I), which with
    // M = w･L^2／8 is M･L^2／(9.6･E･I), as 384／40 = 9.6; a load at midspan gives P･L^3／(48･E･I).
    beamLegend(out, "k@_{   }　",
               anyArm ? "：係数 9.6（集中荷重が一個の場合は 48）、張り出し部は載荷位置による"
                      : "：係数 9.6（集中荷重が一個の場合は 48）");
    out.text(kBeamLegendMargin, "たわみの許容値");

    // Formatted directly, as the verdict rounds them; a divisor of 0 gives no
    // ratio, as the verdict treats it. One line per length the rows are
    // judged against.
    for (const double span : spans) {
        // The length is named only when several lines follow, so that the reader can tell which
        // row each belongs to; a single line needs no such mark.
        std::string allowed;
        const std::string which =
            spans.size() > 1 ? FormatRounded(si ? "（L ＝ %.0lf（mm））" : "（L ＝ %.1lf（cm））", span) : std::string();
        if (si) {
            const double w = RoundToDecimals(SafeDivide(span, divisor), 2);
            allowed = FormatPlain("＝ %.2lf（mm）", w) + which + FormatPlain("以下で、かつ%.0lf（mm）以下とする。", limit);
        } else {
            // Worked in mm and rounded to two decimals there, then printed in cm with three, which
            // shows exactly the rounded value. A span of 600 cm with a divisor of 400 gives 15.00
            // mm, printed as 1.500.
            const double w = RoundToDecimals(SafeDivide(span * 10.0, divisor), 2);
            allowed = FormatPlain("＝ %.3lf（cm）", w * 0.1) + which +
                      FormatPlain("以下で、かつ%.1lf（cm）以下とする。", limit * 0.1);
        }
        // Each line states two conditions at once, the length over the divisor and the fixed
        // limit; a deflection has to meet both.
        out.formula(kBeamLegendMargin, "@frac{L}{ " + FormatPlain("%.0lf", divisor) + " }" + allowed);
    }
    content::EndSection(out, item.words);
}

} // namespace

std::span<const ContentBinding> BeamCheckContent() {
    // Static, because the span returned only refers to this array and must stay valid after the
    // call. Items that come in pairs, such as MaxMomentShear and MaxMomentShearSecond, share one
    // builder: the variant in the item's words, not the identifier, tells it whether to show
    // moment or shear.
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::BeamCheckTitle, beamBuildTitle},
        {ReportItem::StructureShape, buildShape},
        {ReportItem::MemberProperties, buildMemberProperties},
        {ReportItem::AllowableStress, beamBuildAllowableStress},
        {ReportItem::LoadHeading, beamBuildLoadHeading},
        {ReportItem::DeadLoad, beamBuildDeadLoad},
        {ReportItem::LiveLoadList, buildLiveLoadList},
        {ReportItem::CalcConditions, buildCalcConditions},
        {ReportItem::MomentShearHeading, beamBuildMomentShearHeading},
        {ReportItem::MomentShearHeadingSecond, beamBuildMomentShearHeading},
        {ReportItem::DeadLoadMomentShear, buildDeadLoadMomentShear},
        {ReportItem::DeadLoadMomentShearSecond, buildDeadLoadMomentShear},
        // The live-load and arbitrary-load forces and the live summary are
        // items of their own.
        {ReportItem::LiveForcesPlaceholder, beamBuildNothing},
        {ReportItem::LiveForcesPlaceholderSecond, beamBuildNothing},
        {ReportItem::FreeForcesPlaceholder, beamBuildNothing},
        {ReportItem::FreeForcesPlaceholderSecond, beamBuildNothing},
        {ReportItem::LiveSummaryPlaceholder, beamBuildNothing},
        {ReportItem::LiveSummaryPlaceholderSecond, beamBuildNothing},
        {ReportItem::MaxMomentShear, buildMaxMomentShear},
        {ReportItem::MaxMomentShearSecond, buildMaxMomentShear},
        {ReportItem::StressCheck, buildStressCheck},
        {ReportItem::Deflection, buildDeflection},
        // The girder support and the intermediate piles share these.
        {ReportItem::GirderSupportShape, buildShape},
        {ReportItem::GirderSupportMembers, buildMemberProperties},
        {ReportItem::GirderSupportAllowableStress, beamBuildAllowableStress},
        {ReportItem::GirderSupportLiveLoadList, buildLiveLoadList},
        {ReportItem::GirderSupportCalcConditions, buildCalcConditions},
        {ReportItem::GirderSupportStressCheck, buildStressCheck},
        {ReportItem::PileReactionShape, buildShape},
        {ReportItem::PileReactionLiveLoadList, buildLiveLoadList},
        {ReportItem::PileReactionCalcConditions, buildCalcConditions},
    };
    // The span takes its length from the array, so a new binding needs no count to be changed.
    return kBindings;
}
