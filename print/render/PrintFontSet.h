#pragma once
// The nine fonts and the metrics with which the page writer draws on one
// device. Everything derives from one size, the width of a half-width
// character in twips, so that one layout gives the same page on devices of
// any resolution. A set belongs to the device it was set up on.

#include "platform/draw/Device.h"

#include <string>

class CPrintFontSet {
public:
    CPrintFontSet() = default;
    virtual ~CPrintFontSet() = default;

    // Builds the fonts and metrics for dc. Returns 0 when the size, recomputed
    // from the created base font, is below 60 twips: only the base font then
    // exists and the set must not be used.
    [[nodiscard]] int SetupFonts(halvane::draw::Device& dc, int size, const std::string& face, int scriptSize,
                                 int largeSize, double lineFactor);

    // 0 base, 1 script; 0 for any other kind.
    int GetHalfCharWidth(int kind) const;

    const halvane::draw::FontDesc& GetBaseFont() const { return fonts[0]; }
    const halvane::draw::FontDesc& GetGothicFont() const { return fonts[1]; }
    const halvane::draw::FontDesc& GetVerticalFont() const { return fonts[2]; }
    const halvane::draw::FontDesc& GetItalicFont() const { return fonts[3]; }
    const halvane::draw::FontDesc& GetVerticalItalicFont() const { return fonts[4]; }
    const halvane::draw::FontDesc& GetScriptFont() const { return fonts[5]; }
    const halvane::draw::FontDesc& GetVerticalScriptFont() const { return fonts[6]; }
    const halvane::draw::FontDesc& GetLargeGothicFont() const { return fonts[7]; }
    const halvane::draw::FontDesc& GetSmallScriptFont() const { return fonts[8]; }

    // The same set with its upright fonts' half-width cells scaled by scale
    // (0 to 1, rounded down so what is measured never grows), heights kept:
    // a table too wide for the text area is set in it.
    CPrintFontSet Condensed(double scale) const;

    int GetLineHeight() const { return lineHeight; }
    int GetScriptDrop() const { return scriptDrop; }
    int GetItalicGap() const { return italicGap; }

    // Whole millimetres: mm * dpi * 10 / 254 in integers, the division last.
    int MmToDeviceX(int mm) const { return mm * dpiX * 10 / 254; }
    int MmToDeviceY(int mm) const { return mm * dpiY * 10 / 254; }
    // Real millimetres: the product is truncated before the integer division.
    int MmToDeviceXReal(double mm) const { return static_cast<int>(dpiX * mm * 10.0) / 254; }
    int MmToDeviceYReal(double mm) const { return static_cast<int>(dpiY * mm * 10.0) / 254; }

private:
    int CreateFonts();

    int lineHeight = 0;
    int halfCharWidth = 0;
    int scriptHalfCharWidth = 0;
    int dpiX = 0;
    int dpiY = 0;
    double lineFactor = 1.4;
    halvane::draw::FontDesc fonts[9];
    int charSize = 0;
    int scriptSize = 0;
    int largeSize = 0;
    std::string faceName;
    int isSetUp = 0;
    int scriptDrop = 0;
    int italicGap = 0;
};

// The faces the layouts name.
inline constexpr const char* kMinchoFace = "ＭＳ 明朝";
inline constexpr const char* kGothicFace = "ＭＳ ゴシック";
