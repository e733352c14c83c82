// The figure model: dimension chains whose labels keep apart and clear of
// lines, and the two back-ends putting every text on the box the model gave
// it.

#include "content/figures/FigureModel.h"

#include "platform/Text.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "print/render/PrintPage.h"
#include "report/figures/DxfFigureSink.h"
#include "report/figures/SheetFigureFile.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/RecordingFigureSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

using halvane::figure::FigureModel;
using halvane::figure::HAlign;
using halvane::figure::ModelPoint;
using halvane::figure::PrimitiveKind;
using halvane::figure::VAlign;

namespace {

std::vector<ModelPoint> textAnchors(const FigureModel& m) {
    std::vector<ModelPoint> out;
    for (const auto& p : m.Primitives())
        if (p.kind == PrimitiveKind::Text)
            out.push_back(m.PointOf(p, 0));
    return out;
}

} // namespace

// Two chains one above the other would glue their labels ("2.0002.000"); the
// later label moves one row up and the earlier keeps its place.
TEST(FigureModel, LaterOfTwoOverlappingLabelsMovesToTheNextRow) {
    FigureModel m;
    const double x[] = {0.0, 4.0, 10.0};
    const std::string labels[] = {"4.000", "6.000"};
    m.DimensionChain({0.0, 0.0}, x, 3, labels, 2.0, 1.0);
    m.DimensionChain({0.0, 0.0}, x, 3, labels, 2.25, 1.0);
    const auto before = textAnchors(m);
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(testsupport::OverlappingTexts(m).size(), 2u);

    m.SeparateLabels();
    const auto after = textAnchors(m);
    EXPECT_TRUE(testsupport::OverlappingTexts(m).empty());
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(after[i].x, before[i].x);
        EXPECT_DOUBLE_EQ(after[i].y, before[i].y + 1.2);
    }
}

// Two labels on one line whose boxes only touch read as one number
// ("1.2501.000"), lying or upright: the later moves a row, the earlier keeps
// its place.
TEST(FigureModel, LabelsThatWouldMeetEndToEndMoveApart) {
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "lying");
        FigureModel m;
        // Five half-width cells of height 2: five units long.
        const ModelPoint first{0.0, 0.0};
        const ModelPoint second = upright ? ModelPoint{0.0, 5.0} : ModelPoint{5.0, 0.0};
        m.Text(first, "1.250", 2.0, HAlign::Left, VAlign::Bottom, upright);
        m.Text(second, "1.000", 2.0, HAlign::Left, VAlign::Bottom, upright);
        m.SeparateLabels();
        const auto after = textAnchors(m);
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0], first);
        EXPECT_NE(after[1], second);
        EXPECT_DOUBLE_EQ(upright ? after[1].y : after[1].x, upright ? second.y : second.x);
    }
}

// Labels keep a gap all round, wider along their run, where two numbers
// would otherwise read as one: a label nearer than that moves, one at the
// gap keeps its place. Height 2: the gap is 0.5 along and 0.3 across.
TEST(FigureModel, LabelsKeepAGapAlongTheirRunAndAcrossIt) {
    struct Case {
        double along;    // from the first label's end to the second's start
        double across;   // from the first label's top to the second's foot; < 0: on the same line
        bool moves;
    };
    const Case cases[] = {
        {0.4, -1.0, true},
        {0.6, -1.0, false},
        {-5.0, 0.2, true},
        {-5.0, 0.4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.along << " " << c.across);
        FigureModel m;
        const ModelPoint first{0.0, 0.0};
        const ModelPoint second = c.across < 0.0 ? ModelPoint{5.0 + c.along, 0.0} : ModelPoint{0.0, 2.0 + c.across};
        m.Text(first, "1.250", 2.0, HAlign::Left, VAlign::Bottom);
        m.Text(second, "1.000", 2.0, HAlign::Left, VAlign::Bottom);
        m.SeparateLabels();
        const auto after = textAnchors(m);
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0], first);
        EXPECT_EQ(after[1] != second, c.moves);
    }
}

