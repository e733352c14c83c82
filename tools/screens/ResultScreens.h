#pragma once
// The calculation-result dialog of every check the project can calculate:
// the checks are calculated as halvane-report calculates them, then each
// check's dialog is drawn as it opens ("30782-<check>") and on each page
// ("30782-<check>-<tab>", tabs from 1). Then the two modes the project's
// conditions do not choose, each check calculated again in it: the girder
// support with its reactions entered or computed ("30782-2-reactions" or
// "30782-2-cases") and the piles designed or as supporting-pile tip forces
// ("30782-5-tips" or "30782-5-piles"). The conditions and results are as
// calculated first when it returns. Returns the number of pages that failed
// to open or write.

class ScreenRecorder;

int drawResultScreens(ScreenRecorder& recorder);
