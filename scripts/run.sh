#!/usr/bin/env bash
# Builds Halvane in Release and starts it. A project file given on the command
# line is opened:  scripts/run.sh [project.pzs|project.pzm]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
halvane_ensure_packages "${HALVANE_BUILD_PACKAGES[@]}"

build="$root/build-release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALVANE_BUILD_TESTS=OFF
cmake --build "$build" -j "$(halvane_jobs)" --target halvane

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: \$DISPLAY and \$WAYLAND_DISPLAY are empty, so the window cannot open."
  echo "The program is built at $build/bin/halvane; start it from a desktop session."
  exit 1
fi

# A relative project path is meant from where the script was called.
args=()
for a in "$@"; do
  if [ -e "$a" ]; then
    args+=("$(cd "$(dirname "$a")" && pwd)/$(basename "$a")")
  else
    args+=("$a")
  fi
done
exec "$build/bin/halvane" "${args[@]}"
