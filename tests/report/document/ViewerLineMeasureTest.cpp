#include "report/document/ViewerLineMeasure.h"

#include "platform/Files.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kFont = "Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=8;";

struct Line {
    std::string text;
    double lines;
};

// Every kind of line at its height in report lines (13 points each), in the
// order a document gives them, so that the table and formula blocks show.
TEST(ViewerLineMeasure, LinesAtTheHeightsTheViewerGivesThem) {
    const std::string font = kFont;
    const Line lines[] = {
        {"@Font;" + font + "UnderLine=0;Text=本文", 1.0},
        {"@Title;" + font + "UnderLine=0;Section=2;Text=見出し;", 1.0},
        // Without leading the face's own height (1.11 of 10 points) counts.
        {"@Font;FontSize=10.0;Scale=1.0;LeftMargin=0;Text=", 11.1 / 13.0},
        {"@Chart_Begin;" + font + "VAlign=center;TableBorder=0.4;CellBorder=0.4;", 0.0},
        {"Column=2;3;10;Switch=4;", 0.0},
        {"4,1,3; 1@c;a@c;", 1.0},
        {"4; 2@c;b@c;", 1.0},
        {"@Chart_End;", 0.0},
        {"@equation_Begin;" + font, 0.0},
        {"σ_{c} ＝ 1.5 N/mm^{2}", 1.0},                                  // scripts keep to the pitch
        {"q ＝ @frac{p_{1}}{ a･b }", 26.5 / 13.0},                        // a fraction: two lines and a bit
        {"@frac{σ_{bcz}}{ σ_{bao}･@(1－@frac{σ_{c}}{σ_{eaz}}@) } ＝ 0.455", 41.0 / 13.0},   // nested
        {"@equation_End", 0.0},
        {"@f;", 0.0},
    };
    ViewerLineMeasure measure;
    for (const Line& l : lines) {
        SCOPED_TRACE(l.text);
        EXPECT_NEAR(measure.measure(l.text), l.lines, 1e-9);
    }
}

// A table set right of the one that closed on the line before stands
// beside it from its top: only its rows past that one's take height. One
// that begins left of the other's right edge, or after a text line, goes
// under.
TEST(ViewerLineMeasure, ATableBesideTheOneBeforeTakesOnlyTheRowsBelowIt) {
    const auto chart = [](int margin) {
        return "@Chart_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=" +
               std::to_string(margin) + ";VAlign=center;TableBorder=0.4;CellBorder=0.4;";
    };
    const std::string row = "4; 1@c;a@c;";
    const Line lines[] = {
        {chart(8), 0.0}, {"Column=2;3;10;Switch=4;", 0.0}, {row, 1.0}, {row, 1.0}, {"@Chart_End;", 0.0},
        // Beside (8 + 13 = 21): three rows, the third below the left table.
        {chart(21), 0.0}, {"Column=2;3;10;Switch=4;", 0.0}, {row, 0.0}, {row, 0.0}, {row, 1.0},
        {"@Chart_End;", 0.0},
        // Starts inside the pair: under it.
        {chart(20), 0.0}, {"Column=1;3;Switch=4;", 0.0}, {row, 1.0}, {"@Chart_End;", 0.0},
        {"@Font;" + std::string(kFont) + "UnderLine=0;Text=本文", 1.0},
        {chart(55), 0.0}, {"Column=1;3;Switch=4;", 0.0}, {row, 1.0}, {"@Chart_End;", 0.0},
    };
    ViewerLineMeasure measure;
    for (const Line& l : lines) {
        SCOPED_TRACE(l.text);
        EXPECT_NEAR(measure.measure(l.text), l.lines, 1e-9);
    }
}

// A figure is as high as its declared width (cm) in the proportions of the
// drawing's extents, with room for labels past them, plus its leading; a
// figure that cannot be read is taken half as high as wide.
TEST(ViewerLineMeasure, FiguresTakeTheProportionsOfTheirExtents) {
    std::string folder;
    ASSERT_TRUE(halvane::process::MakeTempFolder("measure-test-", folder));
    folder += '/';
    const std::string header = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$EXTMIN\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n"
                               "  9\r\n$EXTMAX\r\n 10\r\n200.0\r\n 20\r\n100.0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    ASSERT_TRUE(halvane::files::WriteFileAtomically(folder + "wide.dxf", header));
    const double cm = 72.0 / 2.54;
    struct Case {
        const char* line;
        double points;
    };
    const Case cases[] = {
        {"@Grap=wide.dxf;Width=10;LeftMargin=8;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center",
         10 * cm * 0.5 * 1.05 + 6 * 0.6},
        {"@Grap=missing.dxf;Width=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", 10 * cm * 0.5 + 6 * 0.6},
        {"@Grap=../wide.dxf;Width=4;FontName=ＭＳ 明朝;ExternalLeading=0;Align=center", 4 * cm * 0.5},
    };
    ViewerLineMeasure measure(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_NEAR(measure.measure(c.line), c.points / 13.0, 1e-9);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
