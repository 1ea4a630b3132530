#!/usr/bin/env python3
"""Writes the benchmark tables: results.py <data folder> <RESULTS.md> <sizes...> > new RESULTS.md

Every wait at the largest size beside its bare statements and its best plan,
with the goals it misses, then each size's figures. The notes below the
marker line of the RESULTS.md given are kept as they stand.
"""
import glob
import json
import os
import re
import statistics
import sys

GOAL_MS = 1500  # every wait at the largest size
GOAL_BEST = 1.5  # program / best plan
GOAL_GROWTH = 2.0  # smallest to largest size, for the waits below
GOAL_MB = 200  # peak resident memory
GOAL_PER_LINE = 2.0  # a document's wait per line, its most lines over its fewest
PER_LINE = re.compile(r"^(.*)_(\d+)_lines$")
DEFAULT_ALLOCATOR = "_default_allocator"
# The waits held to the growth goal, by name: look-ups, saves and loads.
GROWTH_HELD = re.compile(r"lookup|save|load|next_list_number|start_to_login|customer_typed")
MARKER = "<!-- The notes below are written by hand; bench/results.py keeps them when it writes the tables. -->"

folder, old, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}


def load(size):
    """{op: {kind: {"ms": median, "peak": median, "error": text}}} of one size's files."""
    runs = {}
    for f in sorted(glob.glob(os.path.join(folder, "results_%d" % size, "*.json"))):
        with open(f) as fh:
            try:
                doc = json.load(fh)
            except ValueError:
                continue
        for b in doc.get("benchmarks", []):
            # Of repeated runs, the median.
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            op, kind = b["name"].split("/")[:2]
            r = runs.setdefault(op, {}).setdefault(kind, {"ms": [], "peak": [], "faults": [], "resident": [],
                                                          "error": None})
            if b.get("error_occurred"):
                r["error"] = b.get("error_message", "error")
                continue
            r["ms"].append(b["real_time"] * UNIT_MS.get(b.get("time_unit", "ns"), 1e-6))
            if "peak_MB" in b:
                r["peak"].append(b["peak_MB"])
            if "faults" in b:
                r["faults"].append(b["faults"])
            if "resident_MB" in b:
                r["resident"].append(b["resident_MB"])
    out = {}
    for op, kinds in runs.items():
        for kind, r in kinds.items():
            out.setdefault(op, {})[kind] = {
                what: statistics.median(r[what]) if r[what] else None for what in ("ms", "peak", "faults", "resident")
            }
            out[op][kind]["error"] = r["error"]
    return out


def num(x):
    if x is None:
        return "–"
    return "%.2f" % x if x < 10 else "%.1f" % x if x < 1000 else "{:,.0f}".format(x)


