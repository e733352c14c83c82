#pragma once
// Where the tests find the source tree (examples, golden files) and the
// built programs with their data files. Read at run time, not compiled in,
// so that the test objects of two clones are the same and ccache shares
// them: ctest passes both folders in HALVANE_SOURCE_DIR and
// HALVANE_RUNTIME_DIR, and a test program started by hand reads them from
// halvane-test-paths.txt beside itself, which CMake writes.
//
// This header is part of the test programs' precompiled header, so every
// test file sees the two names.

#include <string>

namespace testsupport {

const std::string& SourceDir();
const std::string& RuntimeDir();

} // namespace testsupport

#define HALVANE_SOURCE_DIR (::testsupport::SourceDir().c_str())
#define HALVANE_RUNTIME_DIR (::testsupport::RuntimeDir().c_str())
