/*
 * Each figure is made in two steps: an input is built from raw lists or a result record, then
 * turned into a PageFigure for the viewer or for print. The Draw functions pass the viewer's view
 * to Write, which makes a file and returns its status; the Paint functions pass the print view to
 * Paint, which fits it to a rectangle on a device. The view builders between them settle the
 * caption and, for some figures, whether there is anything to draw. The shape, load conditions and
 * current check come from project-wide records read at the call, so a test sets these first.
 */
#pragma once
// Reaction figures one at a time, as the figure pages hold them: a loaded
// beam's view built on the project's records of the current check, written
// as the viewer writes it or painted as the printed page fits it into its
// frame. For the tests that look at one figure from its lists.

#include "content/figures/FigurePage.h"
#include "content/figures/ReactionFigureInputs.h"
#include "content/figures/ReactionFigurePages.h"
#include "tests/support/ProjectFigureInputs.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/ReactionFigures.h"
#include "report/figures/SheetFigureFile.h"
#include "tests/support/ProjectFigureInputs.h"

#include <string>
#include <string_view>

namespace testsupport::reaction {

using namespace halvane::figure;

// Adds the caption and the records of the check that is current at the call. The drawn flag stays
// as ReactionView leaves it; a builder with a rule of its own, such as AlongView, sets it
// afterwards.
inline PageFigure View(const ReactionFigureInput& input, ReactionSheet sheet, BeamLoadNaming naming,
                       FigureOutput output) {
    // Only a Tall sheet that is not a pile's runs along the girder: Tall with Valued gives 主桁方向,
    // while Tall with PileReaction, or AcrossGirders with any naming, gives 主桁直角方向. A figure that
    // breaks this rule has to call ReactionView with its own caption, as FreeAlongView and
    // GirderAcrossView do.
    const bool along = sheet == ReactionSheet::Tall && naming != BeamLoadNaming::PileReaction;
    return ReactionView(input, sheet, naming, along ? "主桁方向" : "主桁直角方向", output,
                        ProjectFigureRecords(g_CurrentCheck));
}

// The view is taken by value, so naming it here leaves the caller's view as it was. The drawn flag
// is not looked at here but goes to WriteFigureFile with the rest of the view.
inline FigureStatus Write(std::string& path, std::string_view folder, std::string_view name, PageFigure view) {
    view.file = name;
    return WriteFigureFile(path, folder, view);
}

// The print side of Write. It returns nothing, so a test learns the outcome from the calls the
// device received.
inline void Paint(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const PageFigure& view) {
    // Leaving here, before a style is worked out, keeps the device untouched for a figure with
    // nothing to show.
    if (!view.drawn)
        return;
    DeviceFigureStyle style;
    // The frame chooses the fitting: Beam is fitted from the page and model alone, anything else
    // by ReactionFigureStyle, which also gets the device. Its flag is true for ReactionLine and
    // false for every other remaining fit.
    const bool fitted = view.frame.fit == FrameFit::Beam
                            ? BeamFigureStyle(page, view.model, rect, style)
                            : ReactionFigureStyle(dc, page, view.model, rect, view.frame.fit == FrameFit::ReactionLine,
                                                  style);
    // The style is used only when the fitting succeeded. A rectangle the figure cannot be fitted
    // to is passed over silently, and the test sees it only as missing drawing calls.
    if (fitted)
        PaintFigureOnDevice(dc, view.model, style);
}

// The loads of a live-load case across all girders from lists of 62.
inline ReactionFigureInput LiveAcross(const double* positions, const double* values, int kind, int direction) {
    // The flag is true for crawlerLoadMode 1 alone; every other mode passes false.
    return LiveReactionInfluenceInput(g_ShapeData, g_CalcConditions.crawlerLoadMode == 1, positions, values, kind,
                                      direction);
}

// Shares its input, sheet and naming with PaintLiveReactionInfluence and differs only in the
// output, so a change to one of these choices belongs in both functions.
inline FigureStatus DrawLiveReactionInfluence(std::string& path, std::string_view folder, std::string_view name,
                                              const double* positions, const double* values, int kind,
                                              int direction) {
    return Write(path, folder, name,
                 View(LiveAcross(positions, values, kind, direction), ReactionSheet::AcrossGirders,
                      BeamLoadNaming::Valued, FigureOutput::Viewer));
}

// The lists go through LiveAcross as for the viewer, so one set of positions and values can be
// checked in both outputs.
inline void PaintLiveReactionInfluence(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                       const double* positions, const double* values, int kind, int direction) {
    Paint(dc, page, rect,
          View(LiveAcross(positions, values, kind, direction), ReactionSheet::AcrossGirders, BeamLoadNaming::Valued,
               FigureOutput::Print));
}

// The governing girder along its spans; nothing to draw where the spans fit
// no influence line.
inline PageFigure AlongView(const ReactionFigureInput& input, FigureOutput output) {
    // Tall with Valued makes View choose the caption along the girder.
    PageFigure view = View(input, ReactionSheet::Tall, BeamLoadNaming::Valued, output);
    // This replaces the flag View returned: influence code 0 means no line, and any other code is
    // drawn. For print, Paint then stops at once.
    view.drawn = input.influenceCode != 0;
    return view;
}

// The table has ten numbers to a row, and entryCount states how many rows the caller passes. The
// printed counterpart has no such argument.
inline FigureStatus DrawNthGirderLiveLoad(std::string& path, std::string_view folder, std::string_view name,
                                          const int* spanFlags, const double (*entries)[10], int entryCount,
                                          const int* counts, int kind, int direction, int part, int reactionUnit) {
    return Write(path, folder, name,
                 AlongView(NthGirderLiveLoadInput(g_ShapeData, ProjectLoadConditions(), spanFlags, entries, entryCount, counts, kind, direction,
                                                  part, reactionUnit),
                           FigureOutput::Viewer));
}

// The row count is fixed at kAlongRowCapacity here, so the table handed in should have that many
// rows, where DrawNthGirderLiveLoad can be given a shorter one.
inline void PaintNthGirderLiveLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                   const int* spanFlags, const double (*entries)[10], const int* counts, int kind,
                                   int direction, int part, int reactionUnit) {
    Paint(dc, page, rect,
          AlongView(NthGirderLiveLoadInput(g_ShapeData, ProjectLoadConditions(), spanFlags, entries, kAlongRowCapacity, counts, kind,
                                           direction, part, reactionUnit),
                    FigureOutput::Print));
}

