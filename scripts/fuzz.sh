#!/usr/bin/env bash
# Fuzzing with libFuzzer (clang). The targets and their seeds are listed in
# fuzz/targets; they are built in build-fuzz/ (HALVANE_FUZZ_BUILD_DIR; a tree
# already configured with them, as scripts/test.sh's, is built as it stands).
#
#   scripts/fuzz.sh TARGET [SECONDS]   a campaign of one target (30 minutes by
#                                      default); its corpus and findings are
#                                      kept in ~/.cache/halvane-fuzz/TARGET/
#                                      (HALVANE_FUZZ_HOME), outside the tree
#   scripts/fuzz.sh --list             the target names
#   scripts/fuzz.sh --smoke SECONDS    every target over its seeds, then mutating
#                                      them up to SECONDS in all (CI), in a
#                                      throwaway folder; a target whose seeds
#                                      take SECONDS or longer runs them only
#
# A finding (crash, sanitizer report, an input slower than the target's time
# limit, a huge allocation) stops the run with a non-zero status (86 for a
# sanitizer report, 124 for an input stopped by the outer time limit, in a
# campaign and in the smoke); its input is
# saved as crash-*, timeout-*, oom-* or leak-* in the findings folder
# (for --smoke, printed). Reproduce it with build-fuzz/fuzz/fuzz_TARGET FILE
# (build-test/fuzz/ after scripts/test.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"

build="${HALVANE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
home="${HALVANE_FUZZ_HOME:-${XDG_CACHE_HOME:-$HOME/.cache}/halvane-fuzz}"
rss_limit_mb=2048
malloc_limit_mb=1024
sanitizer_status=86
# libFuzzer's own time limit of an input can pass unseen (its alarm counts only
# when it lands on the fuzzing thread), so every run of a target has an outer
# limit as well, taken with SIGABRT: libFuzzer then saves the input it was
# running as crash-*, and the status is timeout's 124. A seed alone gets its
# time limit and this grace; a campaign or mutating run the time of its seeds,
# its own time and one more input.
grace_seconds=10
outer_status=124

