#pragma once
// Numbers are written and read in one notation whatever the user's locale:
// a point before the decimals and no grouping, as the project files, the
// screens' formats and the report assume ("14,080" would read as fourteen
// thousand). The text categories stay the user's.

namespace halvane {

// Puts the C library's numeric locale back to "C". Qt's application object
// sets every category from the environment when it is made: each program
// calls this right after making it.
void UseCNumberNotation();

} // namespace halvane
