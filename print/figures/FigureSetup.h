#pragma once
// The font set, page writer and pen every print figure draws with: gothic
// at 72 twips, script 48 (74 for the structure-shape item), large 156, line
// factor 1.4, a solid black pen of 0.2 mm (at least one device unit) and the
// set's base font selected. The device gets its font and pen back when the
// set-up goes out of scope.

#include "platform/draw/Device.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

class FigureSetup {
public:
    static constexpr int kFigureSize = 72;
    static constexpr int kScriptSize = 48;
    static constexpr int kShapeFigureSize = 74;   // the structure-shape item's script size

    explicit FigureSetup(halvane::draw::Device& dc, int baseSize = kFigureSize, int scriptSize = kScriptSize);
    ~FigureSetup();
    FigureSetup(const FigureSetup&) = delete;
    FigureSetup& operator=(const FigureSetup&) = delete;

    CPrintPage& page() { return m_page; }
    const CPrintFontSet& fonts() const { return m_fonts; }

private:
    halvane::draw::Device& m_dc;
    CPrintFontSet m_fonts;
    CPrintPage m_page{&m_fonts};
    halvane::draw::Pen m_oldPen;
    halvane::draw::FontDesc m_oldFont;
};
