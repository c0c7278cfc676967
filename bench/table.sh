#!/usr/bin/env bash
# Prints the benchmark table from the raw results measure.sh kept in a folder:
#   bash bench/table.sh OUT
# Each row: figure | reference (same run) | project | ratio | aim | result. A figure whose run
# failed (the program's exit status, a benchmark that reported an error or wrote no results, a
# window that presented no frame) is never shown as a number: its cells read "not measured" and
# its result gives the reason; a failed reference fails its row the same way. The last line counts
# the aims met, not met and not measured. Rows in $OB_BENCH_EXTRA_ROWS ("a|b|c|d|e|f" lines) are
# added as they are.
set -uo pipefail
out=$1

# Values are numbers, or "!" and the reason there is none.
failed() { [[ $1 == !* ]]; }

# Why a benchmark program's results cannot be used; nothing when they can.
bench_failure() { # name
  local name=$1 status
  if [ ! -f "$out/$name.status" ]; then echo "the $name benchmark did not run"; return; fi
  status=$(cat "$out/$name.status")
  if [ "$status" != 0 ]; then
    echo "the $name benchmark failed (exit status $status): $(tail -n 1 "$out/$name.log" 2>/dev/null | cut -c1-120)"
  elif ! jq -e '.benchmarks' "$out/$name.json" >/dev/null 2>&1; then
    echo "the $name benchmark wrote no results: $(head -n 1 "$out/$name.json" | cut -c1-120)"
  fi
}

# The first result of a benchmark whose name starts with a prefix (a median with "median").
entry() { # name, prefix, [median], jq expression of the figure in it
  local failure
  failure=$(bench_failure "$1")
  if [ -n "$failure" ]; then echo "!$failure"; return; fi
  jq -r --arg n "$2" --arg aggregate "$3" "[.benchmarks[] | select((.name | startswith(\$n)) and
      (\$aggregate == \"\" or .aggregate_name == \$aggregate))][0] |
    if . == null then \"!no result named \" + \$n
    elif .error_occurred then \"!\" + \$n + \": \" + .error_message
    else ($4) // (\"!no figure in \" + \$n) end" "$out/$1.json"
}
time_us() { entry "$1" "$2" "" '.real_time * (if .time_unit == "ms" then 1000 elif .time_unit == "ns" then 0.001 else 1 end)'; }
counter() { entry "$1" "$2" "" ".[\"$3\"]"; }
median() { entry "$1" "$2" median ".[\"$3\"]"; }

# A field of a whole-program measure, or why its runs failed.
process_field() { # name, field
  local line reason
  line=$(tail -n 1 "$out/$1.process" 2>/dev/null)
  if [[ $line != *failures=* ]]; then echo "!the $1 measure did not run${line:+: $line}"; return; fi
  if [[ $line != *failures=0* ]]; then
    reason=${line#* reason=}
    case $reason in
    *"No display"* | *"No available video device"* | *"annot open display"* | *"nable to open display"*)
      case $reason in *orbital-bloom*) reason="no display: the game could not open a window" ;;
      *) reason="no display: the bare program could not open a window" ;; esac ;;
    esac
    echo "!$reason"
    return
  fi
  sed -n "s/.*$2=\([0-9.]*\).*/\1/p" <<<"$line"
}

ratio() {
  if failed "$1"; then echo "$1"; elif failed "$2"; then echo "!the reference failed: ${2#!}"; else
    awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 == 0) print "!the reference is zero"; else printf "%.2f", a / b }'
  fi
}
check() { # value, operator, aim
  if failed "$1"; then echo "not measured: ${1#!}"; return; fi
  awk -v r="$1" -v op="$2" -v aim="$3" 'BEGIN { met = (op == "<=") ? (r + 0 <= aim + 0) : (r + 0 >= aim + 0); print met ? "met" : "NOT met" }'
}
fmt() { # value, unit
  if failed "$1"; then echo "not measured"; else awk -v v="$1" -v u="$2" 'BEGIN { printf "%.1f %s", v, u }'; fi
}
count() { if failed "$1"; then echo "not measured"; else echo "$1"; fi; }
times() { if failed "$1"; then echo "-"; else echo "$1x"; fi; }
mb() { if failed "$1"; then echo "$1"; else awk -v k="$1" 'BEGIN { print k / 1024 }'; fi; }

rows=()
row() { rows+=("$1|$2|$3|$4|$5|$6"); }

engine=$(time_us enemies enemyFrame/)
bare=$(time_us enemies bareBullet/)
r=$(ratio "$engine" "$bare")
row "logic+physics frame, 60 enemies" "$(fmt "$bare" us) bare Bullet" "$(fmt "$engine" us)" "$(times "$r")" "<= 2x" "$(check "$r" "<=" 2)"

allocations=$(counter play realPlay/ "allocations/frame")
failed "$allocations" || allocations=$(awk -v a="$allocations" 'BEGIN { printf "%.4f", a }')
frames_with=$(counter play realPlay/ "frames with allocations")
project="not measured"
failed "$allocations" || failed "$frames_with" || project="$allocations ($frames_with of 10800 frames)"
row "allocations per frame, real play (3 min)" "0" "$project" "-" "0" "$(check "$allocations" "<=" 0)"

