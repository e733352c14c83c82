#pragma once
// Numbers are written and read in one notation whatever the user's locale:
// a point before the decimals and no grouping, as the project files, the
// screens' formats and the report assume ("14,080" would read as fourteen
// thousand). The text categories stay the user's.

#include <string>
#include <string_view>

namespace halvane {

// Puts the C library's numeric locale back to "C". Qt's application object
// sets every category from the environment when it is made: each program
// calls this right after making it.
void UseCNumberNotation();

// Appends a real number's "%W.Pf" (or "%-W.Pf", with or without 'l') as
// printf writes it in that notation: to_chars rounds the exact value to P
// digits as printf does (ties to even), at a fraction of its cost, and a
// report prints some hundred thousand numbers. False, with nothing
// appended, for any other conversion or a value that is not finite.
[[nodiscard]] bool AppendFixedAsPrintf(std::string& out, std::string_view conversion, double value);

} // namespace halvane
