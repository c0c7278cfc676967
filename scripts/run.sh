#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=${OB_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target orbital-bloom
exec "$build/src/app/orbital-bloom" "$@"
