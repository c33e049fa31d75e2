#!/usr/bin/env python3
"""Tests of bench/prodigal_pairs.py: which gene pairs become calls, and the
site, direction, frames and region written for them."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import prodigal_pairs as pairs  # noqa: E402
import score_frameshifts as score  # noqa: E402

GFF = """##gff-version  3
# Sequence Data: seqnum=1;seqlen=10000;seqhdr="r chromosome"
r\tp\tCDS\t100\t1000\t9\t+\t0\tID=A;partial=00;
r\tp\tCDS\t950\t2000\t9\t+\t0\tID=B;partial=00;
r\tp\tCDS\t2051\t3000\t9\t+\t0\tID=C;partial=00;
r\tp\tCDS\t3051\t4000\t9\t+\t0\tID=D;partial=00;
r\tp\tCDS\t4052\t5000\t9\t+\t0\tID=E;partial=00;
r\tp\tCDS\t6000\t8000\t9\t+\t0\tID=F;partial=00;
r\tp\tCDS\t6500\t7000\t9\t+\t0\tID=G;partial=00;
r\tp\tCDS\t1000\t2000\t9\t-\t0\tID=H;partial=00;
r\tp\tCDS\t1950\t3001\t9\t-\t0\tID=I;partial=00;
r\tp\tCDS\t9001\t9999\t9\t-\t0\tID=P;partial=01;
##sequence-region s 1 5000
s\tp\tCDS\t100\t1000\t9\t-\t0\tID=L
s\tp\tCDS\t990\t2001\t9\t-\t0\tID=M
s\tp\tCDS\t2500\t2599\t9\t+\t0\tID=N
"""

# record strand start end kind strength up(label begin end frame) down(...) site direction score call
EXPECTED = [
    # overlap, frames 1 -> 2: the downstream gene's codons start one base later
    ("r", "+", 950, 1000, "", "", "A", 100, 1000, 1, "B", 950, 2000, 2, 1001, "+1", "", "frameshift"),
    # reverse strand: up is the gene with the larger end; site just below its begin
    ("r", "-", 1950, 2000, "", "", "I", 1950, 3001, -1, "H", 1000, 2000, -3, 1949, "-1", "", "frameshift"),
    # a 50-nt gap: the site is the downstream gene's first base (B-C: same frame, D-E: 51 nt)
    ("r", "+", 3000, 3051, "", "", "C", 2051, 3000, 2, "D", 3051, 4000, 3, 3051, "+1", "", "frameshift"),
    # nested: no part of G lies past F's end, so G's first base
    ("r", "+", 6500, 7000, "", "", "F", 6000, 8000, 3, "G", 6500, 7000, 2, 6500, "-1", "", "frameshift"),
    # frames from the length of a ##sequence-region line
    ("s", "-", 990, 1000, "", "", "M", 990, 2001, -3, "L", 100, 1000, -2, 989, "-1", "", "frameshift"),
]


def run_main(argv):
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        try:
            status = pairs.main(argv)
        except SystemExit as stop:
            status = stop.code
    return status, out.getvalue(), err.getvalue()


class PairsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.gff = os.path.join(self.tmp.name, "genes.gff")
        with open(self.gff, "w") as out:
            out.write(GFF)

    def tearDown(self):
        self.tmp.cleanup()

    def test_pairs_written_in_the_frameshifts_layout(self):
        status, out, err = run_main([self.gff])
        self.assertEqual(status, 0, err)
        lines = out.splitlines()
        self.assertEqual(lines[0].split("\t"), list(score.LOCUS_COLUMNS + score.CALL_COLUMNS))
        self.assertEqual(lines[1:], ["\t".join(str(v) for v in row) for row in EXPECTED])
        self.assertIn("prodigal_pairs: 5 pairs", err)

    def test_max_gap_option_and_output_file(self):
        target = os.path.join(self.tmp.name, "pairs.tsv")
        status, out, _ = run_main([self.gff, "--max-gap", "51", "-o", target])
        self.assertEqual((status, out), (0, ""))
        with open(target) as f:
            labels = [line.split("\t")[6] for line in f.read().splitlines()[1:]]
        self.assertEqual(labels, ["A", "I", "C", "D", "F", "M"])   # D-E, 51 nt apart, now too

    def test_scored_as_calls(self):
        truth = os.path.join(self.tmp.name, "truth.tsv")
        with open(truth, "w") as out:
            out.write("\t".join(score.TRUTH_COLUMNS) + "\n")
            out.write("r\t+\t100\t2000\t1004\tinsertion\t+1\n")
            out.write("s\t-\t100\t2001\t990\tdeletion\t-1\n")
        status, out, _ = run_main([self.gff, "-o", os.path.join(self.tmp.name, "p.tsv")])
        figures = score.score_calls(score.read_calls(os.path.join(self.tmp.name, "p.tsv")),
                                    score.read_truth(truth))
        self.assertEqual((figures["calls"], figures["matched_calls"]), (5, 2))
        self.assertEqual(figures["groups"][0]["distance_median"], 2)
        self.assertEqual(figures["groups"][0]["direction_right"], 1.0)

    def test_missing_record_length(self):
        bare = os.path.join(self.tmp.name, "bare.gff")
        with open(bare, "w") as out:
            out.write("x\tp\tCDS\t100\t1000\t9\t+\t0\tID=A\n")
        status, out, err = run_main([bare])
        self.assertEqual((status, out), (1, ""))
        self.assertIn("prodigal_pairs: the GFF gives no length for record x", err)


if __name__ == "__main__":
    unittest.main()
