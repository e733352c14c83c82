#pragma once
// Golden files: a test's output compared byte for byte with the file that
// holds it. With HALVANE_UPDATE_GOLDEN set the output is written there first,
// after a deliberate change; read the diff before committing it.

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Whether this run rewrites the golden files.
bool UpdatingGoldens();

// actual against the golden file at path; the failure names the file and
// the first line that differs.
::testing::AssertionResult MatchesGolden(const std::string& path, const std::string& actual);

} // namespace testsupport
