#pragma once
// Whether a figure page keeps inside its frames in both outputs, whatever
// figure it is: the printed views painted as the printed page paints them,
// each into the frame the page reserves for it, and the viewer's views
// written as the viewer writes them and read back as the viewer reads
// them, each within the sheet its file declares (the viewer fits a figure
// by all it draws, so a line past the sheet shrinks the whole figure). A
// diagram under a beam keeps to the beam's run: its curve starts and ends
// within the beam's ends, so that it is drawn at the beam's scale.

#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"

#include <map>
#include <string>
#include <utility>

class ProjectDocument;

namespace figure_frames {

// Why the printed page of request (lines lines) on records draws a line
// outside a frame, or "".
std::string PrintedPageFault(const content::FigureRequest& request, int lines,
                             const halvane::figure::FigureRecords& records);
// Why the viewer's page of request draws a line outside its sheet, or "";
// its files are written into folder (ending in '/').
std::string ViewerPageFault(const content::FigureRequest& request, int lines,
                            const halvane::figure::FigureRecords& records, const std::string& folder);

// The first fault of each figure (content::ContentFigure) and output
// (printed or not), with the project and item it was found in.
using FaultsByFigure = std::map<std::pair<int, bool>, std::string>;

// Every figure block of every item the report lists for doc (the input
// data's included), in the output that emits it, its files written into
// folder: the first fault of each figure and output not yet in faults is
// entered there under project's name; pages counts the pages looked at by
// figure. True when a fault was entered.
bool WalkReportFigures(ProjectDocument& doc, const std::string& folder, const std::string& project,
                       FaultsByFigure& faults, std::map<int, int>& pages);

} // namespace figure_frames
