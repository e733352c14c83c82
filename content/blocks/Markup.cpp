#include "content/blocks/Markup.h"

#include <algorithm>

namespace content {
namespace {

constexpr std::string_view kSubscript = "@_{";
constexpr std::string_view kSuperscript = "@^{";
constexpr std::string_view kFraction = "@frac{";
constexpr std::string_view kRoot = "@sqrt{";

// The end of the group whose '{' ends just before from: the index of its
// '}', or the text's size when it is left open.
size_t groupEnd(std::string_view text, size_t from) {
    int depth = 1;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return i;
    }
    return text.size();
}

bool startsWith(std::string_view text, size_t at, std::string_view token) {
    return text.substr(at, token.size()) == token;
}

// Every mark starts with '@': the length of the plain run at from, up to
// the next mark or the end.
size_t plainRun(std::string_view text, size_t from) {
    const size_t mark = text.find('@', from);
    return (mark == std::string_view::npos ? text.size() : mark) - from;
}

std::string_view trimmedRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

void appendPrint(std::string& out, std::string_view text, bool keepPadding = false);

// A script group's content: the mark, the text and the return to normal.
void appendPrintScript(std::string& out, char mark, std::string_view inner, bool keepPadding) {
    std::string body;
    appendPrint(body, inner, keepPadding);
    const std::string_view kept = keepPadding ? std::string_view(body) : trimmedRight(body);
    if (kept.empty())
        return;
    out += mark;
    out += kept;
    out += '`';
}

void appendPrint(std::string& out, std::string_view text, bool keepPadding) {
    size_t i = 0;
    while (i < text.size()) {
        if (startsWith(text, i, kSubscript) || startsWith(text, i, kSuperscript)) {
            const char mark = text[i + 1];
            const size_t open = i + 3;
            const size_t close = groupEnd(text, open);
            appendPrintScript(out, mark, text.substr(open, close - open), keepPadding);
            i = close + 1;
            continue;
        }
        if (startsWith(text, i, kFraction)) {
            const size_t open = i + kFraction.size();
            const size_t close = groupEnd(text, open);
            appendPrint(out, text.substr(open, close - open));
            out += '/';
            i = close + 1;
            if (i < text.size() && text[i] == '{') {
                const size_t end = groupEnd(text, i + 1);
                appendPrint(out, text.substr(i + 1, end - i - 1));
                i = end + 1;
            }
            continue;
        }
        if (startsWith(text, i, kRoot)) {
            const size_t open = i + kRoot.size();
            const size_t close = groupEnd(text, open);
            out += "√";
            appendPrint(out, text.substr(open, close - open));
            i = close + 1;
            continue;
        }
        // An '@' that opens no mark is text; the plain run after it goes
        // with it.
        const size_t run = plainRun(text, i + 1) + 1;
        out.append(text.substr(i, run));
        i += run;
    }
}

} // namespace

std::string ViewerFormula(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t run = plainRun(text, i);
        out.append(text.substr(i, run));
        i += run;
        if (i == text.size())
            break;
        if (!startsWith(text, i, kSubscript) && !startsWith(text, i, kSuperscript))
            out += '@';   // the '@' of a script is left out; the rest is copied as it stands
    }
    return out;
}

std::string PrintMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendPrint(out, text);
    return out;
}

std::string PrintFormulaMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendPrint(out, text, true);
    return out;
}

namespace {

constexpr std::string_view kOpenParen = "@(";
constexpr std::string_view kCloseParen = "@)";
constexpr std::string_view kOpenBrace = "@{";
constexpr std::string_view kCloseBrace = "@}";

// Reads a formula left to right; a group's inside is read by a parser of
// its own, so a group left open ends with the text.
class FormulaParser {
public:
    explicit FormulaParser(std::string_view text) : m_text(text) {}

