/*
 * Checks the DXF reader that turns the bytes of a drawing into lines, solids, polylines, circles
 * and texts, and the loader that does the same from a path. The tests go from a well-formed figure
 * through inputs that are refused to drawings with single broken entities. A refusal leaves the
 * figure empty, while a broken entity costs just itself and the status stays Ok.
 */
#include "viewer/model/DxfFigure.h"

#include "ViewerTestDocuments.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace viewer {

namespace {

TEST(DxfFigure, ReadsTheFigureWritersEntities) {
    DxfFigure f;
    ASSERT_EQ(ReadDxfFigure(viewertest::sampleDxf(), f), DxfStatus::Ok);
    // The end points are stored flat, two entries for each line, so 4 entries are two lines.
    // Entries 0 and 1 are the beam, running from x = 50 to x = 650.
    ASSERT_EQ(f.lines.size(), 4u);   // beam and arrow shaft
    EXPECT_DOUBLE_EQ(f.lines[0].x, 50.0);
    EXPECT_DOUBLE_EQ(f.lines[1].x, 650.0);
    EXPECT_EQ(f.solids.size(), 8u);
    ASSERT_EQ(f.polylines.size(), 1u);
    EXPECT_EQ(f.polylines[0].points.size(), 3u);
    EXPECT_FALSE(f.polylines[0].closed);
    ASSERT_EQ(f.circles.size(), 1u);
    EXPECT_DOUBLE_EQ(f.radii[0], 6.0);
    ASSERT_EQ(f.texts.size(), 2u);
    EXPECT_EQ(f.texts[0].text, "P = 10.0 kN");
    EXPECT_FALSE(f.texts[0].centred);
    EXPECT_EQ(f.texts[1].text, "単純ばり");   // CP932 in the file
    // The width is counted in half-width cells, not in characters or bytes: four full-width
    // characters take 8.
    EXPECT_EQ(f.texts[1].cells, 8);
    EXPECT_TRUE(f.texts[1].centred);
    EXPECT_DOUBLE_EQ(f.texts[1].at.y, -40.0);

    // The caption below the extents widens the part that is shown.
    const DxfBounds b = f.bounds();
    // The extents stay as they were read, and bounds() does the widening. Its minimum has to lie
    // below the caption's own y of -40, so that the caption fits in.
    EXPECT_DOUBLE_EQ(f.extents.maxX, 700.0);
    EXPECT_LT(b.minY, -40.0);
    EXPECT_GE(b.maxY, 300.0);
}

TEST(DxfFigure, RefusesWhatIsNoDrawing) {
    struct Case {
        const char* name;
        std::string bytes;
        DxfStatus want;
    };
    // Bytes that do not begin like a drawing give NotDxf, while a bad group code after a proper
    // start gives Damaged. A file that merely stops early is still Ok, even with its last group
    // code lacking a value.
    const Case cases[] = {
        {"empty", "", DxfStatus::NotDxf},
        {"a picture", "\x89PNG\r\n\x1a\n....", DxfStatus::NotDxf},
        {"a report document", "@Font;Text=x\r\n@f;\r\n", DxfStatus::NotDxf},
        {"a code line that is no number", "0\nSECTION\n2\nENTITIES\nxx\nLINE\n", DxfStatus::Damaged},
        {"comment before the first section", "999\nmade by hand\n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n",
         DxfStatus::Ok},
        {"cut short", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n20\n2\n11\n3\n21", DxfStatus::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DxfFigure f;
        EXPECT_EQ(ReadDxfFigure(c.bytes, f), c.want);
        if (c.want != DxfStatus::Ok) {
            EXPECT_TRUE(f.isEmpty());
        }
    }
}

// A broken value costs its entity, not the figure; vertices outside a
// polyline and a polyline without SEQEND do no harm.
TEST(DxfFigure, DamagedEntitiesAreSkipped) {
    // In order: a line with a nan coordinate, one whose 1e999 overflows a double, a vertex with no
    // polyline, a closed polyline (flag 70 is 1) ended by the next LINE instead of SEQEND, and one
    // sound line.
    const std::string dxf = "0\nSECTION\n2\nENTITIES\n"
                            "0\nLINE\n10\nnan\n20\n0\n11\n1\n21\n1\n"
                            "0\nLINE\n10\n0\n20\n0\n11\n1e999\n21\n1\n"
                            "0\nVERTEX\n10\n5\n20\n5\n"
                            "0\nPOLYLINE\n70\n1\n0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n4\n20\n0\n"
                            "0\nLINE\n10\n0\n20\n0\n11\n2\n21\n2\n"
                            "0\nENDSEC\n0\nEOF\n";
    DxfFigure f;
    ASSERT_EQ(ReadDxfFigure(dxf, f), DxfStatus::Ok);
    EXPECT_EQ(f.lines.size(), 2u);   // only the last line
    ASSERT_EQ(f.polylines.size(), 1u);
    EXPECT_TRUE(f.polylines[0].closed);
    EXPECT_EQ(f.polylines[0].points.size(), 2u);
}

TEST(DxfFigure, LoadTellsMissingFromDamaged) {
    viewertest::Scratch scratch;
    DxfFigure f;
    EXPECT_EQ(LoadDxfFigure(scratch.path("none.dxf"), f), DxfStatus::Missing);
    // A folder counts as Missing too, not as a damaged drawing.
    EXPECT_EQ(LoadDxfFigure(scratch.folder(), f), DxfStatus::Missing);
    ASSERT_TRUE(halvane::files::WriteFileAtomically(scratch.path("beam.dxf"), viewertest::sampleDxf()));
    EXPECT_EQ(LoadDxfFigure(scratch.path("beam.dxf"), f), DxfStatus::Ok);
    EXPECT_FALSE(f.isEmpty());
}

} // namespace

} // namespace viewer
