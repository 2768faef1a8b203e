#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks of the installed program. Usage: install-tests.sh CASE PREFIX SOURCE_DIR READING_TOOL
# PREFIX holds a finished install and is only read; each case works in its own temporary
# folder. Exit 0 passed, 1 failed, 77 skipped (a validator is not installed).
set -euo pipefail

case_name=$1
prefix=$2
source=$3
built_tool=$4 # the reading tool of the build tree
content=$prefix/share/pellora
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The files of a folder, one relative path a line, sorted; links are followed. Pellora.ini
# and notes.txt are the person's own in these tests.
list_files() {
  (cd "$1" && find -L . -type f ! -name Pellora.ini ! -name notes.txt -printf '%P\n' | LC_ALL=C sort)
}

# Whether a file is a well-formed SVG document: by xmllint where it is installed, else by its
# first and last elements.
svg_is_xml() {
  if command -v xmllint >/dev/null; then
    [ "$(xmllint --xpath 'local-name(/*)' "$1" 2>/dev/null)" = svg ]
  else
    head -c 200 "$1" | grep -q '<svg ' && tail -c 20 "$1" | grep -q '</svg>'
  fi
}

# A stand-in for the window: it records where it runs, what it sees and a start count in
# Pellora.ini, as the program's settings would be written.
stub=$work/stub-pellora
cat >"$stub" <<'STUB'
#!/bin/sh
pwd >"$STUB_LOG"
[ -r Verticle.DTA ] && [ -r bmps/JOK.bmp ] && echo content-found >>"$STUB_LOG"
echo "start" >>Pellora.ini
STUB
chmod +x "$stub"
export STUB_LOG=$work/stub.log

# Runs the launcher of install $1 with the home $2, the rest as its arguments; it starts
# $program, the stand-in by default.
launch() {
  local install=$1 home=$2
  shift 2
  env -u XDG_DATA_HOME HOME="$home" PELLORA_LAUNCH_PROGRAM="${program:-$stub}" "$install/bin/pellora-launch" "$@"
}

# Every installed file is reached through the per-user folder $1, which holds links only.
check_links() {
  local folder=$1 install
  install=$(readlink -f "$2")
  diff <(list_files "$install/share/pellora") <(list_files "$folder") >/dev/null ||
    fail "$folder does not show the installed content"
  local stray
  stray=$(cd "$folder" && find . ! -type d ! -type l ! -name Pellora.ini ! -name notes.txt)
  [ -z "$stray" ] || fail "files copied into $folder: $stray"
  local dangling
  dangling=$(find "$folder" -xtype l)
  [ -z "$dangling" ] || fail "dangling links in $folder: $dangling"
  local elsewhere
  elsewhere=$(find "$folder" -type l ! -lname "$install/share/pellora/*")
  [ -z "$elsewhere" ] || fail "links to another installation: $elsewhere"
}

case $case_name in
files)
  diff -r -x Pellora.ini -x "People.json*" -x README.md -x temp.rtf "$source/content" "$content" ||
    fail "the installed content differs from content/"
  for own in Pellora.ini People.json README.md Texts/temp.rtf; do
    [ ! -e "$content/$own" ] || fail "$own is installed"
  done
  for f in bin/pellora-reading bin/pellora-launch \
    share/applications/com.lunmarrow.Pellora.desktop \
    share/metainfo/com.lunmarrow.Pellora.metainfo.xml \
    share/icons/hicolor/16x16/apps/com.lunmarrow.Pellora.png \
    share/icons/hicolor/24x24/apps/com.lunmarrow.Pellora.png \
    share/icons/hicolor/32x32/apps/com.lunmarrow.Pellora.png \
    share/icons/hicolor/48x48/apps/com.lunmarrow.Pellora.png \
    share/icons/hicolor/256x256/apps/com.lunmarrow.Pellora.png \
    share/icons/hicolor/scalable/apps/com.lunmarrow.Pellora.svg \
    share/man/man1/pellora-reading.1.gz share/man/man1/pellora-launch.1.gz \
    share/doc/pellora/copyright share/doc/pellora/changelog.Debian.gz; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
  [ -x "$prefix/bin/pellora-launch" ] || fail "pellora-launch is not executable"
  if [ -f "$source/windows/main.cpp" ]; then
    [ -x "$prefix/bin/pellora" ] || fail "pellora is not installed"
  fi
  for size in 16 24 32 48 256; do
    have=$(file -b "$prefix/share/icons/hicolor/${size}x$size/apps/com.lunmarrow.Pellora.png")
    [[ $have == *"$size x $size"* ]] || fail "the ${size}px icon is $have"
  done
  svg_is_xml "$prefix/share/icons/hicolor/scalable/apps/com.lunmarrow.Pellora.svg" ||
    fail "the scalable icon is not an SVG document"
  pages=(pellora-reading pellora-launch)
  [ -f "$source/windows/main.cpp" ] && pages+=(pellora)
  for page in "${pages[@]}"; do
    man=$prefix/share/man/man1/$page.1.gz
    [ -f "$man" ] || { fail "$page.1.gz is not installed"; continue; }
    man_warnings=$(zcat "$man" | groff -man -ww -z -Tutf8 2>&1)
    [ -z "$man_warnings" ] || fail "manual page $page: $man_warnings"
  done
  ;;
