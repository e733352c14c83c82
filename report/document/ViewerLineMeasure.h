#pragma once
// How tall the report viewer lays out each line of the document, in report
// lines (10-point type with leading 5, 56 to a page). The line counters give
// the printed heights; the viewer draws figures at their declared width in
// the proportions of their drawing, and fractions taller than a line, so the
// document writer keeps each page within its 56 lines by this measure. It
// errs on the tall side: a line it underrates would make the viewer shrink
// the page.

#include <string>
#include <string_view>

class ViewerLineMeasure {
public:
    // folder: where the document's figures are written (with its '/').
    explicit ViewerLineMeasure(std::string folder = {}) : m_folder(std::move(folder)) {}

    // The height of the next document line (UTF-8, without its line end):
    // a text or heading line its font's pitch, a table its rows, a formula
    // line one pitch or more for fractions, a figure its drawn height; 0 for
    // the lines that open or close a table or formula. Lines are measured in
    // the order they are written.
    double measure(std::string_view line);

    // Whether the lines measured so far leave a table or formula open: the
    // next line is one of its rows.
    bool insideBlock() const { return m_block != Block::None; }

    // "@f;", the page break line.
    static bool isPageBreak(std::string_view line) { return line == "@f;"; }

private:
    enum class Block { None, TableColumns, TableRows, Formula };

    double figureLines(std::string_view line) const;

    std::string m_folder;
    Block m_block = Block::None;
    double m_blockSize = 0.0;    // font size of the open table or formula, points
    double m_blockPitch = 1.0;   // its line pitch, report lines
};
