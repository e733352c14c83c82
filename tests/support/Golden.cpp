/*
 * Compares a test's output with a stored file, rewriting that file first when the environment
 * asks, and on a mismatch walks both texts line by line to word the failure.
 */
#include "tests/support/Golden.h"

#include "platform/Files.h"

#include <cstdlib>

namespace testsupport {

namespace {

// The 1-based number of the first line where a and b part, and both lines.
std::string firstDifference(const std::string& a, const std::string& b) {
    size_t pa = 0;
    size_t pb = 0;
    for (int line = 1;; ++line) {
        const size_t ea = a.find('\n', pa);
        const size_t eb = b.find('\n', pb);
        // With no newline left, npos as the count takes the rest; "x\n" gives "x", then "(end)".
        const std::string la = pa < a.size() ? a.substr(pa, ea == std::string::npos ? ea : ea - pa) : "(end)";
        const std::string lb = pb < b.size() ? b.substr(pb, eb == std::string::npos ? eb : eb - pb) : "(end)";
        if (la != lb || ea == std::string::npos || eb == std::string::npos)
            return "first difference at line " + std::to_string(line) + ":\n  output: " + la + "\n  golden: " + lb;
        // Both newlines were found, so adding 1 cannot wrap npos to 0 and restart the walk.
        pa = ea + 1;
        pb = eb + 1;
    }
}

} // namespace

// Only the variable's presence counts: a value of 0 also turns rewriting on.
bool UpdatingGoldens() { return std::getenv("HALVANE_UPDATE_GOLDEN") != nullptr; }

::testing::AssertionResult MatchesGolden(const std::string& path, const std::string& actual) {
    // Written before the read below, so an updating run compares against what it just stored.
    if (UpdatingGoldens() && !halvane::files::WriteFileAtomically(path, actual))
        return ::testing::AssertionFailure() << "cannot write " << path;
    std::string expected;
    if (!halvane::files::ReadWholeFile(path, expected))
        return ::testing::AssertionFailure() << "cannot read " << path;
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs from " << path << "; " << firstDifference(actual, expected);
}

} // namespace testsupport
