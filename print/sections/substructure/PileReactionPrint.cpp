#include "print/sections/substructure/PileReactionPrint.h"

#include "print/sections/substructure/SubstructurePrintParts.h"

#include "print/sections/superstructure/LiveLoadPrint.h"

void PrintPileLiveSummary(PrintItemContext& c, const int* words) {
    // The list numbers the entry by section and subsection; the summary wants
    // the subsection in the low half and the piles' reaction (effect 2) above.
    constexpr unsigned kPileReactionEffect = 2u << 16;
    const unsigned subsection = static_cast<unsigned>(words[0]) >> 16;
    LiveLoadPrint::PrintLiveSummary(c, static_cast<int>(subsection | kPileReactionEffect), words[1]);
}
