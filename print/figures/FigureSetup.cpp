#include "print/figures/FigureSetup.h"

#include <algorithm>

namespace {
constexpr int kLargeSize = 156;
constexpr double kLineFactor = 1.4;
constexpr double kPenMm = 0.2;
} // namespace

FigureSetup::FigureSetup(halvane::draw::Device& dc, int baseSize, int scriptSize) : m_dc(dc) {
    // A size too small for the device leaves only the base font; the figure
    // still draws, with what there is.
    (void)m_fonts.SetupFonts(dc, baseSize, kGothicFace, scriptSize, kLargeSize, kLineFactor);
    const int width = std::max(1, m_fonts.MmToDeviceXReal(kPenMm));
    m_oldPen = dc.SelectPen(halvane::draw::Pen{halvane::draw::PenStyle::Solid, width, 0});
    m_oldFont = dc.SelectFont(m_fonts.GetBaseFont());
    // The page is the figure's own: its labels keep apart.
    m_page.KeepLabelsApart(true);
}

FigureSetup::~FigureSetup() {
    m_dc.SelectFont(m_oldFont);
    m_dc.SelectPen(m_oldPen);
}
