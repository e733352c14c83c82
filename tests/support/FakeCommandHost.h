#pragma once
// The frame and the document as the input commands see them: records what a
// command asked for, and keeps the check states in g_CheckState.

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "input/InputCommands.h"

#include <set>

namespace testsupport {

struct FakeCommandHost : InputCommandHost {
    int modified = 0;        // a flag: several calls in one command are one change
    int updates = 0;
    std::set<int> cleared;   // checks whose state a command set to 0

    void SetModifiedFlag() override { modified = 1; }
    void StoreCheckState(int check, int state) override {
        g_CheckState[check] = state;
        if (state == 0)
            cleared.insert(check);
    }
    void SetCheckState(int check, int state) override { StoreCheckState(check, state); }
    void UpdateAllViews() override { ++updates; }
    // The catalogue's partner lines, where a test gives a document.
    void FindCatalogMember(SMemberSection* member) override {
        if (catalogue)
            catalogue->FindCatalogMember(member, 0);
    }
    const ProjectDocument* catalogue = nullptr;
};

// The pile's stress check switched as the conditions screen switches it: the
// piles turned to both axes take their other axis from the document's
// catalogue, turned back the weak-axis sections take their own again.
inline void SwitchPileStressCheck(const ProjectDocument& document, int mode) {
    FakeCommandHost host;
    host.catalogue = &document;
    const int old = g_CalcConditions.pileStressCheck;
    g_CalcConditions.pileStressCheck = mode;
    ConvertPileStressMembers(host, old, mode);
}

} // namespace testsupport
