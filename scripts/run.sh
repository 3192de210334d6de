#!/usr/bin/env bash
# Builds and starts KV with an example exchanger loaded.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
KV_BUILD_TESTS=OFF bash scripts/build.sh
dir=${KV_BUILD_DIR:-build}
example=data/priklady/voda-voda.dat
[ -f "$example" ] || example=$(ls data/priklady/*.dat 2>/dev/null | head -n 1 || true)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No screen to show the window on: show the same exchanger computed by the batch tool.
  echo "Není k dispozici displej (DISPLAY ani WAYLAND_DISPLAY), okno nelze otevřít; místo něj zpráva kvcalc o příkladu ${example:-(žádný)}:"
  if [ -z "$example" ]; then
    echo "V data/priklady/ není žádný příklad výměníku." >&2
    exit 1
  fi
  exec "$dir/kvcalc" "$example"
fi
exec "$dir/kv" ${example:+"$example"}
