#!/usr/bin/env bash
# What the test command does not see, for a run before a change lands:
# - g++'s warnings. The whole tree builds with g++, warnings as errors, as a
#   Debian machine without clang builds it: the Release build of the install
#   command (with the tests and the benchmarks, so that every file compiles
#   optimised) and the sanitizer test build scripts/test.sh makes with g++
#   where clang is missing. scripts/test.sh builds with clang where it is
#   installed, and g++ warns of other things (an unbraced if around a
#   GoogleTest assertion, bounds it cannot prove when it optimises).
# - The Debian package that ships: the Release build's, put together by cpack
#   as the README says and judged by lintian, which must report no error and
#   no warning (the install test's lintian step, with the steps it needs).
# Exits non-zero on the first warning or failure. The builds stay in
# build-gcc-release and build-gcc-test (HALVANE_GCC_BUILD_DIR names another
# parent folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
halvane_ensure_packages "${HALVANE_BUILD_PACKAGES[@]}"

parent="${HALVANE_GCC_BUILD_DIR:-$root}"
release="$parent/build-gcc-release"
tests="$parent/build-gcc-test"

cmake -S "$root" -B "$release" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release \
  -DHALVANE_BUILD_TESTS=ON -DHALVANE_BUILD_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$release" -j "$(halvane_jobs)"
(cd "$release" && QT_QPA_PLATFORM=offscreen ctest -R '^install\.(files|staged|lintian)$' --output-on-failure)

halvane_configure_test_build "$tests" -DCMAKE_CXX_COMPILER=g++ -DHALVANE_FUZZ=OFF
cmake --build "$tests" -j "$(halvane_jobs)"
echo "g++ builds both trees without a warning; the package passes lintian"
