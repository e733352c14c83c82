#!/bin/sh
# Builds the targets scripts/run.sh builds, from the same list, then checks
# with the launcher's own code that the viewer is where the program looks.
#   run-targets-test.sh SOURCE_DIR BUILD_DIR TEST_BINARY
set -eu
targets=$(grep -v -e '^#' -e '^[[:space:]]*$' "$1/scripts/run-targets")
# shellcheck disable=SC2086 # one target a word
cmake --build "$2" --target $targets
exec "$3" --gtest_filter='RunScriptTargets.*'
