#!/usr/bin/env bash
# Builds Halvane with AddressSanitizer and UndefinedBehaviorSanitizer, warnings
# as errors, and runs every test; then, where clang with libFuzzer is
# installed, runs each fuzz target over its seeds and for a few seconds
# (HALVANE_FUZZ_SECONDS, 0 skips them). Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
halvane_ensure_packages "${HALVANE_BUILD_PACKAGES[@]}"

build="${HALVANE_TEST_BUILD_DIR:-$root/build-test}"
# Where clang with libFuzzer is installed, the tests and the fuzz targets
# build in one tree with clang, so that the libraries compile once for both
# (a separate fuzz tree compiled them a second time); elsewhere g++ builds
# the tests alone. A tree keeps the compiler it was first configured with:
# one configured with the other is started afresh.
compiler=()
fuzz=OFF
if halvane_have_libfuzzer; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++)
  fuzz=ON
fi
if [ -f "$build/CMakeCache.txt" ] &&
   ! grep -qx "HALVANE_FUZZ:BOOL=$fuzz" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
halvane_configure_test_build "$build" "${compiler[@]}" -DHALVANE_FUZZ="$fuzz"
cmake --build "$build" -j "$(halvane_jobs)"

cd "$build"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# ctest runs a test program once per test suite (tests/CMakeLists.txt); each
# run leaves its GoogleTest report in test-results/, counted below. A suite
# may hold many cases, hence the longer limit per entry.
rm -rf test-results
ctest --output-on-failure -j "$(halvane_jobs)" --timeout 1500
"$root/scripts/count-test-cases.sh" test-results

# The fuzz targets need clang's libFuzzer; without it they are left out.
# They were built above, beside the tests.
fuzz_seconds="${HALVANE_FUZZ_SECONDS:-3}"
if [ "$fuzz_seconds" -gt 0 ] && [ "$fuzz" = ON ]; then
  HALVANE_FUZZ_BUILD_DIR="$build" "$root/scripts/fuzz.sh" --smoke "$fuzz_seconds"
else
  echo "Fuzz targets not run (clang with libFuzzer not found, or HALVANE_FUZZ_SECONDS=0)"
fi
