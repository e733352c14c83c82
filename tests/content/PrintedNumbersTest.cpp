// Every printed number held to its page, on generated projects (arms,
// arbitrary loads that govern, every live kind, short piles): each
// deflection row of checks 0 to 2 gives its deflection by the formula the
// page shows, applied to the numbers the row prints, in the content both
// outputs emit and in each output as written; every table ending in a sum
// adds up, and every dead-load row of the floor and the main girder is its
// parts; no number is wider than its cell; every figure stays in its frames
// in both outputs, for every overhang setting.
//
// HALVANE_PRINTED_PROJECTS sets the number of generated projects
// (HALVANE_FRAME_PROJECTS those of the figures),
// HALVANE_PRINTED_SEED the first seed; a project that fails is written to
// the temporary folder's halvane-printed (every one with
// HALVANE_PRINTED_KEEP set), to be looked at through both outputs.

#include "content/blocks/Blocks.h"
#include "content/blocks/TableLayouts.h"
#include "content/items/ContentBuilders.h"
#include "content/items/ListedItem.h"
#include "content/items/ReportItems.h"
#include "content/figures/BeamLoadFigures.h"
#include "content/figures/SectionForceFigure.h"
#include "content/sections/SharedContent.h"
#include "engine/superstructure/DeadLoads.h"
#include "input/ResultPages.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/CalcPrechecks.h"
#include "engine/CheckOutcome.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/content/FigureFrames.h"
#include "tests/print/render/RenderTestSupport.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/FigurePageViews.h"
#include "tests/support/ProjectGenerator.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace printed_numbers {

// ---------------------------------------------------------------------------
// A printed number and the interval of values that print as it.

struct Printed {
    bool number = false;
    double value = 0.0;
    double half = 0.0;   // half a unit of its last digit
};

std::string trimmed(const std::string& text) {
    const size_t from = text.find_first_not_of(' ');
    if (from == std::string::npos)
        return {};
    return text.substr(from, text.find_last_not_of(' ') + 1 - from);
}

Printed printedOf(const std::string& text) {
    const std::string t = trimmed(text);
    Printed p;
    if (t.empty() || t.find_first_not_of("+-.0123456789eE") != std::string::npos ||
        t.find_first_of("0123456789") == std::string::npos)
        return p;
    char* end = nullptr;
    p.value = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size())
        return p;
    p.number = true;
    // The last digit's place: the mantissa's decimals, shifted by an exponent.
    const size_t e = t.find_first_of("eE");
    const std::string mantissa = t.substr(0, e);
    const size_t dot = mantissa.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(t.c_str() + e + 1);
    p.half = 0.5 * std::pow(10.0, exponent - decimals);
    return p;
}

// ---------------------------------------------------------------------------
// The deflection section as the content gives it.

struct DeflectionPage {
    const content::Table* table = nullptr;
    double E = 0.0, EHalf = 0.0;   // kgf/cm² or N/mm²
    std::vector<std::string> formulas;
};

// E from its line "＝ 2.00×10@^{5}（N/mm@^{2}）".
bool modulusOf(const std::string& text, double& E, double& half) {
    const size_t eq = text.find("＝ ");
    const size_t times = text.find("×10@^{");
    if (eq != 0 || times == std::string::npos)
        return false;
    const Printed mantissa = printedOf(text.substr(std::string("＝ ").size(), times - std::string("＝ ").size()));
    const int exponent = std::atoi(text.c_str() + times + std::string("×10@^{").size());
    if (!mantissa.number)
        return false;
    E = mantissa.value * std::pow(10.0, exponent);
    half = mantissa.half * std::pow(10.0, exponent);
    return true;
}

DeflectionPage deflectionPageOf(const content::ItemContent& content) {
    DeflectionPage page;
    for (const content::Block& b : content.blocks()) {
        if (b.kind == content::BlockKind::Table && b.table.layout == content::TableLayout{content::TableFamily::Member, 23})
            page.table = &b.table;
        if (b.kind == content::BlockKind::Formula) {
            page.formulas.push_back(b.text);
            (void)(page.E == 0.0 && modulusOf(b.text, page.E, page.EHalf));
        }
    }
    return page;
}

