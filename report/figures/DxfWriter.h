#pragma once
// The DXF component of the report figures: collects the entities of one
// drawing and writes them as an ASCII DXF file of release 12 (AC1009), code
// page ANSI_932, so that the texts stay in their CP932 bytes.
//
// What each call becomes:
// - line: LINE; text: TEXT in the one style STANDARD, rotated by the current
//   text angle; solid: SOLID; polyline: POLYLINE, VERTEX..., SEQEND.
// - junctionMark: a CIRCLE of the given radius at the point.
// - numberMark: a CIRCLE of radius 12 centred 40 below the point (clear of
//   the support triangle that stands on it) with the number counted from 1
//   centred inside.
// - The line attribute is the colour number (group 62) of every entity drawn
//   after it is set; it starts at 7, the drawing colour. Values 0 and above
//   255 are written without a colour (the layer's).
// - The header's extents are the rectangle spanned by the extent points.

#include "report/figures/DxfComponent.h"

#include <cstddef>
#include <string>

class DxfWriter final : public DxfComponent {
public:
    static constexpr unsigned char kInitialLineAttribute = 7;

    void addExtentPoint(double x, double y) override;
    void line(double x1, double y1, double x2, double y2) override;
    unsigned char lineAttribute() const override { return m_attribute; }
    void setLineAttribute(int value) override { m_attribute = static_cast<unsigned char>(value & 0xFF); }
    void junctionMark(double x, double y, double radius) override;
    void numberMark(double x, double y, int number) override;
    void text(double x, double y, std::string_view cp932, double height) override;
    void setTextAngle(double degrees) override { m_textAngle = degrees; }
    void solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4) override;
    void beginPolyline(int flag) override;
    void polylineVertex(double x, double y, double bulge, bool last) override;
    [[nodiscard]] bool save(const std::string& path) override;

    // The whole file as save writes it.
    std::string contents();

private:
    void startEntity(const char* type);
    void closePolyline();
    void group(int code, const char* value);
    void group(int code, std::string_view value);
    void group(int code, double value);
    void group(int code, int value);
    void point(int code, double x, double y);
    void circle(double x, double y, double radius);
    void textEntity(double x, double y, std::string_view cp932, double height, bool centred);

    void flush();

    std::string m_entities;
    // Groups are put together here and reach m_entities a buffer at a time:
    // a report writes some millions of them, nearly all short.
    char m_pending[4096];
    std::size_t m_pendingSize = 0;
    bool m_haveExtents = false;
    double m_minX = 0.0, m_minY = 0.0, m_maxX = 0.0, m_maxY = 0.0;
    unsigned char m_attribute = kInitialLineAttribute;
    double m_textAngle = 0.0;
    bool m_polylineOpen = false;
};
