"""trevane_pipeline on a draft assembly: the example genome cut into contigs
of various lengths finds again, in the contigs, the genes and the frameshift
loci of the whole genome that lie far from every cut.

    drafts_test.py <bin dir> <examples/data> <workflow dir>
"""
import os
import subprocess
import sys
import tempfile

# Contig lengths of the draft (they sum to the example's 30 kb); every one is
# above the default --min-record, so every contig is annotated.
CONTIGS = [7000, 5200, 9000, 8800]
# Loci and genes this far (nt) from a cut must come out as in the whole
# genome: beyond the curve window, the refinement's flank and an ORF's reach.
MARGIN = 1000


def run_pipeline(bindir, matrix, genome, outdir):
    subprocess.run([os.path.join(bindir, "trevane_pipeline"), "--matrix", matrix, genome, outdir],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def cut_genome(workflow, genome, draft):
    with open(draft, "w") as out:
        subprocess.run(["awk", "-v", "name=contig", "-v", "lengths=" + ",".join(map(str, CONTIGS)),
                        "-f", os.path.join(workflow, "cut_draft.awk"), genome], check=True, stdout=out)


def loci(outdir):
    """Per row: record, strand, start, end, site, call, and the leftmost and
    rightmost nucleotide of the locus and its parts."""
    rows = []
    with open(os.path.join(outdir, "frameshifts.tsv")) as f:
        next(f)
        for line in f:
            c = line.rstrip("\n").split("\t")
            ends = [int(x) for x in (c[2], c[3], c[7], c[8], c[11], c[12]) if int(x) > 0]
            rows.append((c[0], c[1], int(c[2]), int(c[3]), int(c[14]), c[17], min(ends), max(ends)))
    return rows


def genes(outdir):
    """(record, strand, begin, end) of every gene of genes.gff3."""
    found = []
    with open(os.path.join(outdir, "genes.gff3")) as f:
        for line in f:
            c = line.split("\t")
            if len(c) == 9 and c[2] == "gene":
                found.append((c[0], c[6], int(c[3]), int(c[4])))
    return found


def contig_of(left, right):
    """The contig holding [left, right] at least MARGIN from its cuts, and its offset; or None."""
    offset = 0
    for n, length in enumerate(CONTIGS, 1):
        if offset + MARGIN < left and right <= offset + length - MARGIN:
            return f"contig_{n}", offset
        offset += length
    return None


def same_locus(d, record, strand, start, end, site, call):
    """The contig's row d is the whole genome's locus, shifted into the
    contig: same strand and call, and the same frame-change site or an
    overlapping region (trevane's region ends follow the curve's rows, which
    a cut shifts by up to a curve step)."""
    if (d[0], d[1], d[5]) != (record, strand, call):
        return False
    return (site > 0 and d[4] == site) or (d[2] <= end and start <= d[3])


def missing_loci(whole, draft):
    far, missing = 0, []
    for _, strand, start, end, site, call, left, right in whole:
        place = contig_of(left, right)
        if place:
            far += 1
            record, off = place
            shifted = (record, strand, start - off, end - off, site - off if site > 0 else 0, call)
            if not any(same_locus(d, *shifted) for d in draft):
                missing.append((strand, start, end, site, call))
    return far, missing


def missing_genes(whole, draft):
    in_draft = set(draft)
    far, missing = 0, []
    for _, strand, begin, end in whole:
        place = contig_of(begin, end)
        if place:
            far += 1
            record, off = place
            if (record, strand, begin - off, end - off) not in in_draft:
                missing.append((strand, begin, end))
    return far, missing


def main():
    bindir, data, workflow = sys.argv[1:4]
    genome, matrix = os.path.join(data, "genome.fasta"), os.path.join(data, "Matrix")
    problems = []
    with tempfile.TemporaryDirectory() as work:
        draft = os.path.join(work, "draft.fasta")
        cut_genome(workflow, genome, draft)
        run_pipeline(bindir, matrix, genome, os.path.join(work, "whole"))
        run_pipeline(bindir, matrix, draft, os.path.join(work, "draft"))
        with open(os.path.join(work, "draft", "notes.txt")) as f:
            if f.read():
                problems.append("a contig was left out")
        far, missing = missing_loci(loci(os.path.join(work, "whole")), loci(os.path.join(work, "draft")))
        print(f"loci far from the cuts: {far}, found again: {far - len(missing)}")
        if far < 5:
            problems.append(f"only {far} loci far from the cuts: the check proves little")
        problems += [f"locus {m} of the whole genome not found in its contig" for m in missing]
        far, missing = missing_genes(genes(os.path.join(work, "whole")), genes(os.path.join(work, "draft")))
        print(f"genes far from the cuts: {far}, found again: {far - len(missing)}")
        problems += [f"gene {m} of the whole genome not found in its contig" for m in missing]
    for p in problems:
        print("FAIL:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
