/*
 * Turns a marked-up string into positioned texts and fraction bars, then draws them as a label.
 * LayoutMarkup cuts the string into runs at the marks, and a Builder collects the items together
 * with their right and bottom edges. Both sizeHint and paintEvent call it with the same two cached
 * fonts, so the size asked for matches what is drawn. The layout is worked out anew on each call,
 * so a changed text leaves no old positions behind.
 */
#include "ui/controls/MarkupStatic.h"

#include "ui/controls/FocusControls.h"

#include <QPainter>

#include <algorithm>

namespace {
enum class MarkState { Normal, Super, Sub, Underline, Fraction };

// Writes state only when c is a mark. For an ordinary character the caller's value stays as it
// was, which the scan in LayoutMarkup relies on.
bool markOf(QChar c, MarkState& state) {
    switch (c.unicode()) {
    case u'`': state = MarkState::Normal; return true;
    case u'^': state = MarkState::Super; return true;
    case u'_': state = MarkState::Sub; return true;
    case u'&': state = MarkState::Underline; return true;
    case u'~': state = MarkState::Fraction; return true;
    default: return false;
    }
}

struct Builder {
    MarkupLayout& out;
    const QFontMetrics& normal;
    const QFontMetrics& script;
    void text(const QString& t, bool isScript, int x, int y) {
        // An empty run adds no item and does not stretch the width or height.
        if (t.isEmpty())
            return;
        out.items.push_back({MarkupItem::Kind::Text, t, isScript, x, y, 0, 0});
        const QFontMetrics& fm = isScript ? script : normal;
        out.width = std::max(out.width, x + fm.horizontalAdvance(t));
        out.height = std::max(out.height, y + fm.height());
    }
    void line(int x1, int y1, int x2, int y2) {
        out.items.push_back({MarkupItem::Kind::Line, {}, false, x1, y1, x2, y2});
        // The end pixel of a line is painted too, hence the extra one.
        out.width = std::max(out.width, x2 + 1);
    }
};
}  // namespace

QFont ScriptFont(const QFont& normal, double scale) {
    QFont script = normal;
    // setPixelSize needs a size above zero, so tiny results are raised to 1. A height of 15 at 0.9
    // gives 13.
    script.setPixelSize(std::max(1, int(fontPixelHeight(normal) * scale)));
    return script;
}

MarkupLayout LayoutMarkup(const QString& text, const QFont& normalFont, const QFont& scriptFont) {
    MarkupLayout layout;
    const QFontMetrics normal(normalFont);
    const QFontMetrics script(scriptFont);
    Builder b{layout, normal, script};
    const int h = normal.height();
    // Top of the normal text, lowered to leave room above it. With h = 16 a fraction gives 12, so
    // its numerator starts at 0; a superscript alone gives 4.
    int y0 = 0;
    if (text.contains(u'~'))
        y0 = h * 3 / 4;
    else if (text.contains(u'^'))
        y0 = h / 4;

    int x = 0;
    MarkState state = MarkState::Normal;
    qsizetype pos = 0;
    // Each round consumes a run and its mark, so the loop ends.
    while (pos < text.size()) {
        qsizetype end = pos;
        MarkState next = state;
        // The markOf call that stops this scan also sets next, the state of the run after the
        // mark.
        while (end < text.size() && !markOf(text[end], next))
            ++end;
        QString run = text.mid(pos, end - pos);
        bool scriptRun = false;
        switch (state) {
        case MarkState::Normal:
            b.text(run, false, x, y0);
            break;
        case MarkState::Super:
            scriptRun = true;
            b.text(run, true, x, y0 - h / 4);
            break;
        case MarkState::Sub:
            scriptRun = true;
            // Lines up the bottom of the script text with the bottom of the normal line.
            b.text(run, true, x, y0 + h - script.height());
            break;
        case MarkState::Underline:
            if (!run.isEmpty())
                b.text(QStringLiteral("_"), false, x, y0 + 1);
            b.text(run, false, x, y0);
            break;
        case MarkState::Fraction: {
            // The first slash splits the run: "1/2/3" becomes 1 over 2/3.
            const qsizetype slash = run.indexOf(u'/');
            if (slash < 0) {
                b.text(run, false, x, y0);
                break;
            }
            const QString num = run.left(slash);
            const QString den = run.mid(slash + 1);
            const int wn = normal.horizontalAdvance(num);
            const int wd = normal.horizontalAdvance(den);
            const int hd = normal.height();
            const int w = std::max(wn, wd);
            // With hd = 16, y0 = 12 and widths 8 and 16, the numerator sits at x + 12, y 0, the
            // bar runs from x to x + 32 at y 20, and the denominator sits at x + 8, y 24.
            b.text(num, false, x + hd / 2 + (w - wn) / 2, y0 - hd * 3 / 4);
            b.line(x, y0 + hd / 2, x + w + hd, y0 + hd / 2);
            b.text(den, false, x + hd / 2 + (w - wd) / 2, y0 + hd * 3 / 4);
            // From here run is a measure and is not drawn: the wider part plus two dollar signs
            // gives the advance past the fraction.
            run = (wn >= wd ? num : den) + QStringLiteral("$$");
            break;
        }
        }
        if (end >= text.size())
            break;
        x += (scriptRun ? script : normal).horizontalAdvance(run);
        state = next;
        pos = end + 1;
    }
    return layout;
}

