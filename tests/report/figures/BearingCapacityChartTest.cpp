#include "tests/support/FigurePageViews.h"

#include "DxfTestSupport.h"
#include "data/UnitSystem.h"

#include <string>
#include <vector>

using testsupport::WriteBearingChart;
using testsupport::WriteShapeView;

namespace {

class BearingCapacityChartTest : public DxfTest {
protected:
    void TearDown() override {
        g_UnitSystem = 1;
        DxfTest::TearDown();
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back(c.text);
        return out;
    }
};

} // namespace

// The same chart in both unit systems but for the vertical axis: its ticks
// count kN/m2 in SI and tf/m2 in conventional units, and its unit says so.
TEST_F(BearingCapacityChartTest, VerticalAxisFollowsTheUnits) {
    struct Case {
        int units;
        const char* tick1;
        const char* tick2;
        const char* unit;
    };
    const Case cases[] = {{1, "50", "100", "（ｋＮ／ｍ２）"}, {0, "5", "10", "（ｔｆ／ｍ２）"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        g_UnitSystem = c.units;
        calls.clear();
        recordDrawings(true);
        std::string path;
        ASSERT_EQ(WriteBearingChart(path, folder, "shijiryokuzu.dxf"), FigureStatus::Written);
        EXPECT_EQ(path, folder + "shijiryokuzu.dxf");
        const std::vector<std::string> want = {"0", "5", "10", "15", c.tick1, c.tick2, c.unit, "ｑｄ／Ｎ", "ｌ/Ｄ",
                                               "ここに、", "ｌ：根入れ長（ｍ）", "Ｄ：地中連続壁の壁厚（ｍ）",
                                               "Ｎ：先端地盤のＮ値（Ｎ≦３０）",
                                               "地中連続壁の先端地盤の極限支持力度（砂質土）"};
        EXPECT_EQ(texts(), want);

        keepForReadBack(path);
    }
}

// The two guide lines alone are drawn with attribute 16, and the attribute
// in force before is in force again after each.
TEST_F(BearingCapacityChartTest, GuideLinesAloneCarryAttribute16) {
    recordDrawings();
    std::string path;
    ASSERT_EQ(WriteBearingChart(path, folder, "chart.dxf"), FigureStatus::Written);
    // The guide lines are dashed as in the printed chart: dashes along
    // y 370 from x 200 to 400 and along x 400 from y 170 to 370, gaps
    // between them.
    int attribute = 7;
    int across = 0;
    int down = 0;
    double acrossRun = 0.0;
    double downRun = 0.0;
    for (const DxfCall& c : calls) {
        if (c.op == "attribute") {
            attribute = static_cast<int>(c.args[0]);
        } else if (c.op == "line" && attribute == 16) {
            const double x1 = c.args[0], y1 = c.args[1], x2 = c.args[2], y2 = c.args[3];
            if (y1 == 370 && y2 == 370 && x1 >= 200 && x2 <= 400) {
                ++across;
                acrossRun += x2 - x1;
            } else if (x1 == 400 && x2 == 400 && y1 >= 170 && y2 <= 370) {
                ++down;
                downRun += y2 - y1;
            } else {
                ADD_FAILURE() << "a guide dash off the guides: " << DescribeDxfCall(c);
            }
        }
    }
    EXPECT_EQ(attribute, 7);
    EXPECT_GT(across, 2);
    EXPECT_GT(down, 2);
    EXPECT_GT(acrossRun, 50.0);
    EXPECT_LT(acrossRun, 150.0);
    EXPECT_GT(downRun, 50.0);
    EXPECT_LT(downRun, 150.0);
}
