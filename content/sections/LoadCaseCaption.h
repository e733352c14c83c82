#pragma once
// The caption text of a live-load case without its left margin: a full-width
// blank, the number "１）" of n (two full-width blanks for n < 0) and the
// case's text, which names no direction for the L loads and the arbitrary
// loads and is empty for the second L-load components.

#include <string>

std::string LoadCaseCaptionText(int listingKind, int number, int direction);
