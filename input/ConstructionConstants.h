#pragma once
// The constants the design standards tabulate by construction method or by
// the pile's surroundings, as the constant list offers them in its eight
// modes. The values returned are held here as numbers; the list texts show
// the same values.

inline constexpr int kConstructionModeCount = 8;

struct ConstructionConstantRow {
    const char* text;  // UTF-8 list text: method or state, then the values, "\n" between
    double alpha;      // mode 5 returns K here
    double beta;
    double gamma;
};

struct ConstructionConstantMode {
    const char* caption;
    const char* headers[3];
    int columnCount;  // 3 for modes 1 and 6, else 2
    const ConstructionConstantRow* rows;
    int rowCount;
    int helpTopic;
};

// Mode 1 to 8; null outside.
const ConstructionConstantMode* ConstructionConstantModeOf(int mode);
