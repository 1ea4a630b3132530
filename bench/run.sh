#!/bin/sh
# Builds the benchmarks (Release, in build-bench), generates a store of each
# size (once; kept in $QZR_BENCH_DIR, default /tmp/qzr-bench) and runs every
# benchmark in a process of its own (so each peak memory is its own), then
# writes bench/RESULTS.md. Usage: bench/run.sh [ledger rows ...] (default
# 50000 500000 5000000). Runs on one core; give it a quiet machine.
#
# QZR_BENCH_REPS=3    runs each benchmark three times and keeps the median.
# QZR_BENCH_FILTER=re runs only the benchmarks whose name matches (e.g.
#                     'save_window|start_to_login'); the table still shows
#                     every result kept from earlier runs.
# QZR_BENCH_RESULTS   where the tables go (default bench/RESULTS.md);
# QZR_BENCH_BUILD     the build folder (default build-bench);
# QZR_BENCH_JOBS      its build jobs (default 2).
#
# The waits named *_default_allocator run with the C library's own memory
# settings (QZR_BENCH_DEFAULT_ALLOCATOR), beside their twins with the
# program's.
#
# The saves commit (with full sync) into a scratch copy of the books, which
# they leave as they found it; the committing carry-over changes the books
# for good and gets a fresh copy for each run. The start-up runs the real
# program under Xvfb (the xvfb package, which scripts/deps.sh installs).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${QZR_BENCH_BUILD:-$root/build-bench}
data=${QZR_BENCH_DIR:-/tmp/qzr-bench}
sizes=${*:-50000 500000 5000000}
filter=${QZR_BENCH_FILTER:-.}
reps=${QZR_BENCH_REPS:-1}
repeat=
if [ "$reps" -gt 1 ]; then
  repeat="--benchmark_repetitions=$reps --benchmark_report_aggregates_only=true"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQZR_BUILD_BENCH=ON -DQZR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target qzr_gen qzr_bench_windows qzr -j "${QZR_BENCH_JOBS:-2}"
bench="$build/bin/qzr_bench_windows"
mkdir -p "$data"

# One X server for the start-up, on a display it picks itself.
xvfb_pid=
stop_xvfb() { if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; }
trap stop_xvfb EXIT
rm -f "$data/xvfb.display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$data/xvfb.display" 2>/dev/null &
xvfb_pid=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do
  [ -s "$data/xvfb.display" ] && break
  sleep 1
done
export DISPLAY=":$(cat "$data/xvfb.display")"
export QZR_BENCH_QZR="$build/bin/qzr"

# Runs one benchmark into its JSON file: run <name> <file> [environment ...]
run() {
  filter_=$1 file_=$2
  shift 2
  env "$@" "$bench" --benchmark_filter="^$filter_\$" $repeat --benchmark_format=json >"$file_"
}

for n in $sizes; do
  db="$data/store_$n.db"
  if [ ! -f "$db" ]; then
    echo "generating $n ledger rows into $db"
    "$build/bin/qzr_gen" "$db.tmp" "$n" 1
    mv "$db.tmp" "$db"
    rm -f "$db.tmp-wal" "$db.tmp-shm"
  fi
  # A data folder holding the books, for the start-up.
  mkdir -p "$data/app_$n/database"
  ln -sf "$db" "$data/app_$n/database/qzrdata.db"
  scratch="$data/scratch_$n.db"
  out="$data/results_$n"
  mkdir -p "$out"
  special=$("$bench" --scratch)
  for name in $(QZR_BENCH_DB="$db" "$bench" --benchmark_list_tests | grep -E -- "$filter"); do
    echo "  $n $name"
    file="$out/$(echo "$name" | tr / _).json"
    how=$(echo "$special" | awk -v op="${name%%/*}" '$1 == op { print $2 }')
    allocator=
    case $name in *_default_allocator/*) allocator=QZR_BENCH_DEFAULT_ALLOCATOR=1 ;; esac
    case $how in
      scratch)
        [ -f "$scratch" ] || cp --reflink=auto "$db" "$scratch"
        run "$name" "$file" QZR_BENCH_DB="$scratch" QZR_BENCH_SCRATCH=1 ;;
      once)
        # Each run on a fresh copy: the median of the runs is kept.
        rm -f "${file%.json}".r*.json "$scratch" "$scratch-wal" "$scratch-shm"
        i=1
        while [ "$i" -le "$reps" ]; do
          cp --reflink=auto "$db" "$data/once_$n.db"
          env QZR_BENCH_DB="$data/once_$n.db" QZR_BENCH_SCRATCH=1 "$bench" --benchmark_filter="^$name\$" \
            --benchmark_format=json >"${file%.json}.r$i.json"
          i=$((i + 1))
        done
        rm -f "$file" "$data/once_$n.db" "$data/once_$n.db-wal" "$data/once_$n.db-shm" ;;
      *)
        run "$name" "$file" QZR_BENCH_DB="$db" QZR_BENCH_APP="$data/app_$n" ${allocator:+"$allocator"} ;;
    esac
  done
  rm -f "$scratch" "$scratch-wal" "$scratch-shm"
done

results=${QZR_BENCH_RESULTS:-$here/RESULTS.md}
python3 "$here/results.py" "$data" "$results" $sizes >"$results.new"
mv "$results.new" "$results"
echo "wrote $results"