// A caption names the whole figure: set where the figure still draws (a
// curve hanging below the caption's place), it moves under all of it, a
// row's gap clear, and no line of the figure is cut for it.
TEST(FigureModel, ACaptionStandsUnderAllTheFigureDraws) {
    FigureModel m;
    m.Line({0.0, 0.0}, {10.0, 0.0});
    const ModelPoint curve[] = {{0.0, 0.0}, {5.0, -6.0}, {10.0, 0.0}};
    m.Polyline(curve, 3);
    m.Caption({5.0, -1.0}, "主桁方向", 1.0, HAlign::Centre, VAlign::Top);
    m.SeparateLabels();
    const auto& caption = m.Primitives().back();
    ASSERT_TRUE(caption.caption);
    EXPECT_LE(halvane::figure::BoxOfText(caption, m.PointOf(caption, 0)).top, -6.0 - 0.2);
    EXPECT_EQ(m.Primitives().size(), 3u);
}

// A chain of forty dimensions far narrower than their labels, and a value
// over each of forty loads: no row leaves most of them clear. Every text then
// stands apart, and every value can still be read off the figure: on the
// chain, or as a key whose text the list right of the figure gives once.
TEST(FigureModel, LabelsThatNoRowLeavesClearAreKeyedAndListedBesideTheFigure) {
    constexpr int kLoads = 40;
    FigureModel m;
    double x[kLoads + 1];
    std::string lengths[kLoads];
    for (int i = 0; i <= kLoads; ++i)
        x[i] = 0.4 * i;
    for (int i = 0; i < kLoads; ++i) {
        lengths[i] = i % 2 == 0 ? "1.750" : "1.000";
        m.Arrow({x[i], 3.0}, {x[i], 0.0});
        m.Text({x[i], 3.2}, i % 5 == 0 ? "56.00" : "28.00", 1.0, HAlign::Centre, VAlign::Bottom);
    }
    m.DimensionChain({0.0, 0.0}, x, kLoads + 1, lengths, 8.0, 1.0);
    m.SeparateLabels();
    EXPECT_TRUE(testsupport::OverlappingTexts(m).empty());

    double right = 0.0;
    for (const auto& p : m.Primitives())
        if (p.kind != PrimitiveKind::Text)
            for (int i = 0; i < p.count; ++i)
                right = std::max(right, m.PointOf(p, i).x);
    std::vector<std::string> list;
    std::vector<std::string> shown;
    for (const auto& p : m.Primitives()) {
        if (p.kind != PrimitiveKind::Text)
            continue;
        if (p.text.find(" = ") == std::string::npos) {
            shown.push_back(p.text);
            continue;
        }
        list.push_back(p.text);
        EXPECT_GT(m.PointOf(p, 0).x, right) << p.text;
    }
    ASSERT_FALSE(list.empty());
    // One entry per distinct text, keyed a, b, ... in turn; the keys on the
    // figure are those the list names.
    EXPECT_LE(list.size(), 4u);
    for (std::size_t k = 0; k < list.size(); ++k)
        EXPECT_EQ(list[k].substr(0, 4), halvane::figure::LabelKey(k) + " = ");
    for (const std::string value : {"1.750", "1.000", "28.00", "56.00"}) {
        const bool onFigure = std::find(shown.begin(), shown.end(), value) != shown.end();
        const bool listed = std::any_of(list.begin(), list.end(), [&](const std::string& e) {
            return e.substr(4) == value;
        });
        EXPECT_TRUE(onFigure || listed) << value;
    }
}

TEST(FigureModel, LabelKeysRunThroughTheAlphabetAndOn) {
    EXPECT_EQ(halvane::figure::LabelKey(0), "a");
    EXPECT_EQ(halvane::figure::LabelKey(25), "z");
    EXPECT_EQ(halvane::figure::LabelKey(26), "aa");
    EXPECT_EQ(halvane::figure::LabelKey(27), "ab");
}

