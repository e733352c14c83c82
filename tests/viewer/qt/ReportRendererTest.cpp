// The report documents as the viewer lays them out on A4: every page of both
// examples, and of variants with every truck, crane and L-load case, ten
// girders and every kind of arbitrary load, fits its page at full size (the
// page as the page view paints it is drawn unscaled), and no page is empty
// (also where a section writes nothing).

#include "viewer/ReportRenderer.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "tools/support/ReportRoad.h"
#include "viewer/model/ReportModel.h"
#include "tests/support/LoadProject.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

// Every live-load kind in both directions, the L loads where they apply.
void everyLiveLoadCase() {
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SLiveLoadSetting& s = g_LiveLoadSettings[check];
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                if (check == kCheckFloorSystem && k >= LiveLoadKind::kLLoadOld)
                    continue;
                s.enabled[d][k] = 1;
                s.impact[d][k] = 0.2;
            }
        }
    }
}

// Ten girders over the width of the saved ones, each carrying a reaction
// row, and one arbitrary load of every type on every beam check.
void tenGirdersAndEveryArbitraryLoad() {
    SShapeData& s = g_ShapeData;
    const double first = s.girderPos[0];
    const double last = s.girderPos[std::clamp(s.girderCount, 1, kMaxGirders) - 1];
    s.girderCount = kMaxGirders;
    for (int i = 0; i < kMaxGirders; ++i)
        s.girderPos[i] = first + (last - first) * i / (kMaxGirders - 1);
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SFreeLoads& f = g_FreeLoads[check];
        f.count = 4;
        for (int i = 0; i < 4; ++i) {
            f.type[i] = i;
            f.startAcross[i] = first + 0.5 * i;
            f.endAcross[i] = i == 0 ? f.startAcross[i] : f.startAcross[i] + 2.0;
            f.startAlong[i] = 1.0;
            f.endAlong[i] = i == 0 ? 1.0 : 3.0;
            f.value1[i] = 5.0;
            f.value2[i] = 2.0;
            f.value3[i] = 1.0;
            f.value4[i] = 3.0;
            f.value5[i] = 0.5;
        }
    }
}

struct Variant {
    const char* name;
    std::function<void()> apply;
};

// A paint device that draws nothing and keeps the smallest scale anything
// was drawn at. Painted onto a target of the page's own size, a page that
// fits is drawn at 1 throughout (the figures' texts only turned); a page
// shrunk to hold its content is drawn smaller.
class DrawnScaleEngine final : public QPaintEngine {
public:
    DrawnScaleEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    double smallest = 1.0;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_scale = std::min(std::hypot(state.transform().m11(), state.transform().m12()),
                               std::hypot(state.transform().m21(), state.transform().m22()));
    }
    void drawRects(const QRectF*, int) override { drew(); }
    void drawLines(const QLineF*, int) override { drew(); }
    void drawEllipse(const QRectF&) override { drew(); }
    void drawPath(const QPainterPath&) override { drew(); }
    void drawPoints(const QPointF*, int) override { drew(); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { drew(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { drew(); }
    void drawTextItem(const QPointF&, const QTextItem&) override { drew(); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { drew(); }

private:
    void drew() { smallest = std::min(smallest, m_scale); }
    double m_scale = 1.0;
};

class DrawnScaleDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    double smallest() const { return m_engine.smallest; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return static_cast<int>(std::ceil(ReportRenderer::kPageWidth));
        case PdmHeight: return static_cast<int>(std::ceil(ReportRenderer::kPageHeight));
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmNumColors: return 2;
        case PdmDepth: return 1;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 720;   // the layout's tenth of a point
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable DrawnScaleEngine m_engine;
};

// The smallest scale page index is drawn at, painted as the page view does.
double drawnScale(ReportRenderer& renderer, int index) {
    DrawnScaleDevice device;
    QPainter painter(&device);
    renderer.paintPage(painter, index, QRectF(0.0, 0.0, ReportRenderer::kPageWidth, ReportRenderer::kPageHeight));
    painter.end();
    return device.smallest();
}

class ReportPagesFitTest : public testing::TestWithParam<const char*> {
protected:
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
    }

    // The document of the batch output of everything that calculates.
    std::string writeDocument(const Variant& variant, const QString& folder) {
        const std::string project = std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam();
        auto doc = std::make_unique<ProjectDocument>();
        EXPECT_EQ(testsupport::LoadProjectFile(*doc, project), LoadStatus::Ok);
        variant.apply();
        halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
        return halvane::report_tool::writeReport(*doc, halvane::report_tool::ReportItems{}, project,
                                                 folder.toStdString());
    }
};

bool isEmpty(const viewer::ReportPage& page) {
    return std::none_of(page.lines.begin(), page.lines.end(), [](const viewer::ReportLine& line) {
        return line.kind != viewer::LineKind::Text || line.text.find_first_not_of(' ') != std::string::npos;
    });
}

TEST_P(ReportPagesFitTest, EveryPageFitsAtFullSize) {
    const Variant variants[] = {
        {"as saved", [] {}},
        {"every truck, crane and L-load case", everyLiveLoadCase},
        {"ten girders, every arbitrary load", tenGirdersAndEveryArbitraryLoad},
        // The pile member listing then writes nothing and must leave no page.
        {"pile calculation type 1", [] { g_CalcConditions.pileCalcType = 1; }},
        {"all of these",
         [] {
             everyLiveLoadCase();
             tenGirdersAndEveryArbitraryLoad();
         }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const std::string path = writeDocument(v, folder.path());
        ASSERT_FALSE(path.empty());
        viewer::PagedDocument document;
        ASSERT_EQ(viewer::LoadReportDocument(path, document), viewer::DocumentStatus::Ok);
        ReportRenderer renderer(document, folder.path().toStdString());
        EXPECT_GT(renderer.pageCount(), 20);
        int shrunk = 0;
        int empty = 0;
        for (int i = 0; i < renderer.pageCount(); ++i) {
            const double scale = drawnScale(renderer, i);
            if (scale < 1.0 - 1e-9 && shrunk++ < 5)
                ADD_FAILURE() << "page " << i + 1 << " is drawn at " << scale;
            if (isEmpty(document.page(i)) && empty++ < 5)
                ADD_FAILURE() << "page " << i + 1 << " is empty";
        }
        EXPECT_EQ(shrunk, 0) << "pages shrunk";
        EXPECT_EQ(empty, 0) << "empty pages";
        ProjectDocument::ResetDesignData();
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ReportPagesFitTest, testing::Values("jetty-si.pzs", "deck-conventional.pzm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name(info.param);
                             name.erase(name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
