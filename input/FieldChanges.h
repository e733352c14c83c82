#pragma once
// Which checks a changed record invalidates, taken from the field table: a
// check loses its results when any value it reads changes, whatever else
// changed with it. The input commands take the values their screen shows
// before the dialog and after the write-back and clear the checks whose
// values differ, so the screens, the pre-checks and the clearing rule read
// one list of who reads what.

#include "data/ScreenFields.h"

#include <vector>

// One value a check reads, as the field table gives it.
struct FieldReading {
    int field;  // index into CheckFields(), then ReadingOnlyFields()
    int check;
    int row;
    double value;
};

class FieldReadings {
public:
    // Every value of the screen's fields that a check reads as the records
    // stand now; `onlyCheck` >= 0 limits them to that check (the per-check
    // screens edit one check's record).
    FieldReadings(FieldScreen screen, int onlyCheck = -1);
    // Every value of every screen that a check reads: for a screen whose
    // change sets other records too (the conditions reload the T-loads and
    // the bearing formula, convert the pile members) or edits fields of
    // several screens.
    FieldReadings();

    // One bit (1 << check) per check that reads a value that differs from
    // `other` beyond the tolerance, or reads a value only one of them has
    // (a row added or dropped, a value that became read).
    unsigned ChangedChecks(const FieldReadings& other) const;

private:
    void read(const FieldScreen* screen, int onlyCheck);

    std::vector<FieldReading> m_values;
};
