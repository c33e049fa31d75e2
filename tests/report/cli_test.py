#!/usr/bin/env python3
"""trevane_report as a user runs it: the report of a small run, a run without
loci, and the command-line and input errors (status, message, and no report
left half written).
    cli_test.py <trevane_report binary>"""
import os
import subprocess
import sys
import tempfile

PROG = sys.argv[1]
failures = []

HEADER = ("record\tstrand\tstart\tend\tkind\tstrength\tup_label\tup_begin\tup_end\tup_frame\t"
          "down_label\tdown_begin\tdown_end\tdown_frame\tsite\tdirection\tscore\tcall\n")
ROWS = ("chr\t+\t300\t400\tOVERLAPPING\tMEDIUM\tg1\t100\t400\t1\tg2\t290\t700\t2\t350\t+1\t6.00\tframeshift\n"
        "chr\t-\t500\t560\tCOMPENSATED\tWEAK\tg3\t450\t900\t-1\tg4\t200\t560\t-2\t520\t-1\t1.00\tuncertain\n")


def run(args):
    return subprocess.run([PROG] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)


def check(name, condition, detail=""):
    if not condition:
        failures.append("%s %s" % (name, detail))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def make_run(outdir, rows):
    seq = ("ATGAAACCCGGGTTTTAG" * 70)[:1200]
    write(os.path.join(outdir, "work", "records.tsv"), "chr\tchr\t1200\n")
    write(os.path.join(outdir, "work", "parameters.tsv"), "version\t0.0.1\ngenome\t/x/g.fasta\n")
    write(os.path.join(outdir, "work", "chr", "genome.fasta"), ">chr\n" + seq + "\n")
    write(os.path.join(outdir, "work", "chr", "curve.txt"),
          "".join("%d\t0.9\t0\t0\t0\t0.2\t0\t0.1\n" % p for p in range(6, 1200, 12)))
    write(os.path.join(outdir, "genes.gff3"), "##gff-version 3\nchr\tt\tgene\t1\t90\t.\t+\t.\tID=a\n")
    write(os.path.join(outdir, "notes.txt"), "")
    write(os.path.join(outdir, "frameshifts.tsv"), HEADER + rows)


def read(path):
    with open(path) as f:
        return f.read()


def leftovers(outdir):
    return [name for name in os.listdir(outdir) if name.startswith("report.html.")]


def test_report(tmp):
    outdir = os.path.join(tmp, "run")
    make_run(outdir, ROWS)
    done = run(["--version-text", "trevane_suite 7.7", outdir])
    check("report written", done.returncode == 0, done.stderr)
    page = read(os.path.join(outdir, "report.html"))
    check("two panels", page.count('<article class="panel') == 2)
    check("version shown", "trevane_suite 7.7" in page)
    check("nothing fetched", "http://" not in page and "https://" not in page and " src=" not in page)
    check("progress", "trevane_report: [chr] 2 loci" in done.stderr and "wrote " + outdir in done.stderr,
          done.stderr)
    check("readable by all", os.stat(os.path.join(outdir, "report.html")).st_mode & 0o044 == 0o044)
    check("no temporary left", leftovers(outdir) == [], str(leftovers(outdir)))


def test_no_locus(tmp):
    outdir = os.path.join(tmp, "empty")
    make_run(outdir, "")
    done = run([outdir])
    page = read(os.path.join(outdir, "report.html"))
    check("empty run", done.returncode == 0, done.stderr)
    check("says no locus", "No locus was found in this genome" in page and "<article" not in page)


# (name, arguments, what to break in a fresh run (or None), status, text expected on stderr or stdout)
ERRORS = [
    ("no operand", [], None, 1, "usage: trevane_report"),
    ("two operands", ["RUN", "RUN"], None, 1, "usage: trevane_report"),
    ("unknown option", ["-x", "RUN"], None, 1, "usage: trevane_report"),
    ("version text without text", ["RUN", "--version-text"], None, 1, "--version-text needs a text"),
    ("help", ["-h"], None, 0, "Writes OUTDIR/report.html"),
    ("no such directory", ["RUN/none"], None, 1, "trevane_report: cannot read RUN/none/frameshifts.tsv"),
    ("malformed row", ["RUN"], ("frameshifts.tsv", HEADER + ROWS + "chr\t+\t1\n"), 1,
     "RUN/frameshifts.tsv line 4: 3 columns instead of 18"),
    ("malformed curve", ["RUN"], ("work/chr/curve.txt", "6\t2\t0\t0\t0\t0\t0\t0\n"), 1,
     "RUN/work/chr/curve.txt line 1"),
    ("wrong sequence", ["RUN"], ("work/chr/genome.fasta", ">chr\nACGT\n"), 1, "not the one record of 1200 nt"),
    ("report path is a directory", ["RUN"], ("report.html/x", ""), 1, "cannot write RUN/report.html"),
]


def test_errors(tmp):
    for number, (name, args, broken, status, expected) in enumerate(ERRORS):
        outdir = os.path.join(tmp, "err%d" % number)
        make_run(outdir, ROWS)
        if broken:
            write(os.path.join(outdir, broken[0]), broken[1])
        else:
            write(os.path.join(outdir, "report.html"), "previous report\n")
        done = run([a.replace("RUN", outdir) for a in args])
        said = done.stderr + done.stdout
        check(name + ": status", done.returncode == status, "%d %s" % (done.returncode, said))
        check(name + ": message", expected.replace("RUN", outdir) in said, said)
        if status != 0 and not broken:
            check(name + ": previous report kept", read(os.path.join(outdir, "report.html")) == "previous report\n")
        check(name + ": no temporary left", leftovers(outdir) == [], str(leftovers(outdir)))
        check(name + ": no crash", "Sanitizer" not in done.stderr, done.stderr)


with tempfile.TemporaryDirectory() as tmp:
    test_report(tmp)
    test_no_locus(tmp)
    test_errors(tmp)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