bool shows(const DeflectionPage& page, const std::string& what) {
    return std::any_of(page.formulas.begin(), page.formulas.end(),
                       [&](const std::string& f) { return f.find(what) != std::string::npos; });
}

// Why row r of the section does not give its deflection by the formula the
// page shows; "" when it does. The columns after No, name and size: M_l, P,
// L, k, I, the deflection and the verdict. Units: tf·m, tf, cm, cm⁴, kgf/cm²
// and cm; or kN·m, kN, mm, 10⁴ mm⁴, N/mm² and mm.
std::string rowFault(const DeflectionPage& page, int r, bool si) {
    const content::Table& t = *page.table;
    const auto cell = [&](int c) { return t.at(3 + c, t.headerRows + r).text; };
    const Printed M = printedOf(cell(0)), P = printedOf(cell(1)), L = printedOf(cell(2)), k = printedOf(cell(3)),
                  I = printedOf(cell(4)), delta = printedOf(cell(5));
    if (M.number == P.number)
        return "M_l or P, one of them: " + cell(0) + " / " + cell(1);
    if (!L.number || !I.number || !delta.number)
        return "a number missing";
    if (!(L.value > 0.0))
        return "L of " + cell(2);
    const bool point = P.number;
    const Printed X = point ? P : M;
    if (!k.number) {
        // No coefficient: nothing bends the member.
        return std::fabs(delta.value) <= delta.half && std::fabs(X.value) <= X.half
                   ? ""
                   : "k missing: " + cell(0) + "|" + cell(1) + "|" + cell(2) + "|" + cell(4) + "|" + cell(5);
    }
    if (!shows(page, point ? "@frac{P･L@^{3}}{ k･E･I }" : "@frac{M@_{l}･L@^{2}}{ k･E･I }"))
        return "its formula is not shown";
    const double toForce = point ? 1e3 : (si ? 1e6 : 1e5);   // to N or kgf, N·mm or kgf·cm
    const double toInertia = si ? 1e4 : 1.0;
    const int power = point ? 3 : 2;
    const auto at = [&](double sx, double sl, double sk, double se, double si2) {
        const double x = std::fabs(X.value) + sx * X.half;
        const double l = L.value + sl * L.half;
        return x * toForce * std::pow(l, power) /
               ((k.value + sk * k.half) * (page.E + se * page.EHalf) * (I.value + si2 * I.half) * toInertia);
    };
    const double lo = at(-1, -1, 1, 1, 1);
    const double hi = at(1, 1, -1, -1, -1);
    const double slack = 1e-9 * std::max(1.0, std::fabs(delta.value));
    if (delta.value + delta.half + slack < lo || delta.value - delta.half - slack > hi) {
        std::ostringstream why;
        why << "row " << r + 1 << ": " << cell(0) << "|" << cell(1) << "|" << cell(2) << "|" << cell(3) << "|"
            << cell(4) << " gives " << lo << " .. " << hi << ", printed " << cell(5);
        return why.str();
    }
    return "";
}

// ---------------------------------------------------------------------------
// Tables of any item.

int columnRoom(const content::Table& t, int column, int spanTo) {
    content::TableGrid shown, printed;
    if (!content::FindTableGrid(t.layout, t.columns, shown) ||
        !content::FindPrintedTableGrid(t.layout, t.columns, printed))
        return -1;
    int room = 0;
    for (int c = column; c <= std::max(column, spanTo); ++c) {
        const auto width = [c](const content::TableGrid& g) {
            return static_cast<size_t>(c) < g.widths.size() ? g.widths[static_cast<size_t>(c)] : 0;
        };
        room += std::min(width(shown), width(printed));
    }
    return room;
}

// A number that would meet its neighbour: its digits fill the column (or
// run past it).
std::string widthFault(const content::Table& t) {
    for (int r = t.headerRows; r < t.rows; ++r) {
        for (int c = 0; c < t.columns; ++c) {
            const content::TableCell& cell = t.at(c, r);
            const int room = columnRoom(t, c, cell.spanTo);
            const std::string digits = trimmed(cell.text);
            if (room > 0 && printedOf(digits).number && static_cast<int>(digits.size()) > room - 1)
                return "\"" + digits + "\" in a column of " + std::to_string(room);
        }
    }
    return "";
}

