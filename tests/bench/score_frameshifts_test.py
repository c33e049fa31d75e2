#!/usr/bin/env python3
"""Tests of bench/score_frameshifts.py on small hand-made tables: which loci
and calls match, the background, and the distance and direction figures."""

import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import score_frameshifts as score  # noqa: E402
from bench_tables import write_table  # noqa: E402

TRUTH = [
    ("r1", "+", 1000, 2500, 1800, "insertion", "+1"),
    ("r1", "-", 10000, 11500, 10700, "deletion", "-1"),
    ("r2", "+", 500, 1800, 1700, "deletion", "-1"),
]
NULL = ("NULL", 0, 0, 0)


def locus_row(record, strand, start, end, kind="OVERLAPPING", strength="STRONG",
              up=("u", 1000, 1850, 1), down=("d", 1600, 2500, 2), call=("", "", "", "")):
    return (record, strand, start, end, kind, strength) + tuple(up) + tuple(down) + tuple(call)


def call_row(record, strand, site, direction, call="frameshift"):
    return locus_row(record, strand, site - 20, site + 20, kind="", strength="",
                     call=(site, direction, "1.5", call))


def run_main(argv):
    """Status, standard output and standard error of one run of the script."""
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        try:
            status = score.main(argv)
        except SystemExit as stop:
            status = stop.code
    return status, out.getvalue(), err.getvalue()


class TableTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.truth = self.path("truth.tsv")
        write_table(self.truth, score.TRUTH_COLUMNS, TRUTH)

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, name):
        return os.path.join(self.tmp.name, name)

    def found(self, name, rows):
        path = self.path(name)
        write_table(path, score.LOCUS_COLUMNS + score.CALL_COLUMNS, rows)
        return path

    def figures(self, argv):
        status, out, err = run_main(argv + ["--json"])
        self.assertEqual(status, 0, err)
        return json.loads(out)


class LocusMatchTest(unittest.TestCase):
    SITES = [score.Site(dict(zip(score.TRUTH_COLUMNS, map(str, row))), "truth") for row in TRUTH]

    def test_match_rule(self):
        cases = [  # locus row, the planted site it is tried against, expected
            (locus_row("r1", "+", 1700, 1900), 0, True),
            (locus_row("r1", "+", 1500, 2100), 0, True),      # 300 nt from both ends
            (locus_row("r1", "+", 1499, 2101), 0, False),     # 301 nt from the nearer end
            (locus_row("r1", "+", 2001, 2200), 0, True),      # site outside, 201 nt from start
            (locus_row("r1", "+", 1200, 1500), 0, True),      # site outside, 300 nt from end
            (locus_row("r1", "-", 1700, 1900), 0, False),     # other strand
            (locus_row("r2", "+", 1700, 1900), 0, False),     # other record
            (locus_row("r1", "+", 1700, 1900, down=("d", 2600, 3500, 2)), 0, False),  # part off the gene
            (locus_row("r1", "+", 1700, 1900, up=NULL), 0, True),                     # missing part skipped
            (locus_row("r1", "+", 1700, 1900, up=NULL, down=NULL), 0, False),         # no part at all
            (locus_row("r2", "+", 1801, 1850, up=("u", 500, 1810, 1), down=("d", 1790, 2400, 3)), 2, False),
            (locus_row("r2", "+", 1750, 1850, up=("u", 500, 1810, 1), down=("d", 1790, 2400, 3)), 2, True),
        ]
        for row, site, expected in cases:
            with self.subTest(row=row[:4], up=row[6:10], down=row[10:14]):
                locus = score.Locus(dict(zip(score.LOCUS_COLUMNS, map(str, row))), "test")
                self.assertEqual(score.locus_matches(locus, self.SITES[site]), expected)
                index = score.SiteIndex(self.SITES)
                self.assertEqual(site in score.matched_sites(locus, self.SITES, index), expected)


