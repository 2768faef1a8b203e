#!/usr/bin/env bash
# Builds the Debian package from the build folder (build/ or $PELLORA_BUILD_DIR; an
# up-to-date folder is only configured again) and checks its files and its dependencies.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLORA_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh" >/dev/null

out=$build/package
rm -rf "$out"
if ! (cd "$build" && cpack -G DEB -B "$out") >"$build/cpack.log" 2>&1; then
  cat "$build/cpack.log" >&2
  exit 1
fi
debs=("$out"/pellora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "package: no single pellora_*.deb in $out" >&2; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"
failed=0
fail() {
  echo "package: FAIL: $*" >&2
  failed=1
}

# Files: exactly the programs, the desktop files, the icons, the manual pages, the Debian
# documents and the content less the person's own files.
id=com.lunmarrow.Pellora
{
  echo usr/bin/pellora-launch
  echo usr/bin/pellora-reading
  echo "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/pellora/libpellora-calendar.so"
  [ -f "$root/windows/main.cpp" ] && echo usr/bin/pellora
  echo "usr/share/applications/$id.desktop"
  echo "usr/share/metainfo/$id.metainfo.xml"
  echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
  for size in 16 24 32 48 256; do echo "usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done
  echo usr/share/man/man1/pellora-reading.1.gz
  echo usr/share/man/man1/pellora-launch.1.gz
  [ -f "$root/windows/main.cpp" ] && echo usr/share/man/man1/pellora.1.gz
  echo usr/share/doc/pellora/copyright
  echo usr/share/doc/pellora/changelog.Debian.gz
  echo usr/share/lintian/overrides/pellora
  (cd "$root/content" && find . -type f ! -name Pellora.ini ! -name 'People.json*' ! -name README.md ! -path ./Texts/temp.rtf -printf 'usr/share/pellora/%P\n')
} | LC_ALL=C sort >"$out/files.want"
dpkg-deb -c "$deb" | awk '/^-/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort >"$out/files.have"
diff "$out/files.want" "$out/files.have" || fail "file list (< missing, > unexpected)"

# Dependencies worked out from the binaries, and the font the windows are laid out for; no
# build-time package among them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: Depends: $depends"
needed=(libc6 libstdc++6 libical3 fonts-liberation2)
[ -f "$root/windows/main.cpp" ] && needed+=(libqt6core6 libqt6gui6 libqt6widgets6)
for p in "${needed[@]}"; do
  [[ ", $depends," == *", $p "* || ", $depends," == *", $p,"* ]] || fail "Depends lacks $p"
done
[[ $depends != *-dev* ]] || fail "Depends names a development package"

# The unpacked programs are stripped and the reading tool reads the packaged content.
tree=$out/tree
dpkg-deb -x "$deb" "$tree"
for program in "$tree"/usr/bin/* "$tree"/usr/lib/*/pellora/*.so; do
  [[ $(file -b "$program") != *"not stripped"* ]] || fail "$(basename "$program") is not stripped"
done
"$tree/usr/bin/pellora-reading" --content "$tree/usr/share/pellora" --birthday 3/17/1972 >/dev/null ||
  fail "pellora-reading does not read the packaged content"
# The calendar writer is loaded from the package's private library folder.
"$tree/usr/bin/pellora-reading" --content "$tree/usr/share/pellora" --birthday 3/17/1972 \
  --calendar "$out/year.ics" && grep -q '^BEGIN:VCALENDAR' "$out/year.ics" ||
  fail "pellora-reading writes no calendar from the package"
# The scalable icon is a well-formed SVG document (checked by xmllint where it is installed).
svg=$tree/usr/share/icons/hicolor/scalable/apps/$id.svg
if command -v xmllint >/dev/null; then
  [ "$(xmllint --xpath 'local-name(/*)' "$svg" 2>/dev/null)" = svg ] || fail "$id.svg is not an SVG document"
else
  head -c 200 "$svg" | grep -q '<svg ' && tail -c 20 "$svg" | grep -q '</svg>' || fail "$id.svg is not an SVG document"
fi
# Run from an empty folder by someone with no content of their own, it finds the packaged content.
mkdir -p "$out/empty" "$out/home"
(cd "$out/empty" && env -u XDG_DATA_HOME HOME="$out/home" "$tree/usr/bin/pellora-reading" --birthday 2/29/1996 >/dev/null) ||
  fail "pellora-reading run from an empty folder finds no content"

# The programs of the build and of the package carry Debian's hardening. Debian 12's own start
# files have no control-flow marks, so no program linked here can (nor do the system's own).
hardened=("$build/cli/pellora-reading" "$tree/usr/bin/pellora-reading")
[ -f "$root/windows/main.cpp" ] && hardened+=("$build/windows/pellora" "$tree/usr/bin/pellora")
hardening-check --nocfprotection --quiet "${hardened[@]}" >"$out/hardening.log" 2>&1 || {
  sed 's/^/hardening: /' "$out/hardening.log" >&2
  fail "hardening-check"
}

# Debian's own checks, the pedantic and informative ones included: any report fails;
# packaging/lintian-overrides gives each override its reason.
if lintian --pedantic --info --fail-on error,warning,info,pedantic --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1; then
  grep -v -e '^N: ' -e 'root privileges' "$out/lintian.log" | sed 's/^/lintian: /' || true
else
  sed 's/^/lintian: /' "$out/lintian.log" >&2
  fail "lintian reports errors or warnings"
fi

[ "$failed" -eq 0 ] && echo "package: files, dependencies, programs, hardening and lintian checked"
exit "$failed"