usage() {
  sed -n '5,14p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

# Prints "seeds dictionary seconds" of a target, or fails.
target_line() {
  awk -v t="$1" '$1 == t { print $2, $3, $4; found = 1 } END { exit !found }' "$root/fuzz/targets"
}

target_names() {
  awk '!/^#/ && NF { print $1 }' "$root/fuzz/targets"
}

# The target names, those of the longest time limit (the road targets, whose
# seeds take the longest) first, so that the smoke does not end waiting on one.
target_names_longest_first() {
  awk '!/^#/ && NF { print $4, NR, $1 }' "$root/fuzz/targets" | sort -k1,1nr -k2,2n | awk '{ print $3 }'
}

build_targets() {
  if ! grep -qx 'HALVANE_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DHALVANE_FUZZ=ON -DHALVANE_BUILD_TESTS=OFF \
      -DHALVANE_BUILD_UI=OFF >/dev/null
  fi
  cmake --build "$build" -j "$(halvane_jobs)" --target halvane_fuzz
}

# Files in the folders given.
count_files() {
  local n=0 dir
  for dir in "$@"; do
    [ -d "$dir" ] && n=$((n + $(find "$dir" -maxdepth 1 -type f | wc -l)))
  done
  echo "$n"
}

# run TARGET OUTPUT_CORPUS ARTIFACT_PREFIX MAX_TOTAL_SECONDS [libFuzzer options...]
# A campaign or mutating run over the corpus and the seeds, within its outer
# limit: every input there within its time limit, the mutation time, one more.
run() {
  local target="$1" corpus="$2" artifacts="$3" total="$4"
  shift 4
  local seeds dict seconds
  read -r seeds dict seconds < <(target_line "$target")
  local args=("-timeout=$seconds" "-rss_limit_mb=$rss_limit_mb" "-malloc_limit_mb=$malloc_limit_mb"
              "-artifact_prefix=$artifacts" "-print_final_stats=1" "-max_total_time=$total")
  [ "$dict" != "-" ] && args+=("-dict=$root/fuzz/dict/$dict")
  local dirs=("$corpus") dir
  IFS=',' read -r -a seed_dirs <<<"$seeds"
  for dir in "${seed_dirs[@]}"; do
    dirs+=("$root/$dir")
  done
  local inputs outer
  inputs="$(count_files "${dirs[@]}")"
  outer=$(( (inputs + 1) * (seconds + grace_seconds) + total ))
  fuzz_process "$outer" "$target" "${args[@]}" "$@" "${dirs[@]}"
}

# run_seeds TARGET ARTIFACT_PREFIX: every seed of the target alone, each within
# its time limit and the grace; stops at the first that fails.
run_seeds() {
  local target="$1" artifacts="$2"
  local seeds dict seconds dir file
  read -r seeds dict seconds < <(target_line "$target")
  IFS=',' read -r -a seed_dirs <<<"$seeds"
  for dir in "${seed_dirs[@]}"; do
    for file in "$root/$dir"/*; do
      [ -f "$file" ] || continue
      echo "seed $file"
      fuzz_process $((seconds + grace_seconds)) "$target" "-timeout=$seconds" "-rss_limit_mb=$rss_limit_mb" \
        "-malloc_limit_mb=$malloc_limit_mb" "-artifact_prefix=$artifacts" "$file" || return
    done
  done
}

# fuzz_process OUTER_SECONDS TARGET [libFuzzer arguments...]
fuzz_process() {
  local outer="$1" target="$2"
  shift 2
  # Reports stop at the first fault and name the faulty float-to-int
  # conversions, leaks included. A sanitizer report ends the run with its
  # own status (86), never mistaken for a crash or a refusal.
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:exitcode=$sanitizer_status" \
  UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}:exitcode=$sanitizer_status" \
    timeout -s ABRT -k 30 "$outer" "$build/fuzz/fuzz_$target" "$@"
}

smoke() {
  local seconds="$1" target status=0 rc running=0 jobs fit
  jobs="$(halvane_jobs)"
  # No more side by side than the memory holds at each target's limit.
  fit=$(awk -v limit="$rss_limit_mb" '/^MemAvailable:/ { print int($2 / 1024 / limit) }' /proc/meminfo 2>/dev/null || true)
  if [ -n "$fit" ] && [ "$fit" -lt "$jobs" ]; then
    jobs=$((fit > 0 ? fit : 1))
  fi
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  # The targets run side by side, one a core; each keeps its log and status,
  # reported below in the list's order. Every seed runs first, alone and
  # within its time limit; mutation fills the rest of the time. A mutating
  # run reads all seeds again before it mutates: where the seeds alone took
  # the mutation time or longer, it would only repeat them, and is left out.
  for target in $(target_names_longest_first); do
    mkdir -p "$scratch/$target"
    (
      rc=0
      started=$SECONDS
      run_seeds "$target" "$scratch/$target/" >"$scratch/$target.log" 2>&1 || rc=$?
      took=$((SECONDS - started))
      if [ "$rc" -eq 0 ] && [ "$took" -ge "$seconds" ]; then
        echo "seeds only: they took ${took} s, the mutation time is ${seconds} s" >"$scratch/$target.note"
      elif [ "$rc" -eq 0 ]; then
        run "$target" "$scratch/$target" "$scratch/$target/" "$seconds" >>"$scratch/$target.log" 2>&1 || rc=$?
      fi
      echo "$rc" >"$scratch/$target.status"
    ) &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
  done
  wait
  for target in $(target_names); do
    note=""
    [ -f "$scratch/$target.note" ] && note=" ($(cat "$scratch/$target.note"))"
    echo "== $target$note"
    rc="$(cat "$scratch/$target.status" 2>/dev/null || echo 1)"
    if [ "$rc" -ne 0 ]; then
      if [ "$rc" -eq "$sanitizer_status" ]; then
        echo "fuzz target $target: sanitizer report (status $rc):" >&2
      elif [ "$rc" -eq "$outer_status" ]; then
        echo "fuzz target $target: an input ran past its time limit (outer limit, status $rc):" >&2
      else
        echo "fuzz target $target failed (status $rc):" >&2
      fi
      tail -n 60 "$scratch/$target.log" >&2
      for finding in "$scratch/$target"/crash-* "$scratch/$target"/timeout-* "$scratch/$target"/oom-* \
                     "$scratch/$target"/leak-*; do
        [ -e "$finding" ] && { echo "finding: $finding (base64)" >&2; base64 -w 0 "$finding" >&2; echo >&2; }
      done
      # A sanitizer report outranks any other failure in the smoke's status.
      if [ "$rc" -eq "$sanitizer_status" ]; then
        status=$sanitizer_status
      elif [ "$status" -eq 0 ]; then
        status=1
      fi
    fi
  done
  return "$status"
}

[ $# -ge 1 ] || usage
case "$1" in
  --list)
    target_names
    ;;
  --smoke)
    [ $# -eq 2 ] || usage
    build_targets
    smoke "$2"
    ;;
  -*)
    usage
    ;;
  *)
    target="$1"
    seconds="${2:-1800}"
    target_line "$target" >/dev/null || { echo "unknown target: $target (see --list)" >&2; exit 2; }
    halvane_ensure_packages cmake ninja-build ccache clang libclang-rt-dev
    build_targets
    mkdir -p "$home/$target/corpus" "$home/$target/findings"
    echo "corpus: $home/$target/corpus, findings: $home/$target/findings"
    rc=0
    run "$target" "$home/$target/corpus" "$home/$target/findings/" "$seconds" \
      2>&1 | tee "$home/$target/last-run.log" || rc=$?
    if [ "$rc" -eq "$outer_status" ]; then
      echo "an input ran past its time limit (outer limit); it is the newest crash-* in the findings" >&2
    fi
    exit "$rc"
    ;;
esac