# These aims are the store's own figures: a failed bare reference leaves them without context only.
p99=$(counter prefs BM_CommitFrameOfAKill p99_us)
slow=$(counter prefs BM_CommitFrameOfAKill over_1ms)
bare_commit=$(counter prefs BM_BareSqliteCommit p99_us)
bare_slow=$(counter prefs BM_BareSqliteCommit over_1ms)
row "preference commit p99" "$(fmt "$bare_commit" us) bare SQLite" "$(fmt "$p99" us)" "$(times "$(ratio "$p99" "$bare_commit")")" \
  "<= 100 us" "$(check "$p99" "<=" 100)"
row "preference commits over 1 ms (5000 in a row)" "$(count "$bare_slow") bare SQLite" "$(count "$slow")" "-" "0" "$(check "$slow" "<=" 0)"
# Context, no aim of its own: the same store in the rhythm of play, a kill every 45 frames and the
# quiet frames between that fold the WAL back.
row "preference frames over 1 ms (as in play)" "-" "$(count "$(counter prefs BM_FramesOfPlay over_1ms)")" "-" "-" "-"

speed=$(counter play realPlay/ "times real time")
row "headless speed, busy wave" "1x real time" "$(fmt "$speed" x)" \
  "$(failed "$speed" && echo - || awk -v s="$speed" 'BEGIN { printf "%.0fx", s }')" ">= 1000x" "$(check "$speed" ">=" 1000)"

game_fps=$(median render gameFrame/ fps)
bare_fps=$(counter render bareGameFrame/ fps)
r=$(ratio "$game_fps" "$bare_fps")
row "Game frame 1280x720 + post-processing" "$(fmt "$bare_fps" fps) bare GL" "$(fmt "$game_fps" fps)" "$(times "$r")" ">= 0.8x" "$(check "$r" ">=" 0.8)"
row "Game frame rate, largest planet grown" "-" "$(fmt "$game_fps" fps)" "-" ">= 60 fps" "$(check "$game_fps" ">=" 60)"
post=$(median render postProcessingCost/ "post ms")
without_post=$(median render postProcessingCost/ "without post ms")
row "post-processing per frame, 1280x720" "$(fmt "$without_post" ms) frame without" "$(fmt "$post" ms)" "-" "<= 2 ms" "$(check "$post" "<=" 2)"

bs=$(process_field start-bare wall_ms)
gs=$(process_field start-game wall_ms)
r=$(ratio "$gs" "$bs")
row "start to first presented frame" "$(fmt "$bs" ms) bare SDL+GL" "$(fmt "$gs" ms)" "$(times "$r")" "<= 2x" "$(check "$r" "<=" 2)"

bm=$(mb "$(process_field memory-bare peak_rss_kb)")
gm=$(mb "$(process_field memory-game peak_rss_kb)")
r=$(ratio "$gm" "$bm")
row "peak memory, windowed (30 s of play)" "$(fmt "$bm" MB) bare GL" "$(fmt "$gm" MB)" "$(times "$r")" "<= 1.5x" "$(check "$r" "<=" 1.5)"
# Context for the row above, with no aim of its own: the floor of a program that draws.
dm=$(mb "$(process_field memory-drawing peak_rss_kb)")
row "peak memory, same, vs a drawing floor" "$(fmt "$dm" MB) bare GL + 1 triangle" "$(fmt "$gm" MB)" "$(times "$(ratio "$gm" "$dm")")" "-" "-"

# The page's rows, when the browser build and its measure ran (not in the smallest set).
if [ -f "$out/page-start.status" ]; then
  if [ "$(cat "$out/page-start.status")" = 0 ]; then
    while IFS= read -r line; do rows+=("$line"); done <"$out/page-start.rows"
  else
    row "page start" "-" "not measured" "-" "<= 1.3 MB, <= 0.5 s" "not measured: the browser build or its measure failed (see page-start.log)"
  fi
fi

if [ -n "${OB_BENCH_EXTRA_ROWS:-}" ] && [ -f "$OB_BENCH_EXTRA_ROWS" ]; then
  while IFS= read -r line; do rows+=("$line"); done <"$OB_BENCH_EXTRA_ROWS"
fi

{
  echo "figure|reference (same run)|project|ratio|aim|result"
  for r in "${rows[@]}"; do echo "$r"; done
} | awk -F'|' '
  { for (i = 1; i <= NF; ++i) { cell[NR, i] = $i; n = length($i); if (n > width[i]) width[i] = n } rows = NR; cols = (NF > cols ? NF : cols) }
  NR > 1 && $5 != "-" { if ($6 == "met") ++met; else if ($6 ~ /^NOT met/) ++missed; else ++unmeasured }
  END {
    for (r = 1; r <= rows; ++r) {
      line = "| "
      for (i = 1; i <= cols; ++i) line = line sprintf("%-" width[i] "s | ", cell[r, i])
      print line
      if (r == 1) { line = "|"; for (i = 1; i <= cols; ++i) { s = ""; for (k = 0; k < width[i] + 2; ++k) s = s "-"; line = line s "|" } print line }
    }
    printf "aims: %d met, %d not met, %d not measured (of %d)\n", met, missed, unmeasured, met + missed + unmeasured
  }'