class LociModeTest(TableTest):
    MUTATED = [
        locus_row("r1", "+", 1700, 1900),                                   # L1 matches site 1
        locus_row("r1", "+", 1950, 2050, strength="WEAK"),                  # L2 matches site 1 too
        locus_row("r1", "+", 5001, 5100, kind="ONLYPCOD", strength="MEDIUM",
                  up=("u", 4000, 5100, 1), down=NULL),                      # L3 matches nothing
        locus_row("r1", "-", 10600, 10800, kind="COMPENSATED",
                  up=("u", 10500, 11500, -1), down=("d", 10000, 10750, -2)),  # L4 matches site 2
        locus_row("r2", "+", 1700, 1800, kind="", strength=""),             # not a trevane locus
    ]
    UNMUTATED = [
        locus_row("r1", "+", 4900, 5000),        # L3's place once the insertion at 1800 is undone
        locus_row("r1", "+", 2049, 2100),        # L2's place: 1950..2050 is 1949..2049 without the insertion
        locus_row("r1", "+", 10600, 10800),      # L4's place, but the other strand
        locus_row("r1", "+", 12000, 12100, kind=""),  # not a trevane locus
    ]

    def test_recall_precision_per_group(self):
        figures = self.figures(["loci", self.found("m.tsv", self.MUTATED), self.truth])
        self.assertEqual(figures["planted"], 3)
        groups = {g["group"]: g for g in figures["groups"]}
        expected = {  # loci, matched loci, sites matched, recall, precision
            "all": (4, 3, 2, 2 / 3, 3 / 4),
            "kind=OVERLAPPING": (2, 2, 1, 1 / 3, 1.0),
            "kind=ONLYPCOD": (1, 0, 0, 0.0, 0.0),
            "kind=COMPENSATED": (1, 1, 1, 1 / 3, 1.0),
            "strength=STRONG": (2, 2, 2, 2 / 3, 1.0),
            "strength=WEAK": (1, 1, 1, 1 / 3, 1.0),
            "strength=MEDIUM": (1, 0, 0, 0.0, 0.0),
        }
        self.assertEqual(set(groups), set(expected))
        for name, values in expected.items():
            g = groups[name]
            self.assertEqual((g["loci"], g["matched_loci"], g["sites_matched"]), values[:3], name)
            self.assertAlmostEqual(g["recall"], values[3], msg=name)
            self.assertAlmostEqual(g["precision"], values[4], msg=name)
            self.assertNotIn("background_loci", g)

    def test_background_loci_mapped_through_the_indels(self):
        figures = self.figures(["loci", self.found("m.tsv", self.MUTATED), self.truth,
                                "--background", self.found("u.tsv", self.UNMUTATED)])
        groups = {g["group"]: g for g in figures["groups"]}
        self.assertEqual(groups["all"]["background_loci"], 2)          # L2 and L3
        self.assertAlmostEqual(groups["all"]["precision"], 3 / 4)
        self.assertAlmostEqual(groups["all"]["precision_without_background"], 1.0)   # L1, L4
        self.assertEqual(groups["kind=ONLYPCOD"]["background_loci"], 1)
        self.assertIsNone(groups["kind=ONLYPCOD"]["precision_without_background"])
        self.assertAlmostEqual(figures["recall_without_background"], 2 / 3)

    def test_table_and_summary_output(self):
        found = self.found("m.tsv", self.MUTATED)
        status, out, _ = run_main(["loci", found, self.truth])
        self.assertEqual(status, 0)
        self.assertIn(score.LOCI_RULE, out)
        self.assertRegex(out, r"\nall +4 +3 +2 +66\.7% +75\.0%\n")
        status, out, _ = run_main(["loci", found, self.truth, "--summary"])
        self.assertEqual(out, "count=4\trecall=66.7%\tprecision=75.0%\tprecision_bg=-\tbackground=-\n")