reading)
  # The installed tool in the installed content gives the reading of the build tree.
  args=(--birthday 3/17/1972 --today 6/1/2024 --spread 7day --json)
  want=$(cd "$source/content" && "$built_tool" "${args[@]}")
  have=$(cd "$content" && "$prefix/bin/pellora-reading" "${args[@]}")
  [ -n "$have" ] && [ "$have" = "$want" ] || fail "reading in the installed content differs"
  (cd "$work" && "$prefix/bin/pellora-reading" --content "$content" "${args[@]}" >/dev/null) ||
    fail "--content with the installed content"
  ;;
reading-anywhere)
  # Without --content the tool reads Verticle.DTA from the current directory, else from the
  # per-user content folder, else from the installed content; a file error names the file.
  args=(--birthday 2/29/1996 --today 6/1/2024)
  want=$("$prefix/bin/pellora-reading" --content "$content" "${args[@]}")
  mkdir -p "$work/bare/bin" && cp "$prefix/bin/pellora-reading" "$work/bare/bin/"
  # A data file one record short: read from where it lies, it fails and names that place.
  short() {
    mkdir -p "$1"
    head -c $((51 * 14)) "$content/Verticle.DTA" >"$1/Verticle.DTA"
  }
  short "$work/short-here"
  short "$work/home-short/.local/share/pellora"
  short "$work/xdg/pellora"
  mkdir -p "$work/empty" "$work/home"
  # name|folder run in|HOME|XDG_DATA_HOME|install|the file named, or nothing for a reading
  rows=(
    "empty folder, no per-user folder|$work/empty|$work/home||$prefix|"
    "current directory first|$work/short-here|$work/home-short||$prefix|$work/short-here/Verticle.DTA: Read beyond end of file"
    "per-user folder before the install|$work/empty|$work/home-short||$prefix|$work/home-short/.local/share/pellora/Verticle.DTA: Read beyond end of file"
    "XDG_DATA_HOME's folder|$work/empty|$work/home-short|$work/xdg|$prefix|$work/xdg/pellora/Verticle.DTA: Read beyond end of file"
    "relative XDG_DATA_HOME ignored|$work/empty|$work/home|xdg|$prefix|"
    "nowhere: the current directory's is named|$work/empty|$work/home||$work/bare|$work/empty/Verticle.DTA: File not found"
  )
  for row in "${rows[@]}"; do
    IFS='|' read -r name folder home xdg install named <<<"$row"
    status=0
    have=$(cd "$folder" && env -u XDG_DATA_HOME HOME="$home" ${xdg:+XDG_DATA_HOME=$xdg} \
      "$install/bin/pellora-reading" "${args[@]}" 2>"$work/err") || status=$?
    if [ -z "$named" ]; then
      [ "$status" = 0 ] && [ "$have" = "$want" ] || fail "$name: no reading of the installed content ($(cat "$work/err"))"
    else
      [ "$status" = 1 ] && [ "$(cat "$work/err")" = "pellora-reading: $named" ] ||
        fail "$name: status $status, message $(cat "$work/err")"
    fi
  done
  ;;
desktop-entry)
  command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is missing"; exit 77; }
  entry=$prefix/share/applications/com.lunmarrow.Pellora.desktop
  desktop-file-validate "$entry" || fail "desktop entry"
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$prefix/bin/${exec_line%% *}" ] || fail "the desktop entry starts $exec_line, which is not installed"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$prefix/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "no icon named $icon"
  ;;
metainfo)
  command -v appstreamcli >/dev/null || { echo "appstreamcli is missing"; exit 77; }
  appstreamcli validate --no-net "$prefix/share/metainfo/com.lunmarrow.Pellora.metainfo.xml" ||
    fail "AppStream metadata"
  ;;