// The loads on the pile line around a pile.
inline FigureStatus DrawPileReactionFigure(std::string& path, std::string_view folder, std::string_view name,
                                           const ReactionFigureInput& input) {
    // PileReaction is what keeps the caption across the girders on this Tall sheet; with Valued
    // the same sheet would be captioned along them.
    return Write(path, folder, name,
                 View(input, ReactionSheet::Tall, BeamLoadNaming::PileReaction, FigureOutput::Viewer));
}

// Turns a pile's case into a figure input and leaves the rest to DrawPileReactionFigure. The
// direction does not affect the figure: 0 and 1 give the same one.
inline FigureStatus DrawPileReactionInfluence(std::string& path, std::string_view folder, std::string_view name,
                                              const SPileReactionCase& data, int loadForm, int /*direction*/) {
    return DrawPileReactionFigure(path, folder, name, PileReactionCaseInput(data, loadForm));
}

// Takes a finished input, not a result record, so a test that holds an SPileReactionCase converts
// it with PileReactionCaseInput first.
inline void PaintPileReactionFigure(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                    const ReactionFigureInput& input) {
    Paint(dc, page, rect, View(input, ReactionSheet::Tall, BeamLoadNaming::PileReaction, FigureOutput::Print));
}

// The arbitrary loads: count of one type across all girders from lists of
// 20, one girder's along its spans, and one type's on the pile line.
inline FigureStatus DrawFreeReactionInfluence(std::string& path, std::string_view folder, std::string_view name,
                                              const double* positions, const double* values, int type, int count) {
    // DeadLoads is not the Tall sheet, so View captions the figure 主桁直角方向.
    return Write(path, folder, name,
                 View(FreeReactionInfluenceInput(g_ShapeData, positions, values, type, count), ReactionSheet::DeadLoads,
                      BeamLoadNaming::Arbitrary, FigureOutput::Viewer));
}

// Must name the same sheet and naming as DrawFreeReactionInfluence for the two outputs to show the
// same figure.
inline void PaintFreeReactionInfluence(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                       const double* positions, const double* values, int type, int count) {
    Paint(dc, page, rect,
          View(FreeReactionInfluenceInput(g_ShapeData, positions, values, type, count), ReactionSheet::DeadLoads,
               BeamLoadNaming::Arbitrary, FigureOutput::Print));
}

