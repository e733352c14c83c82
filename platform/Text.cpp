#include "platform/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <iconv.h>

namespace halvane::text {
namespace {

// One converter per direction, opened on first use and kept: the report
// writer converts thousands of short lines.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of in; on an invalid or unmappable sequence either fails
    // (lenient == false) or puts '?' for one input character and goes on.
    bool run(std::string_view in, std::string& out, bool lenient, bool fromUtf8) {
        out.clear();
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            return false;
        // Both encodings carry the ASCII bytes as they are, and most of a
        // report's texts are numbers and units: those need no converter.
        if (std::all_of(in.begin(), in.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            out.assign(in);
            return true;
        }
        // A text of whole characters converts character by character, so
        // its pieces convert alone to what the whole converts to.
        if (fromUtf8 && isWellFormedUtf8(in))
            return runByPieces(in, out, lenient);
        return convert(in, out, lenient, fromUtf8);
    }

private:
    // A converted piece, and whether a character of it had no mapping.
    struct Piece {
        std::string bytes;
        bool unmapped;
    };
    struct PieceHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Enough for the distinct words of a long report; past it the table
    // starts afresh.
    static constexpr std::size_t kMaxPieces = 1 << 15;

    // The ASCII runs as they are and every other run converted once and
    // kept: a report's lines are mark-up and numbers around the same
    // Japanese words, and the converter is slow per character.
    bool runByPieces(std::string_view in, std::string& out, bool lenient) {
        const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        for (auto c = in.begin(); c != in.end();) {
            const auto end = std::find_if(c, in.end(), [&](char b) { return ascii(b) != ascii(*c); });
            const std::string_view piece(&*c, static_cast<std::size_t>(end - c));
            c = end;
            if (ascii(piece.front())) {
                out.append(piece);
                continue;
            }
            auto found = m_pieces.find(piece);
            if (found == m_pieces.end()) {
                if (m_pieces.size() >= kMaxPieces)
                    m_pieces.clear();
                Piece converted;
                converted.unmapped = !convert(piece, converted.bytes, false, true);
                if (converted.unmapped)
                    (void)convert(piece, converted.bytes, true, true);
                found = m_pieces.emplace(std::string(piece), std::move(converted)).first;
            }
            if (found->second.unmapped && !lenient) {
                out.clear();
                return false;
            }
            out.append(found->second.bytes);
        }
        return true;
    }

    // Converts all of in through iconv into out.
    bool convert(std::string_view in, std::string& out, bool lenient, bool fromUtf8) {
        out.clear();
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[256];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, dst - buffer);
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            if (!lenient) {
                out.clear();
                return false;
            }
            out.push_back('?');
            const std::size_t skip = fromUtf8 ? utf8Length(static_cast<unsigned char>(*src))
                                              : static_cast<std::size_t>(cp932CharLength(static_cast<unsigned char>(*src)));
            const std::size_t n = skip < srcLeft ? skip : srcLeft;
            src += n;
            srcLeft -= n;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return true;
    }

    static std::size_t utf8Length(unsigned char lead) {
        if (lead < 0x80) return 1;
        if ((lead & 0xE0) == 0xC0) return 2;
        if ((lead & 0xF0) == 0xE0) return 3;
        if ((lead & 0xF8) == 0xF0) return 4;
        return 1;
    }
    iconv_t m_cd;
    std::unordered_map<std::string, Piece, PieceHash, std::equal_to<>> m_pieces;
};

// "CP932", not "SHIFT_JIS": the wave dash, the minus and the circled digits
// only map under the Microsoft table.
Converter& toCp932Converter() {
    static Converter c("CP932", "UTF-8");
    return c;
}
Converter& toUtf8Converter() {
    static Converter c("UTF-8", "CP932");
    return c;
}

} // namespace

bool isWellFormedUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0 || at + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

bool utf8ToCp932(std::string_view utf8, std::string& out) {
    return toCp932Converter().run(utf8, out, false, true);
}

std::string toCp932(std::string_view utf8) {
    std::string out;
    (void)toCp932Converter().run(utf8, out, true, true);
    return out;
}

std::string toUtf8(std::string_view cp932) {
    std::string out;
    (void)toUtf8Converter().run(cp932, out, true, false);
    return out;
}

int cp932CharLength(unsigned char lead) {
    return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
}

int displayWidth(std::string_view utf8) {
    return static_cast<int>(toCp932(utf8).size());
}

std::string_view cutCp932(std::string_view cp932, std::size_t limit) {
    std::size_t pos = 0;
    while (pos < cp932.size() && cp932[pos] != '\0') {
        const std::size_t n = static_cast<std::size_t>(cp932CharLength(static_cast<unsigned char>(cp932[pos])));
        if (pos + n > limit || pos + n > cp932.size())
            break;
        pos += n;
    }
    return cp932.substr(0, pos);
}

std::string cutUtf8ToWidth(std::string_view utf8, std::size_t limit) {
    const std::string cp = toCp932(utf8);
    return toUtf8(cutCp932(cp, limit));
}

std::string_view fieldText(const char* field, std::size_t size) {
    const void* nul = std::memchr(field, '\0', size);
    const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : size;
    return std::string_view(field, n);
}

void setFieldText(char* field, std::size_t size, std::string_view cp932) {
    if (size == 0)
        return;
    const std::string_view cut = cutCp932(cp932, size - 1);
    std::memset(field, 0, size);
    std::memcpy(field, cut.data(), cut.size());
}

void setFieldUtf8(char* field, std::size_t size, std::string_view utf8) {
    setFieldText(field, size, toCp932(utf8));
}

} // namespace halvane::text
