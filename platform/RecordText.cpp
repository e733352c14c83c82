#include "platform/RecordText.h"

#include "platform/Text.h"

namespace halvane::text {
namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The full-width stand-in of a mark-up character, nullptr for any other.
// Every stand-in has a CP932 code, so the document keeps it.
const char* fullWidthOf(char c) {
    switch (c) {
    case '@': return "＠";
    case '^': return "＾";
    case '_': return "＿";
    case '{': return "｛";
    case '}': return "｝";
    case '~': return "～";
    case '`': return "｀";
    default: return nullptr;
    }
}

} // namespace

std::string oneLineText(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (isControl(static_cast<unsigned char>(c)))
            c = ' ';
    return s;
}

std::string recordText(std::string_view cp932) {
    // Control bytes go first: a lead byte must not take a line feed as its
    // second byte in the conversion.
    const std::string utf8 = toUtf8(oneLineText(cp932));
    std::string out;
    out.reserve(utf8.size());
    // ASCII bytes never occur inside a UTF-8 sequence, so a byte-wise walk
    // finds every mark-up character and only those.
    for (char c : utf8) {
        if (const char* wide = fullWidthOf(c))
            out += wide;
        else
            out += c;
    }
    return out;
}

} // namespace halvane::text
