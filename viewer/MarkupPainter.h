#pragma once
// Lays out and paints the in-text mark-up tree (scripts, fractions, roots,
// tall delimiters) in one font. Units are those of the painter (the page
// layout's tenths of a point); font sizes are pixel sizes in those units.

#include "viewer/model/InlineMarkup.h"

#include <QFont>

#include <vector>

class QPainter;

struct MarkupBox {
    double width = 0.0;
    double ascent = 0.0;    // above the base line
    double descent = 0.0;   // below it
};

class MarkupPainter {
public:
    // font: the base font with its pixel size; formula: scripts of formula
    // lines are a little larger than the half-size scripts of text, which
    // must keep to half a cell per character so that tabbed columns line up.
    MarkupPainter(const QFont& font, bool formula);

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
};

// The font in pixel size units, never below one unit.
QFont scaledFont(const QFont& font, double factor);
