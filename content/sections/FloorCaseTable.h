#pragma once
// The table and legend of one floor-system live-load case (item 21), decided
// once for the viewer document and the printed report: which variant of the
// loading-position table a case takes (by load model, member type and
// direction), its columns, cells and Σ, and the lines of its legend with the
// closing formulas. Deck plates show one H-beam of a plate: the section force
// per plate, the share a (and the factor k of the B T load) and the product.
// The texts are in the content mark-up (content/blocks/Markup.h).

#include "content/blocks/Blocks.h"
#include "data/UnitFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace floor_case {

struct Table {
    content::Table table;   // a row per loading position, then the Σ row
    double sigma = 0.0;
};

// The case of member in the records of check. False for a case outside the
// records: nothing is shown of it.
bool BuildTable(int check, int member, int tableKind, int direction, int effect, UnitNotation notation, Table& out);

enum class LineKind : uint8_t {
    Legend,    // symbol and its meaning
    Text,      // a text line at the meaning's column
    Formula,   // a formula line there; "@frac{a}{b}" takes two lines
    Share,     // M_l ＝ M_l1･a (･k･a)
    Factor,    // the B T load's factor k on the sum: the six closing lines
    LSum,      // the old L load's two parts added: the six closing lines
};

struct Line {
    LineKind kind;
    std::string symbol;
    std::string text;
};

struct Legend {
    std::vector<Line> lines;
    // Factor: the sum before k, the case value and k. LSum: total, the line
    // and the uniform part.
    double factorSum = 0.0;
    double factorValue = 0.0;
    double k = 0.0;
    double sums[3] = {0.0, 0.0, 0.0};
    bool deckPlates = false;
};

// Units in notation.
bool BuildLegend(int check, int member, int tableKind, int direction, int effect, UnitNotation notation,
                 Legend& out);

} // namespace floor_case
