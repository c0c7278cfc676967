#!/usr/bin/env bash
# Applies the project's .clang-format to every C++ file under version control.
#   bash scripts/format.sh           rewrites the files in place
#   bash scripts/format.sh --check   changes nothing; fails, naming each file, if one is not formatted
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || { echo "format.sh: clang-format is missing (bash scripts/setup.sh installs it)" >&2; exit 1; }
mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.c' '*.cc' '*.cpp' '*.inl')
[ ${#files[@]} -gt 0 ] || { echo "format.sh: no C++ files found (run it inside the git checkout)" >&2; exit 1; }

case ${1:-} in
  "") printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format -i --style=file ;;
  --check)
    # One line a misformatted file; one clang-format at a time, so that its reports do not interleave.
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if ! printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format --dry-run --Werror --style=file 2>"$log"; then
      mapfile -t unformatted < <(grep -o '^[^:]*\.\(h\|hpp\|c\|cc\|cpp\|inl\):' "$log" | sed 's/:$//' | sort -u)
      [ ${#unformatted[@]} -gt 0 ] || { cat "$log" >&2; exit 1; } # clang-format failed for another reason
      printf 'not formatted: %s\n' "${unformatted[@]}" >&2
      echo "format.sh: ${#unformatted[@]} files differ from .clang-format; bash scripts/format.sh formats them" >&2
      exit 1
    fi
    echo "format.sh: ${#files[@]} C++ files follow .clang-format" ;;
  *) echo "format.sh: unknown option $1 (none, or --check)" >&2; exit 2 ;;
esac
