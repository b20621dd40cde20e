#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""The live-window tables of docs/PERFORMANCE.md: per field, wall-time medians
from orvel_bench's JSON files and callgrind's instruction counts from the logs
of `--profile live-ACTION KIND N` (named ACTION.KIND.N.log), each against the
baseline of the same shape, and the largest over the smallest per-field cost
across N.

Baselines: a hand-placed panel (panel, qtpanel) against `floor`, bare fields
placed the same way with their labels painted as cheaply as can be; a box or
grid panel against bare fields in the same layout plus the labels' own paint
(barebox or baregrid + floor - bare); every labelled kind against `form`, the
one-column QFormLayout.

  bench/live_report.py --json DIR/*.json --callgrind DIR
"""
import argparse, json, pathlib, re

KINDS = ["panel", "qtpanel", "qtbox", "qtgrid", "form", "floor", "bare", "barebox", "baregrid"]
ACTIONS = ["add", "remove", "resize", "hide", "tooltip", "type", "scroll", "show", "close", "label1k", "label1m"]
COUNTS = [300, 3000, 10000]
SAME_SHAPE = {"panel": "floor", "qtpanel": "floor", "qtbox": "barebox", "qtgrid": "baregrid"}


def times(files):
    found = {}
    for f in files:
        for b in json.load(open(f))["benchmarks"]:
            if b.get("aggregate_name") != "median":
                continue
            m = re.match(r"live_(\w+)/(\w+)/(\d+)/", b["name"])
            if not m:
                continue
            scale = {"us": 1e-6, "ms": 1e-3, "ns": 1e-9}[b["time_unit"]]
            found[(m[1], m[2], int(m[3]))] = b["real_time"] * scale
    return found


def instructions(folder):
    found = {}
    for log in pathlib.Path(folder).glob("*.log"):
        m = re.search(r"Collected : (\d+)", log.read_text())
        parts = log.name[:-4].split(".")
        if m and len(parts) == 3:
            found[(parts[0], parts[1], int(parts[2]))] = int(m[1])
    return found


def baseline(table, act, kind, n):
    """The same-shape baseline's cost, or None."""
    base = SAME_SHAPE.get(kind)
    if not base:
        return None
    b = table.get((act, base, n))
    if b is None or base == "floor":
        return b
    floor, bare = table.get((act, "floor", n)), table.get((act, "bare", n))
    return b + floor - bare if floor is not None and bare is not None else None


def fmt_time(s):
    return f"{s * 1e6:.3g} µs" if s < 1e-3 else f"{s * 1e3:.3g} ms"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--json", nargs="*", default=[])
    p.add_argument("--callgrind", required=True)
    a = p.parse_args()
    t, ir = times(a.json), instructions(a.callgrind)
    print("| action | kind | " + " | ".join(f"N = {n}: time, Ir per field (÷ same shape[, ÷ bare], ÷ form)" for n in COUNTS)
          + " | largest ÷ smallest per field: time, Ir |")
    print("|---|---|" + "---:|" * (len(COUNTS) + 1))
    for act in ACTIONS:
        for kind in KINDS:
            if not any((act, kind, n) in t or (act, kind, n) in ir for n in COUNTS):
                continue
            cells, pt, pi = [], [], []
            for n in COUNTS:
                tv, iv = t.get((act, kind, n)), ir.get((act, kind, n))
                c = [fmt_time(tv / n) if tv else "–", f"{iv / n:,.0f}" if iv else "–"]
                ratios = []
                bv, fv = baseline(ir, act, kind, n), ir.get((act, "form", n))
                if iv and bv:
                    ratios.append(f"{iv / bv:.2f}×")
                if iv and SAME_SHAPE.get(kind) == "floor" and ir.get((act, "bare", n)):
                    ratios.append(f"{iv / ir[(act, 'bare', n)]:.2f}× bare")
                if iv and fv and kind in SAME_SHAPE:
                    ratios.append(f"{iv / fv:.2f}× form")
                if ratios:
                    c[-1] += " (" + ", ".join(ratios) + ")"
                if tv: pt.append(tv / n)
                if iv: pi.append(iv / n)
                cells.append(", ".join(c))
            spread = lambda v: f"{max(v) / min(v):.2f}×" if len(v) == len(COUNTS) else "–"
            print(f"| {act} | {kind} | " + " | ".join(cells) + f" | {spread(pt)}, {spread(pi)} |")


main()
