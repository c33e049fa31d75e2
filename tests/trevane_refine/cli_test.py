#!/usr/bin/env python3
"""trevane_refine as a user runs it: the table, trevane's loci, GFF3 and
proteins on a small genome with one planted insertion, and the command-line
and input errors.
    cli_test.py <trevane_refine binary>"""
import os
import random
import subprocess
import sys
import tempfile

PROG = sys.argv[1]
failures = []

CODONS = ["GCT", "GAA", "AAA", "CTG", "ATT", "CGC", "GGC", "ACC", "CAG", "TTC"]
FLANK, SITE_OFFSET = 300, 300
SITE = FLANK + SITE_OFFSET + 1          # the inserted base, direct coordinate
COLUMNS = ("record strand start end kind strength up_label up_begin up_end up_frame down_label "
           "down_begin down_end down_frame site direction score call").split()


def check(name, condition, detail=""):
    if not condition:
        failures.append("%s %s" % (name, detail))


def run(args, cwd):
    return subprocess.run([PROG] + args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)


def write(cwd, name, text):
    with open(os.path.join(cwd, name), "w") as f:
        f.write(text)


def make_inputs(cwd):
    """chrA: flank, a gene of 200 codons with a C inserted 300 nt in, flank;
    chrB: random. A text matrix counted on the intact gene by phase."""
    rng = random.Random(1)
    gene = "ATG" + "".join(rng.choice(CODONS) for _ in range(200)) + "TAA"
    flank = lambda: "".join(rng.choice("ACGT") for _ in range(FLANK))
    chr_a = flank() + gene[:SITE_OFFSET] + "C" + gene[SITE_OFFSET:] + flank()
    chr_b = "".join(rng.choice("ACGT") for _ in range(600))
    chr_r = reverse_complement(chr_a)
    write(cwd, "g.fa", ">chrA planted\n%s\n>chrB\n%s\n>chrR\n%s\n" % (chr_a.lower(), chr_b, chr_r))
    index = {a + b + c: 16 * "ACGT".index(a) + 4 * "ACGT".index(b) + "ACGT".index(c)
             for a in "ACGT" for b in "ACGT" for c in "ACGT"}
    counts = [[1, 1, 1] for _ in range(64)]
    for i in range(len(gene) - 5):
        counts[index[gene[i:i + 3]]][i % 3] += 20
    lines = ["v1.2 3 2 64 16"] + ["%d %d %d" % tuple(c) for c in counts] + ["100"] * 16
    write(cwd, "mat.txt", "\n".join(lines) + "\n")
    write(cwd, "cands.txt", "chrA_1 %d %d 1\n" % (FLANK + 1, FLANK + 3))
    n = len(chr_a)
    write(cwd, "cands_r.txt", "chrR_1 %d %d -1\n" % (n - FLANK - 2, n - FLANK))
    return {"chrA": chr_a, "chrR": chr_r}


def reverse_complement(seq):
    return seq[::-1].translate(str.maketrans("ACGT", "TGCA"))


CODE11 = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG"


def translate(dna):
    return "".join(CODE11[16 * "TCAG".index(dna[i]) + 4 * "TCAG".index(dna[i + 1]) + "TCAG".index(dna[i + 2])]
                   for i in range(0, len(dna) - 2, 3))


def check_cds_phases(name, seq, gff):
    """Each CDS part read from its phase has no stop codon, but the down part's last."""
    parts = [g for g in gff if len(g) == 9 and g[2] == "CDS"]
    check(name + ": two parts", len(parts) == 2, str(gff))
    for k, part in enumerate(parts):
        dna = seq[int(part[3]) - 1:int(part[4])]
        if part[6] == "-":
            dna = reverse_complement(dna)
        protein = translate(dna[int(part[7]):])
        inner = protein[:-1] if k == 1 else protein
        check(name + ": part %d in frame" % (k + 1), "*" not in inner and (k == 0 or protein.endswith("*")),
              protein)


def rows_of(stdout):
    lines = stdout.splitlines()
    return lines[0].split("\t"), [line.split("\t") for line in lines[1:]]


def test_reverse_strand(cwd, records):
    n = len(records["chrR"])
    done = run(["-a", "-m", "mat.txt", "-g", "g.fa", "-r", "chrR", "-c", "cands_r.txt", "--gff3", "r.gff3"], cwd)
    check("reverse status", done.returncode == 0, done.stderr)
    calls = [r for r in rows_of(done.stdout)[1] if r[-1] == "frameshift"]
    check("reverse call", len(calls) == 1, done.stdout)
    if calls:
        call = calls[0]
        check("reverse site", abs(int(call[14]) - (n + 1 - SITE)) <= 3, call[14])
        check("reverse direction and frames", call[1] == "-" and call[15] == "+1" and call[9] == "-1"
              and call[13] == "-2", str(call))
    with open(os.path.join(cwd, "r.gff3")) as f:
        check_cds_phases("reverse gff3", records["chrR"], [line.rstrip("\n").split("\t") for line in f])


