#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev libstb-dev
  libsndfile1-dev libsqlite3-dev libsystemd-dev zlib1g-dev fonts-dejavu-core tzdata dbus-daemon dbus-session-bus-common
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth x11-utils libgl1-mesa-dri mesa-utils jq
  # The style check of the test command (scripts/format.sh --check).
  clang-format
  # Installing and packaging: the validators of the desktop entry and the metainfo, the manual
  # page's checker, CPack's helper for the Debian package, and lintian; and libebur128, the
  # sound tool's reference true-peak meter.
  desktop-file-utils appstream man-db file lintian libebur128-dev
  # The browser build: Emscripten, the tools that unpack Debian's source packages and make
  # SQLite's single-file source, fonttools to cut the font down, and Chromium with Node.js for
  # the browser test.
  emscripten dpkg-dev xz-utils tcl fonttools chromium
)
# Node.js may come from elsewhere than Debian already, with its own npm.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive

# The browser build compiles SDL2, Bullet and SQLite from Debian's source packages, so apt needs
# the source lists beside the binary ones it has: the same Debian archives, with deb-src.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  sources=$(mktemp)
  # Stanzas (deb822) and lines (one-line format) of this release's Debian suites, as deb-src.
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v suite="$codename" 'BEGIN { RS = "" }
      { n = split($0, line, "\n"); types = 0; ours = 0
        for (i = 1; i <= n; i++) {
          if (line[i] ~ /^Types:/ && (line[i] " ") ~ /[ \t]deb[ \t]/) types = i
          if (line[i] ~ /^Suites:/ && (line[i] " ") ~ ("[ \t]" suite "(-updates|-security)?[ \t]")) ours = 1
        }
        if (types && ours) { line[types] = "Types: deb-src"; for (i = 1; i <= n; i++) print line[i]; print "" } }' \
      "$file" >>"$sources"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk -v suite="$codename" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ ("^" suite "(-updates|-security)?$")) { $1 = "deb-src"; print; break } }' \
      "$file" >>"$sources.list"
  done
  if [ -s "$sources" ]; then "${as_root[@]}" cp "$sources" /etc/apt/sources.list.d/orbital-bloom-sources.sources; fi
  if [ -s "$sources.list" ]; then "${as_root[@]}" cp "$sources.list" /etc/apt/sources.list.d/orbital-bloom-sources.list; fi
  rm -f "$sources" "$sources.list"
  "${as_root[@]}" apt-get update -qq
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