// The ordinates of an influence line hang as upright labels beside strokes
// closer than a text height: they stand in tiers along their strokes, each
// at its own stroke's x, rather than sliding sideways onto a neighbour's.
TEST(FigureModel, TieredLabelsStepAlongTheirRunKeepingTheirStrokes) {
    FigureModel m;
    std::vector<ModelPoint> anchors;
    for (int i = 0; i < 12; ++i) {
        const ModelPoint at{0.6 * i, -4.0};
        m.Line({at.x, 0.0}, {at.x, -1.0});
        m.TieredLabel(at, "0.125", 1.0, HAlign::Left, VAlign::Bottom, true);
        anchors.push_back(at);
    }
    m.SeparateLabels();
    EXPECT_TRUE(testsupport::OverlappingTexts(m).empty());
    const auto after = textAnchors(m);
    ASSERT_EQ(after.size(), anchors.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].x, anchors[i].x);
        EXPECT_GE(after[i].y, anchors[i].y);
    }
    EXPECT_GT(after[1].y, after[0].y);
}

// A label wider than its dimension ("0.5|00" crossed by its extension lines)
// stands beside the chain at either end and above the extension lines'
// ends inside it; a label with room stays centred on its dimension.
TEST(FigureModel, NoExtensionLineRunsThroughAChainLabel) {
    FigureModel m;
    const double x[] = {0.0, 0.5, 8.5, 9.0, 17.0, 17.5};
    const std::string labels[] = {"0.500", "8.000", "0.500", "8.000", "0.500"};
    m.DimensionChain({0.0, 0.0}, x, 6, labels, 2.0, 0.3);
    const auto& primitives = m.Primitives();
    std::vector<halvane::figure::TextBox> boxes;
    for (const auto& p : primitives)
        if (p.kind == PrimitiveKind::Text)
            boxes.push_back(halvane::figure::BoxOfText(p, m.PointOf(p, 0)));
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_LE(boxes[0].right, 0.0);                 // outside the left end
    EXPECT_DOUBLE_EQ((boxes[1].left + boxes[1].right) / 2, 4.5);
    EXPECT_GE(boxes[2].bottom, 2.0 + 0.3 * 0.3);    // above the extension lines
    EXPECT_GE(boxes[4].left, 17.5);                 // outside the right end
    for (const auto& p : primitives) {
        if (p.kind != PrimitiveKind::Line)
            continue;
        const ModelPoint a = m.PointOf(p, 0), b = m.PointOf(p, 1);
        if (a.x != b.x)
            continue;
        for (const auto& box : boxes)
            EXPECT_FALSE(a.x > box.left && a.x < box.right && std::max(a.y, b.y) > box.bottom &&
                         std::min(a.y, b.y) < box.top)
                << "extension line at " << a.x;
    }
    EXPECT_TRUE(testsupport::OverlappingTexts(m).empty());
}

// The upright chain keeps the same rule: a label longer than its
// dimension stands beyond the chain's end, or on the far side of the
// dimension line inside it, clear of the extension lines.
TEST(FigureModel, NoExtensionLineRunsThroughAnUprightChainLabel) {
    FigureModel m;
    const double y[] = {10.0, 9.5, 4.0, 3.5, 0.0};
    const std::string labels[] = {"0.500", "5.500", "0.500", "3.500"};
    m.VerticalDimensionChain({0.0, 0.0}, y, 5, labels, 2.0, 0.3);
    std::vector<halvane::figure::TextBox> boxes;
    for (const auto& p : m.Primitives())
        if (p.kind == PrimitiveKind::Text)
            boxes.push_back(halvane::figure::BoxOfText(p, m.PointOf(p, 0)));
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_GE(boxes[0].bottom, 10.0);                            // above the top end
    EXPECT_DOUBLE_EQ((boxes[1].bottom + boxes[1].top) / 2, 6.75);  // centred, left of the line
    EXPECT_LE(boxes[1].right, 2.0);
    EXPECT_GE(boxes[2].left, 2.0 + 0.3 * 0.3);                  // past the extension lines' ends
    EXPECT_LE(boxes[3].right, 2.0);
    for (const auto& p : m.Primitives()) {
        if (p.kind != PrimitiveKind::Line)
            continue;
        for (const auto& box : boxes) {
            EXPECT_FALSE(halvane::figure::SegmentCrossesBox(m.PointOf(p, 0), m.PointOf(p, 1), box));
        }
    }
}

