#!/usr/bin/env bash
# Builds in Release in its own folder, runs every benchmark (bench/measure.sh) and prints one table
# (bench/table.sh): each figure, its bare reference measured in the same run, the project's
# figure, their ratio, the aim and whether it is met, and last how many aims were met, not met
# and not measured. A run that failed (no display, a crash, a window that presented nothing) is
# "not measured" with its reason, never a figure. Benchmarks are not tests: a missed aim is
# reported, never a failure.
# Rendering figures need a display; without DISPLAY a virtual one is started (Xvfb).
# Environment: OB_BENCH_BUILD_DIR (default build-bench), OB_BENCH_JOBS (build jobs, default all
# cores), OB_BENCH_KEEP=1 keeps the raw outputs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=${OB_BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOB_BUILD_TESTS=OFF -DOB_BUILD_BENCH=ON >/dev/null
echo "building in $build..." >&2
cmake --build "$build" -j "${OB_BENCH_JOBS:-$(nproc)}" >"$build/bench-build.log" || { cat "$build/bench-build.log"; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:96
  Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

out=$(mktemp -d)
[ "${OB_BENCH_KEEP:-0}" = 1 ] || trap 'rm -rf "$out"; [ -n "${xvfb_pid:-}" ] && kill $xvfb_pid 2>/dev/null || true' EXIT
export OB_ASSET_DIR="$PWD/$build/assets"
bash bench/measure.sh "$build" "$out"
[ "${OB_BENCH_KEEP:-0}" = 1 ] && echo "raw results kept in $out" >&2

echo
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(glxinfo -B 2>/dev/null | sed -n 's/.*Device: //p' | head -n 1)"
bash bench/table.sh "$out"
