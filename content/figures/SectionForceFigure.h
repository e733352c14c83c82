#pragma once
// The section-force diagrams beside the load figures of the floor-system and
// main-girder sections, one drawing for the viewer's figures and the printed
// pages: a curve through 60 samples along the beam, the axes with their sign
// marks, a marker at the extreme value's position Xmax and the extreme value
// itself.
//
// Model units are the viewer's drawing units (x to the right, y upwards; the
// area's top is its smaller y). A zero extreme value (and zero samples) draws
// a flat curve on the axis with the labels of a positive one.

#include "content/figures/FigureModel.h"

struct SShapeData;
struct SFloorCaseRecord;
struct SFloorFreeLoadBlock;
struct SGirderCaseRecord;
struct SGirderFreeLoadResult;

inline constexpr int kCurveSamples = 60;

namespace halvane::figure {

inline constexpr double kSectionForceTextHeight = 22.0;

// The four curves: Moment and Shear of the live loads (and of the arbitrary
// loads across the girders), GirderMoment and GirderShear of the arbitrary
// loads along the main girder, scaled to the largest magnitude.
enum class SectionForceCurve : uint8_t { Moment, Shear, GirderMoment, GirderShear };

struct SectionForceArea {
    int left = 0;
    int top = 0;      // the smaller y
    int right = 0;
    int bottom = 0;
};

struct SectionForceInput {
    SectionForceCurve curve = SectionForceCurve::Moment;
    SectionForceArea area;
    const double* positions = nullptr;   // kCurveSamples, m from the beam's left end
    const double* values = nullptr;      // kCurveSamples
    double xmax = 0.0;
    double length = 0.0;                 // m
    double extreme = 0.0;
    int mode = 0;                        // moments: 0 a span, 1 two spans, 2 a cantilever
    bool si = true;                      // two decimals in SI units, three otherwise
};

// The areas the figures below draw their curves in: the beam's left end at
// left, its right end at right.
inline constexpr SectionForceArea kLiveForceArea{200, 0, 800, 450};
// The floor span's loading ends at 790 on its sheet: its curve ends there too.
inline constexpr SectionForceArea kFloorLiveForceArea{200, 0, 790, 450};
inline constexpr SectionForceArea kFreeForceArea{200, 20, 790, 410};
inline constexpr SectionForceArea kGirderFreeForceArea{200, 60, 790, 400};

// A curve's input in the unit system si says.
SectionForceInput CurveInput(SectionForceCurve curve, SectionForceArea area, const double* positions,
                             const double* values, double xmax, double length, double extreme, int mode, bool si);

// Adds one curve with its axes and labels to the model (nothing without
// samples) and keeps its labels apart.
void BuildSectionForceCurve(FigureModel& model, const SectionForceInput& in);

// The beam length and curve mode of a main-girder beam model 0-5: overhang
// Ll, span L, adjacent span Ln, overhang Lr, Ll + L, Ln + Lr. Another model
// gives 0 m and mode 0.
struct GirderBeamModel {
    double length;
    int mode;
};
GirderBeamModel GirderBeamModelOf(const SShapeData& shape, int model);

// The figures of the report items on the given structure, in the unit
// system si says, built into model (cleared first). code is the live-load
// listing kind 1-15, effect 0 moment / 1 shear, direction 0 parallel / 1
// orthogonal, loadType 0-3. caption adds the direction under the curve as
// the viewer's figure shows it (the printed page captions the frame
// itself). A floor span whose girder has none after it draws no curve.
void BuildLiveSectionForce(FigureModel& model, const SShapeData& shape, bool si, const SFloorCaseRecord& record,
                           int code, int effect, int direction, bool caption);
void BuildFreeSectionForce(FigureModel& model, const SShapeData& shape, bool si, const SFloorFreeLoadBlock& block,
                           int loadType, int effect, bool caption);
void BuildGirderDirLiveSectionForce(FigureModel& model, const SShapeData& shape, bool si,
                                    const SGirderCaseRecord& record, int code, int effect, int direction,
                                    bool caption);
void BuildGirderDirFreeSectionForce(FigureModel& model, const SShapeData& shape, bool si,
                                    const SGirderFreeLoadResult& block, int loadType, int effect);

} // namespace halvane::figure

// The spacing T of main girders g and g + 1 (a floor-system span); false
// when g + 1 is not one of the structure's girders.
[[nodiscard]] bool FloorGirderSpacing(const SShapeData& shape, int g, double& T);
