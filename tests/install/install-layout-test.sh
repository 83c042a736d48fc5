#!/usr/bin/env bash
# Installs the build into a temporary folder as the package does (DESTDIR,
# prefix /usr) and checks what lands where: exactly the expected files, the
# icon sizes, and the desktop entry, the software-centre entry and the manual
# page as their own tools read them.
# install-layout-test.sh <build dir> <version> [cmake]
set -uo pipefail
build=$1 version=$2 cmake=${3:-cmake}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/test installs it)" >&2; exit 1; }
done

DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }

sizes=(16 22 24 32 48 64 128 256 512)
expected=(
  usr/bin/velmora
  usr/share/applications/velmora.desktop
  usr/share/doc/velmora/README.md
  usr/share/doc/velmora/changelog.gz
  usr/share/doc/velmora/copyright
  usr/share/icons/hicolor/scalable/apps/velmora.svg
  usr/share/man/man1/velmora.1.gz
  usr/share/metainfo/velmora.metainfo.xml
)
for size in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/velmora.png"); done

# Exactly these files: nothing missing, nothing stray (a library, a header,
# a test program) in the package.
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) \
  || fail "installed files differ from the expected ones (< expected, > installed)"

[ -x "$root/usr/bin/velmora" ] || fail "usr/bin/velmora is not executable"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in "${sizes[@]}"; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/velmora.png"
  [ -f "$png" ] || continue
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width x $height" = "$size x $size" ] || fail "${size}x${size} icon is $width x $height"
done

entry="$root/usr/share/applications/velmora.desktop"
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" | grep -v ': hint: ' >&2
  [ "${PIPESTATUS[0]}" -eq 0 ] || fail "desktop-file-validate reports errors"
  for line in 'Exec=velmora %F' 'Icon=velmora' 'Categories=Utility;TextEditor;Development;' \
              'Name[de]=Velmora' 'StartupWMClass=Velmora'; do
    grep -qxF "$line" "$entry" || fail "desktop entry lacks \"$line\""
  done
  grep -q '^MimeType=text/plain;.*text/x-c++src;' "$entry" || fail "desktop entry lacks the text and source types"
fi

metainfo="$root/usr/share/metainfo/velmora.metainfo.xml"
if [ -f "$metainfo" ]; then
  # The id is the desktop entry's name, which other programs already rely on,
  # not a reversed domain the product does not own.
  appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" >&2 \
    || fail "appstreamcli validate reports errors or warnings"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks the release $version"
  grep -q '<li>' "$metainfo" || fail "metainfo lacks the release notes"
  grep -q '<launchable type="desktop-id">velmora.desktop</launchable>' "$metainfo" \
    || fail "metainfo does not name the desktop entry"
fi

page="$root/usr/share/man/man1/velmora.1.gz"
if [ -f "$page" ]; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man reports: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
  for word in "Velmora $version" ÜBERSICHT KOMMANDOS goto: clearhistory --help --version VELMORA_HOME EXIT-STATUS; do
    grep -qF -- "$word" <<<"$text" || fail "manual page lacks \"$word\""
  done
fi

changelog="$root/usr/share/doc/velmora/changelog.gz"
if [ -f "$changelog" ]; then
  [ "$(gzip -dc "$changelog" | head -1)" = "velmora ($version) unstable; urgency=medium" ] \
    || fail "changelog does not begin with version $version"
fi

[ "$failures" -eq 0 ] && echo "installed layout as expected"
exit $((failures > 0))
