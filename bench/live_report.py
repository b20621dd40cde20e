#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""The live-window table of docs/PERFORMANCE.md: per field, wall-time medians
from orvel_bench's JSON files and callgrind's instruction counts from the logs
of `--profile live-ACTION KIND N`, each against the form layout's, and the
largest over the smallest per-field cost across N.

  bench/live_report.py --json DIR/*.json --callgrind DIR
"""
import argparse, json, pathlib, re

KINDS = ["panel", "qtpanel", "qtbox", "qtgrid", "form", "bare"]
ACTIONS = ["resize", "hide", "tooltip", "type", "scroll", "show", "close", "label1k", "label1m"]
COUNTS = [300, 3000, 10000]


def times(files):
    found = {}
    for f in files:
        for b in json.load(open(f))["benchmarks"]:
            if b.get("aggregate_name") != "median":
                continue
            m = re.match(r"live_(\w+)/(\w+)/(\d+)/", b["name"])
            scale = {"us": 1e-6, "ms": 1e-3, "ns": 1e-9}[b["time_unit"]]
            found[(m[1], m[2], int(m[3]))] = b["real_time"] * scale
    return found


def instructions(folder):
    found = {}
    for log in pathlib.Path(folder).glob("*.log"):
        m = re.search(r"Collected : (\d+)", log.read_text())
        a, k, n = log.name[:-4].split(".")
        if m:
            found[(a, k, int(n))] = int(m[1])
    return found


def fmt_time(s):
    return f"{s * 1e6:.3g} µs" if s < 1e-3 else f"{s * 1e3:.3g} ms"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--json", nargs="+", required=True)
    p.add_argument("--callgrind", required=True)
    a = p.parse_args()
    t, ir = times(a.json), instructions(a.callgrind)
    print("| action | kind | " + " | ".join(f"N = {n}: time, Ir per field (÷ form Ir)" for n in COUNTS)
          + " | largest ÷ smallest per field: time, Ir |")
    print("|---|---|" + "---:|" * (len(COUNTS) + 1))
    for act in ACTIONS:
        for kind in KINDS:
            if not any((act, kind, n) in t or (act, kind, n) in ir for n in COUNTS):
                continue
            cells, pt, pi = [], [], []
            for n in COUNTS:
                tv, iv, fv = t.get((act, kind, n)), ir.get((act, kind, n)), ir.get((act, "form", n))
                c = []
                c.append(fmt_time(tv / n) if tv else "–")
                c.append(f"{iv / n:,.0f}" if iv else "–")
                if iv and fv and kind != "form":
                    c[-1] += f" ({iv / fv:.2f}×)"
                if tv: pt.append(tv / n)
                if iv: pi.append(iv / n)
                cells.append(", ".join(c))
            spread = lambda v: f"{max(v) / min(v):.2f}×" if len(v) == len(COUNTS) else "–"
            print(f"| {act} | {kind} | " + " | ".join(cells) + f" | {spread(pt)}, {spread(pi)} |")


main()
