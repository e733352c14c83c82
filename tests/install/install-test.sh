#!/bin/sh
# install-test.sh STEP BUILD PREFIX SOURCE: one step of the install tests.
#   install    cmake --install BUILD into PREFIX; the files are there, the
#              developer tools are not
#   print      the installed program, in a clean environment, prints the
#              installed example jetty's report to PDF
#   desktop    desktop-file-validate accepts the entry
#   mime       the MIME package names the examples' types, and the entry is
#              their default application (in a temporary XDG data home)
#   shellopen  a second start hands its file to the first and ends with 0;
#              with the first stopped past the hand-off time, the file opens
#              in neither
#   manual     the installed manual has its chapters
#   userdata   an install into ~/.local, whose share/ is the user's data
#              folder, twice with a registration in between: the
#              registration stays and the program reads it
#   keep       an install twice into a prefix of its own, with an example
#              and the desktop entry changed in between: both stay as the
#              user left them, the unchanged ones are installed again, the
#              examples are read only
#   staged     an install into /usr staged under DESTDIR, as a package
#              build makes it: the desktop entry and the examples land once
#              under DESTDIR/usr, the examples with Debian's mode 0644; where
#              cpack and dpkg-deb run, the Debian package holds them under
#              /usr and nothing beside /usr
#   lintian    the Debian package as cpack makes it passes lintian without
#              an error or a warning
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
  for f in bin/halvane lib/halvane/RBN/VANTIR/MIREL.EXE \
           lib/halvane/Wx4Buzai0.dat lib/halvane/Wx4Buzai1.dat lib/halvane/mirel.ini \
           lib/halvane/Halvane.pdf share/applications/halvane.desktop share/mime/packages/halvane.xml \
           share/icons/hicolor/scalable/apps/halvane.svg \
           share/icons/hicolor/scalable/mimetypes/application-x-halvane-project.svg \
           share/doc/halvane/examples/jetty-si.pzs share/doc/halvane/examples/deck-conventional.pzm \
           share/doc/halvane/copyright share/doc/halvane/changelog.gz share/man/man1/halvane.1.gz \
           share/metainfo/example.halvane.Halvane.metainfo.xml; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
  for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/halvane.png mimetypes/application-x-halvane-project.png; do
      [ -f "$prefix/share/icons/hicolor/${size}x${size}/$icon" ] || fail "icon ${size}x${size}/$icon is not installed"
    done
  done
  # The menu entry names the program where it is installed: a prefix whose
  # bin/ is not on PATH starts from the menu all the same.
  grep -qx "Exec=$prefix/bin/halvane %f" "$prefix/share/applications/halvane.desktop" ||
    fail "the desktop entry does not start $prefix/bin/halvane"
  gzip -t "$prefix/share/man/man1/halvane.1.gz" || fail "the manual page is no gzip file"
  # The manual page's header gives the version the program gives.
  version=$(env -i PATH=/usr/bin:/bin "$prefix/bin/halvane" --version | sed 's/^halvane //')
  gzip -dc "$prefix/share/man/man1/halvane.1.gz" | head -n 1 | grep -qF "\"Halvane $version\"" ||
    fail "the manual page's header does not give version $version"
  [ -x "$prefix/bin/halvane" ] || fail "bin/halvane is not executable"
  # share/halvane is the user's data folder when the prefix is ~/.local: the
  # install writes nothing there.
  [ -e "$prefix/share/halvane" ] && fail "share/halvane is installed"
  for tool in halvane-results halvane-report halvane-screens halvane-print halvane-manual make-examples; do
    [ -e "$prefix/bin/$tool" ] && fail "developer tool $tool is installed"
  done
  # An install straight into a prefix makes its file types known there.
  if command -v update-mime-database >/dev/null 2>&1; then
    [ -e "$prefix/share/mime/mime.cache" ] || fail "the MIME cache of the prefix was not built"
  fi
  ;;
