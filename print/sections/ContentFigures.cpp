#include "print/sections/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"

#include <cassert>

void PaintContentFigure(PrintItemContext& c, const content::Block& block) {
    const int top = *c.y;
    switch (block.figure.figure) {
    case content::ContentFigure::None: break;
    }
    assert(block.figure.figure == content::ContentFigure::None && "a figure the page painter does not draw");
    // The figure takes its lines whatever it drew, as the count says.
    *c.y = top;
    c.page.AdvanceLines(c.y, block.count);
}
