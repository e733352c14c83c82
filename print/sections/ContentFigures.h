#pragma once
// The printed page's figure table: the figure a content block asks for,
// drawn on the device in the lines the block gives it.

namespace content {
struct Block;
}
struct PrintItemContext;

void PaintContentFigure(PrintItemContext& context, const content::Block& block);
