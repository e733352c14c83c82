#!/bin/sh
# install-test.sh STEP BUILD PREFIX SOURCE: one step of the install tests.
#   install    cmake --install BUILD into PREFIX; the files are there, the
#              developer tools are not
#   print      the installed program, in a clean environment, prints the
#              installed example jetty's report to PDF
#   desktop    desktop-file-validate accepts the entry
#   mime       the MIME package names the examples' types, and the entry is
#              their default application (in a temporary XDG data home)
#   shellopen  a second start hands its file to the first and ends with 0
#   manual     the installed manual has its chapters
# Exit 0 on success, 77 when a tool the step needs is missing, 1 otherwise.
set -u
step=$1 build=$2 prefix=$3 source=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || { echo "skipped: $1 is not installed" >&2; exit 77; }; }

case $step in
install)
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 || { cat "$work/log"; fail "cmake --install"; }
  for f in bin/halvane lib/halvane/RBN/VANTIR/MIREL.EXE share/halvane/RBN/VANTIR/MIREL.EXE \
           share/halvane/Wx4Buzai0.dat share/halvane/Wx4Buzai1.dat share/halvane/mirel.ini \
           share/halvane/Halvane.pdf share/applications/halvane.desktop share/mime/packages/halvane.xml \
           share/icons/hicolor/scalable/apps/halvane.svg \
           share/icons/hicolor/scalable/mimetypes/application-x-halvane-project.svg \
           share/doc/halvane/examples/jetty-si.pzs share/doc/halvane/examples/deck-conventional.pzm; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
  [ -x "$prefix/bin/halvane" ] || fail "bin/halvane is not executable"
  for tool in halvane-results halvane-report halvane-screens halvane-print halvane-manual make-examples; do
    [ -e "$prefix/bin/$tool" ] && fail "developer tool $tool is installed"
  done
  # An install into another prefix than the configured one leaves the
  # desktop caches alone.
  [ -e "$prefix/share/mime/mime.cache" ] && fail "the MIME cache was built into the install"
  ;;
print)
  # No build folder, no environment: the program finds what it reads under
  # the prefix alone.
  mkdir -p "$work/home"
  cp "$prefix/share/doc/halvane/examples/jetty-si.pzs" "$work/"
  (cd "$work" && env -i HOME="$work/home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
      "$prefix/bin/halvane" /pt jetty-si.pzs jetty.pdf) || fail "printing from the installed program"
  head -c 5 "$work/jetty.pdf" | grep -q '%PDF-' || fail "no PDF written"
  ;;
desktop)
  need desktop-file-validate
  desktop-file-validate "$prefix/share/applications/halvane.desktop" || fail "desktop-file-validate"
  ;;
mime)
  need update-mime-database
  need xdg-mime
  need gio
  data="$work/data"
  mkdir -p "$data/mime/packages" "$data/applications"
  cp "$prefix/share/mime/packages/halvane.xml" "$data/mime/packages/"
  cp "$prefix/share/applications/halvane.desktop" "$data/applications/"
  update-mime-database "$data/mime" >/dev/null 2>&1 || fail "update-mime-database"
  command -v update-desktop-database >/dev/null && update-desktop-database "$data/applications"
  # gio answers from the XDG data home, as a GNOME desktop does.
  export XDG_DATA_HOME="$data" XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME="$work/config" XDG_CURRENT_DESKTOP=GNOME
  for pair in jetty-si.pzs:application/x-halvane-si deck-conventional.pzm:application/x-halvane-conventional; do
    file=${pair%%:*} want=${pair#*:}
    got=$(xdg-mime query filetype "$source/examples/$file")
    [ "$got" = "$want" ] || fail "$file is '$got', not $want"
    default=$(xdg-mime query default "$want")
    [ "$default" = halvane.desktop ] || fail "default of $want is '$default'"
  done
  # An empty file would be plain text to the desktop; a project is not.
  cp "$source/examples/jetty-si.pzs" "$work/t.pzd"
  [ "$(xdg-mime query filetype "$work/t.pzd")" = application/x-halvane-template ] || fail ".pzd type"
  ;;
shellopen)
  cp "$source/examples/jetty-si.pzs" "$source/examples/deck-conventional.pzm" "$work/"
  mkdir -p "$work/run" "$work/home"
  chmod 700 "$work/run"
  socket="$work/run/halvane.socket"
  cleanenv="HOME=$work/home PATH=/usr/bin:/bin XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen"
  # Starts a program on the jetty in the background and waits until it listens.
  start_first() {
    env -i $cleanenv "$prefix/bin/halvane" "$work/jetty-si.pzs" >"$work/first.log" 2>&1 &
    first=$!
    i=0
    while ! { [ -S "$socket" ] && [ "$socket" -nt "$work/started" ]; } && [ $i -lt 300 ]; do
      sleep 0.1; i=$((i + 1))
    done
    [ $i -lt 300 ] || { kill $first; cat "$work/first.log"; fail "the first program does not listen"; }
  }
  # A second start on the deck hands it over and ends with 0.
  hand_over() {
    env -i $cleanenv timeout 30 "$prefix/bin/halvane" "$work/deck-conventional.pzm"
    status=$?
    kill -0 $first 2>/dev/null || { cat "$work/first.log"; fail "the first program ended"; }
    [ $status -eq 0 ] || { kill $first; fail "the second start ended with $status"; }
  }
  touch "$work/started"
  start_first
  hand_over
  # Killed, the program leaves its socket behind; the next start replaces it.
  kill -9 $first; wait $first 2>/dev/null
  [ -S "$socket" ] || fail "no socket left to test a stale one"
  sleep 1; touch "$work/started"; sleep 1
  start_first
  hand_over
  kill $first; wait $first 2>/dev/null
  ;;
manual)
  need pdftotext
  pdftotext "$prefix/share/halvane/Halvane.pdf" "$work/manual.txt" || fail "pdftotext"
  for chapter in "はじめに" "作業の流れ" "入力画面" "九つの検討" "単位系" "報告書ビューア" "印刷" \
                 "ファイル" "メッセージと対処"; do
    grep -q "$chapter" "$work/manual.txt" || fail "the manual has no chapter $chapter"
  done
  pages=$(pdfinfo "$prefix/share/halvane/Halvane.pdf" | sed -n 's/^Pages: *//p')
  [ "${pages:-0}" -ge 9 ] || fail "the manual has ${pages:-0} pages"
  ;;
*)
  fail "unknown step $step"
  ;;
esac
exit 0