// A link too short for two arrow heads (as the viewer draws them: 0.2 long
// at text height 0.3) has them outside, pointing in: at an end of the chain
// on the dimension line run on past the end, beside a long link that link's
// own head, and between two short links a junction mark. Every point of the
// chain is marked once, and no head stands inside a short link.
TEST(FigureModel, AShortChainLinkHasItsArrowHeadsOutside) {
    const double p[] = {0.0, 0.2, 5.0, 5.1, 5.2, 10.0};   // links 0, 2 and 3 short
    const bool isShort[] = {true, false, true, true, false};
    const std::string labels[] = {"0.200", "4.800", "0.100", "0.100", "4.800"};
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "lying");
        FigureModel m;
        if (upright)
            m.VerticalDimensionChain({0.0, 0.0}, p, 6, labels, 2.0, 0.3);
        else
            m.DimensionChain({0.0, 0.0}, p, 6, labels, 2.0, 0.3);
        const auto along = [&](ModelPoint q) { return upright ? q.y : q.x; };
        std::vector<double> marked;
        for (const auto& prim : m.Primitives()) {
            if (prim.kind == PrimitiveKind::Circle)
                marked.push_back(along(m.PointOf(prim, 0)));
            if (prim.kind != PrimitiveKind::Arrow)
                continue;
            const double tail = along(m.PointOf(prim, 0));
            marked.push_back(along(m.PointOf(prim, 1)));
            for (int i = 0; i < 5; ++i) {
                if (isShort[i]) {
                    EXPECT_FALSE(tail > p[i] && tail < p[i + 1]) << "a head inside link " << i;
                }
            }
        }
        for (double point : p)
            EXPECT_EQ(std::count_if(marked.begin(), marked.end(), [&](double t) { return std::fabs(t - point) < 1e-9; }),
                      1)
                << point;
        // The short first link's head stands before the chain pointing in,
        // on a run of the line at least as long as the head the viewer draws.
        const auto first = std::find_if(m.Primitives().begin(), m.Primitives().end(), [&](const auto& prim) {
            return prim.kind == PrimitiveKind::Arrow && along(m.PointOf(prim, 1)) == 0.0;
        });
        ASSERT_NE(first, m.Primitives().end());
        EXPECT_LE(along(m.PointOf(*first, 0)), -15.0 / 22.0 * 0.3);
    }
}

// A label that stands on a chain of short links (a load value the rule put
// there, where the chain line is broken for it) hides the junction mark under
// it, which would otherwise run through its digits; the other marks stay.
TEST(FigureModel, AJunctionMarkUnderALabelIsLeftOut) {
    const double x[] = {0.0, 0.35, 0.7, 1.05, 6.0};   // at text height 0.3 the first three links are short
    FigureModel m;
    m.DimensionChain({0.0, 0.0}, x, 5, nullptr, 2.0, 0.3);
    m.Text({0.7, 2.0}, "5", 0.3, HAlign::Centre, VAlign::Middle);
    m.SeparateLabels();
    std::vector<double> marks;
    for (const auto& prim : m.Primitives()) {
        if (prim.kind == PrimitiveKind::Circle)
            marks.push_back(m.PointOf(prim, 0).x);
        if (prim.kind == PrimitiveKind::Text) {
            EXPECT_EQ(m.PointOf(prim, 0), (ModelPoint{0.7, 2.0}));
        }
    }
    EXPECT_EQ(marks, std::vector<double>{0.35});
}

