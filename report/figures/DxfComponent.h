#pragma once
// The drawing component behind every report figure: it takes entities in
// drawing units (x to the right, y upwards) and writes them as one DXF file.
// CDxfDrawing drives it; DxfWriter writes the file, RecordingDxf keeps the
// list of calls for tests.
//
// Texts reach the component as CP932 bytes, the encoding of the file.

#include <memory>
#include <string>
#include <string_view>

class DxfComponent {
public:
    virtual ~DxfComponent() = default;

    // One corner of the figure's rectangle; the file's extents span every
    // corner given.
    virtual void addExtentPoint(double x, double y) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // The attribute that every following entity carries (its colour number).
    virtual unsigned char lineAttribute() const = 0;
    virtual void setLineAttribute(int value) = 0;
    // A small circle of the given radius where two links of a dimension
    // chain meet.
    virtual void junctionMark(double x, double y, double radius) = 0;
    // The numbered mark of a support: number is the 0-based girder or pile
    // number; the mark shows it counted from 1 in a circle of
    // kNumberMarkCircle centred kNumberMarkBelow under the point.
    virtual void numberMark(double x, double y, int number) = 0;
    static constexpr double kNumberMarkCircle = 12.0;
    static constexpr double kNumberMarkBelow = 40.0;
    // A text whose insertion point is (x, y): the start of the foot of its
    // cell, the face's descent under its base line. Turned by the current
    // text angle.
    virtual void text(double x, double y, std::string_view cp932, double height) = 0;
    virtual void setTextAngle(double degrees) = 0;
    // A filled quadrilateral; the corners in the DXF order (the third and
    // fourth across from the first two).
    virtual void solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) = 0;
    // flag 1 closes the polyline. The vertex with last set ends it.
    virtual void beginPolyline(int flag) = 0;
    virtual void polylineVertex(double x, double y, double bulge, bool last) = 0;
    // Writes the drawing to path; false when the file could not be written,
    // in which case no file is left under that name.
    [[nodiscard]] virtual bool save(const std::string& path) = 0;
};

// Makes the component of a new drawing: a DxfWriter. It is alone in its
// file, so that a program may link a maker of its own in its place.
std::unique_ptr<DxfComponent> MakeDxfComponent();
