/*
 * Turns a tree of mark-up nodes into boxes and, when a painter is given, into ink. One recursive
 * walk serves both: run sets sibling nodes side by side, and node handles one of them, calling run
 * again for its children. With a null painter nothing is drawn and only the box comes back, so a
 * change to the geometry reaches measuring and painting alike. Text widths come from a TextWidths
 * that the caller keeps, which makes the repeated measuring of nested parts cheap.
 */
#include "viewer/MarkupPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>

using viewer::MarkupKind;
using viewer::MarkupNode;

namespace {

// Text scripts are half size: a monospaced glyph then takes half a cell,
// which is how the document measures them when it pads columns.
constexpr double kTextScriptScale = 0.5;
// Applied once per nesting level to the enclosing size: 100 gives 65, and a script within that
// script 42.
constexpr double kFormulaScriptScale = 0.65;
// Offsets and gaps as fractions of the font size.
constexpr double kSubscriptDrop = 0.15;
constexpr double kSuperscriptRise = 0.4;
constexpr double kFractionAxis = 0.3;    // height of the bar over the base line
constexpr double kFractionGap = 0.12;
constexpr double kRuleWidth = 0.05;
constexpr double kRootSignWidth = 0.55;
// A document that sets ever new texts does not make the widths grow past
// this many.
constexpr std::size_t kMaxKeptWidths = 1u << 16;

// Both extents start at 0 in a fresh total, so a part lying wholly above the base line, with a
// negative descent, cannot pull the total's descent below 0.
void accumulate(MarkupBox& total, const MarkupBox& part) {
    total.width += part.width;
    total.ascent = std::max(total.ascent, part.ascent);
    total.descent = std::max(total.descent, part.descent);
}

} // namespace

QFont scaledFont(const QFont& font, double factor) {
    QFont f(font);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    return f;
}

// Entries are keyed by pixel size and text alone, so fonts that differ in family, stretch or style
// must not share one TextWidths.
double TextWidths::advance(const QFont& font, const std::string& utf8) {
    std::unordered_map<std::string, double>& widths = m_bySize[font.pixelSize()];
    if (const auto it = widths.find(utf8); it != widths.end())
        return it->second;
    if (m_count >= kMaxKeptWidths) {
        // Clearing destroys the map that widths refers to, so the call starts over to fetch a new
        // one. With the count at 0 it cannot come back here a second time.
        m_bySize.clear();
        m_count = 0;
        return advance(font, utf8);
    }
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    widths.emplace(utf8, width);
    ++m_count;
    return width;
}

// The font is copied but widths is kept by pointer, so it must outlive this object.
MarkupPainter::MarkupPainter(const QFont& font, bool formula, TextWidths& widths)
    : m_font(font), m_scriptScale(formula ? kFormulaScriptScale : kTextScriptScale), m_widths(&widths) {}

MarkupBox MarkupPainter::measure(const std::vector<MarkupNode>& nodes) const {
    MarkupBox box = run(nullptr, nodes, m_font, 0.0, 0.0);
    // An empty text still has the height of its line.
    const QFontMetricsF fm(m_font);
    box.ascent = std::max(box.ascent, fm.ascent());
    box.descent = std::max(box.descent, fm.descent());
    return box;
}

void MarkupPainter::paint(QPainter& painter, const std::vector<MarkupNode>& nodes, double x,
                          double baseline) const {
    // The nodes change the painter's font, pen and brush as they draw; the caller gets its own
    // back.
    painter.save();
    run(&painter, nodes, m_font, x, baseline);
    painter.restore();
}

MarkupBox MarkupPainter::run(QPainter* painter, const std::vector<MarkupNode>& nodes, const QFont& font, double x,
                             double baseline) const {
    MarkupBox total;
    for (const MarkupNode& n : nodes)
        accumulate(total, node(painter, n, font, x + total.width, baseline));
    return total;
}

