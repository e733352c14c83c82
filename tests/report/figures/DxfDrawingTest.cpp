#include "report/figures/DxfDrawing.h"

#include "DxfTestSupport.h"
#include "report/figures/DxfWriter.h"

#include "platform/Files.h"
#include "platform/Messages.h"
#include "tests/support/RecordingMessages.h"

#include <algorithm>
#include <filesystem>

using DxfDrawingTest = DxfTest;

TEST_F(DxfDrawingTest, PlacesTextsByAlignment) {
    CDxfDrawing d;
    startDrawing(d);
    DxfPoint end{};
    // A six-character caption below a horizontal segment's middle.
    d.DrawDxfTextBeside(end, 0, 0, 700, 0, "主桁直角方向", 0x20, -1);
    // At a point, the text keeps the direction it is given. Vertical text
    // above its anchor sits 8 to the left and ends above it.
    d.DrawDxfTextBeside(end, 100, 200, 100, 200, "ab", 0x10, 1);
    const DxfPoint verticalEnd = end;
    // The texts below share an anchor: on one drawing the later would move
    // clear of the earlier, so those that would meet go on fresh drawings.
    ASSERT_TRUE(d.CreateDxfComponent());
    d.DrawDxfTextBeside(end, 100, 200, 100, 200, "ab", 0x01, 0);  // ends 5 left of the anchor
    d.DrawDxfTextBeside(end, 100, 200, 100, 200, "ab", 0x08, 0);  // starts 15 right of it
    ASSERT_TRUE(d.CreateDxfComponent());
    d.DrawDxfTextBeside(end, 100, 200, 100, 200, "ab", 0x04, 0);  // ends 15 left of it
    d.DrawDxfTextBeside(end, 50, 10, 50, 90, "ab", 0x100, -1); // lower end of a vertical segment
    d.DrawDxfTextBeside(end, 50, 10, 50, 90, "ab", 0x200, 0);  // upper end, forced horizontal
    EXPECT_EQ(describedOf("text"), (std::vector<std::string>{
                                       "text 284 -30 22 主桁直角方向",
                                       "text 92 178 22 ab",
                                       "text 51 189 22 ab",
                                       "text 115 189 22 ab",
                                       "text 41 189 22 ab",
                                       "text 61 -12 22 ab",
                                       "text 28 79 22 ab",
                                   }));
    EXPECT_EQ(verticalEnd, (DxfPoint{92, 222}));
    // Vertical texts are bracketed by the angle.
    EXPECT_EQ(describedOf("angle"), (std::vector<std::string>{"angle 90", "angle 0", "angle 90", "angle 0"}));
}

TEST_F(DxfDrawingTest, TextHeightChangesPlacementAndWidth) {
    CDxfDrawing d;
    startDrawing(d);
    EXPECT_EQ(d.SetDxfTextHeight(11.0), 22.0);
    DxfPoint end{};
    d.DrawDxfTextBeside(end, 100, 100, 100, 100, "主桁", 0x00, 0);
    EXPECT_EQ(describedOf("text"), std::vector<std::string>{"text 89 95 11 主桁"});
    EXPECT_EQ(end, (DxfPoint{111, 95}));
}

TEST_F(DxfDrawingTest, LineAttributeStartsAtSevenAndRestores) {
    CDxfDrawing d;
    startDrawing(d);
    EXPECT_EQ(d.SetDxfLineAttribute(16), DxfWriter::kInitialLineAttribute);
    EXPECT_EQ(d.SetDxfLineAttribute(7), 16);
}

TEST_F(DxfDrawingTest, ExtentsSolidsCircleAndNumberMarkCalls) {
    CDxfDrawing d;
    startDrawing(d);
    d.SetDxfExtents(0, 0, 700, 500);
    d.FillDxfRectangle(10, 20, 30, 40);
    d.FillDxfTriangle(0, 0, 10, 0, 5, 8);
    // A circle is a closed polyline of two half circles (bulge 1).
    d.DrawDxfCircle(50, 60, 7);
    d.DrawDxfCircle(50, 60, 0); // no radius: nothing
    d.DrawDxfNumberMark(5, 6, 2);
    EXPECT_EQ(described(), (std::vector<std::string>{
                               "extent 0 0",
                               "extent 700 500",
                               "solid 10 20 10 40 30 20 30 40",
                               "solid 0 0 10 0 5 8 5 8",
                               "polyline 1",
                               "vertex 43 60 1",
                               "vertex 57 60 1 last",
                               "number 5 6 2",
                           }));
}

