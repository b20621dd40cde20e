#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""Turns orvel_bench's JSON output into the tables of docs/PERFORMANCE.md and
the plot of cost against N for cases 1 to 3 (an SVG written by hand, so the
standard library is all it needs).

    bench/report.py RESULTS.json [MORE.json ...] --doc docs/PERFORMANCE.md --svg docs/images/bench-cost.svg

A case found in a later file replaces the same case from the earlier ones.

The document's text between the two marker lines is replaced; the rest is kept.
"""

import argparse
import json
import math
import platform
import re
import statistics
import sys
from pathlib import Path

BEGIN = "<!-- bench-results:begin (written by bench/report.py) -->"
END = "<!-- bench-results:end -->"
COUNTS = [100, 300, 1000, 3000, 10000]
TARGET_COUNTS = [300, 3000]
LINEAR_LIMIT = 1.3
UNITS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load(paths):
    """{(case, kind, N or None): record} from the benchmark JSON files, N-less for cases 5 and 6;
    a case in a later file replaces the same case in an earlier one (a case run again alone).
    A case run several times (repetitions, or registrations taking turns) gives its median."""
    files = [json.loads(Path(path).read_text()) for path in paths]
    data = {"context": dict(files[-1]["context"])}
    data["context"]["dates"] = [f["context"].get("date", "?") for f in files]
    benchmarks = {}
    for f in files:
        cases = {b["run_name"].split("/")[0] for b in f["benchmarks"]}
        benchmarks = {c: bs for c, bs in benchmarks.items() if c not in cases}
        for b in f["benchmarks"]:
            benchmarks.setdefault(b["run_name"].split("/")[0], []).append(b)
    samples = {}
    for b in (b for bs in benchmarks.values() for b in bs):
        if b.get("error_occurred") or b.get("run_type") not in ("iteration", "aggregate"):
            continue
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        parts = [p for p in b["run_name"].split("/") if not re.fullmatch(r"manual_time|real_time|[a-z_]+:[0-9.]+", p)]
        n = int(parts[2]) if len(parts) > 2 else None
        b["us"] = b["real_time"] * UNITS[b["time_unit"]]
        samples.setdefault((parts[0], parts[1], n), []).append(b)
    runs = {}
    for key, records in samples.items():
        medians = [r for r in records if r.get("run_type") == "aggregate"]
        if medians:
            runs[key] = medians[0]
            continue
        merged = dict(records[0])
        for field in ("us", "bytes_per_field", "peak_KiB", "empty_KiB"):
            values = [r[field] for r in records if field in r]
            if values:
                merged[field] = statistics.median(values)
        runs[key] = merged
    return data["context"], runs


def value(runs, case, kind, n=None, field="us"):
    run = runs.get((case, kind, n))
    return None if run is None or field not in run else run[field]


def label_pass(runs, n):
    labels = value(runs, "case3_label_pass", "panel_labels", n)
    base = value(runs, "case3_label_pass", "panel_base", n)
    return None if labels is None or base is None else labels - base


def ratio(a, b):
    return None if a is None or b is None or b <= 0 else a / b


# Each per-N case: title, how its ratio is formed, the target, whether higher is better.
def minus(a, b):
    return None if a is None or b is None else a - b


def per_field(runs, case, kind, n, field="us"):
    v = value(runs, case, kind, n, field)
    return None if v is None else (v if field == "bytes_per_field" else v / n)


# The targets at N = 300 and 3000: (title, how the ratio is formed, function of N, target, higher is better).
def target_rows(runs):
    def get(case, kind, field="us"):
        return lambda n: value(runs, case, kind, n, field)

    def r(a, b):
        return lambda n: ratio(a(n), b(n))

    edit, rect = "case7_repaint_edit", "case8_repaint_rect"
    mem = "case4_memory"
    return [
        ("repaint of one edit box", "panel ÷ panel without labels", r(get(edit, "panel"), get(edit, "panel_nolabels")), 1.5, False),
        ("", "form layout ÷ panel", r(get(edit, "form"), get(edit, "panel")), 1.0, True),
        ("repaint of a 20 × 20 rectangle", "panel ÷ panel without labels", r(get(rect, "panel"), get(rect, "panel_nolabels")), 1.5, False),
        ("", "form layout ÷ panel", r(get(rect, "form"), get(rect, "panel")), 1.0, True),
        ("label pass", "label pass ÷ floor (laid-out text + band fill)",
         lambda n: ratio(label_pass(runs, n), value(runs, "case3_label_pass", "floor", n)), 1.05, False),
        ("memory per field", "panel ÷ bare QLineEdits", r(get(mem, "panel", "bytes_per_field"), get(mem, "bare", "bytes_per_field")), 1.15, False),
        ("", "form layout ÷ panel", r(get(mem, "form", "bytes_per_field"), get(mem, "panel", "bytes_per_field")), 1.35, True),
        ("", "OrvelPanel ÷ bare QLineEdits", r(get(mem, "qtpanel", "bytes_per_field"), get(mem, "bare", "bytes_per_field")), 1.05, False),
        ("build + first paint", "form layout ÷ panel", r(get("case1_build_paint", "form"), get("case1_build_paint", "panel")), 1.5, True),
        ("full repaint", "form layout ÷ panel", r(get("case2_repaint", "form"), get("case2_repaint", "panel")), 1.5, True),
        ("freeing", "panel ÷ bare QLineEdits", r(get("case9_free", "panel"), get("case9_free", "bare")), 1.1, False),
    ]


def linearity_rows(runs):
    """(what, {N: cost per field}, unit)."""
    rows = []
    for case, title in (("case1_build_paint", "build + first paint"), ("case2_repaint", "full repaint"),
                        ("case9_free", "freeing")):
        for kind in ("panel", "qtpanel", "form", "bare"):
            rows.append((f"{title}: {kind}", {n: per_field(runs, case, kind, n) for n in COUNTS}, "us"))
    rows.append(("label pass: panel", {n: None if label_pass(runs, n) is None else label_pass(runs, n) / n
                                       for n in COUNTS}, "us"))
    for kind in ("panel", "qtpanel", "form", "bare"):
        rows.append((f"memory: {kind}", {n: per_field(runs, "case4_memory", kind, n, "bytes_per_field")
                                         for n in COUNTS}, "bytes"))
    return rows


def whole_program_cases(runs):
    return [
        ("main form: stored definition against code", "definition ÷ code",
         value(runs, "case5_main_form", "definition"), value(runs, "case5_main_form", "code"), 1.5),
        ("start to first frame: ORVEL against the same window in plain Qt", "ORVEL ÷ plain",
         value(runs, "case6_first_frame", "orvel"), value(runs, "case6_first_frame", "plain"), 1.05),
        ("the same against an empty window", "ORVEL ÷ minimal",
         value(runs, "case6_first_frame", "orvel"), value(runs, "case6_first_frame", "minimal"), None),
        ("the same against a window with one line of text", "ORVEL ÷ minimal with text",
         value(runs, "case6_first_frame", "orvel"), value(runs, "case6_first_frame", "minimal_text"), None),
    ]


def fmt_ratio(r):
    return "—" if r is None else f"{r:.2f}×"


def fmt_us(us):
    if us is None:
        return "—"
    if us >= 1e4:
        return f"{us / 1e3:,.0f} ms"
    if us >= 1e3:
        return f"{us / 1e3:.1f} ms"
    return f"{us:.1f} µs" if us < 100 else f"{us:.0f} µs"


def fmt_bytes(b):
    return "—" if b is None else f"{b / 1024:.1f} KiB"


def met(r, target, higher):
    if r is None:
        return "not measured"
    return "yes" if (r >= target if higher else r <= target) else "**no**"


def cpu_model():
    try:
        for line in Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown CPU"


def debian_version():
    try:
        return "Debian " + Path("/etc/debian_version").read_text().strip()
    except OSError:
        return platform.platform()


def machine_line(context):
    return (f"{cpu_model()}, {context.get('num_cpus', '?')} logical CPUs at {context.get('mhz_per_cpu', '?')} MHz; "
            f"{debian_version()}, Linux {platform.release()}; Qt {context.get('qt', '?')} "
            f"({context.get('qt_platform', '?')} platform, {context.get('qt_style', '?')} style); "
            f"code built {context.get('build_type', '?')}; "
            f"{run_dates(context)}.")


def run_dates(context):
    dates = context.get("dates") or [context.get("date", "?")]
    if len(dates) == 1:
        return f"run of {dates[0]}"
    return f"runs of {', '.join(dates[:-1])} and {dates[-1]}, a case in a later run replacing an earlier one's"


def fmt_per_field(v, unit):
    if v is None:
        return "—"
    return f"{v:.0f} B" if unit == "bytes" else (f"{v:.2f} µs" if v < 10 else f"{v:.1f} µs")


def tables(context, runs, svg_name):
    out = [f"Machine: {machine_line(context)}", ""]
    out.append("Targets (each ratio from one run, its sides taking turns; medians of five):")
    out.append("")
    out.append("| case | ratio | " + " | ".join(f"N = {n}" for n in TARGET_COUNTS) + " | target | met |")
    out.append("|---|---|" + "---:|" * len(TARGET_COUNTS) + "---|---|")
    for title, how, fn, target, higher in target_rows(runs):
        values = [fn(n) for n in TARGET_COUNTS]
        sign = "≥" if higher else "≤"
        if higher and target == 1.0:
            goal, ok = "> 1×", all(v is not None and v > 1 for v in values)
        else:
            goal = f"{sign} {target:g}×"
            ok = all(v is not None and (v >= target if higher else v <= target) for v in values)
        verdict = "not measured" if any(v is None for v in values) else ("yes" if ok else "**no**")
        out.append(f"| {title} | {how} | " + " | ".join(fmt_ratio(v) for v in values) + f" | {goal} | {verdict} |")
    for title, how, ours, ref, target in whole_program_cases(runs):
        rr = ratio(ours, ref)
        goal = f"≤ {target:g}× | {met(rr, target, False)}" if target else " | "
        out.append(f"| {title} | {how} | {fmt_us(ours)} against {fmt_us(ref)} | {fmt_ratio(rr)} | {goal} |")
    out.append("")
    out.append(f"Cost per field against N (linear when the largest is within {LINEAR_LIMIT:g}× of the smallest):")
    out.append("")
    out.append("| step | " + " | ".join(f"N = {n}" for n in COUNTS) + " | largest ÷ smallest | linear |")
    out.append("|---|" + "---:|" * len(COUNTS) + "---:|---|")
    for what, values, unit in linearity_rows(runs):
        known = [v for v in values.values() if v is not None and v > 0]
        spread = max(known) / min(known) if len(known) == len(COUNTS) else None
        verdict = "—" if spread is None else ("yes" if spread <= LINEAR_LIMIT else "**no**")
        out.append(f"| {what} | " + " | ".join(fmt_per_field(values[n], unit) for n in COUNTS) +
                   f" | {fmt_ratio(spread)} | {verdict} |")
    out.append("")
    out.append("The figures behind the ratios (time per operation):")
    out.append("")
    out.append("| figure | " + " | ".join(f"N = {n}" for n in COUNTS) + " |")
    out.append("|---|" + "---:|" * len(COUNTS))
    figures = [("case1_build_paint", "build + first paint"), ("case2_repaint", "full repaint"),
               ("case7_repaint_edit", "repaint of one edit box"), ("case8_repaint_rect", "repaint of 20 × 20"),
               ("case9_free", "freeing")]
    for case, title in figures:
        for kind in ("panel", "panel_nolabels", "qtpanel", "form", "bare"):
            if any(value(runs, case, kind, n) is not None for n in COUNTS):
                out.append(f"| {title}: {kind} | " + " | ".join(fmt_us(value(runs, case, kind, n)) for n in COUNTS) + " |")
    for kind, title in (("panel_labels", "panel without children, labels on"),
                        ("panel_base", "panel without children, labels off"), ("floor", "label floor")):
        out.append(f"| {title} | " + " | ".join(fmt_us(value(runs, "case3_label_pass", kind, n)) for n in COUNTS) + " |")
    out.append("")
    out.append(f"![Cost per labelled field against N](images/{svg_name})")
    return "\n".join(out)


# The plot: cost per labelled field against N (log scale), one chart per case, side by side.
CHART_W, CHART_H, LEFT, RIGHT, TOP, BOTTOM, GAP = 300, 250, 52, 18, 40, 52, 24
COLOURS = {"panel": "#1f5fa8", "form": "#d9730d", "bare": "#555555"}


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def nice_step(top):
    """A round tick step giving four to eight ticks up to top."""
    raw = top / 5
    power = 10 ** math.floor(math.log10(raw))
    return next(m * power for m in (1, 2, 5, 10) if m * power >= raw)


def chart(x0, title, series):
    """series: [(legend, colour, dashed, {N: µs})], plotted per field. Returns SVG elements."""
    per_field = [(legend, colour, dashed, {n: v / n for n, v in s.items() if v is not None and v > 0})
                 for legend, colour, dashed, s in series]
    points = [v for _, _, _, s in per_field for v in s.values()]
    if not points:
        return []
    step = nice_step(max(points))
    top = step * math.ceil(max(points) / step)
    pw, ph = CHART_W - LEFT - RIGHT, CHART_H - TOP - BOTTOM

    def px(n):
        return x0 + LEFT + pw * (math.log10(n) - math.log10(COUNTS[0])) / (math.log10(COUNTS[-1]) - math.log10(COUNTS[0]))

    def py(v):
        return TOP + ph * (1 - v / top)

    e = [f'<text x="{x0 + CHART_W / 2:.1f}" y="20" text-anchor="middle" font-weight="bold">{esc(title)}</text>',
         f'<text x="{x0 + 6}" y="{TOP - 8}" fill="#555">µs per field</text>',
         f'<rect x="{x0 + LEFT}" y="{TOP}" width="{pw}" height="{ph}" fill="none" stroke="#999"/>']
    tick = 0.0
    while tick <= top * 1.0001:
        y = py(tick)
        e.append(f'<line x1="{x0 + LEFT}" y1="{y:.1f}" x2="{x0 + LEFT + pw}" y2="{y:.1f}" stroke="#e3e3e3"/>')
        e.append(f'<text x="{x0 + LEFT - 6}" y="{y + 4:.1f}" text-anchor="end">{tick:g}</text>')
        tick += step
    for n in COUNTS:
        x = px(n)
        e.append(f'<line x1="{x:.1f}" y1="{TOP}" x2="{x:.1f}" y2="{TOP + ph}" stroke="#e3e3e3"/>')
        e.append(f'<text x="{x:.1f}" y="{TOP + ph + 16}" text-anchor="middle">{n}</text>')
    e.append(f'<text x="{x0 + LEFT + pw / 2:.1f}" y="{TOP + ph + 32}" text-anchor="middle">N labelled edit boxes</text>')
    for i, (legend, colour, dashed, s) in enumerate(per_field):
        pts = [(px(n), py(s[n])) for n in COUNTS if n in s]
        dash = ' stroke-dasharray="5,3"' if dashed else ""
        e.append(f'<polyline fill="none" stroke="{colour}" stroke-width="2"{dash} points="'
                 + " ".join(f"{x:.1f},{y:.1f}" for x, y in pts) + '"/>')
        e.extend(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="{colour}"/>' for x, y in pts)
        ly = CHART_H - 4 + i * 16
        e.append(f'<line x1="{x0 + LEFT}" y1="{ly - 4}" x2="{x0 + LEFT + 20}" y2="{ly - 4}" stroke="{colour}" '
                 f'stroke-width="2"{dash}/>')
        e.append(f'<text x="{x0 + LEFT + 26}" y="{ly}">{esc(legend)}</text>')
    return e


def svg(runs):
    def series(case, kind):
        return {n: value(runs, case, kind, n) for n in COUNTS}

    charts = [
        (title, [(kind if kind != "bare" else "bare QLineEdits", COLOURS[kind], kind == "bare", series(case, kind))
                 for kind in ("panel", "form", "bare")])
        for case, title in (("case1_build_paint", "build and first paint"), ("case2_repaint", "full repaint"),
                            ("case9_free", "freeing"))
    ]
    width = len(charts) * CHART_W + (len(charts) - 1) * GAP
    height = CHART_H + 3 * 16
    body = []
    for i, (title, s) in enumerate(charts):
        body.extend(chart(i * (CHART_W + GAP), title, s))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" font-family="DejaVu Sans, Liberation Sans, sans-serif" font-size="11">\n'
            f'<rect width="100%" height="100%" fill="white"/>\n' + "\n".join(body) + "\n</svg>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("results", nargs="+")
    parser.add_argument("--doc", required=True)
    parser.add_argument("--svg", required=True)
    args = parser.parse_args()

    context, runs = load(args.results)
    svg_path = Path(args.svg)
    svg_path.parent.mkdir(parents=True, exist_ok=True)
    svg_path.write_text(svg(runs))

    doc = Path(args.doc)
    text = doc.read_text()
    block = f"{BEGIN}\n{tables(context, runs, svg_path.name)}\n{END}"
    pattern = re.compile(re.escape(BEGIN) + ".*?" + re.escape(END), re.S)
    if not pattern.search(text):
        sys.exit(f"{doc}: no results block to replace (the marker lines are missing)")
    doc.write_text(pattern.sub(lambda _: block, text))
    print(tables(context, runs, svg_path.name))


if __name__ == "__main__":
    main()
