#pragma once
// A figure's texts by the point each output places them by, and the check
// that two outputs put the same texts, in the same order, at the same places.

#include "content/figures/FigureModel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

struct PlacedText {
    std::string text;
    double x = 0.0;
    double y = 0.0;
};

// Both lists the same texts in the same order, each within tolerance of the
// other's place; output names the list under test.
inline void expectSamePlaces(const std::vector<PlacedText>& want, const std::vector<PlacedText>& got,
                             double tolerance, const char* output) {
    SCOPED_TRACE(output);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_NEAR(got[i].x, want[i].x, tolerance) << want[i].text;
        EXPECT_NEAR(got[i].y, want[i].y, tolerance) << want[i].text;
    }
}

// A model's texts by the lower-left corner of their boxes.
inline std::vector<PlacedText> modelTexts(const halvane::figure::FigureModel& m) {
    std::vector<PlacedText> out;
    for (const auto& p : m.Primitives())
        if (p.kind == halvane::figure::PrimitiveKind::Text) {
            const halvane::figure::TextBox box = halvane::figure::BoxOfText(p, m.PointOf(p, 0));
            out.push_back({p.text, box.left, box.bottom});
        }
    return out;
}
