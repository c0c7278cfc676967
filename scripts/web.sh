#!/usr/bin/env bash
# The browser build: builds the game for WebAssembly into its own folder and serves the page.
#   bash scripts/web.sh                  build, then serve at http://localhost:8080/
#   bash scripts/web.sh --host 0.0.0.0   serve to other devices of the network too (a phone)
#   bash scripts/web.sh --port 8081      another port
#   bash scripts/web.sh --build-only     build and stop
#   bash scripts/web.sh --test           build, then run the browser test in headless Chromium
#   bash scripts/web.sh --bench          build, then measure frames per second (browser and native)
#   bash scripts/web.sh --screenshot F   build, then save a phone-sized picture (2400x1080, ratio 3)
#       --query Q                        with more of the game's options (language=de)
#       --press S                        after these steps, comma-separated (wait:10,Escape,tap:SoundTab)
# The libraries are built from Debian's sources once and cached (scripts/web/libraries.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

host=localhost
port=8080
mode=serve
query=
steps=
while [ $# -gt 0 ]; do
  case $1 in
    --host) host=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --build-only) mode=build; shift ;;
    --test) mode=test; shift ;;
    --bench) mode=bench; shift ;;
    --screenshot) mode=screenshot; picture=$2; shift 2 ;;
    --query) query="&$2"; shift 2 ;;
    --press) steps=$2; shift 2 ;;
    *) echo "web.sh: unknown option $1 (see the top of scripts/web.sh)" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh
native=${OB_BUILD_DIR:-build}
web=${OB_WEB_BUILD_DIR:-build-web}
# Debian's emscripten finds its JavaScript tools among Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The sounds and music are synthesised by the native build's tool; the browser test has the
# native store make the files of the page's earlier store.
[ -f "$native/build.ninja" ] || cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
native_targets=(ob_assets)
[ "$mode" = test ] && native_targets+=(prefs_earlier_page_files)
cmake --build "$native" -j "$(nproc)" --target "${native_targets[@]}" >/dev/null

prefix=$(bash scripts/web/libraries.sh)
# Only the libraries built for the browser are found, never the desktop's.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
export PKG_CONFIG_PATH=
if [ ! -f "$web/build.ninja" ]; then
  emcmake cmake -S . -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOB_WERROR=ON \
    -DOB_WEB_ASSETS="$(realpath "$native")/assets" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
fi
cmake --build "$web" -j "$(nproc)"
site=$web/site
echo "web: the page is in $site"

case $mode in
  build) ;;
  serve) exec node scripts/web/serve.mjs "$site" --host "$host" --port "$port" ;;
  test) OB_BUILD_DIR=$native bash scripts/web/test.sh "$site" ;;
  bench) bash bench/web/run.sh "$site" "$native" ;;
  screenshot)
    bash scripts/web/test.sh --install-only
    node scripts/web/serve.mjs "$site" --port "$port" --quiet &
    server=$!
    trap 'kill $server 2>/dev/null || true' EXIT
    sleep 1
    IFS=, read -r -a pressed <<< "$steps"
    node scripts/web/screenshot.mjs "http://localhost:$port/?scene=Game&seed=5&autoplay&mute$query" "$picture" 25 \
      ${pressed[@]+"${pressed[@]}"} ;;
esac
