#!/usr/bin/env python3
"""Tests of bench/plant_frameshifts.py: exact planting on both strands, the
gene choice rules, seeded output, and refusals of bad input."""

import contextlib
import gzip
import io
import os
import random
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import plant_frameshifts as plant  # noqa: E402
from score_frameshifts import CoordinateMap, Site  # noqa: E402

COMPLEMENT = str.maketrans("ACGTacgt", "TGCAtgca")


def revcomp(seq):
    return seq.translate(COMPLEMENT)[::-1]


def random_dna(length, seed):
    return "".join(random.Random(seed).choices("ACGT", k=length))


def gene_text(seq, strand, begin, end):
    """The gene as read along its own strand."""
    text = seq[begin - 1:end]
    return text if strand == "+" else revcomp(text)


def site_offset(strand, begin, end, site):
    """Offset of the site from the first base of the start codon, along the gene."""
    return site - begin if strand == "+" else end - site


def check_truth_row(case, original, mutated, gene, row):
    """The mutated gene at the row's coordinates is the original gene with one
    base inserted at, or removed from, the row's site offset. The row is a
    truth row without its record column."""
    strand, begin, end, site, kind, direction = row
    before = gene_text(original, gene.strand, gene.begin, gene.end)
    after = gene_text(mutated, strand, begin, end)
    offset = site_offset(strand, begin, end, site)
    case.assertEqual(strand, gene.strand)
    case.assertTrue(begin <= site <= end)
    if kind == "insertion":
        case.assertEqual(direction, "+1")
        case.assertEqual(after[:offset] + after[offset + 1:], before)
    else:
        case.assertEqual(direction, "-1")
        case.assertEqual(after, before[:offset] + before[offset + 1:])
    return offset


def write_gff(path, genes):
    with open(path, "w") as out:
        out.write("##gff-version 3\n")
        for record, begin, end, strand, extra in genes:
            out.write("%s\tsrc\tCDS\t%d\t%d\t1.0\t%s\t0\tID=%s_%d;%s\n"
                      % (record, begin, end, strand, record, begin, extra))


def write_fasta(path, records, opener=open):
    with opener(path, "wt") as out:
        for header, seq in records:
            out.write(header + "\n")
            for k in range(0, len(seq), 70):
                out.write(seq[k:k + 70] + "\n")


def run_main(argv):
    """Status and standard error of one run of the script."""
    err = io.StringIO()
    with contextlib.redirect_stderr(err):
        try:
            status = plant.main(argv)
        except SystemExit as stop:
            status = stop.code
    return status, err.getvalue()


class ExactPlantingTest(unittest.TestCase):
    """One indel at a known offset of a gene on either strand."""

    SEQ = random_dna(3000, 7)

    def plant_one(self, strand, kind, offset, base="G"):
        gene = plant.Gene("r", 1001, 1900, strand, "g")
        mutation = plant.mutation_at(gene, kind, offset, base if kind == "insertion" else "")
        mutated, rows = plant.mutate_record(self.SEQ, [mutation])
        return gene, mutated, rows[0]

    def test_hand_computed_coordinates(self):
        # gene 1001..1900; offset 100 is direct position 1101 (+) or 1800 (-)
        cases = [
            ("+", "insertion", ("+", 1001, 1901, 1101, "insertion", "+1")),
            ("+", "deletion", ("+", 1001, 1899, 1101, "deletion", "-1")),
            ("-", "insertion", ("-", 1001, 1901, 1801, "insertion", "+1")),
            ("-", "deletion", ("-", 1001, 1899, 1799, "deletion", "-1")),
        ]
        for strand, kind, expected in cases:
            with self.subTest(strand=strand, kind=kind):
                _, mutated, row = self.plant_one(strand, kind, 100)
                self.assertEqual(row, expected)
                if kind == "insertion":
                    self.assertEqual(mutated, self.SEQ[:expected[3] - 1] + "G" + self.SEQ[expected[3] - 1:])
                    self.assertEqual(mutated[expected[3] - 1], "G")
                elif strand == "+":
                    self.assertEqual(mutated, self.SEQ[:1100] + self.SEQ[1101:])
                else:
                    # the gap is above the site: direct position 1800 is removed
                    self.assertEqual(mutated, self.SEQ[:1799] + self.SEQ[1800:])

    def test_gene_reads_with_the_indel_at_the_site(self):
        for strand in "+-":
            for kind in ("insertion", "deletion"):
                for offset in (180, 181, 182, 500, 719):
                    with self.subTest(strand=strand, kind=kind, offset=offset):
                        gene, mutated, row = self.plant_one(strand, kind, offset)
                        self.assertEqual(check_truth_row(self, self.SEQ, mutated, gene, row), offset)
                        self.assertEqual(len(mutated) - len(self.SEQ), 1 if kind == "insertion" else -1)

    def test_later_genes_shift_by_the_earlier_indels(self):
        seq = random_dna(12000, 3)
        genes = [plant.Gene("r", 1001, 2000, "+", "a"), plant.Gene("r", 5001, 6200, "-", "b"),
                 plant.Gene("r", 9001, 10500, "+", "c")]
        mutations = [plant.mutation_at(genes[0], "insertion", 300, "T"),
                     plant.mutation_at(genes[1], "insertion", 400, "C"),
                     plant.mutation_at(genes[2], "deletion", 500)]
        mutated, rows = plant.mutate_record(seq, list(reversed(mutations)))
        self.assertEqual([(r[1], r[2]) for r in rows], [(1001, 2001), (5002, 6202), (9003, 10501)])
        for gene, row in zip(genes, rows):
            check_truth_row(self, seq, mutated, gene, row)

    def test_inserted_base_takes_the_case_of_its_neighbour(self):
        gene = plant.Gene("r", 1001, 1900, "+", "g")
        lower = self.SEQ.lower()
        mutated, rows = plant.mutate_record(lower, [plant.mutation_at(gene, "insertion", 200, "A")])
        self.assertEqual(mutated[rows[0][3] - 1], "a")
        self.assertEqual(mutated, mutated.lower())


