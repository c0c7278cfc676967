#!/usr/bin/env bash
# The benchmark table's own logic: a run that failed is "not measured" with its reason, never a
# figure and never "met", a failed reference fails its row too, and the last line counts the aims.
# First the real whole-program measures with a display that does not exist, then recorded results
# of every kind of failure.   bash BenchTableCheck.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build=$1
source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
problems=0
fail() { echo "FAILED: $*"; problems=$((problems + 1)); }
# The cells of the table row whose figure is $1: "$reference", "$project" and "$result".
cells() {
  local line
  line=$(grep -F "| $1 " <<<"$table" | head -n 1)
  [ -n "$line" ] || { fail "no row \"$1\""; reference=; project=; result=; return; }
  cell() { awk -F'|' -v i="$1" '{ gsub(/^ +| +$/, "", $i); print $i }' <<<"$line"; }
  reference=$(cell 3) project=$(cell 4) result=$(cell 7)
}
# The row's result must match a pattern; the cell of a failed run shows no figure.
expect_row() { # figure, pattern
  cells "$1"
  [[ $result =~ $2 ]] || fail "\"$1\" reads \"$result\", expected /$2/"
  local failed_cell=$project
  [[ $result == *"the reference failed"* ]] && failed_cell=$reference
  if [[ $result == "not measured"* ]] && [[ $failed_cell =~ [0-9] ]]; then
    fail "\"$1\" shows a figure, $failed_cell, for a failed run"
  fi
}

# 1. A display that is gone: the game and the bare program both fail to open their windows.
env -u WAYLAND_DISPLAY DISPLAY=:48213 OB_ASSET_DIR="$build/assets" bash "$source/bench/measure.sh" "$build" "$out" processes 2>/dev/null
table=$(bash "$source/bench/table.sh" "$out")
echo "$table"
expect_row "start to first presented frame" "^not measured: no display: the game could not open a window$"
expect_row "peak memory, windowed (30 s of play)" "^not measured: no display"
expect_row "logic+physics frame, 60 enemies" "^not measured: the enemies benchmark did not run$"
[ "$(tail -n 1 <<<"$table")" = "aims: 0 met, 0 not met, 10 not measured (of 10)" ] || fail "last line: $(tail -n 1 <<<"$table")"

# 2. Recorded results: a benchmark that met its aim and one that missed it, a benchmark that reported
# an error, a program that crashed, one that printed no results, a floor that failed.
rm -rf "$out" && mkdir -p "$out"
bench() { echo "$2" >"$out/$1.status"; printf '%s\n' "$3" >"$out/$1.json"; printf '%s\n' "${4:-}" >"$out/$1.log"; }
bench enemies 0 '{"benchmarks": [{"name": "enemyFrame/60", "real_time": 30, "time_unit": "us"},
  {"name": "bareBullet/60", "real_time": 20, "time_unit": "us"}]}'
bench play 0 '{"benchmarks": [{"name": "realPlay/real_time", "real_time": 1, "time_unit": "ms",
  "allocations/frame": 0.25, "frames with allocations": 12, "times real time": 2400}]}'
bench prefs 0 '{"benchmarks": [{"name": "BM_CommitFrameOfAKill", "error_occurred": true,
  "error_message": "the store stopped writing to its file"},
  {"name": "BM_BareSqliteCommit", "real_time": 1, "time_unit": "us", "p99_us": 40, "over_1ms": 0},
  {"name": "BM_FramesOfPlay", "real_time": 1, "time_unit": "us", "over_1ms": 3}]}'
bench render 139 '' 'Segmentation fault'
echo "wall_ms=50.0 peak_rss_kb=80000 failures=0" >"$out/start-bare.process"
echo "wall_ms=90.0 peak_rss_kb=90000 failures=0" >"$out/start-game.process"
echo "wall_ms=30.0 peak_rss_kb=70000 failures=1 reason=killed by signal 9: it printed nothing" >"$out/memory-bare.process"
echo "wall_ms=30.0 peak_rss_kb=70000 failures=0" >"$out/memory-drawing.process"
echo "wall_ms=30.0 peak_rss_kb=120000 failures=0" >"$out/memory-game.process"
table=$(bash "$source/bench/table.sh" "$out")
echo "$table"
expect_row "logic+physics frame, 60 enemies" "^met$"
expect_row "allocations per frame, real play (3 min)" "^NOT met$"
expect_row "headless speed, busy wave" "^met$"
expect_row "preference commit p99" "^not measured: BM_CommitFrameOfAKill: the store stopped writing to its file$"
expect_row "preference commits over 1 ms (5000 in a row)" "^not measured: BM_CommitFrameOfAKill"
expect_row "Game frame 1280x720 + post-processing" "^not measured: the render benchmark failed \(exit status 139\): Segmentation fault$"
expect_row "start to first presented frame" "^met$"
expect_row "peak memory, windowed (30 s of play)" "^not measured: the reference failed: killed by signal 9"
cells "preference frames over 1 ms (as in play)"
[ "$project" = 3 ] || fail "a context row lost its figure: $project"
[ "$(tail -n 1 <<<"$table")" = "aims: 3 met, 1 not met, 6 not measured (of 10)" ] || fail "last line: $(tail -n 1 <<<"$table")"
# A benchmark program that printed something other than its results (a skipped GL benchmark).
bench render 0 'bench_scenes_game_frame: skipped, DISPLAY is not set (start Xvfb and export DISPLAY).'
table=$(bash "$source/bench/table.sh" "$out")
expect_row "Game frame rate, largest planet grown" "^not measured: the render benchmark wrote no results: bench_scenes_game_frame: skipped"

[ "$problems" -eq 0 ] || { echo "$problems problems"; exit 1; }
