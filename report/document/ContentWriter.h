#pragma once
// The viewer document's emitter of report content: each block becomes the
// viewer's lines (titles, text, blank lines, tabbed legend lines, formula
// lines, tables, page breaks). What is the viewer's own is here: the margin
// of subsection titles, the title levels, the formula spelling of scripts,
// the tables' widths and hidden rules per named layout. Nothing is decided
// about what an item shows.

namespace content {
class ItemContent;
struct Table;
} // namespace content

class CMirelFile;
class ProjectDocument;

// document: the options figures read; may be null for content without figures.
void WriteItemContent(CMirelFile& file, const content::ItemContent& content,
                      const ProjectDocument* document = nullptr);
// One table at margin; a layout without widths here writes nothing (and
// asserts in a debug build).
void WriteContentTable(CMirelFile& file, int margin, const content::Table& table);
