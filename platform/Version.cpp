#include "platform/Version.h"

// Set by the build for this file alone, so that a new version compiles one
// file again.
#ifndef HALVANE_VERSION_MAJOR
#define HALVANE_VERSION_MAJOR 0
#define HALVANE_VERSION_MINOR 0
#define HALVANE_VERSION_TEXT "0.00"
#endif

namespace halvane {

int ProgramVersionMajor() { return HALVANE_VERSION_MAJOR; }
int ProgramVersionMinor() { return HALVANE_VERSION_MINOR; }
const char* ProgramVersionText() { return HALVANE_VERSION_TEXT; }

} // namespace halvane
