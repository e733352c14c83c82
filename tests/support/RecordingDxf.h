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
