/*
 * Converts a catalogue entry into the member a grid shows and the member a screen stores.
 * StoredCatalogMember takes the entry through shown units and back to stored ones, so it builds on
 * the same steps as a pick on the screen.
 */
#include "input/PickedMembers.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "input/MemberCatalogEdit.h"
#include "input/SubstructureMemberPages.h"

SMemberSection SubstructureShownCatalogMember(const ProjectDocument* document, int kind, const SMemberSection& entry,
                                              int conventional) {
    SMemberSection m = entry;
    if (document && SubstructureHasWeakAxis(kind, g_CalcConditions.pileStressCheck)) {
        document->FindCatalogMember(&m, 1);
    } else if (document && SubstructureHasOtherRadius(kind) && entry.shapeType % 2 == 0) {
        // The line's own axis stays the member's: a strong-axis line adds its
        // weak-axis partner's radius, about which the column buckles (a
        // weak-axis line's own radius is already the least).
        SMemberSection both = entry;
        // The lookup works on a second copy, so only the partner's radius reaches the shown
        // member.
        document->FindCatalogMember(&both, 1);
        m.radiusOfGyrationOther = both.radiusOfGyrationOther;
    }
    if (conventional) {
        // Scaled after the lookups, which take the entry in catalogue units: 11980 mm^2 becomes
        // 119.8 cm^2.
        m.area *= 0.01;
        m.radiusOfGyration *= 0.1;
        m.radiusOfGyrationOther *= 0.1;
    }
    return m;
}

SMemberSection StoredCatalogMember(const ProjectDocument& document, int check, const SMemberSection& entry) {
    const int conventional = g_UnitSystem == 0;
    if (check == kCheckBolt)
        return entry;
    if (check < kCheckEmbedment) {
        SMemberSection row[kMaxCheckMembers] = {};
        double adopted[kMaxCheckMembers] = {};
        // The entry is passed as a catalogue of one, index 0, and goes into row 0 of a scratch
        // grid.
        if (!PutCatalogMemberIntoRow(&entry, 1, 0, conventional, 0, row, adopted))
            return entry;
        MembersToStoredUnits(row, 1, conventional);
        return row[0];
    }
    SMemberSection m = SubstructureShownCatalogMember(&document, check - kCheckEmbedment, entry, conventional);
    SubstructureToRecordUnits(&m, nullptr, 1, conventional);
    return m;
}