// A closing Σ row is the sum of the rows above it, column by column, to the
// digits printed.
std::string sumFault(const content::Table& t) {
    if (!content::EndsInSumRow(t))
        return "";
    const int sumRow = t.rows - 1;
    for (int c = 1; c < t.columns; ++c) {
        const Printed total = printedOf(t.at(c, sumRow).text);
        if (!total.number)
            continue;
        double sum = 0.0, slack = total.half;
        for (int r = t.headerRows; r < sumRow; ++r) {
            const Printed p = printedOf(t.at(c, r).text);
            if (!p.number)
                continue;
            sum += p.value;
            slack += p.half;
        }
        if (std::fabs(sum - total.value) > slack + 1e-9)
            return "column " + std::to_string(c) + ": rows add to " + std::to_string(sum) + ", Σ " +
                   trimmed(t.at(c, sumRow).text);
    }
    return "";
}

// The dead load of a floor member or a main girder: W_d = W_d1 a + W_d2 (+
// W_d3) in the last table of the item, its columns as the parts shown.
std::string deadLoadFault(const content::ItemContent& content) {
    const content::Table* last = nullptr;
    for (const content::Block& b : content.blocks())
        if (b.kind == content::BlockKind::Table)
            last = &b.table;
    if (last == nullptr)
        return "";
    const content::Table& t = *last;
    const int values = t.columns - 3;
    for (int r = t.headerRows; r < t.rows; ++r) {
        std::vector<Printed> p;
        for (int c = 3; c < t.columns; ++c)
            p.push_back(printedOf(t.at(c, r).text));
        if (std::any_of(p.begin(), p.end(), [](const Printed& x) { return !x.number; }))
            return "a dead-load part missing";
        double sum = 0.0, slack = p.back().half;
        int from = 0;
        if (values >= 4) {   // W_d1 and a
            sum += p[0].value * p[1].value;
            slack += p[0].half * std::fabs(p[1].value) + p[1].half * std::fabs(p[0].value) + p[0].half * p[1].half;
            from = 2;
        }
        for (int i = from; i + 1 < values; ++i) {
            sum += p[static_cast<size_t>(i)].value;
            slack += p[static_cast<size_t>(i)].half;
        }
        if (std::fabs(sum - p.back().value) > slack + 1e-9)
            return "row " + std::to_string(r - t.headerRows + 1) + ": parts give " + std::to_string(sum) +
                   ", W_d " + trimmed(t.at(t.columns - 1, r).text);
    }
    return "";
}

// ---------------------------------------------------------------------------
// The two outputs of one item.

// The viewer document's text of the content, in UTF-8.
std::string viewerText(const content::ItemContent& content, const ProjectDocument& doc, const std::string& folder) {
    CMirelFile file;
    file.SetOutputFolder(folder);
    if (file.OpenReportFile("numbers.out").empty())
        return {};
    WriteItemContent(file, content, &doc);
    file.CloseReportFile();
    std::string bytes;
    if (!halvane::files::ReadWholeFile(folder + "numbers.out", bytes))
        return {};
    return halvane::text::toUtf8(bytes);
}

// The texts the printed page draws for the content, in drawing order.
std::vector<std::string> printedTexts(const content::ItemContent& content, const ProjectDocument& doc, int check) {
    RenderBench bench;
    int y = 1000;
    PrintItemContext c{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                       bench.page.GetColumnX(16), &y, doc};
    PaintItemContent(c, content, check);
    return TextsOf(bench.dc);
}

