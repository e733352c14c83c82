#pragma once
// The viewer document's figure table: the figure a content block asks for,
// written as a DXF file into the document's folder and placed on the
// viewer's page in the lines the block gives it.

namespace content {
struct Block;
}
class CMirelFile;
class ProjectDocument;

void WriteContentFigure(CMirelFile& file, const ProjectDocument* document, const content::Block& block);