def test_table_gff3_proteins(cwd, records):
    done = run(["-a", "-m", "mat.txt", "-g", "g.fa", "-r", "chrA", "-c", "cands.txt",
                "--gff3", "fs.gff3", "--proteins", "fs.faa", "--details", "fs.details"], cwd)
    check("status", done.returncode == 0, done.stderr)
    header, rows = rows_of(done.stdout)
    check("header", header == COLUMNS, str(header))
    check("row width", all(len(r) == len(COLUMNS) for r in rows), str(rows))
    calls = [r for r in rows if r[-1] == "frameshift"]
    check("one frameshift", len(calls) == 1, done.stdout)
    if not calls:
        return
    call = calls[0]
    check("first row", rows[0] == call, done.stdout)
    check("site", abs(int(call[14]) - SITE) <= 3, call[14])
    check("direction", call[15] == "+1", call[15])
    check("trevane columns empty", call[4] == "" and call[5] == "", str(call))
    check("parts", call[1] == "+" and call[9] == "1" and call[13] == "2" and call[6] == "chrA_1", str(call))
    rank = {"frameshift": 0, "uncertain": 1, "neighbours": 2}
    keys = [(rank[r[-1]], -float(r[16])) for r in rows]
    check("sorted", keys == sorted(keys), str(keys))
    with open(os.path.join(cwd, "fs.details")) as f:
        details = [line.rstrip("\n").split("\t") for line in f]
    check("details", details[0][:4] == ["record", "strand", "site", "score"] and len(details) == len(rows) + 1
          and [d[2:4] for d in details[1:]] == [[r[14], r[16]] for r in rows], str(details))
    layout = dict(zip(details[0], details[1]))  # the call's row (first in both files)
    check("details layout", int(layout.get("to_up_stop", -1)) == int(call[8]) - 2 - int(call[14])
          and int(layout.get("up_length", -1)) == int(call[14]) - int(call[7]), str(details[:2]))
    with open(os.path.join(cwd, "fs.gff3")) as f:
        gff = [line.rstrip("\n").split("\t") for line in f]
    check("gff3 version", gff[0] == ["##gff-version 3"], str(gff[:1]))
    check("gff3 lines", [g[2] for g in gff[1:]] == ["gene", "CDS", "CDS"], str(gff))
    if len(gff) == 4:
        gene, up, down = gff[1:]
        check("gff3 extent", int(gene[3]) == FLANK + 1 and int(gene[4]) == FLANK + 607, str(gene))
        check("gff3 site", "frameshift_site=%s" % call[14] in gene[8] and "frameshift_direction=+1" in gene[8],
              gene[8])
        check("gff3 parts", up[7] == "0" and int(down[3]) == int(call[14]) and int(up[4]) == int(call[14]) - 1,
              str(gff))
        # The down part's first whole codon lies in frame 2.
        check("gff3 phase", (int(down[3]) + int(down[7]) - 1) % 3 == 1, str(down))
        check("gff3 parent", all("Parent=" + gene[8].split(";")[0][3:] in p[8] for p in (up, down)), str(gff))
    check_cds_phases("gff3", records["chrA"], gff)
    with open(os.path.join(cwd, "fs.faa")) as f:
        fasta = f.read().split("\n")
    protein = "".join(fasta[1:])
    check("protein", fasta[0].startswith(">chrA_fs1 site=") and protein.startswith("M") and len(protein) == 201
          and "*" not in protein, str(fasta))


