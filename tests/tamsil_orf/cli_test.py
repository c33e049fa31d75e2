#!/usr/bin/env python3
"""tamsil_orf as a user runs it: layouts, labels across records, record
selection, begin rules, and the command-line and input errors.
    cli_test.py <tamsil_orf binary>"""
import os
import subprocess
import sys
import tempfile

PROG = sys.argv[1]
failures = []


def run(args, cwd, stdout=subprocess.PIPE):
    return subprocess.run([PROG] + args, cwd=cwd, stdout=stdout, stderr=subprocess.PIPE,
                          universal_newlines=True)


def check(name, condition, detail=""):
    if not condition:
        failures.append("%s %s" % (name, detail))


def write(cwd, name, text):
    with open(os.path.join(cwd, name), "w") as f:
        f.write(text)


# Two records with the same genes: ATG AAA TAG direct, then the reverse
# complement of ATG CCC TAA.
GENOME = ">chrA first\nATGAAATAGC\nTTAGGGCATGG\n>plasmid\natgaaatagcttagggcatgg\n"


def test_layouts_and_labels(cwd):
    write(cwd, "g.fa", GENOME)
    frame = run(["-l", "9", "g.fa"], cwd)
    check("frame layout", frame.returncode == 0 and frame.stdout ==
          "chrA_1 1 9 1\nchrA_2 11 19 -3\nplasmid_1 1 9 1\nplasmid_2 11 19 -3\n", frame.stdout + frame.stderr)
    strand = run(["-l", "9", "-f", "strand", "g.fa"], cwd)
    check("strand layout", strand.returncode == 0 and strand.stdout ==
          ">chrA_1 1 9 D\n>chrA_2 11 19 R\n>plasmid_1 1 9 D\n>plasmid_2 11 19 R\n", strand.stdout)
    check("summary per record", strand.stderr.count("tamsil_orf: record ") == 2, strand.stderr)
    one = run(["-l", "9", "-r", "plasmid", "g.fa"], cwd)
    check("one record", one.stdout == "plasmid_1 1 9 1\nplasmid_2 11 19 -3\n", one.stdout)
    opened = run(["-l", "9", "-b", "open", "-r", "chrA", "g.fa"], cwd)
    check("open frames", opened.stdout == "chrA_1 1 9 1\nchrA_2 3 14 3\nchrA_3 11 19 -3\n", opened.stdout)
    ctg = run(["-l", "6", "-s", "aaa", "-r", "chrA", "g.fa"], cwd)
    check("start list", ctg.stdout == "chrA_1 4 9 1\n", ctg.stdout)


# (name, arguments, file content or None, expected status, text expected on stderr or stdout)
ERRORS = [
    ("no operand", [], None, 1, "usage: tamsil_orf"),
    ("two operands", ["g.fa", "g.fa"], GENOME, 1, "one genome FASTA file expected"),
    ("unknown option", ["-x", "g.fa"], GENOME, 1, "usage: tamsil_orf"),
    ("bad length", ["-l", "0", "g.fa"], GENOME, 1, "invalid minimum length \"0\""),
    ("length with junk", ["-l", "90nt", "g.fa"], GENOME, 1, "invalid minimum length"),
    ("bad begin rule", ["-b", "first", "g.fa"], GENOME, 1, "invalid begin rule"),
    ("stop as start", ["-s", "ATG,TGA", "g.fa"], GENOME, 1, "invalid start codon list"),
    ("bad layout", ["-f", "gff", "g.fa"], GENOME, 1, "invalid layout"),
    ("help", ["-h"], None, 0, "usage: tamsil_orf [options] genome.fasta"),
    ("missing file", ["absent.fa"], None, 2, "cannot read absent.fa"),
    ("directory", ["."], None, 2, "it is a directory"),
    ("empty file", ["g.fa"], "", 2, "holds no FASTA record"),
    ("blank lines only", ["g.fa"], "\n\n", 2, "holds no FASTA record"),
    ("not FASTA", ["g.fa"], "ACGT\n>r\nACGT\n", 2, "not a FASTA header"),
    ("duplicate id", ["g.fa"], ">r\nACGT\n>r\nACGT\n", 2, "record id r occurs twice"),
    ("no id", ["g.fa"], ">\nACGT\n", 2, "a record has no id"),
    ("digits in sequence", ["g.fa"], ">r\nACGT 12\n", 2, "position 5 is not a nucleotide letter"),
    ("absent record", ["-r", "chrB", "g.fa"], GENOME, 2, "no record with id chrB"),
]


def test_errors(cwd):
    for name, args, content, status, text in ERRORS:
        if content is not None:
            write(cwd, "g.fa", content)
        elif os.path.exists(os.path.join(cwd, "g.fa")):
            os.remove(os.path.join(cwd, "g.fa"))
        result = run(args, cwd)
        check(name, result.returncode == status and text in result.stderr + result.stdout,
              "status %d: %s" % (result.returncode, result.stderr))
        if status == 2:
            check(name + " writes nothing", result.stdout == "", result.stdout)


def test_full_output(cwd):
    write(cwd, "g.fa", GENOME)
    with open("/dev/full", "w") as full:
        result = run(["-l", "9", "g.fa"], cwd, stdout=full)
    check("full output", result.returncode == 3 and
          result.stderr.count("cannot write standard output") == 1, result.stderr)


with tempfile.TemporaryDirectory() as work:
    test_layouts_and_labels(work)
    test_errors(work)
    test_full_output(work)

for failure in failures:
    print("FAIL", failure)
sys.exit(1 if failures else 0)
