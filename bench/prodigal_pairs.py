#!/usr/bin/env python3
"""The prodigal-pair heuristic as a frameshift caller.

  prodigal_pairs.py GENES.gff [-o PAIRS.tsv] [--max-gap 50]

Two consecutive genes on the same strand of one record (consecutive among
that strand's genes, by begin) whose reading frames differ and that overlap
or lie at most --max-gap nt apart form one call. Each call is written as a
row of the frameshifts.tsv layout, so `score_frameshifts.py calls` scores it
like the suite's calls:

  record strand start end    the junction: the two genes' overlap, or the
                             gap between them with both facing ends
  kind strength              empty (not a trevane locus)
  up_* down_*                the two genes (label = GFF ID, begin, end,
                             frame); up comes first in reading direction
  site                       the first base of the downstream gene past the
                             upstream gene's end in reading direction (the
                             downstream gene's first base when they do not
                             overlap, or when it lies inside the upstream one)
  direction                  +1 when the downstream gene's codons start one
                             base later than the upstream frame's, else -1
  score                      empty (the heuristic has no confidence)
  call                       frameshift

Frames follow the suite: direct ((begin - 1) mod 3) + 1, reverse
-((record length - end) mod 3) - 1; record lengths come from the GFF's
comment lines (prodigal's '# Sequence Data' or '##sequence-region').
"""

import argparse
import re
import sys

from plant_frameshifts import InputError, open_text, read_gene_gff, write_atomically, write_tsv
from score_frameshifts import CALL_COLUMNS, LOCUS_COLUMNS

PROG = "prodigal_pairs"


def record_lengths_from_gff(path):
    """Record lengths given in a GFF file's comment lines: prodigal's
    '# Sequence Data: ...;seqlen=N;seqhdr="ID ..."' or '##sequence-region ID 1 N'."""
    lengths = {}
    prodigal = re.compile(r'^# Sequence Data: .*seqlen=(\d+);seqhdr="([^"]*)"')
    region = re.compile(r"^##sequence-region\s+(\S+)\s+(\d+)\s+(\d+)")
    with open_text(path) as lines:
        for line in lines:
            found = prodigal.match(line)
            if found and found.group(2).split():
                lengths[found.group(2).split()[0]] = int(found.group(1))
            found = region.match(line)
            if found:
                lengths[found.group(1)] = int(found.group(3))
    return lengths


def frame_of(gene, length):
    if gene.strand == "+":
        return (gene.begin - 1) % 3 + 1
    return -((length - gene.end) % 3) - 1


def upstream_first(left, right):
    """The pair as (up, down) in reading direction; `left` has the smaller begin."""
    if left.strand == "+":
        return left, right
    return (left, right) if left.end > right.end else (right, left)


def codon_offset(up, down):
    """Bases from the upstream gene's codon phase to the downstream one's, 0..2."""
    if up.strand == "+":
        return (down.begin - up.begin) % 3
    return (up.end - down.end) % 3


def junction_site(up, down):
    if up.strand == "+":
        past = up.end + 1
        return past if down.begin <= past <= down.end else down.begin
    past = up.begin - 1
    return past if down.begin <= past <= down.end else down.end


def pair_row(left, right, lengths):
    up, down = upstream_first(left, right)
    length = lengths[left.record]
    start = min(left.end, right.begin)
    end = max(min(left.end, right.end), right.begin)
    direction = "+1" if codon_offset(up, down) == 1 else "-1"
    row = [left.record, left.strand, start, end, "", ""]
    for gene in (up, down):
        row += [gene.label, gene.begin, gene.end, frame_of(gene, length)]
    return row + [junction_site(up, down), direction, "", "frameshift"]


def pair_rows(genes, lengths, max_gap):
    """Rows of every pair of consecutive same-strand genes in different frames
    that overlap or lie at most max_gap apart, in record and position order."""
    order = {record: k for k, record in enumerate(lengths)}
    by_strand = {}
    for gene in genes:
        if gene.record not in lengths:
            raise InputError("the GFF gives no length for record %s (prodigal's '# Sequence Data' "
                             "or a '##sequence-region' line)" % gene.record)
        by_strand.setdefault((gene.record, gene.strand), []).append(gene)
    rows = []
    for strand_genes in by_strand.values():
        strand_genes.sort(key=lambda g: (g.begin, g.end))
        for left, right in zip(strand_genes, strand_genes[1:]):
            gap = right.begin - left.end - 1
            if gap <= max_gap and codon_offset(*upstream_first(left, right)) != 0:
                rows.append(pair_row(left, right, lengths))
    rows.sort(key=lambda r: (order[r[0]], r[2], r[3], r[1]))
    return rows


def write_rows(out, rows):
    write_tsv(out, LOCUS_COLUMNS + CALL_COLUMNS, rows)


def parse_args(argv):
    parser = argparse.ArgumentParser(prog=PROG, description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 1)[1])
    parser.add_argument("genes", help="GFF of the genes (prodigal -f gff)")
    parser.add_argument("-o", "--out", help="tsv to write (default: standard output)")
    parser.add_argument("--max-gap", type=int, default=50,
                        help="largest gap in nt between the two genes (default 50)")
    return parser.parse_args(argv)


def main(argv=None):
    args = parse_args(argv)
    try:
        rows = pair_rows(read_gene_gff(args.genes), record_lengths_from_gff(args.genes), args.max_gap)
        if args.out:
            write_atomically(args.out, lambda out: write_rows(out, rows))
        else:
            write_rows(sys.stdout, rows)
    except (InputError, OSError) as err:
        print("%s: %s" % (PROG, err), file=sys.stderr)
        return 1
    print("%s: %d pairs" % (PROG, len(rows)), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
