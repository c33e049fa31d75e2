#!/usr/bin/env python3
"""How many planted sites any call rule of trevane_refine could reach.

  call_ceiling.py TABLE DETAILS TRUTH [--evidence E] [--frameshift S]

TABLE and DETAILS are trevane_refine's table and --details file of a run
that kept every candidate pair (`--evidence -1000`: no pair dropped for weak
coding evidence), on a mutated genome; TRUTH the table of
bench/plant_frameshifts.py. A pair can serve a planted site when it lies on
its record and strand, its site within 300 nt of the planted one and its
direction the planted one (what a matching call needs). Each planted site is
counted in the first group it fits:

  callable            a pair with both frame margins >= E and score >= S
                      (the gates every frameshift call passes)
  score below S       a pair with both margins >= E
  margins below E     a pair whose two parts both score above the non-coding
                      model in their own frames
  no coding evidence  only pairs with a part at or below the non-coding model
  no pair             no pair at all

The callable share is the recall of a rule that called every callable site
and nothing else: no choice of the call model beyond the gates reaches more.
"""

import argparse
import sys

import score_frameshifts as scoring

PROG = "call_ceiling"
GROUPS = ("callable", "score below S", "margins below E", "no coding evidence", "no pair")
DETAIL_COLUMNS = ("score", "up_odds", "down_odds", "up_margin", "down_margin")


class Pair:
    """One row of the table with what its details row says of it."""

    def __init__(self, row, more, where):
        self.record, self.strand = row["record"], scoring.check_strand(row, where)
        self.site = scoring.to_int(row, "site", where)
        self.direction = scoring.to_int(row, "direction", where)
        try:
            self.score, up_odds, down_odds, up_margin, down_margin = (float(more[c]) for c in DETAIL_COLUMNS)
        except ValueError:
            raise scoring.InputError("%s: a details column is not a number" % where)
        self.odds = min(up_odds, down_odds)
        self.margin = min(up_margin, down_margin)


def read_pairs(table, details):
    rows = scoring.read_rows(table, ("record", "strand") + scoring.CALL_COLUMNS)
    extra = scoring.read_rows(details, DETAIL_COLUMNS)
    if len(rows) != len(extra):
        raise scoring.InputError("%s and %s differ in length" % (table, details))
    return [Pair(row, more, "%s:%d" % (table, n)) for (n, row), (_, more) in zip(rows, extra)
            if row["site"] != "0"]


def group_of(pairs, evidence, least_score):
    if not pairs:
        return "no pair"
    if any(p.margin >= evidence and p.score >= least_score for p in pairs):
        return "callable"
    if any(p.margin >= evidence for p in pairs):
        return "score below S"
    if any(p.odds > 0 for p in pairs):
        return "margins below E"
    return "no coding evidence"


def tally(pairs, sites, evidence, least_score):
    index = scoring.SiteIndex(sites)
    near = [[] for _ in sites]
    for p in pairs:
        for k in index.within(p.record, p.strand, p.site - scoring.MAX_DISTANCE, p.site + scoring.MAX_DISTANCE):
            if p.direction == sites[k].direction:
                near[k].append(p)
    counts = dict.fromkeys(GROUPS, 0)
    for serving in near:
        counts[group_of(serving, evidence, least_score)] += 1
    return counts


def main(argv=None):
    ap = argparse.ArgumentParser(prog=PROG, description="How many planted sites a call rule could reach.")
    ap.add_argument("table")
    ap.add_argument("details")
    ap.add_argument("truth")
    ap.add_argument("--evidence", type=float, default=4.0, help="least frame margin of a call (default 4)")
    ap.add_argument("--frameshift", type=float, default=1.0, help="least score of a call (default 1)")
    args = ap.parse_args(argv)
    try:
        sites = scoring.read_truth(args.truth)
        counts = tally(read_pairs(args.table, args.details), sites, args.evidence, args.frameshift)
    except scoring.InputError as e:
        sys.exit("%s: %s" % (PROG, e))
    print("group\tsites\tshare")
    for name in GROUPS:
        print("%s\t%d\t%.1f %%" % (name, counts[name], 100.0 * counts[name] / max(1, len(sites))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
