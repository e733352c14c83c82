#!/usr/bin/env bash
# Builds the whole tree with g++, warnings as errors, as a Debian machine
# without clang builds it: the Release build of the install command (with the
# tests and the benchmarks, so that every file compiles optimised) and the
# sanitizer test build scripts/test.sh makes with g++ where clang is missing.
# Exits non-zero on the first warning. scripts/test.sh builds with clang where
# it is installed, and g++ warns of other things (an unbraced if around a
# GoogleTest assertion, bounds it cannot prove when it optimises): run this
# before a change lands. Nothing is run; the builds stay in build-gcc-release
# and build-gcc-test (HALVANE_GCC_BUILD_DIR names another parent folder).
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

halvane_configure_test_build "$tests" -DCMAKE_CXX_COMPILER=g++ -DHALVANE_FUZZ=OFF
cmake --build "$tests" -j "$(halvane_jobs)"
echo "g++ builds both trees without a warning"
