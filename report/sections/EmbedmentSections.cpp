/*
 * Builds the pile dimensions as report content at the given margin, then hands that content to the
 * writer for output.
 */
#include "report/sections/EmbedmentSections.h"

#include "content/blocks/Blocks.h"
#include "content/sections/EmbedmentContent.h"
#include "report/document/ContentWriter.h"

void EmbedmentSections::WritePileDimensions(CMirelFile& file, int margin, int* /*work*/) const {
    content::ItemContent dimensions;
    AddPileDimensions(dimensions, margin);
    WriteItemContent(file, dimensions);
}
