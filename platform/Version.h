#pragma once
// The program's version, from the one number the build gives every program,
// the package and the desktop metadata: a major and a minor number, written
// "MAJOR.MM" (the minor always two digits, as the about box shows it).

namespace halvane {

int ProgramVersionMajor();
int ProgramVersionMinor();
// "1.00": what --version prints and the package is named by.
const char* ProgramVersionText();

} // namespace halvane
