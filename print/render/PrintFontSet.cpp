/*
 * Derives nine font descriptions and their metrics from one character size and the device's
 * resolution. The base font is built first, and the others are varied from it one after another in
 * a single working copy, so the order of those steps decides what each font inherits. The line
 * height and script offsets are then read from the finished heights. A condensed copy can be taken
 * from a finished set without changing it.
 */
#include "print/render/PrintFontSet.h"

#include <algorithm>
#include <cstdlib>

using halvane::draw::Capability;
using halvane::draw::FontDesc;

// Heights and widths are kept even so that half of them is exact.
static int evenTowardZero(int v) {
    // 7 becomes 6 and -7 becomes -6, so negative font heights shrink in size as well.
    return v % 2 != 0 ? v - (v > 0 ? 1 : -1) : v;
}

int CPrintFontSet::SetupFonts(halvane::draw::Device& dc, int size, const std::string& face, int script, int large,
                              double factor) {
    dpiX = dc.GetDeviceCaps(Capability::LogPixelsX);
    dpiY = dc.GetDeviceCaps(Capability::LogPixelsY);
    charSize = size;
    scriptSize = script;
    largeSize = large;
    faceName = face;
    lineFactor = factor;
    isSetUp = 1;
    // Both resolutions are divisors below and in CreateFonts, so this has to come first.
    if (dpiX <= 0 || dpiY <= 0)
        return 0;

    FontDesc base = dc.GetStockFont();
    // At 600 dpi a size of 105 gives 43, made even as 42, and a height of -84. CreateFonts then
    // recomputes the size as 84 * 720 / 600 = 100, and a line factor of 1.4 gives a line height of
    // 117.
    const int w = evenTowardZero(size * dpiX / 720 / 2);
    base.width = w;
    base.height = -(2 * w) * dpiY / dpiX;
    base.escapement = 0;
    base.orientation = 0;
    base.italic = false;
    base.charSet = 128;
    base.pitchAndFamily = 0x11; // fixed pitch, roman
    base.face = face;
    fonts[0] = base;

    const int result = CreateFonts();
    const int t = static_cast<int>(lineFactor * 1000);
    lineHeight = std::abs(fonts[0].height) * t / 1000;
    if (result == 0)
        return 0;
    scriptDrop = std::abs(fonts[0].height) - std::abs(fonts[5].height);
    italicGap = std::abs(fonts[5].height) / 4;
    return result;
}

int CPrintFontSet::CreateFonts() {
    FontDesc f = fonts[0];
    const int h0 = f.height;
    halfCharWidth = std::abs(h0 / 2);
    charSize = std::abs(h0) * 720 / dpiY;
    if (charSize < 60)
        return 0;
    // Zero asks for a size derived from the base: for 100, script is 90 and large is 110.
    if (scriptSize == 0)
        scriptSize = charSize * 9 / 10;
    if (largeSize == 0)
        largeSize = charSize * 11 / 10;

    f.italic = true;
    fonts[3] = f;
    if (dpiX != dpiY)
        f.width = 2 * h0;
    f.escapement = 900;
    f.orientation = 900;
    fonts[4] = f;
    f.italic = false;
    fonts[2] = f;

    f.height = evenTowardZero(h0 * scriptSize / charSize);
    scriptHalfCharWidth = std::abs(f.height / 2);
    fonts[6] = f;
    // The script, small script and gothic fonts that follow inherit this zero width and upright
    // direction; only the vertical script font, stored just before, keeps its own.
    f.width = 0;
    f.escapement = 0;
    f.orientation = 0;
    fonts[5] = f;
    const int scriptHeight = f.height;
    f.height = static_cast<int>(scriptHeight * 0.8);
    fonts[8] = f;

    f.height = evenTowardZero(h0 * largeSize / charSize);
    f.face = kGothicFace;
    fonts[7] = f;
    f.height = h0;
    fonts[1] = f;
    return 1;
}

int CPrintFontSet::GetHalfCharWidth(int kind) const {
    switch (kind) {
    case 0: return halfCharWidth;
    case 1: return scriptHalfCharWidth;
    default: return 0;
    }
}

// A font's half-width cell: its width, or half its character height when
// it gives none.
static int halfCellOf(const FontDesc& font) {
    return font.width != 0 ? std::abs(font.width) : std::abs(font.height) / 2;
}

CPrintFontSet CPrintFontSet::Condensed(double scale) const {
    CPrintFontSet set = *this;
    // The floor of 1 matters because halfCellOf reads a width of 0 as none given. At scale 0.8 a
    // cell of 42 becomes 33.
    const auto narrower = [scale](int cell) { return std::max(1, static_cast<int>(cell * scale)); };
    for (FontDesc& font : set.fonts) {
        if (font.escapement != 0)
            continue;   // vertical text stands in no table
        font.width = narrower(halfCellOf(font));
    }
    set.halfCharWidth = narrower(halfCharWidth);
    set.scriptHalfCharWidth = narrower(scriptHalfCharWidth);
    return set;
}
