// The strokes of a load block, as the viewer's DXF figures and the
// schematic sheets both draw them.

#include "content/figures/LoadBlockArrows.h"

#include "content/figures/FigureModel.h"
#include "content/figures/SchematicSheet.h"
#include "report/figures/DxfDrawing.h"
#include "tests/report/figures/DxfTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using halvane::figure::Head;
using halvane::figure::SheetStroke;

namespace {

bool sameStroke(const SheetStroke& a, const SheetStroke& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// A block lying on its base at x 200, the load line at x 100, 40 high:
// arrows at y 0 and 20 point right at the base, the closing edge at y 40.
TEST(LoadBlockArrows, LyingBlockPointsAtItsBase) {
    const std::vector<SheetStroke> s = halvane::figure::LoadBlockArrows(200, 40, 100, 40, 200, 0, 100, 0, Head::Right,
                                                                        true, 20);
    ASSERT_EQ(s.size(), 11u);   // base, load line, two arrows of three strokes, closing edge and its head
    EXPECT_TRUE(sameStroke(s[0], {200, 40, 200, 0}));
    EXPECT_TRUE(sameStroke(s[1], {100, 40, 100, 0}));
    EXPECT_TRUE(sameStroke(s[2], {200, 0, 100, 0}));
    EXPECT_TRUE(sameStroke(s[3], {185, -4, 200, 0}));
    EXPECT_TRUE(sameStroke(s[5], {200, 20, 100, 20}));
    EXPECT_TRUE(sameStroke(s[8], {200, 40, 100, 40}));
    EXPECT_TRUE(sameStroke(s[10], {185, 44, 200, 40}));

    EXPECT_EQ(halvane::figure::LoadBlockArrows(200, 40, 100, 40, 200, 0, 100, 0, Head::Right, false, 20).size(), 10u);
    EXPECT_EQ(halvane::figure::LoadBlockArrows(200, 40, 100, 40, 200, 0, 100, 40, Head::Right, true, 20).size(), 0u)
        << "a load line along the arrows";
}

class LoadBlockOutputsTest : public DxfTest {};

// The viewer's load arrows and a schematic sheet's load block are the same
// strokes in the same order, standing or lying.
TEST_F(LoadBlockOutputsTest, DxfAndSheetDrawTheSameStrokes) {
    struct Case {
        int c[8];
        Head head;
        int step;
    };
    const Case cases[] = {
        {{0, 0, 0, 10, 100, 0, 100, 60}, Head::Down, 20},
        {{150, 200, 150, 260, 550, 200, 550, 260}, Head::Down, 20},
        {{300, 60, 250, 60, 300, 20, 250, 20}, Head::Right, 16},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c[0] * 1000 + k.c[1]);
        calls.clear();
        CDxfDrawing d;
        startDrawing(d);
        d.DrawDxfLoadArrows(k.c[0], k.c[1], k.c[2], k.c[3], k.c[4], k.c[5], k.c[6], k.c[7], static_cast<int>(k.head),
                            1, k.step);
        halvane::figure::FigureModel model;
        halvane::figure::SchematicSheet sheet(model);
        sheet.LoadBlock(k.c[0], k.c[1], k.c[2], k.c[3], k.c[4], k.c[5], k.c[6], k.c[7], k.head, k.step);
        const std::vector<DxfCall> lines = callsOf("line");
        ASSERT_EQ(lines.size(), model.Primitives().size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const halvane::figure::FigurePrimitive& p = model.Primitives()[i];
            const halvane::figure::ModelPoint a = model.PointOf(p, 0);
            const halvane::figure::ModelPoint b = model.PointOf(p, 1);
            EXPECT_EQ(lines[i].args, (std::vector<double>{a.x, a.y, b.x, b.y})) << i;
        }
    }
}

} // namespace
