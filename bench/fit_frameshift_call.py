#!/usr/bin/env python3
"""Fit the logistic call model of trevane_refine (trevane_refine/callRule.cpp).

  fit_frameshift_call.py --train TSV DETAILS TRUTH --background TSV DETAILS
                         [--check NAME TSV DETAILS TRUTH]... [--precision P]

TSV and DETAILS are trevane_refine's table and --details file of one run
(the table's rows and the details' rows come in the same order); TRUTH is the
table of bench/plant_frameshifts.py. --train: a mutated genome; the best
locus (highest score) within NEAR nt of each planted site with the planted
direction is a positive. --background: the same genome unmutated; every
locus is a negative (what trevane_refine calls there is background). Both
sets are gated as the program gates a call: score >= GATE_SCORE and both frame
margins >= GATE_MARGIN.

The model is fitted by Newton's method (L2 penalty LAMBDA on the weights
but the intercept). The least log odds of a call is the lowest one, in steps
of 0.1, whose calls on the training genome keep a precision of at least P %
(default 82: two points above the goal, for the genomes it was not fitted
on). Then every --check run (and the training run) is scored with the rule
of bench/score_frameshifts.py (a call matches a planted site on the same
record and strand within 300 nt), beside the plain rule score >= 3.

Prints the weights as C++ constants and the figures of every run.
"""

import argparse
import bisect
import math
import sys

import score_frameshifts as scoring

PROG = "fit_frameshift_call"
NEAR = 20            # nt between a positive locus's site and the planted site
MATCH = 300          # nt of a matching call (bench/score_frameshifts.py)
GATE_SCORE = 1.0     # the program's --frameshift default
GATE_MARGIN = 4.0    # the program's --evidence default
LAMBDA = 1.0
PLAIN_SCORE = 3.0    # the rule the model replaces: score >= 3 and both margins >= 4
NAMES = ("intercept", "score (clipped -5..10)", "smaller margin (clipped -5..15)",
         "log2(1 + nt to the up stop)", "start 0..19 nt after the site",
         "codon usage contrast (clipped -10..10)")


def read_table(path):
    try:
        return [row for _, row in scoring.read_rows(path, ())]
    except scoring.InputError as e:
        sys.exit("%s: %s" % (PROG, e))


def read_loci(tsv, details):
    """Loci that have a frame pair, with what the model reads of them."""
    table, extra = read_table(tsv), read_table(details)
    if len(table) != len(extra):
        sys.exit("%s: %s and %s differ in length" % (PROG, tsv, details))
    loci = []
    for row, more in zip(table, extra):
        if row["site"] == "0":
            continue
        locus = {"record": row["record"], "strand": row["strand"],
                 "site": int(row["site"]), "direction": int(row["direction"])}
        for key in ("score", "up_margin", "down_margin", "codon_contrast"):
            locus[key] = float(more[key])
        for key in ("down_start", "to_up_stop", "to_down_start"):
            locus[key] = int(more[key])
        loci.append(locus)
    return loci


def read_truth(path):
    return [{"record": t["record"], "strand": t["strand"], "site": int(t["site"]),
             "direction": int(t["direction"])} for t in read_table(path)]


def match_sites(loci, truth):
    """Sets locus["match"] (nearest planted site within MATCH nt, or -1) and locus["positive"]."""
    sites = {}
    for i, t in enumerate(truth):
        sites.setdefault((t["record"], t["strand"]), []).append((t["site"], i))
    for v in sites.values():
        v.sort()
    for locus in loci:
        near = sites.get((locus["record"], locus["strand"]), [])
        j = bisect.bisect_left(near, (locus["site"] - MATCH, -1))
        best = None
        while j < len(near) and near[j][0] <= locus["site"] + MATCH:
            d = abs(near[j][0] - locus["site"])
            if best is None or d < best[0]:
                best = (d, near[j][1])
            j += 1
        locus["match"] = best[1] if best else -1
        locus["positive"] = bool(best) and best[0] <= NEAR and truth[best[1]]["direction"] == locus["direction"]


def gated(locus):
    return locus["score"] >= GATE_SCORE and min(locus["up_margin"], locus["down_margin"]) >= GATE_MARGIN