class CallsModeTest(TableTest):
    CALLS = [
        call_row("r1", "+", 1805, "+1"),     # site 1, 5 nt, right direction
        call_row("r1", "+", 1750, "-1"),     # site 1 too, farther
        call_row("r1", "-", 10700, "+1"),    # site 2, 0 nt, wrong direction
        call_row("r1", "+", 10700, "-1"),    # other strand: matches nothing
        call_row("r2", "+", 2000, "-1"),     # site 3, 300 nt
        call_row("r2", "+", 1700, "-1", call="neighbours"),
        call_row("r1", "+", 2101, "+1"),     # 301 nt from site 1
    ]

    def test_recall_precision_distance_direction(self):
        figures = self.figures(["calls", self.found("c.tsv", self.CALLS), self.truth])
        self.assertEqual((figures["calls"], figures["matched_calls"]), (6, 4))
        self.assertAlmostEqual(figures["precision"], 4 / 6)
        groups = {g["group"]: g for g in figures["groups"]}
        overall = groups["all"]
        self.assertEqual((overall["planted"], overall["sites_matched"]), (3, 3))
        self.assertEqual((overall["distance_median"], overall["distance_p90"]), (5, 300))
        self.assertAlmostEqual(overall["within_10"], 2 / 3)
        self.assertAlmostEqual(overall["direction_right"], 2 / 3)
        self.assertEqual(groups["planted=insertion"]["direction_right"], 1.0)
        self.assertEqual(groups["planted=deletion"]["direction_right"], 0.5)

    def test_no_call_matches(self):
        figures = self.figures(["calls", self.found("c.tsv", [call_row("r9", "+", 1, "+1")]), self.truth])
        overall = figures["groups"][0]
        self.assertEqual((overall["recall"], overall["distance_median"], overall["direction_right"]),
                         (0.0, None, None))
        self.assertEqual(figures["precision"], 0.0)

    def test_percentile_by_nearest_rank(self):
        for values, expected in (([7], 7), (list(range(1, 11)), 9), (list(range(1, 12)), 10)):
            self.assertEqual(score.nearest_rank(values, 0.9), expected)


class RefusalTest(TableTest):
    def test_bad_tables(self):
        good = locus_row("r1", "+", 1700, 1900)
        cases = [
            ("calls", score.LOCUS_COLUMNS, [good], "lacks the column(s) site direction score call"),
            ("loci", score.LOCUS_COLUMNS[:-1], [good[:-1]], "lacks the column(s) down_frame"),
            ("loci", score.LOCUS_COLUMNS, [good[:13]], ":2: 13 fields, the header has 14"),
            ("loci", score.LOCUS_COLUMNS, [("r1", "*") + good[2:14]], "strand must be + or -"),
            ("loci", score.LOCUS_COLUMNS, [("r1", "+", "x") + good[3:14]], "column start must be an integer"),
            ("loci", score.LOCUS_COLUMNS, [("r1", "+", 20, 10) + good[4:14]], "start 20 is past end 10"),
        ]
        for mode, columns, rows, message in cases:
            with self.subTest(message=message):
                write_table(self.path("bad.tsv"), columns, rows)
                status, out, err = run_main([mode, self.path("bad.tsv"), self.truth])
                self.assertEqual(status, 1)
                self.assertIn("score_frameshifts: ", err)
                self.assertIn(message, err)
                self.assertEqual(out, "")

    def test_bad_truth_and_command_lines(self):
        found = self.found("m.tsv", [locus_row("r1", "+", 1700, 1900)])
        write_table(self.path("t.tsv"), score.TRUTH_COLUMNS, [("r1", "+", 1, 900, 500, "swap", "+1")])
        status, _, err = run_main(["loci", found, self.path("t.tsv")])
        self.assertEqual((status, "kind must be insertion or deletion" in err), (1, True))
        status, _, err = run_main(["loci", found, self.path("missing.tsv")])
        self.assertEqual((status, "cannot read" in err), (1, True))
        for argv in (["calls", found, self.truth, "--background", found], ["loci", found],
                     ["loci", found, self.truth, "--json", "--summary"]):
            with self.subTest(argv=argv):
                self.assertEqual(run_main(argv)[0], 2)


if __name__ == "__main__":
    unittest.main()
