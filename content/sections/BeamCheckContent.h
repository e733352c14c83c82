#pragma once
// The beam-check chapters of the floor system and the main girder (items 100
// to 122), whose shape, member, allowable-stress, live-load list, condition
// and stress sections the girder support and the intermediate piles share
// (items 201-203, 206, 208, 222, 301, 304, 306). The builders read the
// records of their item's check. Word 1: section index low, subsection index high; word 2:
// trailing-blank flag low, case high (0 bending moment, 1 shear force).

#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> BeamCheckContent();