// A label that the arrows of a load block would run through moves up a row
// where that clears it (the "10.000" crossed by the next load's arrows); a
// plain line leaves it where it is, and is broken around it instead.
TEST(FigureModel, LabelsMoveOffLoadBlocksNotOffLines) {
    FigureModel m;
    m.LoadArrows({-1.0, 0.0}, {-1.0, 1.5}, {1.0, 0.0}, {1.0, 1.5}, 0.5);  // a load under the first label
    m.Line({4.0, 0.0}, {4.0, 20.0});                                    // a line through the second
    m.Text({0.0, 1.0}, "1.000", 1.0, HAlign::Centre, VAlign::Bottom);
    m.Text({4.0, 5.0}, "2.000", 1.0, HAlign::Centre, VAlign::Bottom);
    m.SeparateLabels();

    const auto anchors = textAnchors(m);
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_DOUBLE_EQ(anchors[0].y, 1.0 + 1.2);  // one row up clears the load
    EXPECT_EQ(anchors[1], (ModelPoint{4.0, 5.0}));
    const auto& load = m.Primitives()[0];
    const auto first = std::find_if(m.Primitives().begin(), m.Primitives().end(),
                                    [](const auto& p) { return p.kind == PrimitiveKind::Text; });
    ASSERT_NE(first, m.Primitives().end());
    const auto box = halvane::figure::BoxOfText(*first, anchors[0]);
    EXPECT_FALSE(halvane::figure::SegmentCrossesBox(m.PointOf(load, 1), m.PointOf(load, 3),
                                                    halvane::figure::InkOfText(box, 1.0)));
    EXPECT_EQ(testsupport::RecordFigure(m)[1], "line 4,0 4,4.85");
}