print)
  # No build folder, no environment, no display: the program finds what it
  # reads under the prefix alone, and prints without choosing a platform.
  mkdir -p "$work/home"
  cp "$prefix/share/doc/halvane/examples/jetty-si.pzs" "$work/"
  (cd "$work" && env -i HOME="$work/home" PATH=/usr/bin:/bin \
      "$prefix/bin/halvane" /pt jetty-si.pzs jetty.pdf) || fail "printing from the installed program"
  head -c 5 "$work/jetty.pdf" | grep -q '%PDF-' || fail "no PDF written"
  # The manual page shows the switches.
  if command -v man >/dev/null 2>&1; then
    MANWIDTH=80 man -l "$prefix/share/man/man1/halvane.1.gz" 2>/dev/null | grep -q '/pt' || fail "man halvane"
  fi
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
  # The program's private folder in the runtime folder; no display here.
  socket="$work/run/halvane/nodisplay.socket"
  recent="$work/home/.config/Kobel/Halvane.conf"
  cleanenv="HOME=$work/home PATH=/usr/bin:/bin XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen"
  # Starts a program on the jetty in the background and waits until it
  # listens: until a socket is there that is not the one `old` names (the
  # inode of a socket left behind, kept by a link so that no new socket can
  # get its number).
  old=
  start_first() {
    env -i $cleanenv "$prefix/bin/halvane" "$work/jetty-si.pzs" >"$work/first.log" 2>&1 &
    first=$!
    i=0
    while ! { [ -S "$socket" ] && [ "$(stat -c %i "$socket" 2>/dev/null)" != "$old" ]; } && [ $i -lt 300 ]; do
      sleep 0.1; i=$((i + 1))
    done
    [ $i -lt 300 ] || { kill $first; cat "$work/first.log"; fail "the first program does not listen"; }
  }
  # Ends the first program and waits for its socket to go with it.
  end_first() {
    kill $first; wait $first 2>/dev/null
    old=
    [ -e "$socket" ] && fail "the ended program left its socket"
  }
  # A second start on the deck hands it over and ends with 0.
  hand_over() {
    env -i $cleanenv timeout 30 "$prefix/bin/halvane" "$work/deck-conventional.pzm"
    status=$?
    kill -0 $first 2>/dev/null || { cat "$work/first.log"; fail "the first program ended"; }
    [ $status -eq 0 ] || { kill $first; fail "the second start ended with $status"; }
  }
  start_first
  hand_over
  # Killed, the program leaves its socket behind; the next start replaces it.
  kill -9 $first; wait $first 2>/dev/null
  [ -S "$socket" ] || fail "no socket left to test a stale one"
  ln "$socket" "$work/stale.socket"
  old=$(stat -c %i "$socket")
  start_first
  hand_over
  end_first
  # Stopped past the hand-off time (a long calculation): the second start
  # gives up and says so, and the first, continued, does not open the file
  # it never confirmed; the project opens in no program twice.
  rm -f "$recent"
  start_first
  kill -STOP $first
  env -i $cleanenv timeout 60 "$prefix/bin/halvane" "$work/deck-conventional.pzm" >"$work/second.log" 2>&1 &
  second=$!
  i=0
  while ! grep -q '応答しません' "$work/second.log" && [ $i -lt 300 ]; do
    sleep 0.1; i=$((i + 1))
  done
  # Its message box waits for a user that is not there.
  kill $second 2>/dev/null; wait $second 2>/dev/null
  kill -CONT $first
  [ $i -lt 300 ] || { kill $first; cat "$work/second.log"; fail "the second start did not say it was not answered"; }
  # It takes the next start's file, and the recent files show it. It serves
  # its connections in order: once the next file is listed, the path it
  # was never confirmed has been dealt with, and must not be listed.
  cp "$work/deck-conventional.pzm" "$work/next.pzm"
  env -i $cleanenv timeout 30 "$prefix/bin/halvane" "$work/next.pzm" || { kill $first; fail "the next start"; }
  i=0
  while ! grep -q next.pzm "$recent" 2>/dev/null && [ $i -lt 300 ]; do
    sleep 0.1; i=$((i + 1))
  done
  [ $i -lt 300 ] || { kill $first; fail "the handed-over file is not among the recent files"; }
  grep -q deck-conventional "$recent" && { kill $first; fail "the continued program opened the file"; }
  end_first
  ;;
