#!/usr/bin/env python3
"""tamsil_train as a user runs it.
    cli_test.py <tamsil_train binary> <tamsil_score binary>
- the counts of a tiny hand-made input, text form, and the binary form equal to it;
- the phase convention through tamsil_score itself: a gene, its copies shifted
  by 1 and 2 nt and the reverse complements of the three each win in their own
  column, with a matrix trained from sequences and one self-trained from a genome;
- command-line and input errors, and no half-written matrix after a failure."""
import os
import random
import struct
import subprocess
import sys
import tempfile

TRAIN, SCORE = sys.argv[1:3]
failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append("%s %s" % (name, detail))


def run(prog, args, cwd):
    return subprocess.run([prog] + args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)


def write(cwd, name, text):
    with open(os.path.join(cwd, name), "w") as f:
        f.write(text)


def fasta(seqs):
    return "".join(">s%d\n%s\n" % (i, s) for i, s in enumerate(seqs))


def test_tiny_counts(cwd):
    # Coding words of 2 letters by phase of their first letter: ACGTAC gives
    # AC/0 CG/1 GT/2 TA/0 AC/1; tac gives TA/0 AC/1. Non-coding letters: the n is skipped.
    write(cwd, "c.fa", ">g1\nACGTAC\n>g2\ntac\n")
    write(cwd, "n.fa", ">n\nAAC\nnG\n")
    result = run(TRAIN, ["-a", "-c", "2", "-n", "1", "c.fa", "n.fa", "m.txt"], cwd)
    check("tiny text run", result.returncode == 0, result.stderr)
    rows = {1: "1\t2\t0\t", 6: "0\t1\t0\t", 11: "0\t0\t1\t", 12: "2\t0\t0\t"}  # AC CG GT TA
    expected = "v1.2 2 1 16 4\n" + "".join(rows.get(w, "0\t0\t0\t") + "\n" for w in range(16)) + "2\n1\n1\n0\n"
    with open(os.path.join(cwd, "m.txt")) as f:
        text = f.read()
    check("tiny text counts", text == expected, repr(text))
    result = run(TRAIN, ["-c", "2", "-n", "1", "c.fa", "n.fa", "m.bin"], cwd)
    with open(os.path.join(cwd, "m.bin"), "rb") as f:
        data = f.read()
    version = data[:16].rstrip(b"\0").decode()
    ints = struct.unpack(">%di" % ((len(data) - 16) // 4), data[16:])
    header, coding, noncoding = ints[:4], ints[4:52], ints[52:]
    from_text = [int(v) for v in text.split()[5:]]
    check("binary equals text", version == "v1.2" and header == (2, 1, 16, 4) and
          [coding[p * 16 + w] for w in range(16) for p in range(3)] == from_text[:48] and
          list(noncoding) == from_text[48:], str(ints))


# A coding model with a strong codon usage, so that each phase has its own words.
CODONS = ["GCT", "AAA", "GAA", "CTG", "ATC", "GGC", "CGT", "ACC", "GAT", "CAG", "TTC", "AAC"]
WEIGHTS = [9, 8, 7, 7, 6, 5, 4, 4, 3, 3, 2, 2]


def gene(rng, codons):
    return "ATG" + "".join(rng.choices(CODONS, WEIGHTS, k=codons))


def noise(rng, n):
    return "".join(rng.choices("ACGT", [3, 2, 2, 3], k=n))


def revcomp(s):
    return s[::-1].translate(str.maketrans("ACGT", "TGCA"))


def check_phase_columns(name, matrix, cwd, rng):
    """A new gene, shifted by 0, 1, 2 nt (then 2, 1, 0 letters after it so
    that the lengths differ modulo 3), and their reverse complements."""
    g = gene(rng, 200)
    copies = [noise(rng, s) + g + noise(rng, (3 - s) % 3 + s) for s in range(3)]
    seqs = copies + [revcomp(c) for c in copies]
    write(cwd, "probe.fa", fasta(seqs))
    result = run(SCORE, ["-a", "-m", matrix, "probe.fa"], cwd)
    lines = result.stdout.splitlines()
    check(name + " scored", result.returncode == 0 and len(lines) == 6, result.stderr)
    for i, line in enumerate(lines):
        values = [float(v) for v in line.split()[1:]]
        best = values.index(max(values))
        check("%s: sequence %d wins in column %d" % (name, i, i + 1), best == i and values[i] > 0.9, line)


def test_phase_from_sequences(cwd, rng):
    write(cwd, "genes.fa", fasta([gene(rng, rng.randrange(150, 300)) for _ in range(8)]))
    write(cwd, "inter.fa", fasta([noise(rng, 3000)]))
    result = run(TRAIN, ["-a", "genes.fa", "inter.fa", "seq.mat"], cwd)
    check("train from sequences", result.returncode == 0, result.stderr)
    check_phase_columns("from sequences", "seq.mat", cwd, rng)


def test_phase_self_trained(cwd, rng):
    # 30 genes with stop codons on both strands between stretches of noise.
    parts = []
    for i in range(30):
        parts.append(noise(rng, rng.randrange(100, 300)))
        g = gene(rng, rng.randrange(250, 450)) + "TAA"
        parts.append(g if i % 2 else revcomp(g))
    parts.append(noise(rng, 200))
    genome = "".join(parts)
    write(cwd, "genome.fa", ">chr\n" + "\n".join(genome[i:i + 60] for i in range(0, len(genome), 60)) + "\n")
    result = run(TRAIN, ["-a", "-g", "genome.fa", "self.mat"], cwd)
    check("self-training", result.returncode == 0 and "round 1: trained on " in result.stderr, result.stderr)
    check("self-training converges", "stable" in result.stderr and "not stable" not in result.stderr, result.stderr)
    check_phase_columns("self-trained", "self.mat", cwd, rng)


# (name, arguments, files to write, expected status, text expected on stderr or stdout)
GOOD = {"c.fa": ">g\nATGAAACCC\n", "n.fa": ">n\nACGTACGT\n"}
ERRORS = [
    ("no operand", [], {}, 1, "usage: tamsil_train"),
    ("missing matrix path", ["c.fa", "n.fa"], GOOD, 1, "two sequence files and the matrix path expected"),
    ("genome and more", ["-g", "c.fa", "n.fa", "m"], GOOD, 1, "a genome file and the matrix path expected"),
    ("word length", ["-c", "9", "c.fa", "n.fa", "m"], GOOD, 1, "invalid coding word length \"9\""),
    ("prior", ["-g", "-p", "100", "c.fa", "m"], GOOD, 1, "invalid prior"),
    ("round limit", ["-g", "-r", "0", "c.fa", "m"], GOOD, 1, "invalid round limit"),
    ("unknown option", ["-x", "c.fa", "n.fa", "m"], GOOD, 1, "usage: tamsil_train"),
    ("help", ["-h"], {}, 0, "usage: tamsil_train [options] coding.fasta noncoding.fasta matrix"),
    ("missing input", ["absent.fa", "n.fa", "m"], GOOD, 2, "cannot read absent.fa"),
    ("empty input", ["c.fa", "n.fa", "m"], {"c.fa": "", "n.fa": ">n\nACGT\n"}, 2, "c.fa holds no FASTA record"),
    ("not FASTA", ["c.fa", "n.fa", "m"], {"c.fa": ">g\nATGAAA\n", "n.fa": "ACGT\n"}, 2, "not a FASTA header"),
    ("no word", ["c.fa", "n.fa", "m"], {"c.fa": ">g\nATGAA\n", "n.fa": ">n\nACGTAC\n"}, 2, "c.fa holds no word"),
    ("digits", ["c.fa", "n.fa", "m"], {"c.fa": ">g\nATG 123\n", "n.fa": ">n\nACGT\n"}, 2, "not a nucleotide letter"),
    ("genome without ORF", ["-g", "g.fa", "m"], {"g.fa": ">g\n" + "TAA" * 400 + "\n"}, 2, "no open reading frame"),
    ("duplicate record", ["-g", "g.fa", "m"], {"g.fa": ">g\nACGT\n>g\nACGT\n"}, 2, "record id g occurs twice"),
    ("matrix directory absent", ["c.fa", "n.fa", "absent/m"], GOOD, 3, "cannot write absent/m"),
]


def test_errors(cwd):
    for name, args, files, status, text in ERRORS:
        with tempfile.TemporaryDirectory() as case:
            for file_name, content in files.items():
                write(case, file_name, content)
            write(case, "m", "old matrix\n")
            result = run(TRAIN, args, case)
            check(name, result.returncode == status and text in result.stderr + result.stdout,
                  "status %d: %s" % (result.returncode, result.stderr))
            with open(os.path.join(case, "m")) as f:
                check(name + " leaves the old matrix", f.read() == "old matrix\n")
            check(name + " leaves no temporary file", sorted(os.listdir(case)) == sorted(list(files) + ["m"]),
                  str(os.listdir(case)))


with tempfile.TemporaryDirectory() as work:
    rng = random.Random(12)
    test_tiny_counts(work)
    test_phase_from_sequences(work, rng)
    test_phase_self_trained(work, rng)
    test_errors(work)

for failure in failures:
    print("FAIL", failure)
sys.exit(1 if failures else 0)
