#!/usr/bin/env bash
# Builds Release in ${KV_BENCH_DIR:-build-bench} and runs every benchmark program in bench/,
# then times kvcalc as a process on an example exchanger. Extra arguments go to each
# benchmark program (for example --benchmark_filter=Solve).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${KV_BENCH_DIR:-build-bench}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_UI=OFF -DKV_BUILD_TESTS=OFF \
  -DKV_BUILD_BENCH=ON >/dev/null
cmake --build "$dir" -j"$(nproc)"

status=0
for src in bench/*.cpp; do
  prog="$dir/bench/$(basename "$src" .cpp)"
  echo "== $(basename "$prog") =="
  if ! "$prog" --benchmark_counters_tabular=true "$@"; then
    echo "BENCH: $(basename "$prog") failed" >&2
    status=1
  fi
done

# A Python study rating (from JSON, four fields typed, solve), when the module was built.
if compgen -G "$dir/kv*.so" >/dev/null; then
  echo "== Python study rating =="
  PYTHONPATH="$dir" "${KV_PYTHON:-/usr/bin/python3}" bench/bench_python_study.py || { echo "BENCH: Python study failed" >&2; status=1; }
fi

example=data/priklady/voda-voda.dat
echo "== kvcalc $example (process time) =="
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 3 --min-runs 30 -N "$dir/kvcalc $example"
else
  runs=50
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do
    "$dir/kvcalc" "$example" >/dev/null 2>&1 || { echo "BENCH: kvcalc failed on $example" >&2; exit 1; }
  done
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "kvcalc: %.2f ms per run (mean of %d runs)\n", ns / n / 1e6, n }'
fi
exit $status
