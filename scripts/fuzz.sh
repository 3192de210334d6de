#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, ASan+UBSan) in ${KV_FUZZ_DIR:-build-fuzz} and runs
# each for ${KV_FUZZ_SECONDS:-60} s. Seeds come from fuzz/corpus/<name>/, inputs that once
# failed from fuzz/regrese/<name>/ (replayed first). Exits non-zero on any finding; the
# input is left in <dir>/nalezy/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${KV_FUZZ_DIR:-build-fuzz}
seconds=${KV_FUZZ_SECONDS:-60}
rss=${KV_FUZZ_RSS_MB:-512}
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKV_FUZZ=ON -DKV_BUILD_UI=OFF -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF >/dev/null
harnesses=()
for src in fuzz/fuzz_*.cpp; do
  harnesses+=("$(basename "$src" .cpp)")
done
cmake --build "$dir" -j"$(nproc)" --target "${harnesses[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=64}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=0
for h in "${harnesses[@]}"; do
  name=${h#fuzz_}
  work="$dir/korpus/$name"
  found="$dir/nalezy/$name"
  mkdir -p "$work" "$found" "fuzz/corpus/$name"
  opts=(-rss_limit_mb="$rss" -malloc_limit_mb="$rss" -timeout=10 -max_len=65536
        -artifact_prefix="$found/" -print_final_stats=1)
  if [ -d "fuzz/regrese/$name" ] && [ -n "$(ls -A "fuzz/regrese/$name" 2>/dev/null)" ]; then
    echo "== $name: regression inputs =="
    if ! "$dir/fuzz/$h" "${opts[@]}" fuzz/regrese/"$name"/* >"$found/regrese.log" 2>&1; then
      tail -n 30 "$found/regrese.log"
      echo "FUZZ: $name fails on a kept regression input" >&2
      failed=1
      continue
    fi
  fi
  echo "== $name: ${seconds} s =="
  # New inputs go to the build tree; the seeds in the repository stay as they are.
  if ! "$dir/fuzz/$h" "${opts[@]}" -max_total_time="$seconds" "$work" "fuzz/corpus/$name" \
      >"$found/fuzz.log" 2>&1; then
    tail -n 40 "$found/fuzz.log"
    echo "FUZZ: $name found a problem; input in $found/" >&2
    failed=1
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$found/fuzz.log" | tr '\n' ' '
    echo
  fi
done
exit $failed
