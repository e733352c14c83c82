#pragma once
// The verdict of the bearing checks, for the embedment chapter and the
// pile chapter's item 607 in the viewer and on the printed page.

// "OK" or "OUT" for member m of check 4 or 5, and "OUT" for a result
// without solution, as the check state counts it; "OUT" for any other check.
const char* BearingVerdictText(int check, int member);