    // The parts up to closer (consumed) or the end.
    FormulaNode row(std::string_view closer = {}) {
        FormulaNode node;
        std::string run;
        auto flush = [&] {
            if (!run.empty())
                node.parts.push_back({FormulaNode::Kind::Text, std::move(run), {}, {}, {}});
            run.clear();
        };
        while (m_at < m_text.size()) {
            if (!closer.empty() && startsWith(m_text, m_at, closer)) {
                m_at += closer.size();
                break;
            }
            if (startsWith(m_text, m_at, kFraction)) {
                flush();
                FormulaNode fraction{FormulaNode::Kind::Fraction, {}, {}, {}, {}};
                fraction.parts.push_back(group(kFraction.size()));
                fraction.parts.push_back(m_at < m_text.size() && m_text[m_at] == '{' ? group(1) : FormulaNode{});
                node.parts.push_back(std::move(fraction));
                continue;
            }
            if (startsWith(m_text, m_at, kSuperscript) && startsWith(m_text, scriptEnd(), kRoot)) {
                flush();
                const std::string index(groupText());
                node.parts.push_back(root(index));
                continue;
            }
            if (startsWith(m_text, m_at, kRoot)) {
                flush();
                node.parts.push_back(root({}));
                continue;
            }
            if (startsWith(m_text, m_at, kOpenParen) || startsWith(m_text, m_at, kOpenBrace)) {
                flush();
                node.parts.push_back(bracket());
                continue;
            }
            if (startsWith(m_text, m_at, kSubscript) || startsWith(m_text, m_at, kSuperscript)) {
                const size_t end = scriptEnd();
                run += m_text.substr(m_at, end - m_at);
                m_at = end;
                continue;
            }
            const size_t plain = plainRun(m_text, m_at + 1) + 1;
            run += m_text.substr(m_at, plain);
            m_at += plain;
        }
        flush();
        return node;
    }

private:
    // Where the script group at m_at ends (past its '}').
    size_t scriptEnd() const {
        const size_t close = groupEnd(m_text, m_at + kSubscript.size());
        return std::min(close + 1, m_text.size());
    }
    // The inside of the script group at m_at; moves past it.
    std::string_view groupText() {
        const size_t open = m_at + kSubscript.size();
        const size_t close = groupEnd(m_text, open);
        m_at = std::min(close + 1, m_text.size());
        return m_text.substr(open, close - open);
    }
    // The group whose '{' ends skip characters on, read as a row.
    FormulaNode group(size_t skip) {
        const size_t open = m_at + skip;
        const size_t close = groupEnd(m_text, open);
        m_at = std::min(close + 1, m_text.size());
        return FormulaParser(m_text.substr(open, close - open)).row();
    }
    FormulaNode root(std::string index) {
        FormulaNode node{FormulaNode::Kind::Root, std::move(index), {}, {}, {}};
        node.parts.push_back(group(kRoot.size()));
        return node;
    }
    FormulaNode bracket() {
        const bool paren = startsWith(m_text, m_at, kOpenParen);
        m_at += kOpenParen.size();
        FormulaNode node{FormulaNode::Kind::Bracket, {}, paren ? "(" : "{", paren ? ")" : "}", {}};
        node.parts.push_back(row(paren ? kCloseParen : kCloseBrace));
        if (startsWith(m_text, m_at, kSuperscript))
            node.text = groupText();
        return node;
    }

    std::string_view m_text;
    size_t m_at = 0;
};

} // namespace

FormulaNode ParseFormula(std::string_view text) { return FormulaParser(text).row(); }

FormulaExtent MeasureFormula(const FormulaNode& node) {
    switch (node.kind) {
    case FormulaNode::Kind::Text: return {};
    case FormulaNode::Kind::Fraction: {
        const FormulaExtent n = node.parts.empty() ? FormulaExtent{} : MeasureFormula(node.parts[0]);
        const FormulaExtent d = node.parts.size() < 2 ? FormulaExtent{} : MeasureFormula(node.parts[1]);
        // The numerator's last line and the denominator's first meet at
        // the bar, half a line below the line of the text beside them.
        return {n.above + n.below - 1, 1 + d.above + d.below};
    }
    case FormulaNode::Kind::Root:
    case FormulaNode::Kind::Bracket: return node.parts.empty() ? FormulaExtent{} : MeasureFormula(node.parts[0]);
    case FormulaNode::Kind::Row: break;
    }
    FormulaExtent e;
    for (const FormulaNode& part : node.parts) {
        const FormulaExtent p = MeasureFormula(part);
        e.above = std::max(e.above, p.above);
        e.below = std::max(e.below, p.below);
    }
    return e;
}

int FormulaLines(std::string_view text) {
    const FormulaExtent e = MeasureFormula(ParseFormula(text));
    return (e.above + e.below + 1) / 2;
}

} // namespace content