// One builder for both outputs of a girder's arbitrary loads along its spans, so that the viewer's
// figure and the printed one cannot differ in input or caption.
inline PageFigure FreeAlongView(const int* spanFlags, const double* entries, int type, int count, int reactionUnit,
                                FigureOutput output) {
    const ReactionFigureInput input = NthGirderFreeLoadInput(g_ShapeData, spanFlags, entries, type, count,
                                                             reactionUnit);
    // ReactionView is called directly because View would caption a FreeLoads sheet 主桁直角方向, and
    // this figure runs along the girder.
    PageFigure view = ReactionView(input, ReactionSheet::FreeLoads, BeamLoadNaming::Arbitrary, "主桁方向", output,
                                   ProjectFigureRecords(g_CurrentCheck));
    // The same rule as in AlongView: influence code 0 leaves nothing to draw.
    view.drawn = input.influenceCode != 0;
    return view;
}

inline FigureStatus DrawNthGirderFreeLoad(std::string& path, std::string_view folder, std::string_view name,
                                          const int* spanFlags, const double* entries, int type, int count,
                                          int reactionUnit) {
    return Write(path, folder, name, FreeAlongView(spanFlags, entries, type, count, reactionUnit, FigureOutput::Viewer));
}

inline void PaintNthGirderFreeLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                   const int* spanFlags, const double* entries, int type, int count,
                                   int reactionUnit) {
    Paint(dc, page, rect, FreeAlongView(spanFlags, entries, type, count, reactionUnit, FigureOutput::Print));
}

// Uses the FreeLoads sheet like FreeAlongView, but with the caption across, and it keeps the drawn
// flag ReactionView set instead of testing the influence code.
inline FigureStatus DrawPileReactionFree(std::string& path, std::string_view folder, std::string_view name,
                                         const SPileFreeLoadResult& data, int type) {
    return Write(path, folder, name,
                 ReactionView(PileFreeReactionInput(data, type), ReactionSheet::FreeLoads, BeamLoadNaming::PileReaction,
                              "主桁直角方向", FigureOutput::Viewer, ProjectFigureRecords(g_CurrentCheck)));
}

// The loads across the main girders that give the governing girder its
// largest reaction: a live-load case (kind 1 to 15, direction 0 parallel,
// 1 orthogonal) and a part of the arbitrary loads (0 point, 1 uniform, 2
// varying across, 3 varying along), on their sheets under the caption
// across. The viewer writes the sheet whatever it holds; nothing is printed
// where the girders make no beam.
inline PageFigure GirderAcrossView(const ReactionFigureInput& input, ReactionSheet sheet, BeamLoadNaming naming,
                                   FigureOutput output) {
    // View cannot be used here: it would caption the Tall sheet of a live-load case 主桁方向, although
    // the loads lie across the girders.
    PageFigure view = ReactionView(input, sheet, naming, "主桁直角方向", output, ProjectFigureRecords(g_CurrentCheck));
    // With n at 0 the viewer's view is still marked as drawn and the print view is not, so Paint
    // returns before any fitting.
    view.drawn = output == FigureOutput::Viewer || input.n > 0;
    return view;
}

// A live-load case goes on the Tall sheet with Valued naming; the arbitrary loads below use
// GirderFreeLoads with Arbitrary. Each pair of Draw and Paint has to keep the same choice.
inline FigureStatus DrawLiveReactionLoad(std::string& path, std::string_view folder, std::string_view name,
                                         const SGirderCaseRecord& record, int kind, int direction) {
    return Write(path, folder, name,
                 GirderAcrossView(GirderLiveReactionInput(g_ShapeData, ProjectLoadConditions(), record, kind, direction), ReactionSheet::Tall,
                                  BeamLoadNaming::Valued, FigureOutput::Viewer));
}

inline void PaintLiveReactionLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                  const SGirderCaseRecord& record, int kind, int direction) {
    Paint(dc, page, rect,
          GirderAcrossView(GirderLiveReactionInput(g_ShapeData, ProjectLoadConditions(), record, kind, direction), ReactionSheet::Tall,
                           BeamLoadNaming::Valued, FigureOutput::Print));
}

// The part selects one of the four kinds of load in the block, so a full set of figures takes four
// calls, each with its own file name.
inline FigureStatus DrawFreeReactionLoad(std::string& path, std::string_view folder, std::string_view name,
                                         const SGirderFreeLoadResult& block, int part) {
    return Write(path, folder, name,
                 GirderAcrossView(GirderFreeReactionInput(g_ShapeData, block, part), ReactionSheet::GirderFreeLoads,
                                  BeamLoadNaming::Arbitrary, FigureOutput::Viewer));
}

inline void PaintFreeReactionLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                  const SGirderFreeLoadResult& block, int part) {
    Paint(dc, page, rect,
          GirderAcrossView(GirderFreeReactionInput(g_ShapeData, block, part), ReactionSheet::GirderFreeLoads,
                           BeamLoadNaming::Arbitrary, FigureOutput::Print));
}

} // namespace testsupport::reaction
