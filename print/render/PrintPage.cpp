/*
 * Sets the text area of a page and places plain text, headings, headers and footers in it.
 * SetPrintArea comes first: it fixes the corner from which text columns are counted and remembers
 * the job's former rectangle, to which headers and footers are aligned. Body text then flows down
 * through the caller's y, moved on by whole lines of the font set.
 */
#include "print/render/PrintPage.h"

#include "print/render/PrintFontSet.h"

using halvane::draw::Capability;

CPrintPage::CPrintPage(CPrintFontSet* fonts) : fontSet(fonts) {}

// Without a font set this and LineHeight give 0, whereas the millimetre conversions and the
// headings need one.
int CPrintPage::HalfWidth() const {
    return fontSet ? fontSet->GetHalfCharWidth(0) : 0;
}

int CPrintPage::LineHeight() const {
    return fontSet ? fontSet->GetLineHeight() : 0;
}

CPrintPage::Rect CPrintPage::SetPrintArea(Device& dc, PrintInfo& info, int top, int left, int bottom, int right) {
    const int W = dc.GetDeviceCaps(Capability::PhysicalWidth);
    const int H = dc.GetDeviceCaps(Capability::PhysicalHeight);
    const int offX = dc.GetDeviceCaps(Capability::PhysicalOffsetX);
    const int offY = dc.GetDeviceCaps(Capability::PhysicalOffsetY);
    const int horz = dc.GetDeviceCaps(Capability::HorzRes);
    const int vert = dc.GetDeviceCaps(Capability::VertRes);
    const int T = MmToDeviceY(top);
    const int B = MmToDeviceY(bottom);
    const int L = MmToDeviceX(left);
    const int R = MmToDeviceX(right);
    // Device coordinates start at the printable corner, so the unprintable offset is taken off the
    // margin; a margin inside that offset becomes 0.
    printArea.left = L > offX ? L - offX : 0;
    printArea.top = T > offY ? T - offY : 0;
    // W - horz - offX is the unprintable strip on the right. With W = 4960, horz = 4800 and offX =
    // 80 it is 80: a margin of 590 gives 4290, and one of 50 gives the full 4800.
    printArea.right = R > W - horz - offX ? W - offX - R : horz;
    printArea.bottom = B > H - vert - offY ? H - offY - B : vert;
    // Must precede the overwrite. A second call with the same info, its rectangle not reset, would
    // save the text area instead.
    savedDrawRect = info.drawRect;
    info.drawRect = printArea;
    currentPoint = {printArea.left, printArea.top};
    return printArea;
}

CPrintPage::Point CPrintPage::MoveToCurrentPoint(Device& dc) {
    return dc.MoveTo(currentPoint.x, currentPoint.y);
}

static int alignedX(const halvane::draw::Rect& r, int w, int alignment) {
    switch (alignment) {
    case 0: return (r.left + r.right - w) / 2;
    case 2: return r.left;
    case 4: return r.right - w;
    default: return 0;
    }
}

void CPrintPage::PrintPageHeader(Device& dc, std::string_view text, int alignment) {
    const halvane::draw::Size s = dc.GetTextExtent(text);
    dc.TextOut(alignedX(savedDrawRect, s.cx, alignment), s.cy / 4, text);
}

void CPrintPage::PrintPageFooter(Device& dc, std::string_view text, int alignment) {
    const halvane::draw::Size s = dc.GetTextExtent(text);
    dc.TextOut(alignedX(savedDrawRect, s.cx, alignment), savedDrawRect.bottom - s.cy, text);
}

int* CPrintPage::AdvanceLines(int* y, int n) const {
    *y += n * LineHeight();
    return y;
}

// Leaves *y at the rectangle's bottom, so successive calls stack without a gap.
CPrintPage::Rect CPrintPage::TakeTextRect(int x, int* y, int columns, int lines) const {
    const Rect r{x, *y, x + columns * HalfWidth(), *y + lines * LineHeight()};
    *y = r.bottom;
    return r;
}

int CPrintPage::GetColumnX(int n) const {
    return currentPoint.x + n * HalfWidth();
}

void CPrintPage::PrintText(Device& dc, int x, int* y, std::string_view text, int n) {
    dc.TextOut(x, *y, text);
    AdvanceLines(y, n);
}

// The advance uses the set's line height, not the given font's, so a large heading moves *y no
// further than body text does.
void CPrintPage::PrintFontText(Device& dc, int x, int* y, std::string_view text, int n,
                               const halvane::draw::FontDesc& font) {
    const halvane::draw::FontScope scope(dc, font);
    PrintText(dc, x, y, text, n);
}

void CPrintPage::PrintHeadingText(Device& dc, int* y, std::string_view text, int n) {
    PrintFontText(dc, GetColumnX(2), y, text, n, fontSet->GetGothicFont());
}

void CPrintPage::PrintLargeHeading(Device& dc, int* y, std::string_view text, int n) {
    PrintFontText(dc, GetColumnX(0), y, text, n, fontSet->GetLargeGothicFont());
}

void CPrintPage::PrintBracketedHeading(Device& dc, int* y, std::string_view text, int n) {
    std::string line = "<< ";
    line += text;
    line += " >>";
    PrintFontText(dc, GetColumnX(0), y, line, n, fontSet->GetLargeGothicFont());
}

int CPrintPage::MmToDeviceX(int mm) const { return fontSet->MmToDeviceX(mm); }
int CPrintPage::MmToDeviceY(int mm) const { return fontSet->MmToDeviceY(mm); }
int CPrintPage::MmToDeviceXReal(double mm) const { return fontSet->MmToDeviceXReal(mm); }
int CPrintPage::MmToDeviceYReal(double mm) const { return fontSet->MmToDeviceYReal(mm); }