def features(locus):
    """What trevane_refine's call model reads (callRule.cpp), in NAMES order."""
    margin = min(locus["up_margin"], locus["down_margin"])
    start = locus["down_start"] > 0
    return [1.0,
            max(-5.0, min(locus["score"], 10.0)),
            max(-5.0, min(margin, 15.0)),
            math.log2(1 + max(0, locus["to_up_stop"])),
            1.0 if start and 0 <= locus["to_down_start"] < 20 else 0.0,
            max(-10.0, min(locus["codon_contrast"], 10.0))]


def solve(a, b):
    """Solves a x = b (Gauss-Jordan, partial pivoting)."""
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda i: abs(m[i][c]))
        m[c], m[p] = m[p], m[c]
        for i in range(n):
            if i != c:
                f = m[i][c] / m[c][c]
                for j in range(c, n + 1):
                    m[i][j] -= f * m[c][j]
    return [m[i][n] / m[i][i] for i in range(n)]


def fit(xs, ys):
    d = len(xs[0])
    w = [0.0] * d
    for _ in range(50):
        hess = [[LAMBDA if i == j and i > 0 else 0.0 for j in range(d)] for i in range(d)]
        grad = [-LAMBDA * w[i] if i > 0 else 0.0 for i in range(d)]
        for x, y in zip(xs, ys):
            z = max(-30.0, min(30.0, sum(a * b for a, b in zip(w, x))))
            p = 1.0 / (1.0 + math.exp(-z))
            for i in range(d):
                grad[i] += (y - p) * x[i]
                for j in range(i, d):
                    hess[i][j] += p * (1 - p) * x[i] * x[j]
        for i in range(d):
            for j in range(i):
                hess[i][j] = hess[j][i]
        step = solve(hess, grad)
        w = [a + b for a, b in zip(w, step)]
        if max(abs(s) for s in step) < 1e-8:
            break
    return w


def log_odds(w, locus):
    return sum(a * b for a, b in zip(w, features(locus)))


def figures(loci, planted, called):
    calls = [c for c in loci if called(c)]
    good = [c for c in calls if c["match"] >= 0]
    found = {c["match"] for c in good}
    return len(calls), 100.0 * len(found) / planted, 100.0 * len(good) / max(1, len(calls))


def parse():
    ap = argparse.ArgumentParser(prog=PROG, description="Fit trevane_refine's call model.")
    ap.add_argument("--train", nargs=3, required=True, metavar=("TSV", "DETAILS", "TRUTH"))
    ap.add_argument("--background", nargs=2, required=True, metavar=("TSV", "DETAILS"))
    ap.add_argument("--check", nargs=4, action="append", default=[], metavar=("NAME", "TSV", "DETAILS", "TRUTH"))
    ap.add_argument("--precision", type=float, default=82.0)
    return ap.parse_args()


def main():
    args = parse()
    train, truth = read_loci(*args.train[:2]), read_truth(args.train[2])
    match_sites(train, truth)
    best = {}
    for locus in filter(gated, train):
        if locus["positive"] and (locus["match"] not in best or locus["score"] > best[locus["match"]]["score"]):
            best[locus["match"]] = locus
    negatives = [n for n in read_loci(*args.background) if gated(n)]
    xs = [features(p) for p in best.values()] + [features(n) for n in negatives]
    w = fit(xs, [1] * len(best) + [0] * len(negatives))
    threshold = None
    for step in range(-50, 51):
        t = step / 10.0
        if figures(train, len(truth), lambda c: gated(c) and log_odds(w, c) >= t)[2] >= args.precision:
            threshold = t
            break
    print("# %d positives, %d negatives" % (len(best), len(negatives)))
    for name, value in zip(NAMES, w):
        print("%-36s %.3f" % (name, value))
    print("least log odds (training precision >= %g %%): %s" % (args.precision, threshold))
    if threshold is None:
        return
    print("run\tmodel calls\trecall\tprecision\tplain calls\trecall\tprecision")
    for name, tsv, details, truth_path in [["train"] + args.train] + args.check:
        loci, planted = read_loci(tsv, details), read_truth(truth_path)
        match_sites(loci, planted)
        new = figures(loci, len(planted), lambda c: gated(c) and log_odds(w, c) >= threshold)
        old = figures(loci, len(planted), lambda c: c["score"] >= PLAIN_SCORE and
                      min(c["up_margin"], c["down_margin"]) >= GATE_MARGIN)
        print("%s\t%d\t%.1f %%\t%.1f %%\t%d\t%.1f %%\t%.1f %%" % ((name,) + new + old))


if __name__ == "__main__":
    main()
