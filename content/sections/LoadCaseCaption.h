#pragma once
// The caption of a live-load case, as the cases of the beam checks, the
// reactions and the girder support head their parts.

#include <string>

// The caption text of a live-load case without its left margin: a full-width
// blank, the number "１）" of n (two full-width blanks for n < 0) and the
// case's text, which names no direction for the L loads and the arbitrary
// loads and is empty for the second L-load components.
std::string LoadCaseCaptionText(int listingKind, int number, int direction);
