#!/usr/bin/env bash
# The browser test: serves the built page on a local port and plays it by touch in headless
# Chromium (tests/web/browser-test.mjs). Called by scripts/web.sh --test with the page's folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${1:?usage: scripts/web/test.sh SITE (or --install-only)}
port=${OB_WEB_PORT:-8080}

# The automation library, at the version the lockfile pins; Chromium itself is Debian's.
if [ ! -f tests/web/node_modules/.package-lock.json ] ||
  ! cmp -s tests/web/package-lock.json tests/web/node_modules/.lock-installed; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.lock-installed)
fi
[ "$site" = --install-only ] && exit 0

node scripts/web/serve.mjs "$site" --port "$port" --quiet &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  kill -0 $server 2>/dev/null || { echo "web test: the page server did not start (is port $port taken? set OB_WEB_PORT)" >&2; exit 1; }
  sleep 0.1
done
# The install and offline checks serve copies of the site themselves, on a second port; the
# native build makes the files of the page's earlier store.
earlier=${OB_BUILD_DIR:-build}/tests/platform/prefs/prefs_earlier_page_files
[ -x "$earlier" ] || { echo "web test: $earlier is missing (cmake --build ${OB_BUILD_DIR:-build} --target prefs_earlier_page_files)" >&2; exit 1; }
OB_WEB_SITE=$site OB_WEB_SECOND_PORT=${OB_WEB_SECOND_PORT:-$((port + 10))} OB_EARLIER_PAGE_FILES=$(realpath "$earlier") \
  node tests/web/browser-test.mjs "http://localhost:$port/"