namespace {

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST_F(DxfDrawingTest, LoadArrows) {
    CDxfDrawing d;
    startDrawing(d);
    d.DrawDxfLoadArrows(0, 0, 0, 60, 100, 0, 100, 60, 0, 1, 20);
    // Base and load line, marks at 0 .. 80 each with a head, the closing
    // mark with its head.
    EXPECT_EQ(countOf("line"), 2 + 5 * 3 + 3);
    const auto lines = describedOf("line");
    EXPECT_TRUE(hasLine(lines, "line 0 0 100 0"));
    EXPECT_TRUE(hasLine(lines, "line 80 0 80 60"));
    EXPECT_TRUE(hasLine(lines, "line 100 0 100 60"));
    EXPECT_TRUE(hasLine(lines, "line -4 15 0 0"));

    calls.clear();
    d.DrawDxfLoadArrows(0, 0, 0, 10, 100, 0, 100, 60, 0, 0, 20);
    const auto sloped = describedOf("line");
    EXPECT_TRUE(hasLine(sloped, "line 0 0 0 10"));
    EXPECT_FALSE(hasLine(sloped, "line -4 15 0 0")); // 10 high: no head
    EXPECT_TRUE(hasLine(sloped, "line 16 15 20 0"));  // 20 high: a head
    EXPECT_FALSE(hasLine(sloped, "line 0 0 100 0"));  // no base line

    calls.clear();
    d.DrawDxfLoadArrows(0, 0, 50, 60, 100, 0, 50, 80, 0, 1, 20); // load line parallel to the marks
    d.DrawDxfLoadArrows(0, 0, 0, 60, 100, 0, 100, 60, 0, 1, 0);  // no spacing: no marks
    EXPECT_EQ(countOf("line"), 2);
}

TEST_F(DxfDrawingTest, NoComponentDrawsNothingAndSaveFails) {
    SetDxfComponentMakerForTesting([] { return std::unique_ptr<DxfComponent>(); });
    halvane::RecordingMessages messages;
    halvane::SetMessageSink(&messages);
    CDxfDrawing d;
    EXPECT_FALSE(d.CreateDxfComponent());
    halvane::SetMessageSink(nullptr);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "error");
    d.DrawDxfLine(0, 0, 1, 1);
    EXPECT_FALSE(d.SaveDxfFile(folder + "x.dxf"));
    EXPECT_FALSE(halvane::files::FileExists(folder + "x.dxf"));
}

TEST_F(DxfDrawingTest, SaveReleasesTheComponentOnce) {
    CDxfDrawing d;
    startDrawing(d);
    EXPECT_TRUE(d.SaveDxfFile("/somewhere/a.dxf"));
    EXPECT_FALSE(d.SaveDxfFile("/somewhere/a.dxf")) << "the component went with the first save";
    EXPECT_EQ(countOf("save"), 1);
}

TEST_F(DxfDrawingTest, FailedSaveLeavesNoFile) {
    CDxfDrawing d;
    ASSERT_TRUE(d.CreateDxfComponent()); // the real writer
    d.DrawDxfLine(0, 0, 10, 10);
    const std::string missing = folder + "no-such-folder/fig.dxf";
    EXPECT_FALSE(d.SaveDxfFile(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
    // Nothing half-written is left beside the target either.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(DxfDrawingTest, WrittenFileReadsBackWithItsEntitiesAndTexts) {
    recordDrawings(true);
    CDxfDrawing d;
    ASSERT_TRUE(d.CreateDxfComponent());
    d.SetDxfExtents(0, 0, 700, 500);
    d.DrawDxfLine(0, 0, 100, 100);
    const unsigned char old = d.SetDxfLineAttribute(16);
    d.DrawDxfLoadArrows(0, 300, 0, 360, 100, 300, 100, 360, 0, 1, 20);
    d.SetDxfLineAttribute(old);
    d.FillDxfRectangle(10, 20, 30, 40);
    d.FillDxfTriangle(0, 0, 10, 0, 5, 8);
    d.DrawDxfCircle(150, 200, 10);
    DxfPoint end{};
    d.DrawDxfTextBeside(end, 100, 100, 100, 100, "主桁直角方向", 0x20, 0);
    d.DrawDxfTextBeside(end, 100, 100, 100, 100, "ﾎﾞﾙﾄ ①Ⅹ", 0x10, 1);
    d.DrawDxfTextAt(300.0, 50.0, "主桁方向", false);
    d.DrawDxfNumberMark(200, 200, 3);
    const std::string path = folder + "all.dxf";
    ASSERT_TRUE(d.SaveDxfFile(path));

    std::string output;
    bool passed = false;
    if (!RunDxfChecker(ExpectationsFromCalls(path, calls), output, passed))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    EXPECT_TRUE(passed) << output;
    // Corrupt expectations must fail, so a passing check means something.
    if (!RunDxfChecker({path, "--count", "LINE=1", "--text", "missing"}, output, passed))
        GTEST_SKIP();
    EXPECT_FALSE(passed);

    std::string bytes;
    ASSERT_TRUE(halvane::files::ReadWholeFile(path, bytes));
    EXPECT_NE(bytes.find("AC1009"), std::string::npos);
    EXPECT_NE(bytes.find("ANSI_932"), std::string::npos);
    EXPECT_NE(bytes.find("\x8e\xe5\x8c\x85"), std::string::npos); // 主桁 in CP932
    EXPECT_NE(bytes.find(" 62\r\n    16\r\n"), std::string::npos);   // the attribute as the colour
}
