#!/usr/bin/env bash
# Builds in Release in its own folder, runs every benchmark and prints one table: each figure,
# its bare reference measured in the same run, the project's figure, their ratio, the aim and
# whether it is met. Benchmarks are not tests: a missed aim is reported, never a failure.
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
run() { # name, program, arguments...
  local name=$1 program=$2
  shift 2
  echo "running $name..." >&2
  "$build/$program" --benchmark_format=json "$@" >"$out/$name.json" 2>"$out/$name.log" || echo "  $name failed, see its log" >&2
}
run enemies bench/game/bench_game_enemies
run play bench/game/bench_game_play
run prefs bench/platform/prefs/bench_platform_prefs
run render bench/scenes/bench_scenes_game_frame

# A benchmark's figure: its real time in microseconds, or one of its counters.
time_us() { jq -r --arg n "$2" '[.benchmarks[] | select(.name | startswith($n))][0] |
  if . == null then "nan" else (.real_time * (if .time_unit == "ms" then 1000 elif .time_unit == "ns" then 0.001 else 1 end)) end' \
  "$out/$1.json" 2>/dev/null || echo nan; }
counter() { jq -r --arg n "$2" --arg c "$3" '[.benchmarks[] | select(.name | startswith($n))][0][$c] // "nan"' \
  "$out/$1.json" 2>/dev/null || echo nan; }
# A counter of a benchmark run in repetitions: the median over them.
median() { jq -r --arg n "$2" --arg c "$3" '[.benchmarks[] | select((.name | startswith($n)) and .aggregate_name == "median")][0][$c] // "nan"' \
  "$out/$1.json" 2>/dev/null || echo nan; }

# Start to the first presented frame and peak memory, against the trivial SDL and GL program.
echo "running start and memory..." >&2
data=$(mktemp -d)
game=("$build/src/app/orbital-bloom" --data-dir "$data")
process() { "$build/bench/app/bench_app_process" "$@" 2>/dev/null | tail -n 1; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$2"; }
bare_start=$(process 5 -- "$build/bench/app/bench_app_bare_gl")
game_start=$(process 5 -- "${game[@]}" --seconds 0)
bare_memory=$(process 1 -- "$build/bench/app/bench_app_bare_gl" 1800)
# The same with one shaded triangle a frame: what drawing anything at all costs on this renderer.
drawing_memory=$(process 1 -- "$build/bench/app/bench_app_bare_gl" 1800 draw)
game_memory=$(process 1 -- "${game[@]}" --autoplay --seconds 30)
rm -rf "$data"

# Rows: figure | reference | project | ratio (project over reference unless noted) | aim | met
rows=()
row() { rows+=("$1|$2|$3|$4|$5|$6"); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "nan" || b == "nan" || b + 0 == 0) print "nan"; else printf "%.2f", a / b }'; }
check() { awk -v r="$1" -v op="$2" -v aim="$3" 'BEGIN {
  if (r == "nan") { print "not measured"; exit }
  met = (op == "<=") ? (r + 0 <= aim + 0) : (r + 0 >= aim + 0); print met ? "met" : "NOT met" }'; }
fmt() { awk -v v="$1" -v u="$2" 'BEGIN { if (v == "nan") print "n/a"; else printf "%.1f %s", v, u }'; }

engine=$(time_us enemies enemyFrame/)
bare=$(time_us enemies bareBullet/)
r=$(ratio "$engine" "$bare")
row "logic+physics frame, 60 enemies" "$(fmt "$bare" us) bare Bullet" "$(fmt "$engine" us)" "${r}x" "<= 2x" "$(check "$r" "<=" 2)"

allocations=$(counter play realPlay/ "allocations/frame" | awk '{ if ($1 == "nan") print "nan"; else printf "%.4f", $1 }')
frames_with=$(counter play realPlay/ "frames with allocations")
row "allocations per frame, real play (3 min)" "0" "$allocations ($frames_with of 10800 frames)" "-" "0" "$(check "$allocations" "<=" 0)"

p99=$(counter prefs BM_CommitFrameOfAKill p99_us)
slow=$(counter prefs BM_CommitFrameOfAKill over_1ms)
bare_commit=$(counter prefs BM_BareSqliteCommit p99_us)
bare_slow=$(counter prefs BM_BareSqliteCommit over_1ms)
row "preference commit p99" "$(fmt "$bare_commit" us) bare SQLite" "$(fmt "$p99" us)" "$(ratio "$p99" "$bare_commit")x" "<= 100 us" "$(check "$p99" "<=" 100)"
row "preference commits over 1 ms (5000 in a row)" "$bare_slow bare SQLite" "$slow" "-" "0" "$(check "$slow" "<=" 0)"
# Context, no aim of its own: the same store in the rhythm of play, a kill every 45 frames and the
# quiet frames between that fold the WAL back.
row "preference frames over 1 ms (as in play)" "-" "$(counter prefs BM_FramesOfPlay over_1ms)" "-" "-" "-"

speed=$(counter play realPlay/ "times real time")
row "headless speed, busy wave" "1x real time" "$(fmt "$speed" x)" "$(awk -v s="$speed" 'BEGIN { if (s == "nan") print "nan"; else printf "%.0f", s }')x" ">= 1000x" "$(check "$speed" ">=" 1000)"

game_fps=$(median render gameFrame/ fps)
bare_fps=$(counter render bareGameFrame/ fps)
r=$(ratio "$game_fps" "$bare_fps")
row "Game frame 1280x720 + post-processing" "$(fmt "$bare_fps" fps) bare GL" "$(fmt "$game_fps" fps)" "${r}x" ">= 0.8x" "$(check "$r" ">=" 0.8)"
row "Game frame rate, largest planet grown" "-" "$(fmt "$game_fps" fps)" "-" ">= 60 fps" "$(check "$game_fps" ">=" 60)"
post=$(median render postProcessingCost/ "post ms")
without_post=$(median render postProcessingCost/ "without post ms")
row "post-processing per frame, 1280x720" "$(fmt "$without_post" ms) frame without" "$(fmt "$post" ms)" "-" "<= 2 ms" "$(check "$post" "<=" 2)"

bs=$(field wall_ms "$bare_start"); gs=$(field wall_ms "$game_start")
r=$(ratio "${gs:-nan}" "${bs:-nan}")
row "start to first presented frame" "$(fmt "${bs:-nan}" ms) bare SDL+GL" "$(fmt "${gs:-nan}" ms)" "${r}x" "<= 2x" "$(check "$r" "<=" 2)"

bm=$(field peak_rss_kb "$bare_memory"); gm=$(field peak_rss_kb "$game_memory")
r=$(ratio "${gm:-nan}" "${bm:-nan}")
mb() { fmt "$(awk -v k="${1:-nan}" 'BEGIN { print k == "nan" ? "nan" : k / 1024 }')" MB; }
row "peak memory, windowed (30 s of play)" "$(mb "$bm") bare GL" "$(mb "$gm")" "${r}x" "<= 1.5x" "$(check "$r" "<=" 1.5)"
# Context for the row above, with no aim of its own: the floor of a program that draws.
dm=$(field peak_rss_kb "$drawing_memory")
row "peak memory, same, vs a drawing floor" "$(mb "$dm") bare GL + 1 triangle" "$(mb "$gm")" "$(ratio "${gm:-nan}" "${dm:-nan}")x" "-" "-"

# The page's start on a 4G-like line, from the browser build (made here by scripts/web.sh).
echo "running page start..." >&2
if bash scripts/web.sh --build-only >"$build/web-build.log" 2>&1 && bash scripts/web/test.sh --install-only >/dev/null; then
  while IFS= read -r line; do rows+=("$line"); done < <(node bench/web/start.mjs "${OB_WEB_BUILD_DIR:-build-web}/site" "${OB_WEB_PORT:-8080}")
else
  row "page start" "-" "the browser build failed: $build/web-build.log" "-" "-" "not measured"
fi

# Further rows (a browser figure, for one) come from scripts that write "figure|reference|project|ratio|aim|met"
# lines into $OB_BENCH_EXTRA_ROWS.
if [ -n "${OB_BENCH_EXTRA_ROWS:-}" ] && [ -f "$OB_BENCH_EXTRA_ROWS" ]; then
  while IFS= read -r line; do rows+=("$line"); done <"$OB_BENCH_EXTRA_ROWS"
fi

echo
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(glxinfo -B 2>/dev/null | sed -n 's/.*Device: //p' | head -n 1)"
{
  echo "figure|reference (same run)|project|ratio|aim|result"
  for r in "${rows[@]}"; do echo "$r"; done
} | awk -F'|' '
  { for (i = 1; i <= NF; ++i) { cell[NR, i] = $i; n = length($i); if (n > width[i]) width[i] = n } rows = NR; cols = (NF > cols ? NF : cols) }
  END {
    for (r = 1; r <= rows; ++r) {
      line = "| "
      for (i = 1; i <= cols; ++i) line = line sprintf("%-" width[i] "s | ", cell[r, i])
      print line
      if (r == 1) { line = "|"; for (i = 1; i <= cols; ++i) { s = ""; for (k = 0; k < width[i] + 2; ++k) s = s "-"; line = line s "|" } print line }
    }
  }'