// Where a cell of the table is missing from an output: the viewer's text
// holds the cells of a row in order, the printed page draws each as a text.
std::string outputFault(const content::Table& t, const std::string& viewer, const std::vector<std::string>& printed) {
    size_t at = 0;
    for (int r = t.headerRows; r < t.rows; ++r) {
        for (int c = 3; c < t.columns; ++c) {
            const std::string cell = trimmed(t.at(c, r).text);
            if (cell.empty())
                continue;
            const size_t found = viewer.find(cell, at);
            if (found == std::string::npos)
                return "the viewer lacks \"" + cell + "\"";
            at = found + cell.size();
            if (std::none_of(printed.begin(), printed.end(), [&](const std::string& p) { return trimmed(p) == cell; }))
                return "the printed page lacks \"" + cell + "\"";
        }
    }
    return "";
}

// ---------------------------------------------------------------------------

// The settings a figure's frame depends on beyond its numbers: which
// overhangs the structure has, whether they are carried as beams, the unit
// system.
int overhangSetting(bool si) {
    const int left = g_ShapeData.overhangLeft > 0.0 ? 1 : 0;
    const int right = g_ShapeData.overhangRight > 0.0 ? 1 : 0;
    const int beams = GetDesignSelector(1) == 1 ? 1 : 0;
    return left | right << 1 | beams << 2 | (si ? 1 : 0) << 3;
}
constexpr int kSettingCount = 16;

class GeneratedPrintedNumbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_document = std::make_unique<ProjectDocument>();
        m_folder = testsupport::makeTempFolder();
        ASSERT_FALSE(m_folder.empty());
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
        std::filesystem::remove_all(m_folder);
    }
    bool load(bool si) { return m_examples[si ? 0 : 1].load(*m_document) == LoadStatus::Ok; }
    // Short spans and a coarse trial interval keep the walks short.
    static testsupport::GeneratorSettings generatorSettings() {
        testsupport::GeneratorSettings settings;
        settings.finestInterval = 0.05;
        settings.coarsestInterval = 0.1;
        settings.longestSpan = 8.0;
        return settings;
    }
    // The project of a seed, for a look at both outputs.
    void save(std::uint64_t seed, bool si) {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "halvane-printed";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / ("seed-" + std::to_string(seed) + (si ? ".pzs" : ".pzm"))).string();
        if (m_document->SaveProjectFile(path))
            std::printf("  written %s\n", path.c_str());
    }

    std::unique_ptr<ProjectDocument> m_document;
    std::string m_folder;
    KeptProjectLoad m_examples[2] = {
        KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
        KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
};

