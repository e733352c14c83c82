/*
 * Flattens the values that checks read into a list sorted by field, check and row, then merges two
 * such lists into a bit mask of the checks that differ. The values are copied on construction, so
 * one object must be built before an edit and another after it, both with the same screen and
 * check limits.
 */
#include "input/FieldChanges.h"

#include "data/CommonRecords.h"
#include "data/Numeric.h"

#include <algorithm>
#include <tuple>

namespace {

// The value is left out of the key, so a reading whose value changed still meets its counterpart.
bool keyLess(const FieldReading& a, const FieldReading& b) {
    return std::tie(a.field, a.check, a.row) < std::tie(b.field, b.check, b.row);
}

unsigned bit(int check) {
    return 1u << check;
}

} // namespace

FieldReadings::FieldReadings(FieldScreen screen, int onlyCheck) {
    read(&screen, onlyCheck);
}

FieldReadings::FieldReadings() {
    read(nullptr, -1);
}

void FieldReadings::read(const FieldScreen* screen, int onlyCheck) {
    const std::span<const CheckField> tables[] = {CheckFields(), ReadingOnlyFields()};
    int index = 0;
    for (const std::span<const CheckField> fields : tables) {
        for (const CheckField& field : fields) {
            // Counted before anything is skipped, so a field keeps its index whatever the filter.
            const int i = index++;
            if ((screen != nullptr && field.screen != *screen) || field.checks == 0)
                continue;
            for (int check = 0; check < kDesignCheckCount; ++check) {
                if ((onlyCheck >= 0 && check != onlyCheck) || !ReadByCheck(field, check))
                    continue;
                const int rows = RowsOf(field, check);
                for (int row = 0; row < rows; ++row)
                    if (ReadsRow(field, check, row))
                        m_values.push_back({i, check, row, field.shown(check, row)});
            }
        }
    }
    // Built in key order already; sorted anyway so the merge below never
    // depends on how the table is walked.
    std::sort(m_values.begin(), m_values.end(), keyLess);
}

unsigned FieldReadings::ChangedChecks(const FieldReadings& other) const {
    unsigned changed = 0;
    auto a = m_values.begin();
    auto b = other.m_values.begin();
    while (a != m_values.end() || b != other.m_values.end()) {
        // A key found only on this side: with rows 0 to 2 here and 0 to 1 in other, row 2 of check
        // 4 sets bit 16.
        if (b == other.m_values.end() || (a != m_values.end() && keyLess(*a, *b))) {
            changed |= bit(a->check);
            ++a;
        } else if (a == m_values.end() || keyLess(*b, *a)) {
            changed |= bit(b->check);
            ++b;
        } else {
            if (CompareTol(a->value, b->value) != 0)
                changed |= bit(a->check);
            ++a;
            ++b;
        }
    }
    return changed;
}
