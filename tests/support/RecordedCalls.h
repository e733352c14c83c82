#pragma once
// What a recording device was asked to draw, read back for tests.

#include "tests/support/RecordingDevice.h"

#include <string>
#include <vector>

namespace halvane::draw {

// Only the texts, in order.
std::vector<std::string> TextsOf(const RecordingDevice& dc);
// One line per call, for golden lists: "text 10,20 h-12 w6 e0 "abc"",
// "line 1,2 3,4", "polyline ...", "polygon ..." (a filled one "filled ..."),
// "ellipse l,t r,b".
std::string DumpOf(const RecordingDevice& dc);

} // namespace halvane::draw