// A line, an arrow's shaft or a curve that runs through a label's glyphs
// stops 0.15 text heights short of its box on either side; the arrow keeps
// its head on the piece at its tip, the curve goes on as separate runs. A
// line that only grazes the box, or misses it, stays whole.
TEST(FigureModel, LinesThroughALabelBreakAroundIt) {
    // The label's box: x -1.25..1.25, y 0..1; with the gap -1.4..1.4, -0.15..1.15.
    const auto withLabel = [](const std::function<void(FigureModel&)>& draw) {
        FigureModel m;
        draw(m);
        m.Text({0.0, 0.0}, "1.000", 1.0, HAlign::Centre, VAlign::Bottom);
        m.SeparateLabels();
        std::vector<std::string> calls = testsupport::RecordFigure(m);
        calls.pop_back();   // the label
        return calls;
    };
    const ModelPoint curve[] = {{-3.0, 0.5}, {0.0, 0.5}, {0.0, 3.0}, {3.0, 3.0}};
    const struct {
        const char* name;
        std::function<void(FigureModel&)> draw;
        std::vector<std::string> want;
    } cases[] = {
        {"across", [](FigureModel& m) { m.Line({-3.0, 0.5}, {3.0, 0.5}); },
         {"line -3,0.5 -1.4,0.5", "line 1.4,0.5 3,0.5"}},
        {"upright guide", [](FigureModel& m) { m.GuideLine({0.0, -2.0}, {0.0, 2.0}); },
         {"guide 0,-2 0,-0.15", "guide 0,1.15 0,2"}},
        {"arrow through", [](FigureModel& m) { m.Arrow({-3.0, 0.5}, {3.0, 0.5}); },
         {"line -3,0.5 -1.4,0.5", "arrow 1.4,0.5 3,0.5"}},
        {"arrow pointing into it", [](FigureModel& m) { m.Arrow({-3.0, 0.5}, {0.0, 0.5}); },
         {"arrow -3,0.5 0,0.5"}},
        {"ending inside", [](FigureModel& m) { m.Line({-3.0, 0.5}, {0.0, 0.5}); }, {"line -3,0.5 -1.4,0.5"}},
        {"curve", [&curve](FigureModel& m) { m.Polyline(curve, 4); },
         {"polyline -3,0.5 -1.4,0.5", "polyline 0,1.15 0,3 3,3"}},
        {"grazing the box", [](FigureModel& m) { m.Line({-3.0, 0.05}, {3.0, 0.05}); }, {"line -3,0.05 3,0.05"}},
        {"missing it", [](FigureModel& m) { m.Line({-3.0, 2.0}, {3.0, 2.0}); }, {"line -3,2 3,2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withLabel(c.draw), c.want);
    }
}

// Texts drawn by both back-ends land on the model's box: the DXF insertion
// point is its lower left (lower right for a text running upward), the
// device's first cell its top left (lower left upward), each mapped back.
class FigureBackEndsTest : public DxfTest {};

TEST_F(FigureBackEndsTest, BothBackEndsPutTextsAndLinesWhereTheModelDoes) {
    struct Case {
        HAlign h;
        VAlign v;
        bool vertical;
    };
    const Case cases[] = {
        {HAlign::Centre, VAlign::Bottom, false},
        {HAlign::Right, VAlign::Top, false},
        {HAlign::Left, VAlign::Middle, true},
    };
    const DxfFigureStyle dxfStyle{20.0, 100.0, 50.0};
    DeviceFigureStyle deviceStyle;
    deviceStyle.scale = 20.0;
    deviceStyle.originX = 100;
    deviceStyle.originY = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        FigureModel m;
        m.Line({0.0, 0.0}, {10.0, 2.0});
        m.Text({5.0, 1.0}, "5.000", 1.0, c.h, c.v, c.vertical);
        const auto box = halvane::figure::BoxOfText(m.Primitives()[1], {5.0, 1.0});

        CDxfDrawing d;
        startDrawing(d);
        WriteFigureToDxf(d, m, dxfStyle);
        ASSERT_EQ(callsOf("line").size(), 1u);
        EXPECT_EQ(DescribeDxfCall(callsOf("line")[0]), "line 100 50 300 90");
        ASSERT_EQ(callsOf("text").size(), 1u);
        const std::vector<double> t = callsOf("text")[0].args;
        EXPECT_DOUBLE_EQ((t[0] - 100.0) / 20.0, c.vertical ? box.right : box.left);
        EXPECT_DOUBLE_EQ((t[1] - 50.0) / 20.0, box.bottom);
        EXPECT_DOUBLE_EQ(t[2], 20.0);

        halvane::draw::RecordingDevice dc;
        PaintFigureOnDevice(dc, m, deviceStyle);
        const auto& calls = dc.Calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].points[0], (halvane::draw::Point{100, 500}));
        EXPECT_EQ(calls[0].points[1], (halvane::draw::Point{300, 460}));
        const halvane::draw::Point p = calls[1].points[0];
        EXPECT_DOUBLE_EQ((p.x - 100) / 20.0, box.left);
        EXPECT_DOUBLE_EQ((500 - p.y) / 20.0, c.vertical ? box.bottom : box.top);
        EXPECT_EQ(calls[1].font.height, -20);
        EXPECT_EQ(calls[1].font.escapement, c.vertical ? 900 : 0);
    }
}

