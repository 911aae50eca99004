#!/usr/bin/env bash
# Checks the game's Debian package: it holds exactly the binary, its sound module, the desktop
# entry, the AppStream metadata, the icons and the fonts' licences; the entry and the metadata
# validate; and the binary, unpacked into a throw-away root, starts without a display and prints the
# package's version.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
deb=$1

fail() { echo "check-package: $*" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# The desktop entry's name is the game's id, which names the metadata and the icons too.
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "expected one desktop entry"
id=$(basename "${entries[0]}" .desktop)

expected=(
  usr/bin/vorrald
  usr/lib/vorrald/libvorrald-sound.so
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for licence in assets/fonts/LICENSE-*; do
  expected+=("usr/share/doc/vorrald/$(basename "$licence")")
done
diff <(printf '%s\n' "${expected[@]}" | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort) \
  || fail "the package's files are not the expected ones (< missing, > unexpected)"

# Warnings count as failures: a desktop may ignore an entry it only warns about.
report=$(desktop-file-validate "${entries[0]}" 2>&1) && [ -z "$report" ] || fail "desktop entry: $report"
# The whole tree: the metadata, and the desktop entry it launches.
report=$(appstreamcli validate-tree --no-net "$root") || fail "AppStream metadata: $report"

version=$(dpkg-deb -f "$deb" Version)
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$root/usr/bin/vorrald" --version) \
  || fail "the unpacked binary did not start"
[ "$answer" = "Vorrald $version" ] || fail "the unpacked binary says '$answer', the package is version $version"
echo "check-package: $(basename "$deb") holds ${#expected[@]} files, validates, and starts as version $version"
