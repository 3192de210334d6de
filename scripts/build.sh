#!/usr/bin/env bash
# Configures and builds into ${KV_BUILD_DIR:-build}.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${KV_BUILD_DIR:-build}
args=(-G Ninja -DCMAKE_BUILD_TYPE=${KV_BUILD_TYPE:-RelWithDebInfo} -DKV_SANITIZE=${KV_SANITIZE:-OFF}
  -DKV_BUILD_TESTS=${KV_BUILD_TESTS:-ON} -DKV_BUILD_BENCH=${KV_BUILD_BENCH:-ON})
[ "${CI:-}" = "true" ] && args+=(-DKV_WERROR=ON)
[ "${KV_SANITIZE:-OFF}" = "ON" ] && args+=(-DKV_BUILD_BENCH=OFF)
cmake -S . -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