TEST_F(GeneratedPrintedNumbersTest, EveryNumberHeldToItsPage) {
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_PRINTED_PROJECTS", 40));
    const auto firstSeed = static_cast<std::uint64_t>(testsupport::EnvNumber("HALVANE_PRINTED_SEED", 1));
    const testsupport::GeneratorSettings settings = generatorSettings();
    int rows = 0, armRows = 0, sums = 0, deadLoads = 0, calculated = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(projects); ++seed) {
        const bool si = seed % 2 == 0;
        ASSERT_TRUE(load(si));
        testsupport::ProjectGenerator generator(seed, settings);
        ASSERT_TRUE(generator.draw()) << "seed " << seed << ": " << testsupport::ScreenRefusal();
        std::string why;
        const auto fault = [&](const std::string& where, const std::string& what) {
            if (!what.empty() && why.empty())
                why = where + ": " + what;
        };
        ProjectDocument& doc = *m_document;
        for (int check = 0; check < kDesignCheckCount; ++check) {
            doc.m_outputInclude[check] = calculateCheck(check).refused() ? 0 : 1;
            calculated += doc.m_outputInclude[check];
        }
        doc.m_viewerOutput = 1;
        doc.m_outputInputData = 0;
        doc.m_outputSummary = 0;
        ReportOutput report(doc);
        report.BuildPageList();
        for (int i = 0; i < report.reportItemCount() && i < kMaxReportItems; ++i) {
            const SReportItem& entry = doc.m_reportItems[i];
            const ListedItem item(doc, entry, ReportOutputKind::Printed);
            if (!item.shown())
                continue;
            const content::ItemContent& content = item.content();
            const std::string where = "item " + std::to_string(entry.itemCode) + " of check " + std::to_string(entry.check);
            for (const content::Block& b : content.blocks()) {
                if (b.kind != content::BlockKind::Table)
                    continue;
                fault(where, widthFault(b.table));
                fault(where, sumFault(b.table));
                sums += content::EndsInSumRow(b.table) ? 1 : 0;
            }
            if (entry.itemCode == ReportItemCode(ReportItem::DeadLoad) && entry.check <= 1) {
                fault(where + " (dead load)", deadLoadFault(content));
                ++deadLoads;
            }
            if (entry.itemCode != ReportItemCode(ReportItem::Deflection))
                continue;
            const DeflectionPage page = deflectionPageOf(content);
            if (page.table == nullptr || page.E <= 0.0) {
                fault(where, "no deflection table or E");
                continue;
            }
            for (int r = 0; r + page.table->headerRows < page.table->rows; ++r) {
                fault(where, rowFault(page, r, si));
                ++rows;
                const std::string k = trimmed(page.table->at(6, page.table->headerRows + r).text);
                armRows += k != "9.6" && k != "48" && k != "----" ? 1 : 0;
            }
            // Both outputs print the rows the content holds.
            const ListedItem viewerItem(doc, entry, ReportOutputKind::Viewer);
            const DeflectionPage viewerPage = deflectionPageOf(viewerItem.content());
            if (viewerPage.table == nullptr || viewerPage.E <= 0.0) {
                fault(where + " (viewer)", "no deflection table or E");
                continue;
            }
            for (int r = 0; r + viewerPage.table->headerRows < viewerPage.table->rows; ++r)
                fault(where + " (viewer)", rowFault(viewerPage, r, si));
            fault(where, outputFault(*viewerPage.table, viewerText(viewerItem.content(), doc, m_folder),
                                     printedTexts(content, doc, entry.check)));
        }
        EXPECT_TRUE(why.empty()) << "seed " << seed << (si ? " (SI)" : " (conventional)") << ": " << why;
        if (!why.empty() || std::getenv("HALVANE_PRINTED_KEEP") != nullptr)
            save(seed, si);
    }
    EXPECT_GT(calculated, projects * 6);
    EXPECT_GT(rows, projects);
    EXPECT_GT(armRows, projects / 8);
    EXPECT_GT(sums, projects);
    EXPECT_GT(deadLoads, projects);
}

// Every figure the report draws keeps inside its frames in both outputs:
// each figure block of every listed item, the input data's included, on
// projects of every overhang setting (none, left, right or both, carried
// as beams or not) in both unit systems. HALVANE_FRAME_PROJECTS sets the
// number of projects (enough to draw every setting), from the same first
// seed.
TEST_F(GeneratedPrintedNumbersTest, EveryFigureKeepsInsideItsFrames) {
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_FRAME_PROJECTS", 96));
    const auto firstSeed = static_cast<std::uint64_t>(testsupport::EnvNumber("HALVANE_PRINTED_SEED", 1));
    const testsupport::GeneratorSettings settings = generatorSettings();
    std::map<int, int> pagesOfFigure;   // by content::ContentFigure
    std::set<int> settingsSeen;
    figure_frames::FaultsByFigure firstFaults;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(projects); ++seed) {
        const bool si = seed % 2 == 0;
        ASSERT_TRUE(load(si));
        testsupport::ProjectGenerator generator(seed, settings);
        ASSERT_TRUE(generator.draw()) << "seed " << seed << ": " << testsupport::ScreenRefusal();
        settingsSeen.insert(overhangSetting(si));
        ProjectDocument& doc = *m_document;
        for (int check = 0; check < kDesignCheckCount; ++check)
            doc.m_outputInclude[check] = calculateCheck(check).refused() ? 0 : 1;
        const std::string project = "seed " + std::to_string(seed) + (si ? " (SI)" : " (conventional)");
        if (figure_frames::WalkReportFigures(doc, m_folder, project, firstFaults, pagesOfFigure))
            save(seed, si);
    }
    for (const auto& [key, fault] : firstFaults)
        EXPECT_EQ(fault, "") << "figure " << key.first << (key.second ? " printed" : " in the viewer");
    // The projects drew every setting and every figure.
    for (int setting = 0; setting < kSettingCount; ++setting)
        EXPECT_TRUE(settingsSeen.count(setting) == 1) << "no project of setting " << setting;
    for (int figure = static_cast<int>(content::ContentFigure::StructureShape);
         figure <= static_cast<int>(content::ContentFigure::GirderSupportCase); ++figure)
        EXPECT_TRUE(pagesOfFigure.count(figure) == 1) << "no page of figure " << figure;
}

