#!/usr/bin/env bash
# Builds Halvane in Release and starts it. A project file given on the command
# line is opened:  scripts/run.sh [project.pzs|project.pzm]
# Without a display it prints the project's report (the bundled example when
# none is given) to a PDF through the program's /pt print switch, offscreen,
# and says where the PDF is.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
halvane_ensure_packages "${HALVANE_BUILD_PACKAGES[@]}"

# Everything the program starts, from the one list a test also builds.
mapfile -t targets < <(grep -v -e '^#' -e '^[[:space:]]*$' "$root/scripts/run-targets")

build="$root/build-release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALVANE_BUILD_TESTS=OFF
cmake --build "$build" -j "$(halvane_jobs)" --target "${targets[@]}"

# A relative project path is meant from where the script was called.
args=()
for a in "$@"; do
  if [ -e "$a" ]; then
    args+=("$(cd "$(dirname "$a")" && pwd)/$(basename "$a")")
  else
    args+=("$a")
  fi
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: \$DISPLAY and \$WAYLAND_DISPLAY are empty, so the window cannot open."
  project="${args[0]:-$root/examples/jetty-si.pzs}"
  name="$(basename "$project")"
  out="$build/report"
  mkdir -p "$out"
  pdf="$out/${name%.*}.pdf"
  rm -f "$pdf"
  QT_QPA_PLATFORM=offscreen "$build/bin/halvane" /pt "$project" "$pdf"
  echo "The printed report of $project is at: $pdf"
  echo "The program is built at $build/bin/halvane; start it from a desktop session."
  exit 0
fi

exec "$build/bin/halvane" "${args[@]}"
