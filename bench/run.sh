#!/bin/sh
# Builds the benchmarks, generates a store of each size (once; kept in
# $QZR_BENCH_DIR, default /tmp/qzr-bench) and runs every benchmark in a
# process of its own (so each peak memory is its own), then writes
# bench/RESULTS.md. Usage: bench/run.sh [ledger rows ...] (default 50000
# 500000 5000000). Runs on one core; give it a quiet machine.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${QZR_BENCH_BUILD:-$root/build}
data=${QZR_BENCH_DIR:-/tmp/qzr-bench}
sizes=${*:-50000 500000 5000000}
# QZR_BENCH_REPS=3 runs each benchmark three times and keeps the median.
reps=
if [ "${QZR_BENCH_REPS:-1}" -gt 1 ]; then
  reps="--benchmark_repetitions=$QZR_BENCH_REPS --benchmark_report_aggregates_only=true"
fi

cmake -S "$root" -B "$build" -G Ninja -DQZR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target qzr_gen qzr_bench_windows -j "${QZR_BENCH_JOBS:-2}"
mkdir -p "$data"

for n in $sizes; do
  db="$data/store_$n.db"
  if [ ! -f "$db" ]; then
    echo "generating $n ledger rows into $db"
    "$build/bin/qzr_gen" "$db.tmp" "$n" 1
    mv "$db.tmp" "$db"
    rm -f "$db.tmp-wal" "$db.tmp-shm"
  fi
  # A program folder holding it, for the start-up benchmark.
  mkdir -p "$data/app_$n/database"
  ln -sf "$db" "$data/app_$n/database/qzrdata.db"
  out="$data/results_$n"
  mkdir -p "$out"
  for name in $(QZR_BENCH_DB="$db" "$build/bin/qzr_bench_windows" --benchmark_list_tests); do
    echo "  $n $name"
    QZR_BENCH_DB="$db" QZR_BENCH_APP="$data/app_$n" "$build/bin/qzr_bench_windows" --benchmark_filter="^$name\$" \
      $reps --benchmark_format=json >"$out/$(echo "$name" | tr / _).json"
  done
done

python3 "$here/results.py" "$data" $sizes >"$here/RESULTS.md"
echo "wrote $here/RESULTS.md"
