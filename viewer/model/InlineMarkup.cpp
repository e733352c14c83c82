#include "viewer/model/InlineMarkup.h"

namespace viewer {
namespace {

// What ends the sequence being read.
enum class Until { End, Brace, Paren, BraceDelimiter };

class MarkupParser {
public:
    MarkupParser(std::string_view text, MarkupMode mode) : m_text(text), m_mode(mode) {}

    std::vector<MarkupNode> run() { return sequence(Until::End, 0); }

private:
    bool at(std::string_view token) const { return m_text.substr(m_pos, token.size()) == token; }

    // The first characters of every construct and closing delimiter.
    std::string_view specials() const { return m_mode == MarkupMode::Formula ? "@}_^" : "@}"; }

    static void appendText(std::vector<MarkupNode>& out, std::string_view text) {
        if (text.empty())
            return;
        if (out.empty() || out.back().kind != MarkupKind::Text)
            out.push_back(MarkupNode{});
        out.back().text += text;
    }

    // A "{...}" group whose '{' has just been read.
    MarkupNode group(MarkupKind kind, int depth) {
        MarkupNode node;
        node.kind = kind;
        node.children = sequence(Until::Brace, depth + 1);
        return node;
    }

    // Reads the opening token of a construct, or returns false.
    bool construct(std::vector<MarkupNode>& out, int depth) {
        const bool formula = m_mode == MarkupMode::Formula;
        if (at("@_{") || at("@^{")) {
            const MarkupKind kind = m_text[m_pos + 1] == '_' ? MarkupKind::Subscript : MarkupKind::Superscript;
            m_pos += 3;
            out.push_back(group(kind, depth));
            return true;
        }
        if (formula && (at("_{") || at("^{"))) {
            const MarkupKind kind = m_text[m_pos] == '_' ? MarkupKind::Subscript : MarkupKind::Superscript;
            m_pos += 2;
            out.push_back(group(kind, depth));
            return true;
        }
        if (at("@frac{")) {
            m_pos += 6;
            MarkupNode node = group(MarkupKind::Fraction, depth);
            if (at("{")) {
                ++m_pos;
                node.denominator = sequence(Until::Brace, depth + 1);
            }
            out.push_back(std::move(node));
            return true;
        }
        if (at("@sqrt{")) {
            m_pos += 6;
            out.push_back(group(MarkupKind::Root, depth));
            return true;
        }
        if (at("@(") || at("@{")) {
            const bool paren = m_text[m_pos + 1] == '(';
            m_pos += 2;
            MarkupNode node;
            node.kind = paren ? MarkupKind::Parens : MarkupKind::Braces;
            node.children = sequence(paren ? Until::Paren : Until::BraceDelimiter, depth + 1);
            out.push_back(std::move(node));
            return true;
        }
        return false;
    }

    std::vector<MarkupNode> sequence(Until until, int depth) {
        std::vector<MarkupNode> out;
        if (depth > kMaxMarkupDepth) {
            // Too deep to be a formula: the rest shows as it stands.
            appendText(out, m_text.substr(m_pos));
            m_pos = m_text.size();
            return out;
        }
        while (m_pos < m_text.size()) {
            if (until == Until::Brace && at("}")) {
                ++m_pos;
                return out;
            }
            if (until == Until::Paren && at("@)")) {
                m_pos += 2;
                return out;
            }
            if (until == Until::BraceDelimiter && at("@}")) {
                m_pos += 2;
                return out;
            }
            if (construct(out, depth))
                continue;
            // A closing delimiter with no opening one shows its character.
            if (at("@)") || at("@}")) {
                appendText(out, m_text.substr(m_pos + 1, 1));
                m_pos += 2;
                continue;
            }
            // Up to the next character that can open or close anything, the
            // text stands as it is: taken as one run, not a character at a time.
            const std::size_t next = m_text.find_first_of(specials(), m_pos + 1);
            const std::size_t end = next == std::string_view::npos ? m_text.size() : next;
            appendText(out, m_text.substr(m_pos, end - m_pos));
            m_pos = end;
        }
        return out;
    }

    std::string_view m_text;
    MarkupMode m_mode;
    std::size_t m_pos = 0;
};

} // namespace

std::vector<MarkupNode> ParseMarkup(std::string_view utf8, MarkupMode mode) {
    return MarkupParser(utf8, mode).run();
}

} // namespace viewer
