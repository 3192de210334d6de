#!/usr/bin/env bash
# Builds and starts KV with an example exchanger loaded.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
KV_BUILD_TESTS=OFF bash scripts/build.sh
example=$(ls data/priklady/*.dat 2>/dev/null | head -n 1 || true)
exec ./build/kv ${example:+"$example"}
