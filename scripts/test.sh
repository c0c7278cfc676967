#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
# Every C++ file in the project's own style first: a cheap check that fails before the long build.
bash scripts/format.sh --check
build=${OB_BUILD_DIR:-build}
# Line tables (-g1) are all a failing test's backtrace needs, and compile a fifth faster than full
# debug information.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOB_WERROR=ON \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 900
# The Debian package of the same build, checked by lintian and played unpacked; without the
# metainfo's screenshots, the slowest part (alone and with them: bash scripts/package.sh).
OB_BUILD_DIR="$build" OB_PACKAGE_SCREENSHOTS=0 bash scripts/package.sh
# The browser build and its test in headless Chromium; alone: bash scripts/web.sh --test
bash scripts/web.sh --test

# The same suite again, with an hour of autoplay instead of ten minutes, under AddressSanitizer
# and UndefinedBehaviorSanitizer: a build of its own at -O1, without the benchmarks. Warnings do
# not fail it (the build above holds them to errors): the sanitizers change GCC's flow analysis,
# which then reports uninitialised reads that are not there. Line tables (-g1) are all the
# sanitizers' reports need, and compile a fifth faster than full debug information. The sounds
# and music are the first build's, copied: the synthesiser is slow under the sanitizers.
asan=${OB_ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS=-O1 -DCMAKE_CXX_FLAGS=-O1 \
  -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DOB_SANITIZE=ON -DOB_BUILD_BENCH=OFF -DOB_WERROR=OFF -DOB_SOAK_SECONDS=3600 \
  -DOB_ASSETS_FROM="$(realpath "$build")/assets"
cmake --build "$asan" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$asan" --output-on-failure -j "$(nproc)" --timeout 1800
