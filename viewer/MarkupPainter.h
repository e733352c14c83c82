#pragma once
// Lays out and paints the in-text mark-up tree (scripts, fractions, roots,
// tall delimiters) in one font. Units are those of the painter (the page
// layout's tenths of a point); font sizes are pixel sizes in those units.

#include "viewer/model/InlineMarkup.h"

#include <QFont>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

struct MarkupBox {
    double width = 0.0;
    double ascent = 0.0;    // above the base line
    double descent = 0.0;   // below it
};

// The widths of texts set in one font at its pixel sizes, each shaped once.
// Shaping is the dear part of laying out a line; a page measures each line
// to fit it, then again as it paints it, and tables repeat their texts.
class TextWidths {
public:
    // The advance of utf8 in font, which is the font these widths belong to
    // at some pixel size.
    double advance(const QFont& font, const std::string& utf8);

private:
    std::map<int, std::unordered_map<std::string, double>> m_bySize;
    std::size_t m_count = 0;
};

class MarkupPainter {
public:
    // font: the base font with its pixel size; formula: scripts of formula
    // lines are a little larger than the half-size scripts of text, which
    // must keep to half a cell per character so that tabbed columns line up.
    // widths: the widths already measured in font, kept by the caller.
    MarkupPainter(const QFont& font, bool formula, TextWidths& widths);

    MarkupBox measure(const std::vector<viewer::MarkupNode>& nodes) const;
    // Paints with the left end of the base line at (x, baseline).
    void paint(QPainter& painter, const std::vector<viewer::MarkupNode>& nodes, double x, double baseline) const;

private:
    MarkupBox run(QPainter* painter, const std::vector<viewer::MarkupNode>& nodes, const QFont& font, double x,
                  double baseline) const;
    MarkupBox node(QPainter* painter, const viewer::MarkupNode& n, const QFont& font, double x,
                   double baseline) const;

    QFont m_font;
    double m_scriptScale;
    TextWidths* m_widths;
};

// The font in pixel size units, never below one unit.
QFont scaledFont(const QFont& font, double factor);
