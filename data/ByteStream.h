#pragma once
// Little-endian byte sequences of the project file: 4-byte signed ints,
// 8-byte IEEE doubles and raw fixed-size character fields. The reader never
// reads past its end: once a read runs short it is marked failed, every
// further read yields zeros, and the caller refuses the whole input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ByteWriter {
public:
    void writeInt(int32_t value);
    void writeDouble(double value);
    void writeBytes(const void* data, std::size_t size);

    const std::string& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    // Each read returns false (and stores zeros) when fewer bytes are left
    // than it needs; the reader stays failed from then on.
    bool readInt(int32_t& value);
    bool readDouble(double& value);
    bool readBytes(void* data, std::size_t size);

    bool failed() const { return m_failed; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

private:
    bool take(std::size_t size, const unsigned char*& start);

    std::string_view m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};