launcher-folder)
  # Where the per-user folder goes: XDG_DATA_HOME when it is an absolute path.
  home=$work/home
  mkdir -p "$home"
  rows=(
    "unset|<unset>|$home/.local/share/pellora"
    "absolute|$work/xdg|$work/xdg/pellora"
    "relative|xdg|$home/.local/share/pellora"
    "empty||$home/.local/share/pellora"
  )
  for row in "${rows[@]}"; do
    IFS='|' read -r name xdg want <<<"$row"
    if [ "$xdg" = "<unset>" ]; then
      (cd "$work" && launch "$prefix" "$home")
    else
      (cd "$work" && HOME=$home XDG_DATA_HOME=$xdg PELLORA_LAUNCH_PROGRAM=$stub \
        "$prefix/bin/pellora-launch")
    fi
    [ "$(head -n1 "$STUB_LOG")" = "$want" ] || fail "$name: ran in $(head -n1 "$STUB_LOG"), not $want"
    grep -q content-found "$STUB_LOG" || fail "$name: no content in $want"
    rm -rf "$home/.local" "$work/xdg" "$work/pellora"
  done
  ;;
launcher-starts)
  home=$work/home
  folder=$home/.local/share/pellora
  mkdir -p "$home"
  # First start: the folder is made and the program sees the content.
  launch "$prefix" "$home"
  check_links "$folder" "$prefix"
  grep -q content-found "$STUB_LOG" || fail "first start: no content"
  # Second start: the settings of the first are still there, the person's own file.
  launch "$prefix" "$home"
  [ -f "$folder/Pellora.ini" ] && [ ! -L "$folder/Pellora.ini" ] || fail "Pellora.ini is not a file of its own"
  [ "$(grep -c start "$folder/Pellora.ini")" = 2 ] || fail "second start lost the settings of the first"
  check_links "$folder" "$prefix"
  # Arguments reach the program, which runs in the folder: the real reading tool here.
  want=$("$prefix/bin/pellora-reading" --content "$content" --birthday 2/29/1972 --today 3/1/2024)
  have=$(cd "$work" && program=$prefix/bin/pellora-reading launch "$prefix" "$home" \
    --birthday 2/29/1972 --today 3/1/2024)
  [ "$have" = "$want" ] || fail "the reading tool started by the launcher read no content"
  ;;
launcher-upgrade)
  # An upgrade removes and adds content files, then another installation takes over.
  cp -a "$prefix" "$work/old"
  home=$work/home
  folder=$home/.local/share/pellora
  mkdir -p "$home"
  launch "$work/old" "$home"
  printf '[Main]\nName=Ansel Dorrow\nBirthday=12/31/1980\n' >"$folder/Pellora.ini"
  cp "$folder/Pellora.ini" "$work/settings"
  echo "mine" >"$folder/notes.txt"
  rm "$work/old/share/pellora/BCards/53.txt"
  rm -r "$work/old/share/pellora/Texts"
  echo "new" >"$work/old/share/pellora/basic/new.txt"
  mkdir "$work/old/share/pellora/extra" && echo "more" >"$work/old/share/pellora/extra/more.txt"
  launch "$work/old" "$home"
  check_links "$folder" "$work/old"
  [ ! -e "$folder/Texts" ] || fail "the removed Texts folder is still there"
  cp -a "$work/old" "$work/new"
  launch "$work/new" "$home"
  check_links "$folder" "$work/new"
  cmp -s <(head -n3 "$folder/Pellora.ini") "$work/settings" || fail "the person's Pellora.ini changed"
  [ "$(cat "$folder/notes.txt")" = mine ] || fail "the person's own file changed"
  ;;
launcher-removed)
  home=$work/home
  folder=$home/.local/share/pellora
  mkdir -p "$home"
  for removed in "$folder" "$folder/bmps" "$folder/Verticle.DTA"; do
    launch "$prefix" "$home"
    rm -rf "$removed"
    launch "$prefix" "$home"
    check_links "$folder" "$prefix"
    grep -q content-found "$STUB_LOG" || fail "after removing $removed: no content"
  done
  ;;
launcher-no-content)
  mkdir -p "$work/bare/bin" "$work/home"
  cp "$prefix/bin/pellora-launch" "$work/bare/bin/"
  rm -f "$STUB_LOG"
  if message=$(launch "$work/bare" "$work/home" 2>&1); then
    fail "started without content"
  fi
  [[ $message == *"content is missing"* ]] || fail "message: $message"
  [ ! -e "$STUB_LOG" ] || fail "the program ran without content"
  ;;
*)
  echo "unknown case $case_name" >&2
  exit 2
  ;;
esac

[ "$failures" -eq 0 ]