manual)
  need pdftotext
  pdftotext "$prefix/lib/halvane/Halvane.pdf" "$work/manual.txt" || fail "pdftotext"
  for chapter in "はじめに" "作業の流れ" "入力画面" "九つの検討" "単位系" "報告書ビューア" "印刷" \
                 "ファイル" "メッセージと対処"; do
    grep -q "$chapter" "$work/manual.txt" || fail "the manual has no chapter $chapter"
  done
  pages=$(pdfinfo "$prefix/lib/halvane/Halvane.pdf" | sed -n 's/^Pages: *//p')
  [ "${pages:-0}" -ge 9 ] || fail "the manual has ${pages:-0} pages"
  ;;
userdata)
  # The user's own prefix: ~/.local, whose share/ is $XDG_DATA_HOME.
  home="$work/home"
  local="$home/.local"
  data="$local/share/halvane"
  cmake --install "$build" --prefix "$local" >"$work/log" 2>&1 || { cat "$work/log"; fail "first cmake --install"; }
  # A registered member: the catalogue with one more entry, in the user's
  # data folder as the program writes it.
  mkdir -p "$data"
  cp "$local/lib/halvane/Wx4Buzai1.dat" "$data/Wx4Buzai1.dat"
  head -n 1 "$local/lib/halvane/Wx4Buzai1.dat" >>"$data/Wx4Buzai1.dat"
  cp "$data/Wx4Buzai1.dat" "$work/registered"
  cmake --install "$build" --prefix "$local" >"$work/log" 2>&1 || { cat "$work/log"; fail "second cmake --install"; }
  cmp -s "$work/registered" "$data/Wx4Buzai1.dat" || fail "the second install changed the registered catalogue"
  [ "$(ls -A "$data")" = Wx4Buzai1.dat ] || fail "the install wrote into the user's data folder: $(ls -A "$data")"
  grep -q "^$data/" "$build/install_manifest.txt" && fail "the install manifest names the user's data folder"
  # The installed program reads the user's catalogue and prints with it.
  cp "$source/examples/jetty-si.pzs" "$work/"
  env -i HOME="$home" PATH=/usr/bin:/bin "$local/bin/halvane" /pt "$work/jetty-si.pzs" "$work/jetty.pdf" \
    >"$work/print.log" 2>&1 || { cat "$work/print.log"; fail "printing with the registered catalogue"; }
  cmp -s "$work/registered" "$data/Wx4Buzai1.dat" || fail "printing changed the registered catalogue"
  ;;
