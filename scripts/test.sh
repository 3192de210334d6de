#!/usr/bin/env bash
# Builds and runs every test (GoogleTest and Qt Test, headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
dir=${KV_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 600
