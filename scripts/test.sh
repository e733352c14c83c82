#!/usr/bin/env bash
# Builds Halvane with AddressSanitizer and UndefinedBehaviorSanitizer, warnings
# as errors, and runs every test; then, where clang with libFuzzer is
# installed, builds the fuzz targets and runs each over its seeds and for a
# few seconds (HALVANE_FUZZ_SECONDS, 0 skips them). Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
halvane_ensure_packages "${HALVANE_BUILD_PACKAGES[@]}"

build="${HALVANE_TEST_BUILD_DIR:-$root/build-test}"
# Line tables only (-g1): a sanitizer report names every frame with its file
# and line as with full debug info, and the build is smaller and quicker.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DHALVANE_SANITIZE=ON -DHALVANE_BUILD_TESTS=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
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
fuzz_seconds="${HALVANE_FUZZ_SECONDS:-3}"
if [ "$fuzz_seconds" -gt 0 ] && command -v clang++ >/dev/null &&
   echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  "$root/scripts/fuzz.sh" --smoke "$fuzz_seconds"
else
  echo "Fuzz targets not run (clang with libFuzzer not found, or HALVANE_FUZZ_SECONDS=0)"
fi
