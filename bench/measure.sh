#!/usr/bin/env bash
# Runs the benchmarks of a Release build and keeps their raw results in a folder, for table.sh:
#   bash bench/measure.sh BUILD OUT [processes]
# OUT/<name>.json, .log and .status for each Google Benchmark program (its JSON, its standard
# error, its exit status); OUT/<name>.process for each whole-program measure (bench_app_process's
# line). With "processes" only the whole-program measures run (start and memory): the smallest set.
set -uo pipefail
build=$1
out=$2
set_name=${3:-all}
mkdir -p "$out"

run() { # name, program, arguments...
  local name=$1 program=$2
  shift 2
  echo "running $name..." >&2
  "$build/$program" --benchmark_format=json "$@" >"$out/$name.json" 2>"$out/$name.log"
  echo $? >"$out/$name.status"
}
if [ "$set_name" = all ]; then
  run enemies bench/game/bench_game_enemies
  run play bench/game/bench_game_play
  run prefs bench/platform/prefs/bench_platform_prefs
  run render bench/scenes/bench_scenes_game_frame
fi

# Start to the first presented frame and peak memory, against the trivial SDL and GL program. A
# run counts only when it exits 0 and says it presented its frames.
echo "running start and memory..." >&2
data=$(mktemp -d)
game=("$build/src/app/orbital-bloom" --data-dir "$data")
process() { # name, runs, text the program must print, command...
  local name=$1 runs=$2 expect=$3
  shift 3
  "$build/bench/app/bench_app_process" "$runs" --expect "$expect" -- "$@" >"$out/$name.process" 2>&1
}
process start-bare 5 "presented 1 frames" "$build/bench/app/bench_app_bare_gl"
process start-game 5 "First frame presented" "${game[@]}" --seconds 0 --verbose
process memory-bare 1 "presented 1800 frames" "$build/bench/app/bench_app_bare_gl" 1800
# The same with one shaded triangle a frame: what drawing anything at all costs on this renderer.
process memory-drawing 1 "presented 1800 frames" "$build/bench/app/bench_app_bare_gl" 1800 draw
process memory-game 1 " frames in " "${game[@]}" --autoplay --seconds 30
rm -rf "$data"

# The page's start on a 4G-like line, from the browser build (made here by scripts/web.sh): its
# rows as table.sh prints them, kept only when the build and the measure both ran to the end.
if [ "$set_name" = all ]; then
  echo "running page start..." >&2
  if bash scripts/web.sh --build-only >"$out/page-start.log" 2>&1 && bash scripts/web/test.sh --install-only >/dev/null 2>&1 &&
    node bench/web/start.mjs "${OB_WEB_BUILD_DIR:-build-web}/site" "${OB_WEB_PORT:-8080}" >"$out/page-start.rows" 2>>"$out/page-start.log"; then
    echo 0 >"$out/page-start.status"
  else
    echo 1 >"$out/page-start.status"
  fi
fi
