#!/usr/bin/env python3
"""Writes the benchmark table: results.py <data folder> <sizes...> > RESULTS.md"""
import glob
import json
import os
import sys

folder, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]


def load(size):
    out = {}
    for f in glob.glob(os.path.join(folder, "results_%d" % size, "*.json")):
        with open(f) as fh:
            for b in json.load(fh).get("benchmarks", []):
                # Of repeated runs, the median.
                if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                    continue
                op, kind = b["name"].split("/")[:2]
                out.setdefault(op, {})[kind] = b
    return out


def ms(b):
    return b["real_time"] if b and b.get("time_unit") == "ms" else None


def num(x):
    return "%.2f" % x if x < 10 else "%.1f" % x if x < 1000 else "%.0f" % x


def label(n):
    return "%dk" % (n // 1000) if n < 1000000 else "%gM" % (n / 1000000)


results = {n: load(n) for n in sizes}
ops = []
for n in sizes:
    for op in results[n]:
        if op not in ops:
            ops.append(op)

print("# Benchmark results\n")
print("Each operation timed through the program's windows on the test desktop (program) and as the same")
print("statements replayed bare on SQLite (bare); ratio = program / bare. Growth is the program's time at the")
print("largest size over the smallest. Peak is the process's resident memory. Written by bench/run.sh (with")
print("QZR_BENCH_REPS, the median of the repeated runs); absolute times vary from machine to machine and with its")
print("load, so compare ratios.\n")
head = "| operation |"
rule = "|---|"
for n in sizes:
    head += " %s program ms | bare ms | ratio | peak MB |" % label(n)
    rule += "---:|---:|---:|---:|"
if len(sizes) > 1:
    head += " growth %s→%s |" % (label(sizes[0]), label(sizes[-1]))
    rule += "---:|"
print(head)
print(rule)
for op in sorted(ops):
    line = "| %s |" % op
    first = last = None
    for n in sizes:
        r = results[n].get(op, {})
        p, b = ms(r.get("program")), ms(r.get("bare"))
        peak = r.get("program", {}).get("peak_MB")
        line += " %s | %s | %s | %s |" % (
            num(p) if p is not None else "–",
            num(b) if b is not None else "–",
            "%.2f" % (p / b) if p and b else "–",
            "%.0f" % peak if peak else "–",
        )
        if p is not None:
            first = p if first is None else first
            last = p
    if len(sizes) > 1:
        line += " %s |" % ("%.1fx" % (last / first) if first and last else "–")
    print(line)

best_ops = [op for op in sorted(ops) if any("best" in results[n].get(op, {}) for n in sizes)]
if best_ops:
    print("\n## Beside the best plan\n")
    print("Best is the bare time of the best plan known for the same result (for the stock listings one")
    print("grouped read of the period by its index, with the columns the window shows; for the key searches a")
    print("seek of the key within the period); the ratio is program / best.\n")
    head = "| operation |"
    rule = "|---|"
    for n in sizes:
        head += " %s program ms | best ms | ratio |" % label(n)
        rule += "---:|---:|---:|"
    print(head)
    print(rule)
    for op in best_ops:
        line = "| %s |" % op
        for n in sizes:
            r = results[n].get(op, {})
            p, b = ms(r.get("program")), ms(r.get("best"))
            line += " %s | %s | %s |" % (
                num(p) if p is not None else "–",
                num(b) if b is not None else "–",
                "%.2f" % (p / b) if p and b else "–",
            )
        print(line)
