#pragma once
// The frame and the document as the input commands see them: records what a
// command asked for, and keeps the check states in g_CheckState.

#include "data/CheckState.h"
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
    void FindCatalogMember(SMemberSection*) override {}
};

} // namespace testsupport