// The box returned is measured from the base line passed in and does not depend on whether a
// painter is given.
MarkupBox MarkupPainter::node(QPainter* painter, const MarkupNode& n, const QFont& font, double x,
                              double baseline) const {
    const double size = font.pixelSize();
    const QFontMetricsF fm(font);
    QPen pen(Qt::black);
    pen.setWidthF(size * kRuleWidth);
    switch (n.kind) {
    case MarkupKind::Text: {
        if (painter != nullptr) {
            // Set for each text, since a script drawn before it leaves its smaller font on the
            // painter.
            painter->setFont(font);
            painter->drawText(QPointF(x, baseline),
                              QString::fromUtf8(n.text.data(), static_cast<qsizetype>(n.text.size())));
        }
        return {m_widths->advance(font, n.text), fm.ascent(), fm.descent()};
    }
    case MarkupKind::Subscript:
    case MarkupKind::Superscript: {
        const QFont small = scaledFont(font, m_scriptScale);
        const double shift =
            n.kind == MarkupKind::Subscript ? size * kSubscriptDrop : -size * kSuperscriptRise;
        MarkupBox box = run(painter, n.children, small, x, baseline + shift);
        const QFontMetricsF sm(small);
        // Moves the extents from the script's base line back to the outer one; shift is positive
        // downwards. At size 100 a superscript has shift -40, so a box of ascent 44 and descent 6
        // becomes 84 and -34.
        box.ascent = std::max(box.ascent, sm.ascent()) - shift;
        box.descent = std::max(box.descent, sm.descent()) + shift;
        return box;
    }
    case MarkupKind::Fraction: {
        // Both parts are measured before either is drawn, because centring them needs the wider
        // one's width.
        const MarkupBox num = run(nullptr, n.children, font, 0.0, 0.0);
        const MarkupBox den = run(nullptr, n.denominator, font, 0.0, 0.0);
        const double pad = size * kFractionGap;
        const double width = std::max(num.width, den.width) + 2.0 * pad;
        const double axis = baseline - size * kFractionAxis;
        const double numAscent = std::max(num.ascent, fm.ascent());
        const double numDescent = std::max(num.descent, fm.descent());
        const double denAscent = std::max(den.ascent, fm.ascent());
        const double denDescent = std::max(den.descent, fm.descent());
        if (painter != nullptr) {
            // The numerator's lowest extent ends one pad above the bar, and the denominator's
            // highest starts one pad below it.
            run(painter, n.children, font, x + (width - num.width) / 2.0, axis - pad - numDescent);
            run(painter, n.denominator, font, x + (width - den.width) / 2.0, axis + pad + denAscent);
            painter->setPen(pen);
            painter->drawLine(QPointF(x, axis), QPointF(x + width, axis));
        }
        // The base line cancels out, leaving the bar's height plus pad and the numerator's full
        // height. At size 100, with parts of ascent 88 and descent 12, ascent is 30 + 12 + 100 =
        // 142 and descent -30 + 12 + 100 = 82.
        const double ascent = baseline - axis + pad + numAscent + numDescent;
        const double descent = axis - baseline + pad + denAscent + denDescent;
        return {width, ascent, std::max(descent, 0.0)};
    }
    case MarkupKind::Root: {
        const MarkupBox inner = run(nullptr, n.children, font, 0.0, 0.0);
        const double ascent = std::max(inner.ascent, fm.ascent());
        const double descent = std::max(inner.descent, fm.descent());
        const double gap = size * kFractionGap;
        const double sign = size * kRootSignWidth;
        const double top = baseline - ascent - gap;
        const double bottom = baseline + descent;
        const double width = sign + inner.width + gap;
        if (painter != nullptr) {
            run(painter, n.children, font, x + sign, baseline);
            QPainterPath path;
            // The sign starts with a short upstroke, drops to the content's foot, climbs to the
            // bar and runs on over the content, one gap past its end.
            path.moveTo(x, bottom - (bottom - top) * 0.4);
            path.lineTo(x + sign * 0.3, bottom - (bottom - top) * 0.5);
            path.lineTo(x + sign * 0.6, bottom);
            path.lineTo(x + sign, top);
            path.lineTo(x + width, top);
            painter->setPen(pen);
            // drawPath also fills with the current brush, which would cover the content just
            // drawn.
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(path);
        }
        // The pen's width is added because the bar is stroked around its path and so reaches above
        // top.
        return {width, ascent + gap + pen.widthF(), descent};
    }
    case MarkupKind::Parens:
    case MarkupKind::Braces: {
        const MarkupBox inner = run(nullptr, n.children, font, 0.0, 0.0);
        const QString open = n.kind == MarkupKind::Parens ? QStringLiteral("(") : QStringLiteral("{");
        const QString close = n.kind == MarkupKind::Parens ? QStringLiteral(")") : QStringLiteral("}");
        const double ascent = std::max(inner.ascent, fm.ascent());
        const double descent = std::max(inner.descent, fm.descent());
        const double glyphHeight = fm.ascent() + fm.descent();
        // Content of ascent 142 and descent 82 around glyphs 88 + 12 high gives 2.24. The test
        // avoids dividing by zero.
        const double stretch = glyphHeight > 0.0 ? (ascent + descent) / glyphHeight : 1.0;
        const double openWidth = fm.horizontalAdvance(open);
        const double closeWidth = fm.horizontalAdvance(close);
        if (painter != nullptr) {
            run(painter, n.children, font, x + openWidth, baseline);
            // The delimiters are their glyphs stretched to the content's height.
            painter->setFont(font);
            for (int side = 0; side < 2; ++side) {
                painter->save();
                // Translating before scaling keeps the offset unstretched. The glyph is then drawn
                // fm.ascent() down in stretched units, so its extents run from the content's top
                // to its foot. Saving per side keeps the first stretch from affecting the second.
                painter->translate(side == 0 ? x : x + openWidth + inner.width, baseline - ascent);
                painter->scale(1.0, stretch);
                painter->drawText(QPointF(0.0, fm.ascent()), side == 0 ? open : close);
                painter->restore();
            }
        }
        return {openWidth + inner.width + closeWidth, ascent, descent};
    }
    }
    // A kind that no case handles takes no room and draws nothing.
    return {};
}
