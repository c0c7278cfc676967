#!/usr/bin/env bash
# Frames per second of the browser build in headless Chromium (software WebGL) at 1280x720,
# beside the native build under Xvfb, in the same run: the same Game scene, seed and autoplayed
# game, each for the same real time. Also the page's sizes and how soon its first frame is drawn,
# and the frame on a phone (pixel ratio 3) against a bare WebGL page (bench/web/frame.mjs), whose
# two rows also go to $OB_BENCH_EXTRA_ROWS for scripts/bench.sh's table when it is set.
# A benchmark, not a test: it reports, it never fails on a figure.
# Called by: bash scripts/web.sh --bench   (OB_WEB_BENCH_SECONDS, default 40)
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${1:?usage: bench/web/run.sh SITE NATIVE_BUILD}
native=${2:?usage: bench/web/run.sh SITE NATIVE_BUILD}
seconds=${OB_WEB_BENCH_SECONDS:-40}
port=${OB_WEB_PORT:-8080}
seed=5

cmake --build "$native" -j "$(nproc)" --target orbital-bloom >/dev/null
bash scripts/web/test.sh --install-only
node scripts/web/serve.mjs "$site" --port "$port" --quiet &
server=$!
started_display=
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:96
  Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  started_display=$!
fi
data=$(mktemp -d)
trap 'kill $server ${started_display:-} 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1

echo "browser (headless Chromium, software WebGL), ${seconds} s of an autoplayed game at 1280x720:"
node bench/web/fps.mjs "http://localhost:$port/?scene=Game&seed=$seed&autoplay&mute" "$seconds" "$site"
echo "page start on a 4G-like line (figure|reference|project|ratio|aim|met):"
node bench/web/start.mjs "$site" $((port + 10)) | sed 's/^/  /'
echo "native (Xvfb, Mesa), the same game:"
OB_ASSET_DIR="$PWD/$native/assets" "$native/src/app/orbital-bloom" --scene Game --seed $seed --autoplay --mute \
  --size 1280x720 --seconds "$seconds" --data-dir "$data" 2>/dev/null | grep -E "frames per second|^autoplay:" | sed 's/^/  /'
echo "browser on a phone (800x360 at a pixel ratio of 3), ${seconds} s each, against the bare page:"
node bench/web/frame.mjs "http://localhost:$port/?scene=Game&seed=$seed&autoplay&mute" "$seconds" "${OB_BENCH_EXTRA_ROWS:-}"
