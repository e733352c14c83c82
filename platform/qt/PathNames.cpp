/*
 * Converts file names between raw bytes and QString, and splits or completes paths. PathFromBytes
 * walks the bytes, decoding each sequence validSequence accepts and escaping a byte it rejects;
 * PathBytes reverses the escapes. AbsolutePathName reads the working folder through PathFromBytes,
 * so odd bytes in it survive too.
 */
#include "platform/qt/PathNames.h"

#include <QDir>

#include <climits>
#include <unistd.h>

namespace halvane {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `at`, or 0 (overlong forms,
// surrogates and values past U+10FFFF are not valid).
std::size_t validSequence(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0x80 to 0xBF are continuation bytes and cannot lead; 0xC0 and 0xC1 could only start overlong
    // forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte has a narrower range: after 0xE0 a lower one would be overlong, and
        // after 0xED a higher one would encode a surrogate.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is refused before its missing bytes are read.
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

} // namespace

QString PathFromBytes(std::string_view bytes) {
    QString out;
    out.reserve(qsizetype(bytes.size()));
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = validSequence(bytes, at);
        if (length == 0) {
            // Only one byte is consumed, so decoding resumes at the next: 0x83 0x41 becomes U+DC83
            // and then "A".
            out += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        out += QString::fromUtf8(bytes.data() + at, qsizetype(length));
        at += length;
    }
    return out;
}

std::string PathBytes(const QString& path) {
    std::string out;
    out.reserve(std::size_t(path.size()));
    const qsizetype size = path.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = path[i].unicode();
        // Pairs must be tested before escapes, as the low half of a real pair can lie in the
        // escape range: U+1F480 is D83D DC80, and its second unit alone would be written as byte
        // 0x80.
        const bool pairStart = QChar::isHighSurrogate(unit) && i + 1 < size && path[i + 1].isLowSurrogate();
        if (pairStart) {
            out += path.mid(i, 2).toUtf8().toStdString();
            ++i;
            continue;
        }
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            out += static_cast<char>(unit - kEscapeBase);
            continue;
        }
        out += QString(QChar(unit)).toUtf8().toStdString();
    }
    return out;
}

QString AbsolutePathName(const QString& path) {
    // An empty path stays empty; joined to the working folder, it would name that folder.
    if (path.isEmpty())
        return path;
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path);
    char buffer[PATH_MAX];
    // If the working folder cannot be read, the result is cleaned but still relative.
    if (!getcwd(buffer, sizeof buffer))
        return QDir::cleanPath(path);
    return QDir::cleanPath(PathFromBytes(buffer) + u'/' + path);
}

QString FolderOfPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    // For "/a" the slash is at 0, and left(0) would give an empty string instead of the root.
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString FileNameOfPath(const QString& path) {
    // Without a slash, lastIndexOf gives -1, so mid(0) returns the whole path; a path ending in a
    // slash gives an empty name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace halvane
