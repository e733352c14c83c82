/*
 * Builds single views and either writes them to a file or paints them on a device. The load and
 * crane views come in pairs that hand a small lambda to Write or Paint, which supplies the model,
 * the project's conditions and the caption flag. The shape and bearing-capacity views instead take
 * one figure out of a whole page, through WritePageView. The conditions depend on the global
 * g_CurrentCheck and the bearing chart on g_UnitSystem, so a test must set these before the call.
 */
#pragma once
// The live-load sheets' views one by one, as the figure pages hold them:
// built on the project's records of the current check and written as the
// viewer writes them (captioned, one to one) or painted as the printed page
// paints them (uncaptioned, fitted into the frame). For the tests that look
// at one view.

#include "content/blocks/Blocks.h"
#include "content/figures/CraneFigure.h"
#include "content/figures/FigurePage.h"
#include "content/figures/VehicleFigure.h"
#include "data/CheckState.h"
#include "data/UnitSystem.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintPage.h"
#include "report/figures/SheetFigureFile.h"

#include <string>
#include <string_view>

namespace testsupport::sheet {

using Model = halvane::figure::FigureModel;
using Conditions = halvane::figure::SheetConditions;
using namespace halvane::figure;

// A model built on the viewer's sheet, one to one, as folder + fileName.
inline FigureStatus WriteSheetFigure(std::string& result, std::string_view folder, std::string_view fileName,
                                     const FigureModel& model, SheetSize size) {
    // The model is wrapped as a page figure so that WriteFigureFile can write it, the same
    // function WritePageView ends in. f holds its own copy, and the caller's model stays as it
    // was.
    PageFigure f;
    f.model = model;
    f.sheet = size;
    f.file = fileName;
    return WriteFigureFile(result, folder, f);
}

// Looked up anew on every call, so a change of g_CurrentCheck between two views takes effect at
// the next one. Only the sheet part of the records is handed on.
inline Conditions ProjectConditions() {
    return halvane::figure::ProjectFigureRecords(g_CurrentCheck).sheet;
}

// build(model, conditions, caption) builds the view.
template <typename Build>
FigureStatus Write(std::string& result, std::string_view folder, std::string_view name, Build build) {
    halvane::figure::FigureModel model;
    // The builder both fills the model and returns the sheet size, so it has to run before the
    // file can be written.
    const halvane::figure::SheetSize size = build(model, ProjectConditions(), true);
    return WriteSheetFigure(result, folder, name, model, size);
}

// Calls build with the same arguments as Write, except that caption is false. The sheet size it
// returns is dropped, because SheetFigureStyle works from the model and rect.
template <typename Build>
void Paint(halvane::draw::Device& dc, halvane::draw::Rect rect, Build build) {
    halvane::figure::FigureModel model;
    (void)build(model, ProjectConditions(), false);
    PaintFigureOnDevice(dc, model, SheetFigureStyle(model, rect));
}

// View view of the viewer's page of a request on records, written under
// name.
inline FigureStatus WritePageView(std::string& result, std::string_view folder, std::string_view name,
                                  const content::FigureRequest& request, const FigureRecords& records, int view) {
    FigurePage page;
    // A page that cannot be built ends here, before its figures are indexed and before
    // WriteFigureFile is reached.
    if (!BuildFigurePage(page, request, 8, FigureOutput::Viewer, records))
        return FigureStatus::NothingToDraw;
    // view counts from 0 in the page's order. at throws std::out_of_range for a view the page does
    // not have, and for a negative one too, since the cast turns it into a huge index. Taking a
    // reference puts the new name into the page's own figure without copying its model.
    PageFigure& figure = page.figures.at(static_cast<std::size_t>(view));
    figure.file = name;
    return WriteFigureFile(result, folder, figure);
}

// check goes in as the first of the request's four numbers; it comes from the argument, not from
// g_CurrentCheck. View 0 is the page's first figure.
inline FigureStatus DrawShapeAcross(std::string& result, std::string_view folder, std::string_view name,
                                    const SShapeData& shape, int check) {
    FigureRecords records;
    // Only the address is stored, so shape must live until the page is built and written, which a
    // caller's argument does.
    records.shape = &shape;
    return WritePageView(result, folder, name, {content::ContentFigure::StructureShape, {check, 0, 0, 0}}, records,
                         0);
}

// Written from the page's second figure, view 1, with a request whose second number is 1 and whose
// others are 0. The request and the view index have to be changed together.
inline FigureStatus DrawShapeAlong(std::string& result, std::string_view folder, std::string_view name,
                                   const SShapeData& shape) {
    FigureRecords records;
    records.shape = &shape;
    return WritePageView(result, folder, name, {content::ContentFigure::StructureShape, {0, 1, 0, 0}}, records, 1);
}

inline FigureStatus DrawBearingCapacityChart(std::string& result, std::string_view folder, std::string_view name) {
    FigureRecords records;
    // The unit system becomes a plain flag: 1 gives true, every other value false. No shape is
    // set, as the chart is requested without one.
    records.si = g_UnitSystem == 1;
    return WritePageView(result, folder, name, {content::ContentFigure::BearingCapacityChart, {}}, records, 0);
}

// One pair per view: the viewer's file and the printed figure.
inline FigureStatus DrawTLoadFront(std::string& result, std::string_view folder, std::string_view file,
                         const STLoad& r, int v) {
    // The lambda holds r and v by reference. That works because Write calls it before returning
    // and stores it nowhere; the same goes for the lambdas below.
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        return BuildTLoadFront(m, r, v, c, caption);
    });
}
// The page argument is unused here and in the other Paint functions; rect alone places the view.
inline void PaintTLoadFront(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const STLoad& r, int v) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        return BuildTLoadFront(m, r, v, c, caption);
    });
}
inline FigureStatus DrawTLoadSide(std::string& result, std::string_view folder, std::string_view file,
                         const STLoad& r, int v) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        return BuildTLoadSide(m, r, v, c, caption);
    });
}
inline void PaintTLoadSide(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const STLoad& r, int v) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        return BuildTLoadSide(m, r, v, c, caption);
    });
}
inline FigureStatus DrawTLoadPlan(std::string& result, std::string_view folder, std::string_view file,
                         const STLoad& r, int v) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        // The caption depends on the check as well. Write passes true, so with g_CurrentCheck 0
        // the builder gets true, and with 1 it gets false.
        return BuildTLoadPlan(m, r, v, c, caption && g_CurrentCheck == 0);
    });
}
inline void PaintTLoadPlan(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const STLoad& r, int v) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        // Paint passes false, so the whole condition is false whatever g_CurrentCheck holds, and
        // the printed plan is built uncaptioned.
        return BuildTLoadPlan(m, r, v, c, caption && g_CurrentCheck == 0);
    });
}
inline FigureStatus DrawLLoadSide(std::string& result, std::string_view folder, std::string_view file,
                         const SLLoad& r, int v) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        return BuildLLoadSide(m, r, v, c, caption);
    });
}
inline void PaintLLoadSide(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const SLLoad& r, int v) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        return BuildLLoadSide(m, r, v, c, caption);
    });
}
inline FigureStatus DrawLLoadPlan(std::string& result, std::string_view folder, std::string_view file,
                         const SLLoad& r, int v) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        // Unlike the plan of STLoad, the caption flag goes through as it is, whatever the current
        // check.
        return BuildLLoadPlan(m, r, v, c, caption);
    });
}
inline void PaintLLoadPlan(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const SLLoad& r, int v) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        return BuildLLoadPlan(m, r, v, c, caption);
    });
}
inline FigureStatus DrawLLoadSection(std::string& result, std::string_view folder, std::string_view file,
                         const SLLoad& r, int v) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        return BuildLLoadSection(m, r, v, c, caption);
    });
}
inline void PaintLLoadSection(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const SLLoad& r, int v) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        return BuildLLoadSection(m, r, v, c, caption);
    });
}
inline FigureStatus DrawCrawlerSide(std::string& result, std::string_view folder, std::string_view file,
                         const SCrawlerCrane& r, int v) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        // The conditions are those of the current check at the time of the call, so the same crane
        // can give another view after g_CurrentCheck changes.
        return BuildCrawlerSide(m, r, v, c, caption);
    });
}
inline void PaintCrawlerSide(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const SCrawlerCrane& r, int v) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        return BuildCrawlerSide(m, r, v, c, caption);
    });
}
inline FigureStatus DrawCrawlerPlan(std::string& result, std::string_view folder, std::string_view file,
                         const SCrawlerCrane& r, int v) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        return BuildCrawlerPlan(m, r, v, c, caption);
    });
}
inline void PaintCrawlerPlan(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const SCrawlerCrane& r, int v) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        return BuildCrawlerPlan(m, r, v, c, caption);
    });
}
inline FigureStatus DrawCrawlerSection(std::string& result, std::string_view folder, std::string_view file,
                         const SCrawlerCrane& r, int v) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        return BuildCrawlerSection(m, r, v, c, caption);
    });
}
inline void PaintCrawlerSection(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const SCrawlerCrane& r, int v) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        return BuildCrawlerSection(m, r, v, c, caption);
    });
}
inline FigureStatus DrawTruckCraneFront(std::string& result, std::string_view folder, std::string_view file,
                         const STruckCrane& r) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions&, bool caption) {
        // This builder takes no conditions, so the parameter stays unnamed. Write still looks them
        // up first, so g_CurrentCheck must hold a usable check even for this view.
        return BuildTruckCraneFront(m, r, caption);
    });
}
inline void PaintTruckCraneFront(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const STruckCrane& r) {
    Paint(dc, rect,
          [&](Model& m, const Conditions&, bool caption) {
        return BuildTruckCraneFront(m, r, caption);
    });
}
inline FigureStatus DrawTruckCraneSide(std::string& result, std::string_view folder, std::string_view file,
                         const STruckCrane& r) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions& c, bool caption) {
        // The only one of the four truck crane views whose builder gets the conditions.
        return BuildTruckCraneSide(m, r, c, caption);
    });
}
inline void PaintTruckCraneSide(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const STruckCrane& r) {
    Paint(dc, rect,
          [&](Model& m, const Conditions& c, bool caption) {
        return BuildTruckCraneSide(m, r, c, caption);
    });
}
inline FigureStatus DrawTruckCranePlan(std::string& result, std::string_view folder, std::string_view file,
                         const STruckCrane& r) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions&, bool caption) {
        return BuildTruckCranePlan(m, r, caption);
    });
}
inline void PaintTruckCranePlan(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const STruckCrane& r) {
    Paint(dc, rect,
          [&](Model& m, const Conditions&, bool caption) {
        // Built from r and the caption flag alone, so file and print differ in the caption flag
        // and the scaling, not in the data.
        return BuildTruckCranePlan(m, r, caption);
    });
}
inline FigureStatus DrawTruckCraneWork(std::string& result, std::string_view folder, std::string_view file,
                         const STruckCrane& r) {
    return Write(result, folder, file,
                 [&](Model& m, const Conditions&, bool) {
        // Neither the conditions nor the caption flag reach the builder, so the true that Write
        // passes has no effect here.
        return BuildTruckCraneWork(m, r);
    });
}
inline void PaintTruckCraneWork(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                 const STruckCrane& r) {
    Paint(dc, rect,
          [&](Model& m, const Conditions&, bool) {
        // Gets the same arguments as the file version, r alone. The false from Paint therefore
        // removes nothing: whatever text the builder puts into the model is printed too.
        return BuildTruckCraneWork(m, r);
    });
}

} // namespace testsupport::sheet
