#!/usr/bin/env bash
# The picture test alone: every look of the game drawn and compared with its reference image in
# tests/pictures/references (the test command runs it too).
#   bash scripts/pictures.sh                      build, then compare every picture
#   bash scripts/pictures.sh --update             build, then draw every reference anew, on purpose
#   bash scripts/pictures.sh --update NAME...     only those pictures (ship_damaged, settings_de...)
# The phone page (phone_page) is a step of the browser test, which builds the browser version
# (bash scripts/web.sh --test); it runs when no names are given or when it is named.
# A changed reference is reviewed like code: look at each one before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."

update=0
names=()
while [ $# -gt 0 ]; do
  case $1 in
    --update) update=1; shift ;;
    -*) echo "pictures.sh: unknown option $1 (see the top of scripts/pictures.sh)" >&2; exit 2 ;;
    *) names+=("$1"); shift ;;
  esac
done

bash scripts/setup.sh
build=${OB_BUILD_DIR:-build}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOB_WERROR=ON
cmake --build "$build" -j "$(nproc)" --target test_pictures ob_assets

# The pictures need a display; without one, a virtual display of our own.
if [ -z "${DISPLAY:-}" ]; then
  for number in $(seq 90 99); do xdpyinfo -display ":$number" >/dev/null 2>&1 || break; done
  export DISPLAY=:$number
  Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

native=()
web=1
if [ ${#names[@]} -gt 0 ]; then
  web=0
  for name in "${names[@]}"; do
    if [ "$name" = phone_page ]; then web=1; else native+=("$name"); fi
  done
fi
status=0
if [ ${#names[@]} -eq 0 ] || [ ${#native[@]} -gt 0 ]; then
  pattern='^picture\.'
  if [ ${#native[@]} -gt 0 ]; then pattern="^picture\\..*/($(IFS='|'; echo "${native[*]}"))\$"; fi
  OB_PICTURES_UPDATE=$update ctest --test-dir "$build" -R "$pattern" --output-on-failure -j "$(nproc)" || status=$?
fi
if [ $web = 1 ]; then OB_PICTURES_UPDATE=$update bash scripts/web.sh --test || status=$?; fi
if [ "$update" = 1 ]; then
  echo "pictures: references written; what changed (look at each before committing):"
  git status --short tests/pictures/references
fi
exit $status
