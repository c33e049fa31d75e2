#!/usr/bin/env python3
"""Tests of bench/site_overlaps.py: the overlap of a planted gene's two open
frames on both strands, and which group a found site is counted in."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import score_frameshifts as score  # noqa: E402
from bench_tables import write_table  # noqa: E402
import site_overlaps  # noqa: E402

# Gene 1000..2500 (+): its first frame is open 1000..1850 (the up part; an
# open frame of another frame also holds base 1000 and must not be taken),
# the down part 1600..2500: 251 nt. Gene 10000..11500 (-): the gene's first
# codon ends at 11500; up part 10650..11500, down part 10000..10700: 51 nt.
CANDIDATES = """\
c1 1000 1850 1
c2 998 1200 2
c3 1600 2500 2
c4 10650 11500 -1
c5 10652 11801 -3
c6 10000 10700 -2
"""
TRUTH = [
    ("r1", "+", 1000, 2500, 1800, "insertion", "+1"),
    ("r1", "-", 10000, 11500, 10680, "deletion", "-1"),
    ("r1", "+", 20000, 21000, 20500, "deletion", "-1"),  # no open frames listed
]
FOUND = [("r1", "+", 1600, 1850, "OVERLAPPING", "STRONG", "u", 1000, 1850, 1, "d", 1600, 2500, 2)]


class SiteOverlapsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.candidates = os.path.join(self.tmp.name, "precds.txt")
        with open(self.candidates, "w") as out:
            out.write(CANDIDATES)
        self.truth = os.path.join(self.tmp.name, "truth.tsv")
        write_table(self.truth, score.TRUTH_COLUMNS, TRUTH)
        self.found = os.path.join(self.tmp.name, "found.tsv")
        write_table(self.found, score.LOCUS_COLUMNS, FOUND)

    def tearDown(self):
        self.tmp.cleanup()

    def test_overlap_of_the_two_parts_on_each_strand(self):
        frames = site_overlaps.read_open_frames(self.candidates)
        sites = score.read_truth(self.truth)
        self.assertEqual([site_overlaps.part_overlap(s, frames) for s in sites], [251, 51, None])

    def test_sites_counted_by_group_and_by_whether_a_locus_matches(self):
        groups = site_overlaps.tally(score.read_loci(self.found), score.read_truth(self.truth),
                                     site_overlaps.read_open_frames(self.candidates), 60)
        self.assertEqual(groups, {"more than 60 nt": [1, 1], "60 nt or less": [1, 0],
                                  "no two open frames": [1, 0]})

    def test_a_malformed_candidate_line_is_an_error(self):
        with open(self.candidates, "a") as out:
            out.write("c7 1 2\n")
        with self.assertRaises(SystemExit) as stop:
            site_overlaps.main([self.found, self.truth, self.candidates])
        self.assertIn("not `label begin end frame`", str(stop.exception.code))


if __name__ == "__main__":
    unittest.main()
