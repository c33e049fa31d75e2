#!/usr/bin/env python3
"""Plant one-nucleotide insertions and deletions into genes of a genome.

Writes the mutated genome and a truth table of the planted frameshifts, for
scoring a frameshift finder (bench/score_frameshifts.py).

Each planted frameshift lies in its own gene: a gene of at least 900 nt
(start and stop codons included), complete, and at least 3,000 nt away from
every other chosen gene (the gap between the two extents). Insertions and
deletions are drawn 50/50; the position is uniform over the middle 20-80 %
of the gene; an inserted base is uniform over ACGT, in the case of its
neighbour. Everything random comes from --seed: the same inputs and seed
give the same files.

Truth table (tab-separated, header line), in the MUTATED genome's coordinates
(1-based, on the direct strand):
  record      record id (first word of the FASTA header)
  strand      + or -
  gene_begin, gene_end   the gene's extent after the mutation (begin <= end)
  site        the first nucleotide read in the downstream frame: for an
              insertion the inserted nucleotide, for a deletion the nucleotide
              after the gap in the gene's reading direction (on the - strand
              the one just below the gap in direct coordinates)
  kind        insertion or deletion
  direction   +1 for an insertion, -1 for a deletion (along the gene)

Genes are read from a GFF file (CDS features; prodigal's `partial` attribute,
when present, must be 00). Without --genes the script runs
`prodigal -i GENOME -f gff -o GENES.gff` itself (prodigal must be installed).
"""

import argparse
import bisect
import gzip
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

PROG = "plant_frameshifts"
MIN_GENE_LENGTH = 900
MIN_GENE_GAP = 3000
MIDDLE_FROM, MIDDLE_TO = 20, 80        # percent of the gene length
LINE_WIDTH = 60
TRUTH_COLUMNS = ("record", "strand", "gene_begin", "gene_end", "site", "kind", "direction")


class InputError(Exception):
    """Malformed or unusable input: reported as one message, status 1."""


class Gene:
    """A gene on one record: 1-based inclusive extent, strand '+' or '-'."""

    def __init__(self, record, begin, end, strand, label):
        self.record, self.begin, self.end = record, begin, end
        self.strand, self.label = strand, label

    def length(self):
        return self.end - self.begin + 1


# ---------------------------------------------------------------------------
# Reading

def open_text(path):
    """Opens a plain or gzip-compressed text file (recognised by its magic bytes)."""
    with open(path, "rb") as probe:
        magic = probe.read(2)
    if magic == b"\x1f\x8b":
        return gzip.open(path, "rt")
    return open(path, "r")


def read_fasta(path):
    """Records of a FASTA file as a list of (id, header line, sequence), in file order."""
    records, ids = [], set()
    header, parts = None, []
    try:
        with open_text(path) as lines:
            for number, line in enumerate(lines, 1):
                line = line.rstrip("\r\n")
                if line.startswith(">"):
                    if header is not None:
                        records.append((header, "".join(parts)))
                    header, parts = line, []
                elif header is None:
                    if line.strip():
                        raise InputError("%s:%d: sequence before the first '>' header" % (path, number))
                else:
                    parts.append(line.strip())
    except (OSError, EOFError, UnicodeDecodeError) as err:
        raise InputError("cannot read genome %s: %s" % (path, err))
    if header is not None:
        records.append((header, "".join(parts)))
    result = []
    for header, seq in records:
        words = header[1:].split()
        if not words:
            raise InputError("%s: a header line without an id" % path)
        if words[0] in ids:
            raise InputError("%s: record id %s occurs twice" % (path, words[0]))
        ids.add(words[0])
        result.append((words[0], header, seq))
    if not result:
        raise InputError("%s: no FASTA record" % path)
    return result


def read_gene_gff(path):
    """CDS features of a GFF file as Gene objects; complete genes only when
    the file marks partial ones (prodigal's partial=NN attribute)."""
    genes = []
    try:
        with open_text(path) as lines:
            for number, line in enumerate(lines, 1):
                if line.startswith("#") or not line.strip():
                    continue
                gene = parse_gff_line(line, "%s:%d" % (path, number))
                if gene is not None:
                    genes.append(gene)
    except (OSError, EOFError, UnicodeDecodeError) as err:
        raise InputError("cannot read genes %s: %s" % (path, err))
    return genes