// ---------------------------------------------------------------------------
// The items with their hand values.

class PrintedNumbersItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_document = std::make_unique<ProjectDocument>();
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        g_UnitSystem = g_DataUnitSystem = 0;
        ProjectDocument::ResetDesignData();
    }
    static void units(int system) { g_UnitSystem = g_DataUnitSystem = system; }
    // One main-girder member of I (mm⁴), E as given.
    static void girderMember(double I, double E) {
        g_CheckMemberCount[1] = 1;
        SMemberSection& m = g_CheckMembers[1][0];
        m.H = 400, m.B = 200, m.t1 = 8, m.t2 = 13;
        m.secondMoment = I;
        m.sectionModulus = 1.0e6;
        m.webArea = 3000.0;
        g_CalcConditions.youngModulus = E;
        g_CalcConditions.deflectionDivisor[1] = 400.0;
        g_CalcConditions.deflectionLimitMm[1] = 25.0;
    }
    // Member 0's deflection judged at an arm's free end: its moment M_l, the
    // arm's length (m) and the deflection (cm or mm).
    static void armResult(double moment, double length, double deflection) {
        SGirderEffectBlock& b = g_GirderResults.effect[0];
        b.deflectionMoment[0] = moment;
        b.deflectionSpan[0] = length;
        b.deflectionOnArm[0] = 1;
        b.envelope[0].deflection = deflection;
    }
    content::ItemContent item(ReportItem code, int check) const {
        const int words[kItemWordCount] = {};
        return BuildItemContent(check, ReportItemCode(code), m_document.get(), words, UnitNotation::Screen);
    }
    std::unique_ptr<ProjectDocument> m_document;
};

// The first row's cells (M_l, P, L, k, I, deflection) of the deflection
// section, or why it has none that holds.
std::string firstRow(const content::ItemContent& content, bool si, std::vector<std::string>& cells) {
    const DeflectionPage page = deflectionPageOf(content);
    if (page.table == nullptr)
        return "no deflection rows with L and k";
    for (int c = 3; c < 9; ++c)
        cells.push_back(trimmed(page.table->at(c, page.table->headerRows).text));
    return rowFault(page, 0, si);
}

// 15 tf at mid-arm of a 2 m cantilever: M_l 15 at the root, δ = P a² (3 L −
// a) / 6 E I = 15 × 5 / 6 tf m³ = 1.25e14 / E I cm; k = M_l L² / E I δ = 60 /
// 12.5 = 4.8.
TEST_F(PrintedNumbersItemsTest, AnArmPrintsItsMomentWithTheCoefficientOfItsLoad) {
    units(0);
    girderMember(2.41e8, 2.0e6);
    armResult(15.0, 2.0, 1.25e14 / (2.0e6 * 2.41e8));   // 0.259 cm
    std::vector<std::string> cells;
    EXPECT_EQ(firstRow(item(ReportItem::Deflection, 1), false, cells), "");
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0], "15.000");
    EXPECT_EQ(cells[2], "200.0");
    EXPECT_EQ(cells[3], "4.8");
    EXPECT_EQ(cells[5], "0.259");
}

// 200 kN at the tip of a 1 m overhang with an 8 m span behind it: δ = P a²
// (a + b) / 3 E I = 600 kN m³ = 4.59 mm (the rotation of the support
// included; P a³ / 3 E I alone gives 0.51); k = 3 a / (a + b) = 1/3.
TEST_F(PrintedNumbersItemsTest, AnOverhangsTipLoadShowsTheSupportsTurn) {
    units(1);
    girderMember(6.54e8, 2.0e5);
    armResult(200.0, 1.0, 600.0 * 1e12 / (2.0e5 * 6.54e8));
    std::vector<std::string> cells;
    const content::ItemContent content = item(ReportItem::Deflection, 1);
    EXPECT_EQ(firstRow(content, true, cells), "");
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[3], "0.3333");
    EXPECT_EQ(cells[5], "4.59");
    EXPECT_TRUE(shows(deflectionPageOf(content), "@frac{P･L@^{2}･(L＋L@_{b})}{ 3･E･I }"));
}

