#pragma once
// The lines and tables the items of the input-data listing write alike, for
// InputListingContent.cpp and InputListingSoilAndLoads.cpp. Not for use
// elsewhere.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"

#include <string>
#include <vector>

namespace input_listing {

// The listing's columns: text and symbols at the margin, values at the
// value column, descriptions and option texts at the description column.
inline constexpr int kMargin = 8;
inline constexpr int kValueColumn = 12;
inline constexpr int kDescriptionColumn = 45;

using Texts = std::vector<std::string>;

std::string force(double v);

void textLine(content::ItemContent& out, std::string text);
void valueLine(content::ItemContent& out, std::string symbol, std::string value, std::string description = {});

int memberCount(int check);
void valueTable(content::ItemContent& out, int layout, int rows, const Texts& headers, const Texts& cells, int columns,
                int headerRows);

// Items 1004 and 1005, for the binding table.
void buildSoilLayers(content::ItemContent& out, const ItemContext& item);
void buildLoadSettings(content::ItemContent& out, const ItemContext& item);

} // namespace input_listing
