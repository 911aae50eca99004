#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing, so that running
# a Quick start command again is cheap. Uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  nlohmann-json3-dev libgtest-dev libgmock-dev
  # The application: Qt 6 Quick and Multimedia, the QML modules it imports at run time, and
  # GStreamer's decoders for the music.
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qtmultimedia
  qml6-module-qttest gstreamer1.0-plugins-good
  # QtGui's private headers: a test measures glyphs as Qt Quick's distance-field cache does.
  qt6-base-private-dev
  # The tour of the game on OpenGL: a virtual X display and Mesa's software OpenGL.
  xvfb xauth libgl1-mesa-dri
  # QtQml's type descriptions: without them the QML lint cannot see Qt's own types.
  qml6-module-qtqml
  # The Debian package: its icons rendered from the SVG, and the checks of its desktop entry and
  # AppStream metadata (dpkg-shlibdeps comes with build-essential).
  librsvg2-bin desktop-file-utils appstream
  # The source format check.
  clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
