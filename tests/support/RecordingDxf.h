#pragma once
// A drawing component for tests: keeps every call in a log the test owns (the
// drawing releases its component when it saves) and passes it on to another
// component when given one, so that a test can check the calls and the file.

#include "report/figures/DxfComponent.h"

#include <memory>
#include <string>
#include <vector>

struct DxfCall {
    std::string op;           // "line", "text", "solid", ... as the method is named
    std::vector<double> args; // the numbers in call order
    std::string text;         // texts as UTF-8; the save path
};

// One line per call: "line 100 56 100 80", "text 284 -30 22 主桁方向",
// "vertex 1 2 0 last".
std::string DescribeDxfCall(const DxfCall& call);
std::vector<std::string> DescribeDxfCalls(const std::vector<DxfCall>& calls);

class RecordingDxf final : public DxfComponent {
public:
    explicit RecordingDxf(std::vector<DxfCall>& log, std::unique_ptr<DxfComponent> next = nullptr)
        : m_log(log), m_next(std::move(next)) {}

    void addExtentPoint(double x, double y) override;
    void line(double x1, double y1, double x2, double y2) override;
    unsigned char lineAttribute() const override;
    void setLineAttribute(int value) override;
    void junctionMark(double x, double y, double radius) override;
    void numberMark(double x, double y, int number) override;
    void text(double x, double y, std::string_view cp932, double height) override;
    void setTextAngle(double degrees) override;
    void solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4) override;
    void beginPolyline(int flag) override;
    void polylineVertex(double x, double y, double bulge, bool last) override;
    // Without a next component the save succeeds unless failSave is set.
    [[nodiscard]] bool save(const std::string& path) override;

    bool failSave = false;

private:
    void add(const char* op, std::vector<double> args, std::string text = {});

    std::vector<DxfCall>& m_log;
    std::unique_ptr<DxfComponent> m_next;
    unsigned char m_attribute = 7;
};

// A drawing component that keeps only the line attribute (which the drawing
// reads back) and saves nothing, for a test that reads the report's text
// but none of its figure files: the text names the same files either way.
class DiscardingDxf final : public DxfComponent {
public:
    void addExtentPoint(double, double) override {}
    void line(double, double, double, double) override {}
    unsigned char lineAttribute() const override { return m_attribute; }
    void setLineAttribute(int value) override { m_attribute = static_cast<unsigned char>(value & 0xFF); }
    void junctionMark(double, double, double) override {}
    void numberMark(double, double, int) override {}
    void text(double, double, std::string_view, double) override {}
    void setTextAngle(double) override {}
    void solid(double, double, double, double, double, double, double, double) override {}
    void beginPolyline(int) override {}
    void polylineVertex(double, double, double, bool) override {}
    [[nodiscard]] bool save(const std::string&) override { return true; }

private:
    unsigned char m_attribute = 7;
};
