#!/usr/bin/env bash
# Makes the Debian package of the game with CPack from a build folder, checks it with lintian, and
# plays the packaged game unpacked into a throwaway root: 30 s of autoplay must load every sound it
# asks for and the music, and warn of nothing.
#   bash scripts/package.sh   # writes <build>/orbital-bloom_<version>_<arch>.deb
# Environment: OB_BUILD_DIR, the build folder (default build, the test command's; made if missing);
# OB_PACKAGE_SCREENSHOTS=0 leaves out the screenshots beside the metainfo, which take the longest
# (the test command does). They need a display: without DISPLAY a virtual one is started (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=${OB_BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOB_WERROR=ON -DOB_BUILD_BENCH=OFF
fi

root=$(mktemp -d)
cleanup() { rm -rf "$root"; [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
screenshots=ob_screenshots
[ "${OB_PACKAGE_SCREENSHOTS:-1}" = 0 ] && screenshots=
if [ -n "$screenshots" ] && [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:95
  Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

cmake --build "$build" --target orbital-bloom ob_assets ob_icons ob_install_files $screenshots
rm -f "$build"/orbital-bloom_*.deb
(cd "$build" && cpack -G DEB >cpack.log) || { cat "$build/cpack.log"; exit 1; }
package=$(ls "$build"/orbital-bloom_*.deb)
echo "package: $package"
# Errors fail; warnings and the informational tags are printed for the record.
checked=0
report=$(lintian --fail-on error --display-info "$package" 2>&1) || checked=$?
grep -v "^running with root privileges" <<<"$report" || true
[ "$checked" -eq 0 ] || { echo "lintian reports errors"; exit 1; }

dpkg-deb -x "$package" "$root"
mkdir "$root/elsewhere"
summary=$(cd "$root/elsewhere" && env -u OB_ASSET_DIR "$root/usr/games/orbital-bloom" --headless --autoplay \
  --seconds 30 --seed 4 --data-dir "$root/save" 2>"$root/stderr")
echo "$summary"
if [ -s "$root/stderr" ] || ! grep -q ", 0 warnings, 0 errors," <<<"$summary" ||
  ! grep -Eq "audio loaded: music 8, sounds [1-9][0-9]*, 0 missing" <<<"$summary"; then
  cat "$root/stderr"
  echo "the packaged game did not load all its audio, or warned"
  exit 1
fi
