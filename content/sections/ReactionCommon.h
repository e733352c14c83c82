#pragma once
// What the reaction sections share: the live-load items (ReactionContent.cpp)
// and the arbitrary-load items (ReactionFreeContent.cpp) set their tables,
// legends and figures alike. Not for use outside these two files.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/sections/ReactionContent.h"

#include <string>
#include <vector>

struct SPileRow;

namespace reaction_report {

inline constexpr int kReactionMargin = 8;
inline constexpr int kReactionSymbolColumn = 12;
inline constexpr int kReactionSupportCheck = 2;
inline constexpr int kReactionTextColumn = 16;

// The value layouts these sections name; their grids are in TableLayouts.
inline constexpr int kReactionTotalsLayout = 8;
inline constexpr int kFirstHalfLayout = 10;
inline constexpr int kStripLayout = 41;
inline constexpr int kReactionPointLayout = 43;
inline constexpr int kSecondHalfLayout = 44;
// The per-girder reactions and the arbitrary-load lists: "主桁No" or "No",
// the values in columns of their own without inner rules.
inline constexpr int kGirderLayout = 250;
inline constexpr int kPointListLayout = 251;
inline constexpr int kStripListLayout = 252;
inline constexpr int kPairListLayout = 253;

// The lines each figure takes: the influence across with its caption at
// least (its entry gives it more), the loads along a girder (those of a
// crawler crane loaded parallel lower), the pile line under the heading's
// second line.
inline constexpr int kMinAcrossLines = 8;
inline constexpr int kAlongLines = 13;
inline constexpr int kLowAlongLines = 8;
inline constexpr int kPileLineLines = 14;

int reactionGirderCount();
bool reactionInRange(int v, int n);
std::string reactionNumber(int index);
std::string reactionForce(int bracketed = 1);
std::string reactionLine(int bracketed = 1);

void legendLine(content::ItemContent& out, const std::string& symbol, const std::string& meaning);
void figure(content::ItemContent& out, content::ContentFigure figure, const ReactionFigureCase& c, int lines);
void reactionSubtitle(content::ItemContent& out, const ItemContext& item, const char* text, int index);
content::Table listTable(int layout, const char* first, const std::vector<std::string>& symbols,
                         const std::vector<std::string>& units, const std::vector<std::string>& cells, int rows);
void reactionValueTable(content::ItemContent& out, int margin, int layout, int rows,
                        const std::vector<std::string>& headers, const std::vector<std::string>& cells, int columns);
void addGirderReactions(content::ItemContent& out, const double* values, int header);
void addPileTable(content::ItemContent& out, const SPileRow* rows, int count, const char* reaction);

// The arbitrary-load items (35 to 39), for the binding table.
void buildFreeInfluence(content::ItemContent& out, const ItemContext& item);
void buildFreeGirderReactions(content::ItemContent& out, const ItemContext& item);
void buildPileMaxFree(content::ItemContent& out, const ItemContext& item);
void buildFreeNthGirder(content::ItemContent& out, const ItemContext& item);

} // namespace reaction_report
