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
    void readTableColumns(std::string_view line);

    // A table set right of the one that closed on the line before it (its
    // left margin at or past that one's right edge) stands beside it, from
    // its top, as the viewer sets it: its rows add only what reaches below.
    struct TableExtent {
        double left = 0.0;    // points from the text area's left edge
        double right = 0.0;
        int rows = 0;
    };

    std::string m_folder;
    Block m_block = Block::None;
    double m_blockSize = 0.0;    // font size of the open table or formula, points
    double m_blockPitch = 1.0;   // its line pitch, report lines
    double m_cellPoints = 5.0;   // the open table's half-width cell
    TableExtent m_table;         // the open table
    TableExtent m_closed;        // the table closed on the line before, if any
    bool m_closedJustNow = false;   // the line before closed a table
    bool m_beside = false;       // the open table stands beside m_closed
    int m_rowsSeen = 0;
};