def test_trevane_loci(cwd):
    loci = ["\t".join(COLUMNS[:14]),
            "\t".join(["chrA", "+", "301", "907", "COMPENSATED", "STRONG",
                       "cds1", "301", "450", "1", "cds2", "700", "907", "2"]),
            "\t".join(["chrA", "+", "100", "200", "ONLYPCOD", "WEAK", "NULL", "0", "0", "0", "NULL", "0", "0", "0"])]
    write(cwd, "loci.tsv", "\n".join(loci) + "\n")
    done = run(["-a", "-m", "mat.txt", "-g", "g.fa", "-r", "chrA", "-c", "cands.txt", "-l", "loci.tsv"], cwd)
    check("loci status", done.returncode == 0, done.stderr)
    _, rows = rows_of(done.stdout)
    near = [r for r in rows if abs(int(r[14]) - SITE) <= 300]
    check("one row per locus", len(near) == 1, str(rows))
    if near:
        check("trevane columns kept", near[0][4:8] == ["COMPENSATED", "STRONG", "cds1", "301"]
              and near[0][-1] == "frameshift", str(near[0]))
    empty = [r for r in rows if r[4] == "ONLYPCOD"]
    check("unpaired locus", len(empty) == 1 and empty[0][14:] == ["0", "0", "0.00", "uncertain"], str(empty))
    write(cwd, "loci_bare.tsv", "\n".join(loci[1:]) + "\n")
    bare = run(["-a", "-m", "mat.txt", "-g", "g.fa", "-r", "chrA", "-c", "cands.txt", "-l", "loci_bare.tsv"], cwd)
    check("loci without a header line", bare.returncode == 0 and bare.stdout == done.stdout, bare.stderr)


BASE = ["-a", "-m", "mat.txt", "-g", "g.fa", "-r", "chrA", "-c", "cands.txt"]
# (name, arguments, files to write, expected status, text expected on stderr)
ERRORS = [
    ("no arguments", [], {}, 1, "usage: trevane_refine"),
    ("no candidates", ["-a", "-m", "mat.txt", "-g", "g.fa", "-r", "chrA"], {}, 1, "(-c) are required"),
    ("unknown option", BASE + ["-x"], {}, 1, "usage: trevane_refine"),
    ("operand", BASE + ["extra"], {}, 1, "unexpected argument extra"),
    ("bad threshold", BASE + ["--frameshift", "high"], {}, 1, "invalid value of --frameshift: high"),
    ("bad call odds", BASE + ["--odds", "nan"], {}, 1, "invalid value of --odds: nan"),
    ("inverted thresholds", BASE + ["--neighbours", "5", "--frameshift", "1"], {}, 1, "must not exceed"),
    ("several records", ["-a", "-m", "mat.txt", "-g", "g.fa", "-c", "cands.txt"], {}, 1, "choose one with -r"),
    ("unknown record", ["-a", "-m", "mat.txt", "-g", "g.fa", "-r", "chrC", "-c", "cands.txt"], {}, 2,
     "no record chrC"),
    ("genome is a directory", ["-a", "-m", "mat.txt", "-g", ".", "-c", "cands.txt"], {}, 2, "is a directory"),
    ("no matrix", ["-a", "-m", "none.txt", "-g", "g.fa", "-r", "chrA", "-c", "cands.txt"], {}, 3,
     "cannot open the matrix"),
    ("bad matrix", ["-a", "-m", "bad.txt", "-g", "g.fa", "-r", "chrA", "-c", "cands.txt"],
     {"bad.txt": "v1.2 3 2\n"}, 3, "cannot read the matrix"),
    ("bad candidate", BASE[:-1] + ["c2.txt"], {"c2.txt": "a 1 9 1\nb 1 x 1\n"}, 2, "c2.txt:2: expected"),
    ("candidate past the end", BASE[:-1] + ["c3.txt"], {"c3.txt": "a 1 99999 1\n"}, 2, "ends past the end"),
    ("loci header", BASE + ["-l", "l1.tsv"], {"l1.tsv": "record\tstrand\n"}, 2, "l1.tsv:1: the header"),
    ("loci line", BASE + ["-l", "l2.tsv"], {"l2.tsv": "\t".join(COLUMNS[:14]) + "\nchrA\t+\t1\n"}, 2,
     "l2.tsv:2: malformed"),
    ("loci of another record", BASE + ["-l", "l3.tsv"],
     {"l3.tsv": "\t".join(COLUMNS[:14]) + "\nchrB\t+\t1\t9\t\t\tNULL\t0\t0\t0\tNULL\t0\t0\t0\n"}, 2,
     "a locus of record chrB"),
    ("unwritable gff3", BASE + ["--gff3", "no/such/dir.gff3"], {}, 4, "cannot write no/such/dir.gff3"),
]


def test_errors(cwd):
    for name, args, files, status, message in ERRORS:
        for file_name, text in files.items():
            write(cwd, file_name, text)
        done = run(args, cwd)
        check(name, done.returncode == status and message in done.stderr,
              "status %d, stderr %r" % (done.returncode, done.stderr))
        if status != 0:
            check(name + ": no table", done.stdout.count("\n") == 0 or done.stdout.startswith("usage"), done.stdout)


def main():
    with tempfile.TemporaryDirectory() as cwd:
        records = make_inputs(cwd)
        test_table_gff3_proteins(cwd, records)
        test_reverse_strand(cwd, records)
        test_trevane_loci(cwd)
        test_errors(cwd)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
