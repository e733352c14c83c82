/*
 * Packs integers, doubles and raw fields into one string and takes them out again. The stream
 * carries no types or lengths, so reads must follow the order and sizes of the writes exactly.
 * Each read goes through take, which either hands out the bytes and moves on or fails the reader
 * for good.
 */
#include "data/ByteStream.h"

#include <bit>
#include <cstring>

// The byte order is spelled out rather than taken from the machine, so that a
// file means the same on every host.

void ByteWriter::writeInt(int32_t value) {
    // Unsigned, so that the shifts work on the plain bit pattern: -2 is stored as FE FF FF FF.
    const uint32_t u = static_cast<uint32_t>(value);
    const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    m_bytes.append(b, sizeof b);
}

void ByteWriter::writeDouble(double value) {
    const uint64_t u = std::bit_cast<uint64_t>(value);
    char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    m_bytes.append(b, sizeof b);
}

void ByteWriter::writeBytes(const void* data, std::size_t size) {
    m_bytes.append(static_cast<const char*>(data), size);
}

bool ByteReader::take(std::size_t size, const unsigned char*& start) {
    // Comparing with what remains, rather than adding size to the position, cannot overflow.
    if (m_failed || remaining() < size) {
        m_failed = true;
        // Moving to the end makes remaining() 0 after a failure.
        m_position = m_bytes.size();
        return false;
    }
    start = reinterpret_cast<const unsigned char*>(m_bytes.data()) + m_position;
    m_position += size;
    return true;
}

bool ByteReader::readInt(int32_t& value) {
    const unsigned char* p = nullptr;
    if (!take(4, p)) {
        value = 0;
        return false;
    }
    // Each byte is widened to unsigned first; a top byte of 0x80 or more shifted as an int would
    // reach the sign bit.
    const uint32_t u = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    value = static_cast<int32_t>(u);
    return true;
}

bool ByteReader::readDouble(double& value) {
    const unsigned char* p = nullptr;
    if (!take(8, p)) {
        value = 0.0;
        return false;
    }
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= uint64_t(p[i]) << (8 * i);
    value = std::bit_cast<double>(u);
    return true;
}

bool ByteReader::readBytes(void* data, std::size_t size) {
    const unsigned char* p = nullptr;
    if (!take(size, p)) {
        std::memset(data, 0, size);
        return false;
    }
    std::memcpy(data, p, size);
    return true;
}
