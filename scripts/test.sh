#!/usr/bin/env bash
# Builds Halvane with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
halvane_ensure_packages "${HALVANE_BUILD_PACKAGES[@]}"

build="${HALVANE_TEST_BUILD_DIR:-$root/build-test}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DHALVANE_SANITIZE=ON -DHALVANE_BUILD_TESTS=ON
cmake --build "$build" -j "$(halvane_jobs)"

cd "$build"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --output-on-failure -j "$(halvane_jobs)" --timeout 600
