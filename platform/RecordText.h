#pragma once
// Texts that come from outside (a record, a catalogue, a default-value file)
// on their way into the report. The viewer document reads a line as a command
// and "@", "^", "_", "{" and "}" inside a text as mark-up; the printed page
// reads "^", "_", "~" and "`" as its own. A name must show as it reads, so
// these never reach either as themselves.

#include <string>
#include <string_view>

namespace halvane::text {

// The text with its control bytes (below 0x20, and 0x7F) as blanks, so that it
// stays on its one line. Works on CP932 and UTF-8 alike: neither has such a
// byte inside a multi-byte character.
std::string oneLineText(std::string_view text);

// A CP932 text from a record as UTF-8 for the report document and the printed
// page: control characters become blanks and the mark-up characters of either
// their full-width forms ("@" shows as "＠"). A plain name comes out as
// toUtf8 gives it.
std::string recordText(std::string_view cp932);

} // namespace halvane::text