def parse_gff_line(line, where):
    fields = line.rstrip("\r\n").split("\t")
    if len(fields) != 9:
        raise InputError("%s: a GFF line has 9 tab-separated fields, this one %d" % (where, len(fields)))
    if fields[2] != "CDS":
        return None
    try:
        begin, end = int(fields[3]), int(fields[4])
    except ValueError:
        raise InputError("%s: begin and end must be integers" % where)
    if begin < 1 or end < begin:
        raise InputError("%s: bad extent %d..%d" % (where, begin, end))
    if fields[6] not in ("+", "-"):
        raise InputError("%s: strand must be + or -, not %r" % (where, fields[6]))
    partial = re.search(r"(?:^|;)partial=([^;]*)", fields[8])
    if partial and partial.group(1) != "00":
        return None
    label = re.search(r"(?:^|;)ID=([^;]*)", fields[8])
    label = label.group(1) if label else "%s_%d_%d" % (fields[0], begin, end)
    return Gene(fields[0], begin, end, fields[6], label)


def run_prodigal(genome_path, workdir):
    """Runs prodigal on the genome (decompressed first when needed); returns the GFF path."""
    if shutil.which("prodigal") is None:
        raise InputError("no --genes given and prodigal is not installed")
    plain = os.path.join(workdir, "genome.fa")
    with open_text(genome_path) as src, open(plain, "w") as dst:
        shutil.copyfileobj(src, dst)
    gff = os.path.join(workdir, "genes.gff")
    print("%s: running prodigal on %s" % (PROG, genome_path), file=sys.stderr)
    done = subprocess.run(["prodigal", "-q", "-i", plain, "-f", "gff", "-o", gff],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        raise InputError("prodigal failed (status %d): %s" % (done.returncode, done.stderr.strip()))
    return gff


# ---------------------------------------------------------------------------
# Choosing the genes and the mutations

def eligible_genes(genes, lengths):
    """Long-enough genes that lie inside their record, in record then position order."""
    order = {rid: k for k, rid in enumerate(lengths)}
    chosen = []
    for gene in genes:
        if gene.record not in lengths:
            raise InputError("gene %s is on record %s, which the genome does not hold"
                             % (gene.label, gene.record))
        if gene.end > lengths[gene.record]:
            raise InputError("gene %s ends at %d, past the end of record %s (%d nt)"
                             % (gene.label, gene.end, gene.record, lengths[gene.record]))
        if gene.length() >= MIN_GENE_LENGTH:
            chosen.append(gene)
    chosen.sort(key=lambda g: (order[g.record], g.begin, g.end, g.strand))
    return chosen


def far_from_all(gene, taken):
    """True when the gap between the gene and every taken extent of its
    record ((begin, end) pairs sorted by begin) is at least MIN_GENE_GAP.
    Taken extents never overlap, so only the two neighbours need a look."""
    k = bisect.bisect_left(taken, (gene.begin, gene.end))
    for begin, end in taken[max(0, k - 1):k + 1]:
        gap = max(begin - gene.end, gene.begin - end) - 1
        if gap < MIN_GENE_GAP:
            return False
    return True


def choose_genes(candidates, count, rng):
    """Draws genes in a random order and keeps each that is far enough from
    those kept before, until `count` are kept."""
    order = list(candidates)
    rng.shuffle(order)
    taken = {}
    kept = []
    for gene in order:
        on_record = taken.setdefault(gene.record, [])
        if far_from_all(gene, on_record):
            bisect.insort(on_record, (gene.begin, gene.end))
            kept.append(gene)
            if len(kept) == count:
                return kept
    raise InputError("only %d genes of at least %d nt lie %d nt apart (of %d long genes); "
                     "ask for fewer with --n" % (len(kept), MIN_GENE_LENGTH, MIN_GENE_GAP, len(candidates)))


class Mutation:
    """One planted indel in original direct coordinates.

    An insertion puts `base` before original position `pos`; a deletion
    removes original position `pos`."""

    def __init__(self, gene, kind, pos, base):
        self.gene, self.kind, self.pos, self.base = gene, kind, pos, base

    def delta(self):
        return 1 if self.kind == "insertion" else -1


def mutation_at(gene, kind, offset, base=""):
    """The indel whose site is at `offset` of the mutated gene.

    Offsets count from the first base of the start codon along the gene. An
    insertion puts the new base before the original base at the offset; a
    deletion removes the base at the offset, so the next one moves onto it.
    `base` is given on the direct strand."""
    if gene.strand == "+":
        pos = gene.begin + offset
    else:
        at = gene.end - offset            # base at the offset, in direct coordinates
        pos = at + 1 if kind == "insertion" else at
    return Mutation(gene, kind, pos, base)


def draw_mutation(gene, rng):
    """An insertion or a deletion at a uniform offset of the gene's middle."""
    length = gene.length()
    offset = rng.randint(length * MIDDLE_FROM // 100, length * MIDDLE_TO // 100 - 1)
    kind = "insertion" if rng.random() < 0.5 else "deletion"
    base = rng.choice("ACGT") if kind == "insertion" else ""
    return mutation_at(gene, kind, offset, base)


# ---------------------------------------------------------------------------
# Applying the mutations

def site_after(mutation, shift):
    """The site in mutated coordinates, `shift` being the sum of the earlier
    mutations' deltas on the record."""
    if mutation.kind == "insertion":
        return mutation.pos + shift
    if mutation.gene.strand == "+":
        return mutation.pos + shift          # the base after the gap moved down onto pos
    return mutation.pos - 1 + shift          # the base just below the gap


def with_case_of(base, neighbour):
    return base.lower() if neighbour.islower() else base


def mutate_record(seq, mutations):
    """The mutated sequence of one record and its truth rows (without the record id)."""
    pieces, rows = [], []
    done, shift = 0, 0                      # original bases copied so far; sum of deltas
    for mut in sorted(mutations, key=lambda m: m.pos):
        gene = mut.gene
        pieces.append(seq[done:mut.pos - 1])
        if mut.kind == "insertion":
            pieces.append(with_case_of(mut.base, seq[mut.pos - 2]))
            done = mut.pos - 1
        else:
            done = mut.pos
        rows.append((gene.strand, gene.begin + shift, gene.end + shift + mut.delta(),
                     site_after(mut, shift), mut.kind, "+1" if mut.delta() > 0 else "-1"))
        shift += mut.delta()
    pieces.append(seq[done:])
    return "".join(pieces), rows


def plant(records, genes, count, seed):
    """Mutated records [(id, header, seq)] and truth rows [(record, ...)]."""
    rng = random.Random(seed)
    lengths = {rid: len(seq) for rid, _, seq in records}
    chosen = choose_genes(eligible_genes(genes, lengths), count, rng)
    by_record = {}
    for gene in chosen:
        by_record.setdefault(gene.record, []).append(draw_mutation(gene, rng))
    mutated, truth = [], []
    for rid, header, seq in records:
        new_seq, rows = mutate_record(seq, by_record.get(rid, []))
        mutated.append((rid, header, new_seq))
        truth.extend((rid,) + row for row in rows)
    return mutated, truth


# ---------------------------------------------------------------------------
# Writing

def write_atomically(path, write):
    """Writes through a temporary file in the same directory, renamed at the end."""
    folder = os.path.dirname(os.path.abspath(path))
    handle, tmp = tempfile.mkstemp(prefix="." + os.path.basename(path) + ".", dir=folder)
    try:
        with os.fdopen(handle, "w") as out:
            write(out)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def write_fasta(out, records):
    for _, header, seq in records:
        out.write(header + "\n")
        for k in range(0, len(seq), LINE_WIDTH):
            out.write(seq[k:k + LINE_WIDTH] + "\n")


def write_tsv(out, columns, rows):
    """A header line of the column names, then the rows, tab-separated."""
    out.write("\t".join(columns) + "\n")
    for row in rows:
        out.write("\t".join(str(v) for v in row) + "\n")


def parse_args(argv):
    parser = argparse.ArgumentParser(prog=PROG, description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 1)[1])
    parser.add_argument("genome", help="genome FASTA (.fa or .fa.gz)")
    parser.add_argument("--genes", help="GFF of the genes (default: run prodigal)")
    parser.add_argument("--n", type=int, default=200, help="frameshifts to plant (default 200)")
    parser.add_argument("--seed", type=int, required=True, help="random seed")
    parser.add_argument("--out-genome", required=True, help="mutated genome FASTA to write")
    parser.add_argument("--out-truth", required=True, help="truth table to write")
    args = parser.parse_args(argv)
    if args.n < 1:
        parser.error("--n must be at least 1")
    return args


def main(argv=None):
    args = parse_args(argv)
    try:
        records = read_fasta(args.genome)
        with tempfile.TemporaryDirectory() as workdir:
            gff = args.genes or run_prodigal(args.genome, workdir)
            genes = read_gene_gff(gff)
        mutated, truth = plant(records, genes, args.n, args.seed)
        write_atomically(args.out_genome, lambda out: write_fasta(out, mutated))
        write_atomically(args.out_truth, lambda out: write_tsv(out, TRUTH_COLUMNS, truth))
    except (InputError, OSError) as err:
        print("%s: %s" % (PROG, err), file=sys.stderr)
        return 1
    kinds = sum(1 for row in truth if row[5] == "insertion")
    print("%s: planted %d frameshifts (%d insertions, %d deletions) -> %s, %s"
          % (PROG, len(truth), kinds, len(truth) - kinds, args.out_genome, args.out_truth),
          file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