// A caption is a label like any other: where one of the figure's labels
// stands where the caption goes, the caption, placed after the figure's
// labels whatever the order they came in, moves down (away from the figure)
// clear of it, and the label keeps its place. Both back-ends draw the model's
// places.
TEST_F(FigureBackEndsTest, ACaptionMovesDownClearOfALabelWhereItGoes) {
    constexpr const char* kLabel = "0.800";
    constexpr const char* kCaption = "主桁直角方向";
    for (const bool captionFirst : {false, true}) {
        SCOPED_TRACE(captionFirst ? "caption first" : "label first");
        FigureModel m;
        m.Line({0.0, 0.0}, {10.0, 0.0});
        if (captionFirst)
            m.Caption({5.0, -0.2}, kCaption, 1.0, HAlign::Centre, VAlign::Top);
        m.Text({5.0, -0.2}, kLabel, 1.0, HAlign::Centre, VAlign::Top);
        if (!captionFirst)
            m.Caption({5.0, -0.2}, kCaption, 1.0, HAlign::Centre, VAlign::Top);
        m.SeparateLabels();
        halvane::figure::TextBox label{}, caption{};
        for (const auto& p : m.Primitives()) {
            if (p.kind != PrimitiveKind::Text)
                continue;
            (p.caption ? caption : label) = halvane::figure::BoxOfText(p, m.PointOf(p, 0));
            if (!p.caption) {
                EXPECT_EQ(m.PointOf(p, 0), (ModelPoint{5.0, -0.2}));
            }
        }
        EXPECT_LE(caption.top, label.bottom);

        calls.clear();
        CDxfDrawing d;
        startDrawing(d);
        WriteFigureToDxf(d, m, DxfFigureStyle{20.0, 0.0, 100.0});
        const std::vector<DxfCall> texts = callsOf("text");
        ASSERT_EQ(texts.size(), 2u);
        const DxfCall& dxfCaption = texts[0].text == kCaption ? texts[0] : texts[1];
        const DxfCall& dxfLabel = texts[0].text == kCaption ? texts[1] : texts[0];
        EXPECT_LE(dxfCaption.args[1] + dxfCaption.args[2], dxfLabel.args[1]);   // its top under the label

        halvane::draw::RecordingDevice dc;
        DeviceFigureStyle style;
        style.scale = 20.0;
        style.originY = 100;
        PaintFigureOnDevice(dc, m, style);
        int labelY = 0, captionY = 0;
        for (const auto& c : dc.Calls()) {
            if (c.kind == halvane::draw::CallKind::Text)
                (c.text == kCaption ? captionY : labelY) = c.points[0].y;
        }
        EXPECT_GE(captionY, labelY + 20);   // a row of 20 device units lower
    }
}

// The caption a viewer's file carries under its sheet is placed the same
// way, against the labels the figure wrote: one hanging below the sheet
// where the caption goes keeps its place and the caption moves down.
TEST_F(FigureBackEndsTest, TheSheetCaptionMovesDownClearOfALabelWhereItGoes) {
    halvane::figure::PageFigure f;
    f.sheet = {600, 400};
    f.file = "caption.dxf";
    f.sheetCaption = "主桁方向";
    f.model.Line({0.0, 0.0}, {600.0, 0.0});
    f.model.Text({300.0, -8.0}, "1.000", 22.0, HAlign::Centre, VAlign::Top);
    recordDrawings();
    std::string path;
    (void)WriteFigureFile(path, folder, f);
    const std::vector<DxfCall> texts = callsOf("text");
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(texts[1].text, "主桁方向");
    EXPECT_DOUBLE_EQ(texts[0].args[1], -30.0);   // the label's base line, where the model put it
    EXPECT_LE(texts[1].args[1] + texts[1].args[2], texts[0].args[1]);
}

