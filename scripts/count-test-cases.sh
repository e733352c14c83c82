#!/usr/bin/env bash
# Counts the GoogleTest cases in the XML reports the ctest entries leave in
# the folder given (default build-test/test-results): ctest counts its
# entries, one per test suite; this says how many cases they ran.
set -euo pipefail
dir="${1:-build-test/test-results}"
shopt -s nullglob
files=("$dir"/*.xml)
if [ "${#files[@]}" -eq 0 ]; then
  echo "No GoogleTest reports in $dir"
  exit 1
fi
awk '
  /<testsuites / {
    match($0, / tests="[0-9]+"/); cases += substr($0, RSTART + 8, RLENGTH - 9)
    match($0, / failures="[0-9]+"/); failed += substr($0, RSTART + 11, RLENGTH - 12)
    match($0, / disabled="[0-9]+"/); disabled += substr($0, RSTART + 11, RLENGTH - 12)
    reports++
  }
  /<testcase .*result="skipped"/ { skipped++ }
  END {
    printf "GoogleTest cases: %d run, %d passed, %d skipped, %d failed, %d disabled (%d reports)\n",
           cases, cases - skipped - failed, skipped, failed, disabled, reports
  }' "${files[@]}"
