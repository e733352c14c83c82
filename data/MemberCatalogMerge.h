#pragma once
// The three-way merge of a member catalogue: what this program changed since
// it last read or wrote the member file, put onto the file as it is now. The
// registration's write and the catalogue's re-read (a project opened, a unit
// switch) both merge by it, so that a member this program could not write yet
// is neither lost nor written twice.

#include "data/CheckRecords.h"

#include <vector>

// base is the file as this program last read or wrote it, mine this
// program's catalogue, theirs the file now. Members are told apart by section
// (type, H, B, t1, t2) and their place among the members of that section. A
// member one side left as in base takes the other side's version (changed,
// removed or the same); a member both added, or both changed alike, is kept
// once. Where both changed a member differently, mine is kept and theirs (or
// base's, where theirs removed it) goes to overridden. The result holds mine's
// order, then the members only theirs added, whose indices in theirs go to
// theirsOnly (when given) in that order. It may hold more than a catalogue's
// 300 members.
std::vector<SMemberSection> MergeMemberCatalogs(const SMemberSection* base, int baseCount, const SMemberSection* mine,
                                                int mineCount, const SMemberSection* theirs, int theirsCount,
                                                std::vector<SMemberSection>& overridden,
                                                std::vector<int>* theirsOnly = nullptr);