keep)
  own="$work/prefix"
  cmake --install "$build" --prefix "$own" >"$work/log" 2>&1 || { cat "$work/log"; fail "first cmake --install"; }
  examples="$own/share/doc/halvane/examples"
  entry="$own/share/applications/halvane.desktop"
  for f in "$examples/jetty-si.pzs" "$examples/deck-conventional.pzm"; do
    [ "$(stat -c %a "$f")" = 444 ] || fail "$f is not read only: $(stat -c %a "$f")"
  done
  # The user makes the example writable and saves it; a menu editor
  # overrides the entry.
  chmod u+w "$examples/jetty-si.pzs"
  printf 'edited' >>"$examples/jetty-si.pzs"
  sed -i 's/^Name=.*/Name=My Halvane/' "$entry"
  cp "$examples/jetty-si.pzs" "$work/jetty.kept"
  cp "$entry" "$work/entry.kept"
  rm "$examples/deck-conventional.pzm"
  cmake --install "$build" --prefix "$own" >"$work/log" 2>&1 || { cat "$work/log"; fail "second cmake --install"; }
  cmp -s "$work/jetty.kept" "$examples/jetty-si.pzs" || fail "the install replaced the changed example"
  cmp -s "$work/entry.kept" "$entry" || fail "the install replaced the changed desktop entry"
  cmp -s "$source/examples/deck-conventional.pzm" "$examples/deck-conventional.pzm" ||
    fail "the removed example was not installed again"
  grep -q "Keeping the changed $entry" "$work/log" || fail "the install did not say it kept the desktop entry"
  # An uninstall by the manifest keeps what the user changed.
  grep -qx "$entry" "$build/install_manifest.txt" && fail "the manifest names the changed desktop entry"
  grep -qx "$examples/deck-conventional.pzm" "$build/install_manifest.txt" || fail "the manifest misses an example"
  # Changed back to what was shipped, a file is installed over again.
  cp "$source/examples/jetty-si.pzs" "$examples/jetty-si.pzs"
  cmake --install "$build" --prefix "$own" >"$work/log" 2>&1 || { cat "$work/log"; fail "third cmake --install"; }
  [ "$(stat -c %a "$examples/jetty-si.pzs")" = 444 ] || fail "the example changed back was not installed again"
  ;;
staged)
  stage="$work/stage"
  DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/log" 2>&1 || { cat "$work/log"; fail "cmake --install"; }
  [ "$(ls -A "$stage")" = usr ] || fail "the staged install wrote beside usr: $(ls -A "$stage")"
  kept="share/applications/halvane.desktop share/doc/halvane/examples/jetty-si.pzs
        share/doc/halvane/examples/deck-conventional.pzm"
  for f in $kept; do
    [ -f "$stage/usr/$f" ] || fail "$f is not under DESTDIR/usr"
  done
  grep -qx "Exec=/usr/bin/halvane %f" "$stage/usr/share/applications/halvane.desktop" ||
    fail "the staged desktop entry does not start /usr/bin/halvane"
  # A package's files end owned by root, read only for every user: the
  # examples keep the mode Debian expects of them.
  for f in jetty-si.pzs deck-conventional.pzm; do
    [ "$(stat -c %a "$stage/usr/share/doc/halvane/examples/$f")" = 644 ] ||
      fail "the staged example $f has mode $(stat -c %a "$stage/usr/share/doc/halvane/examples/$f")"
  done
  command -v cpack >/dev/null 2>&1 && command -v dpkg-deb >/dev/null 2>&1 || exit 0
  # The build's package, uncompressed and unstripped: what is checked is
  # where its files lie.
  (cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" \
      -D CPACK_STRIP_FILES=OFF -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF -D CPACK_DEBIAN_COMPRESSION_TYPE=none) \
    >"$work/log" 2>&1 || { cat "$work/log"; fail "cpack -G DEB"; }
  dpkg-deb -c "$work"/package/*.deb | awk '{ print $6 }' >"$work/contents" || fail "dpkg-deb -c"
  outside=$(grep -v -e '^\./$' -e '^\./usr/' "$work/contents")
  [ -z "$outside" ] || fail "the package holds files beside /usr: $outside"
  for f in $kept bin/halvane; do
    grep -qx "\./usr/$f" "$work/contents" || fail "the package has no /usr/$f"
  done
  ;;
lintian)
  need lintian
  need cpack
  need dpkg-shlibdeps
  # The package as the README's command makes it: stripped, its library
  # dependencies found, compressed as Debian's are.
  (cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "cpack -G DEB"; }
  lintian --fail-on error,warning "$work"/package/*.deb >"$work/lintian" 2>&1 ||
    { cat "$work/lintian"; fail "lintian"; }
  grep -E '^[EW]: ' "$work/lintian" && fail "lintian reports errors or warnings"
  ;;
*)
  fail "unknown step $step"
  ;;
esac
exit 0