// The printed caption is set under its frame after the figure, against the
// boxes of the labels the figure drew: at its first place where none stands
// there, a row lower where one does, never over it.
TEST(FigureCaption, PrintedCaptionMovesClearOfTheLabelsTheFigureDrew) {
    constexpr const char* kCaption = "主桁直角方向";
    const halvane::draw::Rect frame{1000, 1000, 3000, 2000};
    for (const bool labelThere : {false, true}) {
        SCOPED_TRACE(labelThere ? "a label where the caption goes" : "nothing there");
        halvane::draw::RecordingDevice dc(halvane::draw::PageMetrics{600, 600});
        FigureSetup setup(dc);
        const int height = std::abs(dc.CurrentFont().height);
        std::vector<halvane::figure::TextBox> labels;
        if (labelThere) {
            // The device is the model turned upside down: a label hanging
            // from the frame's bottom edge, centred.
            FigureModel m;
            m.Text({2000.0, -frame.bottom - 5.0}, "0.800", height, HAlign::Centre, VAlign::Top);
            DeviceFigureStyle style;
            PaintFigureOnDevice(dc, m, style, &labels);
        }
        ASSERT_EQ(labels.size(), labelThere ? 1u : 0u);
        const auto first = setup.page().PrintLineLabel(dc, frame.left, frame.bottom, frame.right, frame.bottom,
                                                       kCaption, 0x20, 0, 0);
        PrintFigureCaption(dc, setup.page(), frame, kCaption, labels);
        const auto& drawn = dc.Calls().back();
        ASSERT_EQ(drawn.text, kCaption);
        if (!labelThere) {
            EXPECT_EQ(drawn.points[0].y, first.y);
            continue;
        }
        const halvane::figure::TextBox& label = labels[0];
        EXPECT_GE(drawn.points[0].y, label.top);   // below the label's lower edge
        EXPECT_EQ(drawn.points[0].x, first.x);
    }
}

// A chain with short links in the viewer's DXF: the outside heads are the
// file's own strokes (two barbs meeting at the point from outside the link),
// a junction mark stands between two short links, and no stroke of the file
// runs through a label.
TEST_F(FigureBackEndsTest, ShortLinksHaveTheirHeadsOutsideInTheViewersFile) {
    const double x[] = {100.0, 110.0, 300.0, 305.0, 310.0, 500.0};   // at text height 22 a link under 30 is short
    const std::string labels[] = {"0.100", "1.900", "0.050", "0.050", "1.900"};
    FigureModel m;
    m.DimensionChain({0.0, 0.0}, x, 6, labels, 100.0, 22.0);
    m.SeparateLabels();
    CDxfDrawing d;
    startDrawing(d);
    WriteFigureToDxf(d, m, DxfFigureStyle{});
    const std::vector<DxfCall> lines = callsOf("line");
    // Strokes ending at a point of the line (y 100) from one side: a head's barbs.
    const auto barbsAt = [&](double px, double side) {
        return std::count_if(lines.begin(), lines.end(), [&](const DxfCall& c) {
            return c.args[2] == px && c.args[3] == 100.0 && c.args[1] != 100.0 && (c.args[0] - px) * side > 0;
        });
    };
    EXPECT_EQ(barbsAt(100.0, -1), 2);   // the short first link's head, before it
    EXPECT_EQ(barbsAt(100.0, 1), 0);
    EXPECT_EQ(barbsAt(500.0, -1), 2);   // the long last link's own head, inside it
    EXPECT_EQ(barbsAt(500.0, 1), 0);
    EXPECT_EQ(countOf("polyline"), 1);  // the junction mark between the two 5-unit links
    const auto texts = callsOf("text");
    ASSERT_EQ(texts.size(), 5u);
    for (const DxfCall& t : texts) {
        const double w = 0.5 * 22.0 * halvane::text::displayWidth(t.text);
        // The file holds whole units: a line may end a unit further in than
        // the model put it.
        const auto box = halvane::figure::InkOfText({t.args[0], t.args[1], t.args[0] + w, t.args[1] + 22.0}, 22.0);
        const halvane::figure::TextBox ink{box.left + 1, box.bottom + 1, box.right - 1, box.top - 1};
        for (const DxfCall& l : lines)
            EXPECT_FALSE(halvane::figure::SegmentCrossesBox({l.args[0], l.args[1]}, {l.args[2], l.args[3]}, ink))
                << t.text << " crossed by " << DescribeDxfCall(l);
    }
}
