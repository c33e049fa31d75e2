#!/usr/bin/env python3
"""Tests of bench/call_ceiling.py: each planted site counted in the first
group its pairs fit, pairs of the wrong direction or too far away ignored."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import call_ceiling  # noqa: E402
import score_frameshifts as score  # noqa: E402
from bench_tables import write_table  # noqa: E402

# One planted site per group, 10 kb apart on one record and strand.
TRUTH = [("r1", "+", k * 10000, k * 10000 + 1500, k * 10000 + 700, "insertion", "+1") for k in range(1, 6)]
# (site, direction, score, up_odds, down_odds, up_margin, down_margin)
PAIRS = [
    (10700, +1, 2.0, 9.0, 9.0, 6.0, 5.0),     # callable
    (10690, +1, 0.5, 9.0, 9.0, 6.0, 5.0),     # a weaker pair beside it changes nothing
    (20900, +1, 0.5, 9.0, 9.0, 6.0, 5.0),     # score below the gate
    (20750, -1, 5.0, 9.0, 9.0, 6.0, 6.0),     # callable but the wrong direction
    (30701, +1, 3.0, 2.0, 3.0, 1.0, 2.0),     # margins below the gate, odds above 0
    (40650, +1, 3.0, -1.0, 8.0, -4.0, 6.0),   # a part below the non-coding model
    (51001, +1, 5.0, 9.0, 9.0, 6.0, 6.0),     # 301 nt away: no pair
]
TABLE_COLUMNS = ("record", "strand", "site", "direction", "score", "call")
DETAIL_COLUMNS = ("record", "strand", "site", "score", "up_odds", "down_odds", "up_margin", "down_margin")


class CallCeilingTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.path = {name: os.path.join(self.tmp.name, name) for name in ("table", "details", "truth")}
        write_table(self.path["truth"], score.TRUTH_COLUMNS, TRUTH)
        self.write_pairs(PAIRS)

    def tearDown(self):
        self.tmp.cleanup()

    def write_pairs(self, pairs):
        write_table(self.path["table"], TABLE_COLUMNS,
                    [("r1", "+", p[0], p[1], p[2], "uncertain") for p in pairs])
        write_table(self.path["details"], DETAIL_COLUMNS, [("r1", "+", p[0]) + p[2:] for p in pairs])

    def counts(self, evidence=4.0, least_score=1.0):
        pairs = call_ceiling.read_pairs(self.path["table"], self.path["details"])
        return call_ceiling.tally(pairs, score.read_truth(self.path["truth"]), evidence, least_score)

    def test_each_site_in_the_first_group_it_fits(self):
        self.assertEqual(self.counts(), {"callable": 1, "score below S": 1, "margins below E": 1,
                                         "no coding evidence": 1, "no pair": 1})

    def test_looser_gates_move_sites_up(self):
        self.assertEqual(self.counts(evidence=0.5, least_score=0.0)["callable"], 3)

    def test_the_table_and_the_details_must_match(self):
        write_table(self.path["details"], DETAIL_COLUMNS, [])
        out = io.StringIO()
        with self.assertRaises(SystemExit) as stop, contextlib.redirect_stdout(out):
            call_ceiling.main([self.path["table"], self.path["details"], self.path["truth"]])
        self.assertIn("differ in length", str(stop.exception.code))


if __name__ == "__main__":
    unittest.main()
