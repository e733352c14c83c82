#include "report/document/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "report/document/MirelFile.h"

#include <cassert>

void WriteContentFigure(CMirelFile& file, const ProjectDocument* /*document*/, const content::Block& block) {
    switch (block.figure.figure) {
    case content::ContentFigure::None: break;
    }
    // A figure this table does not draw keeps its lines, so the pages
    // still turn where the page list put them.
    assert(block.figure.figure == content::ContentFigure::None && "a figure the viewer writer does not draw");
    file.WriteBlankLines(block.count);
}