CMarkupStatic::CMarkupStatic(QWidget* parent) : QLabel(parent) {}

CMarkupStatic::CMarkupStatic(const QString& text, QWidget* parent) : QLabel(text, parent) {}

CMarkupStatic* CMarkupStatic::SetOpaque() {
    m_bTransparent = false;
    return this;
}

void CMarkupStatic::SetTextRedraw(const QString& text) {
    // Read before hide() changes it, so a label that was not visible is not shown by this call.
    const bool shown = isVisible();
    hide();
    setText(text);
    updateGeometry();
    if (shown)
        show();
}

void CMarkupStatic::makeFonts() const {
    if (m_fontsMade)
        return;
    // m_dScriptScale is read this once, so it has to be set before the first paint or size
    // question.
    m_fontsMade = true;
    m_fontNormal = font();
    m_fontScript = ScriptFont(m_fontNormal, m_dScriptScale);
}

QSize CMarkupStatic::sizeHint() const {
    makeFonts();
    const MarkupLayout l = LayoutMarkup(text(), m_fontNormal, m_fontScript);
    // An empty text still gets one normal line. The extra pixel leaves room for the white copy
    // that paintEvent shifts by one.
    return QSize(l.width + 1, std::max(l.height, QFontMetrics(m_fontNormal).height()) + 1);
}

void CMarkupStatic::paintEvent(QPaintEvent*) {
    makeFonts();
    QPainter painter(this);
    if (!m_bTransparent)
        painter.fillRect(rect(), palette().color(QPalette::Button));
    const MarkupLayout l = LayoutMarkup(text(), m_fontNormal, m_fontScript);
    const QColor textColour = palette().color(QPalette::WindowText);
    const QColor shadow = palette().color(QPalette::Dark);
    for (const MarkupItem& item : l.items) {
        if (item.kind == MarkupItem::Kind::Line) {
            // The bar is not embossed.
            painter.setPen(isEnabled() ? textColour : shadow);
            painter.drawLine(item.x, item.y, item.x2, item.y2);
            continue;
        }
        painter.setFont(item.script ? m_fontScript : m_fontNormal);
        // item.y is the top of the text but drawText takes the baseline. The font is set first
        // because fontMetrics() follows the painter's current font.
        const int baseline = item.y + painter.fontMetrics().ascent();
        if (!isEnabled()) {
            // The white copy goes first so that the dark text lies over it.
            painter.setPen(QColor(255, 255, 255));
            painter.drawText(item.x + 1, baseline + 1, item.text);
        }
        painter.setPen(isEnabled() ? textColour : shadow);
        painter.drawText(item.x, baseline, item.text);
    }
}
