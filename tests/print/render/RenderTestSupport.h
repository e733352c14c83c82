#pragma once
// A font set and page writer on the recording device, at a chosen resolution,
// with the base font selected as the sections and figures do.

#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

struct RenderBench {
    halvane::draw::RecordingDevice dc;
    CPrintFontSet fonts;
    CPrintPage page{&fonts};

    // The report configuration: 96 twips "ＭＳ 明朝", script 72, large 120, 1.4.
    explicit RenderBench(int dpi = 600, int size = 96, int script = 72, int large = 120, double factor = 1.4)
        : dc(halvane::draw::PageMetrics{dpi, dpi}) {
        EXPECT_EQ(fonts.SetupFonts(dc, size, kMinchoFace, script, large, factor), 1);
        dc.SelectFont(fonts.GetBaseFont());
    }

    std::vector<halvane::draw::DrawCall> callsOf(halvane::draw::CallKind kind) const {
        std::vector<halvane::draw::DrawCall> out;
        for (const auto& c : dc.Calls())
            if (c.kind == kind)
                out.push_back(c);
        return out;
    }
    int count(halvane::draw::CallKind kind) const { return static_cast<int>(callsOf(kind).size()); }
};