// Nothing on the main girder: L is the span, 500.0 cm, and L / 400 =
// 1.250 cm, in the chapter and in the summary's verdict alike.
TEST_F(PrintedNumbersItemsTest, AnUnloadedGirderIsJudgedOnItsSpan) {
    units(0);
    girderMember(2.41e8, 2.0e6);
    g_ShapeData.span = 5.0;
    const content::ItemContent content = item(ReportItem::Deflection, 1);
    std::vector<std::string> cells;
    EXPECT_EQ(firstRow(content, false, cells), "");
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[2], "500.0");
    EXPECT_TRUE(shows(deflectionPageOf(content), "＝ 1.250（cm）以下"));
    EXPECT_DOUBLE_EQ(GetDeflectionSpan(kCheckMainGirder), 500.0);
}

// A free-tip pile 8 mm long: its displacements are huge, and each stays in
// its cell in exponent form, as near the value as the cell allows.
TEST_F(PrintedNumbersItemsTest, AHugeValueStaysInItsCell) {
    const std::vector<std::string> headers(18, "x");
    const std::vector<std::string> values = {"   -13.50", "211336297.644", "1.0", "2.0", "3.0",
                                             "4.0",      "5.0",           "6.0", "7.0"};
    content::ItemContent content;
    content.table(8, content::ValueTable({content::TableFamily::Value, 6}, headers, 2, content::Cells(values), 9, 1,
                                         false));
    const content::Table& t = content.blocks().back().table;
    EXPECT_EQ(widthFault(t), "");
    const Printed huge = printedOf(t.at(2, 2).text);
    ASSERT_TRUE(huge.number) << t.at(2, 2).text;
    EXPECT_NEAR(huge.value, 211336297.644, huge.half);
    EXPECT_EQ(trimmed(t.at(1, 2).text), "-13.50");   // a value that fits is left alone
}

// The main girder's moment along a beam of a right overhang of 2 m and the
// span of 8 m behind it (no adjacent span): a beam 10 m long, the curve in
// its frame.
TEST_F(PrintedNumbersItemsTest, ARightOverhangsMomentFigureKeepsItsBeamsScale) {
    g_ShapeData.span = 8.0;
    g_ShapeData.overhangRight = 2.0;
    g_ShapeData.adjacentSpan = 0.0;
    EXPECT_DOUBLE_EQ(halvane::figure::GirderBeamModelOf(g_ShapeData, 5).length, 10.0);
    auto block = std::make_unique<SGirderFreeLoadResult>();
    block->segmentModel = 5;
    block->count2[0] = 1;
    block->pointAlong[0][0] = 0.0;
    block->pointAlong[0][1] = 10.0;
    for (int k = 0; k < kCurveSamples; ++k) {
        const double x = 10.0 * k / (kCurveSamples - 1);
        block->coords[0][k] = x;
        block->diagram[0][k] = x <= 2.0 ? -10.0 * (2.0 - x) : -20.0 * (10.0 - x) / 8.0;   // tip load 10 at the free end
    }
    block->effectSum[0] = -20.0;
    block->section = 2.0;
    // The loading figure above it: the overhang's beam drawn from its tip,
    // supports at its root and at the span's far end (as the left
    // overhang's, on the mirrored line), not at the tip.
    const halvane::figure::ReactionFigureInput beam = halvane::figure::GirderFreeLoadInput(g_ShapeData, *block, 0);
    EXPECT_EQ(beam.code, 104);
    EXPECT_DOUBLE_EQ(beam.spans[0], 2.0);
    EXPECT_DOUBLE_EQ(beam.spans[1], 8.0);
    testsupport::HeldResults held;
    held.PutGirderFreeBlock(*block, 0);
    const content::FigureRequest r =
        testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadAlong, 0, 0);
    const std::string folder = testsupport::makeTempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(figure_frames::PrintedPageFault(r, 16, held.Records(kCheckMainGirder)), "");
    EXPECT_EQ(figure_frames::ViewerPageFault(r, 16, held.Records(kCheckMainGirder), folder), "");
    std::filesystem::remove_all(folder);
}

