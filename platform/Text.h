#pragma once
// Text at the edges of the program: the records, the project file, the report
// document and the DXF figures hold code page 932 bytes; the screen and the
// source code use UTF-8. Widths and byte limits are counted on the CP932 form
// (one half-width cell per byte).

#include <cstddef>
#include <string>
#include <string_view>

namespace halvane::text {

// Whether every character of the text is whole: a lead byte of one to four
// bytes and as many continuation bytes as it announces.
bool isWellFormedUtf8(std::string_view text);

// Converts UTF-8 to CP932. Fails (and leaves out empty) when the input holds a
// character CP932 cannot hold or is not valid UTF-8: nothing is dropped silently.
[[nodiscard]] bool utf8ToCp932(std::string_view utf8, std::string& out);

// Lenient forms for display: an unconvertible character becomes "?" (one cell).
std::string toCp932(std::string_view utf8);
std::string toUtf8(std::string_view cp932);

// Length in bytes of the CP932 character that starts with this byte (1 or 2).
int cp932CharLength(unsigned char lead);

// Width of a UTF-8 text in half-width cells, i.e. its CP932 byte length.
// A character CP932 cannot hold counts as one cell.
int displayWidth(std::string_view utf8);

// The longest prefix of a CP932 text that fits in limit bytes without
// splitting a double-byte character. Stops at a NUL byte.
std::string_view cutCp932(std::string_view cp932, std::size_t limit);

// Cuts a UTF-8 text so that its CP932 form fits in limit bytes, on a
// character boundary; returns UTF-8.
std::string cutUtf8ToWidth(std::string_view utf8, std::size_t limit);

// Reads a fixed CP932 character field of a record: up to the first NUL or the
// field's size, whichever comes first.
std::string_view fieldText(const char* field, std::size_t size);

// Stores a CP932 text into a fixed field: cut on a character boundary to
// size - 1 bytes and NUL-filled, so the field always ends in a NUL.
void setFieldText(char* field, std::size_t size, std::string_view cp932);

// Converts a UTF-8 text and stores it like setFieldText. Characters CP932
// cannot hold become "?".
void setFieldUtf8(char* field, std::size_t size, std::string_view utf8);

} // namespace halvane::text
