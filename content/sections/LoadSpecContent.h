#pragma once
// The live-load data sheets in the load part of checks 0 to 3: items 1
// (old T-load), 2 (A/B T-load), 3 (old L-load), 4 (A/B L-load), 5 (crawler
// crane), 9 (truck crane running), 10 (its wheel intensities, floor system,
// untitled) and 11 (truck crane working). Each asks for its vehicle or
// crane figures and lists the loads and formulas the calculation took from
// the records.
//
// Item words: word 1 low half, the crawler case (item 5); word 2 low half,
// the trailing-blank flag; word 2 high half, 0 A or 1 B (items 2 and 4).
// Indexes taken from the words and records are bounded before use.

#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> LoadSpecContent();
