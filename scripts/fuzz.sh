#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, ASan+UBSan) in ${KV_FUZZ_DIR:-build-fuzz} and runs
# each for ${KV_FUZZ_SECONDS:-60} s. Seeds come from fuzz/corpus/<name>/, inputs that once
# failed from fuzz/regrese/<name>/ (replayed first). Exits non-zero on any finding; the
# input is left in <dir>/nalezy/<name>/.
#   scripts/fuzz.sh [name...]      only these harnesses (cislo, databaze, ...), default all
#   KV_FUZZ_FORK=N                 N fuzzing processes per harness (libFuzzer -fork)
#   KV_FUZZ_SKIP_BUILD=1           use the harnesses already built (for parallel runs)
#   KV_FUZZ_BUILD_JOBS=N           build jobs (default 4: the machine may be shared)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${KV_FUZZ_DIR:-build-fuzz}
seconds=${KV_FUZZ_SECONDS:-60}
rss=${KV_FUZZ_RSS_MB:-512}
fork=${KV_FUZZ_FORK:-0}
harnesses=()
if [ $# -gt 0 ]; then
  for name in "$@"; do
    harnesses+=("fuzz_${name#fuzz_}")
  done
else
  for src in fuzz/fuzz_*.cpp; do
    harnesses+=("$(basename "$src" .cpp)")
  done
fi
if [ "${KV_FUZZ_SKIP_BUILD:-0}" != 1 ]; then
  # The library's own bounds checks too: an index past a string's end is a finding.
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS -DKV_FUZZ=ON -DKV_BUILD_UI=OFF -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF >/dev/null
  cmake --build "$dir" -j"${KV_FUZZ_BUILD_JOBS:-4}" --target "${harnesses[@]}"
fi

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
  extra=()
  if [ "$fork" -gt 0 ]; then
    extra=(-fork="$fork")
  fi
  if ! "$dir/fuzz/$h" "${opts[@]}" "${extra[@]}" -max_total_time="$seconds" "$work" "fuzz/corpus/$name" \
      >"$found/fuzz.log" 2>&1; then
    tail -n 40 "$found/fuzz.log"
    echo "FUZZ: $name found a problem; input in $found/" >&2
    failed=1
  else
    # Plain runs end with their statistics, fork runs with a last progress line.
    { grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$found/fuzz.log" || true; } | tr '\n' ' '
    { grep -E '^#[0-9]+: cov:.*oom/timeout/crash' "$found/fuzz.log" || true; } | tail -n 1
    echo
  fi
done
exit $failed