// Two girders carry the larger handrail, P2 = 1.5 of P1 = 1.0: its flag is
// set and its table adds up to W_d3 = 1.5; a flag an earlier calculation
// left is cleared where no handrail stands.
TEST_F(PrintedNumbersItemsTest, TheHandrailFlagsFollowEachCalculation) {
    units(0);
    girderMember(2.41e8, 2.0e6);
    g_ShapeData.girderCount = 2;
    g_ShapeData.girderPos[0] = 0.0;
    g_ShapeData.girderPos[1] = 2.0;
    g_ShapeData.span = 5.0;
    g_CheckDeadLoads[1].memberValue[0] = 500.0;   // 0.5 tf/m of self weight
    g_HandrailLoad.leftIntensity = 1.0;
    g_HandrailLoad.rightIntensity = 1.5;
    CalcDeadLoadEffects(g_CheckDeadLoads[1], g_GirderDeadLoads, 1, 1);
    EXPECT_EQ(g_HandrailLoad.leftApplied, 0);
    EXPECT_EQ(g_HandrailLoad.rightApplied, 1);
    EXPECT_DOUBLE_EQ(g_GirderDeadLoads.handrail[0], 1.5);
    const content::ItemContent content = item(ReportItem::DeadLoad, 1);
    int handrailTables = 0;
    for (const content::Block& b : content.blocks()) {
        if (b.kind != content::BlockKind::Table)
            continue;
        EXPECT_EQ(sumFault(b.table), "");
        handrailTables += content::EndsInSumRow(b.table) ? 1 : 0;
    }
    EXPECT_EQ(handrailTables, 1);
    EXPECT_EQ(deadLoadFault(content), "");

    g_HandrailLoad.leftIntensity = g_HandrailLoad.rightIntensity = 0.0;
    g_HandrailLoad.leftApplied = g_HandrailLoad.rightApplied = 1;
    CalcDeadLoadEffects(g_CheckDeadLoads[1], g_GirderDeadLoads, 1, 1);
    EXPECT_EQ(g_HandrailLoad.leftApplied, 0);
    EXPECT_EQ(g_HandrailLoad.rightApplied, 0);
}

// A deck plate's deflection is never worked out: the result dialog shows
// "－" without a verdict's colour, as the report does.
TEST_F(PrintedNumbersItemsTest, ADeckPlatesDeflectionShowsNoValue) {
    g_CalcConditions.floorDeckSteel = 0;
    g_CheckMemberCount[0] = 1;
    const ResultGrid grid = StressCheckGrid(kCheckFloorSystem);
    ASSERT_FALSE(grid.rows.empty());
    EXPECT_EQ(grid.rows[0][10].text, "－");
    EXPECT_EQ(grid.rows[0][10].mark, ResultMark::None);
}

// The jetty example's girder support: two members of shares 3.0 and 2.0,
// each row with its own M_l (137.98 = 206.97 × 2 / 3), from which its own
// deflection follows.
TEST_F(PrintedNumbersItemsTest, EachSupportMemberPrintsItsOwnMoment) {
    KeptProjectLoad jetty(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs");
    ASSERT_EQ(jetty.load(*m_document), LoadStatus::Ok);
    ASSERT_FALSE(calculateCheck(kCheckGirderSupport).refused());
    const content::ItemContent content = item(ReportItem::Deflection, kCheckGirderSupport);
    const DeflectionPage page = deflectionPageOf(content);
    ASSERT_NE(page.table, nullptr);
    ASSERT_EQ(page.table->rows - page.table->headerRows, 2);
    EXPECT_EQ(trimmed(page.table->at(3, page.table->headerRows).text), "137.98");
    EXPECT_EQ(trimmed(page.table->at(3, page.table->headerRows + 1).text), "206.97");
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(rowFault(page, r, true), "") << r;
}

} // namespace printed_numbers
