#include "content/blocks/Markup.h"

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

std::string_view trimmedRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

void appendPrint(std::string& out, std::string_view text);

// A script group's content: the mark, the text and the return to normal.
void appendPrintScript(std::string& out, char mark, std::string_view inner) {
    std::string body;
    appendPrint(body, inner);
    const std::string_view kept = trimmedRight(body);
    if (kept.empty())
        return;
    out += mark;
    out += kept;
    out += '`';
}

void appendPrint(std::string& out, std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (startsWith(text, i, kSubscript) || startsWith(text, i, kSuperscript)) {
            const char mark = text[i + 1];
            const size_t open = i + 3;
            const size_t close = groupEnd(text, open);
            appendPrintScript(out, mark, text.substr(open, close - open));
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
        out += text[i];
        ++i;
    }
}

} // namespace

std::string ViewerFormula(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (startsWith(text, i, kSubscript) || startsWith(text, i, kSuperscript))
            continue;   // the '@' of a script; the rest is copied as it stands
        out += text[i];
    }
    return out;
}

std::string PrintMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendPrint(out, text);
    return out;
}

FractionParts SplitFraction(std::string_view text) {
    FractionParts parts;
    const size_t at = text.find(kFraction);
    if (at == std::string_view::npos) {
        parts.prefix = text;
        return parts;
    }
    parts.found = true;
    parts.prefix = text.substr(0, at);
    const size_t open = at + kFraction.size();
    const size_t close = groupEnd(text, open);
    parts.numerator = text.substr(open, close - open);
    size_t next = std::min(close + 1, text.size());
    if (next < text.size() && text[next] == '{') {
        const size_t end = groupEnd(text, next + 1);
        parts.denominator = text.substr(next + 1, end - next - 1);
        next = std::min(end + 1, text.size());
    }
    parts.suffix = text.substr(next);
    return parts;
}

} // namespace content