class GenomeRunTest(unittest.TestCase):
    """Whole runs of the script on a small two-record genome."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.records = [(">chrA first record", random_dna(40000, 1).lower()),
                        (">chrB", random_dna(20000, 2))]
        self.genome = os.path.join(self.dir, "genome.fa.gz")
        write_fasta(self.genome, self.records, gzip.open)
        self.genes = [
            ("chrA", 1001, 2200, "+", "partial=00"), ("chrA", 5201, 6400, "-", "partial=00"),
            ("chrA", 6500, 7600, "+", ""),          # too close to the one before
            ("chrA", 12001, 12600, "+", ""),        # too short
            ("chrA", 20001, 21500, "-", "partial=10"),  # partial
            ("chrA", 30001, 31200, "-", ""), ("chrB", 2001, 3500, "+", ""), ("chrB", 10001, 10900, "-", ""),
        ]
        self.gff = os.path.join(self.dir, "genes.gff")
        write_gff(self.gff, self.genes)

    def tearDown(self):
        self.tmp.cleanup()

    def run_plant(self, n, seed, name):
        genome, truth = os.path.join(self.dir, name + ".fa"), os.path.join(self.dir, name + ".tsv")
        status, err = run_main([self.genome, "--genes", self.gff, "--n", str(n), "--seed", str(seed),
                                "--out-genome", genome, "--out-truth", truth])
        return status, err, genome, truth

    def read_outputs(self, genome, truth):
        with open(genome) as f:
            fasta = f.read()
        with open(truth) as f:
            rows = [line.rstrip("\n").split("\t") for line in f]
        return fasta, rows

    def planted_genes(self, n, seed):
        """Runs the script; checks every truth row against the original genes;
        returns the (record, begin) of the genes planted into."""
        originals = {(g[0], g[1]): plant.Gene(g[0], g[1], g[2], g[3], "") for g in self.genes}
        status, _, genome, truth = self.run_plant(n, seed, "out")
        self.assertEqual(status, 0)
        _, rows = self.read_outputs(genome, truth)
        self.assertEqual(rows[0], list(plant.TRUTH_COLUMNS))
        mutated = {rid: seq for rid, _, seq in plant.read_fasta(genome)}
        original = {h[1:].split()[0]: s for h, s in self.records}
        shift = {"chrA": 0, "chrB": 0}
        chosen = []
        for row in rows[1:]:
            row = (row[0], row[1], int(row[2]), int(row[3]), int(row[4]), row[5], row[6])
            gene = originals[(row[0], row[2] - shift[row[0]])]
            offset = check_truth_row(self, original[row[0]], mutated[row[0]], gene, row[1:])
            self.assertTrue(gene.length() * 20 // 100 <= offset < gene.length() * 80 // 100)
            shift[row[0]] += 1 if row[5] == "insertion" else -1
            chosen.append((gene.record, gene.begin))
        return chosen

    def test_planted_rows_obey_the_choice_rules(self):
        # eligible: long, complete genes; chrA 5201 and 6500 are 99 nt apart, so only one
        # of them; chrA 1001..2200 and 5201.. are exactly 3,000 nt apart, which is enough
        always = {("chrA", 1001), ("chrA", 30001), ("chrB", 2001), ("chrB", 10001)}
        seen = set()
        for seed in range(1, 9):
            chosen = set(self.planted_genes(5, seed))
            self.assertEqual(len(chosen), 5)
            self.assertTrue(always < chosen)
            seen |= chosen - always
        self.assertEqual(seen, {("chrA", 5201), ("chrA", 6500)})

    def test_fasta_layout_case_and_ids_kept(self):
        status, _, genome, _ = self.run_plant(2, 5, "out")
        self.assertEqual(status, 0)
        with open(genome) as f:
            lines = f.read().splitlines()
        self.assertEqual([l for l in lines if l.startswith(">")], [">chrA first record", ">chrB"])
        body = [l for l in lines if not l.startswith(">")]
        self.assertTrue(all(len(l) == 60 for l in body[:10]))
        records = plant.read_fasta(genome)
        self.assertEqual(records[0][2], records[0][2].lower())
        self.assertEqual(records[1][2], records[1][2].upper())

    def test_output_depends_only_on_the_seed(self):
        first = self.read_outputs(*self.run_plant(3, 42, "a")[2:])
        again = self.read_outputs(*self.run_plant(3, 42, "b")[2:])
        other = self.read_outputs(*self.run_plant(3, 43, "c")[2:])
        self.assertEqual(first, again)
        self.assertNotEqual(first, other)

    def test_refusals(self):
        bad_gff = os.path.join(self.dir, "bad.gff")
        cases = [
            (["--n", "6"], None, "only 5 genes"),
            (["--n", "1"], "chrZ\tsrc\tCDS\t1\t999\t.\t+\t0\tID=z\n", "record chrZ"),
            (["--n", "1"], "chrA\tsrc\tCDS\t1\t99999\t.\t+\t0\tID=z\n", "past the end"),
            (["--n", "1"], "chrA\tsrc\tCDS\t10\tx\t.\t+\t0\tID=z\n", "integers"),
            (["--n", "1"], "chrA\tsrc\tCDS\t10\t20\n", "9 tab-separated"),
            (["--n", "1"], "chrA\tsrc\tCDS\t10\t2000\t.\t.\t0\tID=z\n", "strand"),
        ]
        for extra, gff_text, message in cases:
            with self.subTest(message=message):
                gff = self.gff
                if gff_text is not None:
                    with open(bad_gff, "w") as out:
                        out.write(gff_text)
                    gff = bad_gff
                out_genome = os.path.join(self.dir, "never.fa")
                status, err = run_main([self.genome, "--genes", gff, "--seed", "1", "--out-genome", out_genome,
                                        "--out-truth", os.path.join(self.dir, "never.tsv")] + extra)
                self.assertEqual(status, 1)
                self.assertIn("plant_frameshifts: ", err)
                self.assertIn(message, err)
                self.assertFalse(os.path.exists(out_genome))

    def test_unreadable_genome_and_bad_fasta(self):
        headless = os.path.join(self.dir, "headless.fa")
        with open(headless, "w") as out:
            out.write("ACGT\n>x\nACGT\n")
        twice = os.path.join(self.dir, "twice.fa")
        with open(twice, "w") as out:
            out.write(">x a\nACGT\n>x b\nACGT\n")
        for path, message in ((os.path.join(self.dir, "missing.fa"), "cannot read genome"),
                              (headless, "before the first"), (twice, "occurs twice")):
            with self.subTest(message=message):
                status, err = run_main([path, "--genes", self.gff, "--seed", "1", "--out-genome",
                                        os.path.join(self.dir, "x.fa"), "--out-truth", os.path.join(self.dir, "x.tsv")])
                self.assertEqual(status, 1)
                self.assertIn(message, err)


class CoordinateMapTest(unittest.TestCase):
    """The scorer maps mutated positions back through the planted indels:
    every base of a planted genome must map onto the same base of the original."""

    def test_every_base_maps_back(self):
        # no base equals its neighbour, so a map that is one off at a gap shows
        rng = random.Random(9)
        seq = "A"
        while len(seq) < 30000:
            seq += rng.choice([b for b in "ACGT" if b != seq[-1]])
        genes, mutations = [], []
        for k, strand in enumerate("+-+-+-"):
            gene = plant.Gene("r", 1001 + 4800 * k, 2300 + 4800 * k, strand, "g%d" % k)
            kind = ("insertion", "deletion")[k // 2 % 2] if k < 4 else ("insertion", "deletion")[k % 2]
            genes.append(gene)
            mutations.append(plant.mutation_at(gene, kind, rng.randint(300, 900), "A" if kind == "insertion" else ""))
        kinds = {(g.strand, m.kind) for g, m in zip(genes, mutations)}
        self.assertEqual(len(kinds), 4)
        mutated, rows = plant.mutate_record(seq, mutations)
        sites = [Site(dict(zip(plant.TRUTH_COLUMNS, ("r",) + row)), "test") for row in rows]
        mapping = CoordinateMap(sites)
        inserted = {s.site for s in sites if s.kind == "insertion"}
        for x in range(1, len(mutated) + 1):
            if x not in inserted:
                self.assertEqual(mutated[x - 1], seq[mapping.original("r", x) - 1], x)


if __name__ == "__main__":
    unittest.main()