def label(n):
    return "%dk" % (n // 1000) if n < 1000000 else "%gM" % (n / 1000000)


def get(size, op, kind, what="ms"):
    return results[size].get(op, {}).get(kind, {}).get(what)


def ratio(a, b):
    return a / b if a is not None and b else None


def missed(text, miss):
    return "**%s** ✗" % text if miss else text


results = {n: load(n) for n in sizes}
ops = sorted({op for n in sizes for op in results[n]})
big, small = sizes[-1], sizes[0]

print("# Benchmark results\n")
print("Each wait timed through the program's windows on the test desktop (program), as the same statements")
print("replayed bare on SQLite (bare) and, where one is known, as the best plan's statements for the same result")
print("(best). The saves are timed from the click on save with their commit (WAL write and full sync), the")
print("document typed in beforehand; the start-up is the real program under Xvfb until its login window is")
print("mapped (bare: opening the books and reading the company row). Peak is the process's resident memory (the")
print("program's own for the start-up). Growth is the program's time at the largest size over the smallest.")
print("Written by bench/run.sh (with QZR_BENCH_REPS, the median of the repeated runs); absolute times vary with")
print("the machine and its load.\n")
print("Goals, marked ✗ where missed: under %.1f s at %s; within %.1fx of the best plan; look-ups, saves and loads"
      % (GOAL_MS / 1000, label(big), GOAL_BEST))
print("(names matching `%s`) growing at most %.0fx from %s to %s; peak under %d MB.\n"
      % (GROWTH_HELD.pattern, GOAL_GROWTH, label(small), label(big), GOAL_MB))

print("## At %s\n" % label(big))
growth_head = " growth %s→%s |" % (label(small), label(big)) if len(sizes) > 1 else ""
print("| wait | program ms | bare ms | program / bare | best ms | program / best | peak MB |%s goals missed |"
      % growth_head)
print("|---|---:|---:|---:|---:|---:|---:|%s---|" % ("---:|" if len(sizes) > 1 else ""))
for op in ops:
    p, b, best = get(big, op, "program"), get(big, op, "bare"), get(big, op, "best")
    peak = get(big, op, "program", "peak")
    error = get(big, op, "program", "error")
    first = get(small, op, "program")
    grow = ratio(p, first) if len(sizes) > 1 else None
    misses = []
    if p is not None and p > GOAL_MS:
        misses.append("time")
    to_best = ratio(p, best)
    if to_best is not None and to_best > GOAL_BEST:
        misses.append("best")
    if grow is not None and GROWTH_HELD.search(op) and grow > GOAL_GROWTH:
        misses.append("growth")
    if peak is not None and peak > GOAL_MB:
        misses.append("memory")
    line = "| %s | %s | %s | %s | %s | %s | %s |" % (
        op,
        missed(num(p), "time" in misses) if error is None else "error: " + error,
        num(b),
        "%.2f" % ratio(p, b) if ratio(p, b) is not None else "–",
        num(best),
        missed("%.2f" % to_best, "best" in misses) if to_best is not None else "–",
        missed("%.0f" % peak, "memory" in misses) if peak is not None else "–",
    )
    if len(sizes) > 1:
        line += " %s |" % (missed("%.1fx" % grow, "growth" in misses) if grow is not None else "–")
    line += " %s |" % ", ".join(misses)
    print(line)

if len(sizes) > 1:
    print("\n## Every size\n")
    head, rule = "| wait |", "|---|"
    for n in sizes:
        head += " %s program ms | bare ms | best ms | peak MB |" % label(n)
        rule += "---:|---:|---:|---:|"
    print(head)
    print(rule)
    for op in ops:
        line = "| %s |" % op
        for n in sizes:
            peak = get(n, op, "program", "peak")
            line += " %s | %s | %s | %s |" % (
                num(get(n, op, "program")),
                num(get(n, op, "bare")),
                num(get(n, op, "best")),
                "%.0f" % peak if peak is not None else "–",
            )
        print(line)

# A document's waits by its number of lines, per line at the largest size.
by_lines = {}
for op in ops:
    m = PER_LINE.match(op)
    if m:
        by_lines.setdefault(m.group(1), []).append((int(m.group(2)), op))
if by_lines:
    print("\n## Per line, at %s\n" % label(big))
    print("Goal, marked ✗ where missed: a document's wait per line at its most lines at most %.0fx that at its fewest."
          % GOAL_PER_LINE)
    print("\n| wait | lines | program ms | ms per line | per line, most over fewest |")
    print("|---|---:|---:|---:|---:|")
    for wait, runs in sorted(by_lines.items()):
        runs.sort()
        fewest = get(big, runs[0][1], "program")
        for lines, op in runs:
            p = get(big, op, "program")
            grow = ratio(p / lines if p is not None else None, fewest / runs[0][0] if fewest else None)
            shown = "–" if lines == runs[0][0] or grow is None else missed("%.2fx" % grow, grow > GOAL_PER_LINE)
            print("| %s | %d | %s | %s | %s |" % (wait, lines, num(p), num(p / lines) if p is not None else "–", shown))

# The waits timed with the program's allocator settings and with the C
# library's own.
pairs = [(op[: -len(DEFAULT_ALLOCATOR)], op) for op in ops if op.endswith(DEFAULT_ALLOCATOR)]
if pairs:
    print("\n## Allocator settings, at %s\n" % label(big))
    print("The same wait in processes of their own: with the program's settings (`app::KeepFreedMemory`: blocks up")
    print("to 32 MB from the heap, its free top kept up to 128 MB) and with the C library's own. Page faults are")
    print("those of one run (the list was opened and closed once before the runs); resident is what the process")
    print("holds once the last run has closed the list.\n")
    print("| wait | settings | program ms | page faults per run | peak MB | resident after closing, MB |")
    print("|---|---|---:|---:|---:|---:|")
    for kept, default in pairs:
        for op, how in ((kept, "the program's"), (default, "the C library's")):
            faults, resident = get(big, op, "program", "faults"), get(big, op, "program", "resident")
            peak = get(big, op, "program", "peak")
            print("| %s | %s | %s | %s | %s | %s |" % (
                kept, how, num(get(big, op, "program")), "{:,.0f}".format(faults) if faults is not None else "–",
                "%.0f" % peak if peak is not None else "–", "%.0f" % resident if resident is not None else "–"))

# The hand-written notes of the old file, below the marker.
notes = ""
if os.path.exists(old):
    with open(old) as fh:
        text = fh.read()
    if MARKER in text:
        notes = text.split(MARKER, 1)[1].strip("\n")
print("\n" + MARKER)
if notes:
    print("\n" + notes)
