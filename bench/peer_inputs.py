#!/usr/bin/env python3
"""Inputs of bench/peer_ratios.sh, the suite and its peer programs side by
side, all made from one genome FASTA file (standard library only).

  genome.fa                the genome, as read
  cds.txt                  CDS lines for Dexolin ("<label> <frame> <b> <e> ...")
  regions_direct.txt       the same segments as samtools region lists, one
  regions_reverse.txt        per strand (the reverse ones read with -i)
  cds.bed                  the same segments as BED lines with their strand
  dna.pat, dna.emboss      10 DNA patterns of 8 bp, 1 mismatch (qvx, fuzznuc)
  proteins.fa              translations of the longest ORFs of the genome
  prot.pat, prot.emboss    10 protein patterns of 6 aa, 1 mismatch (qvx, fuzzpro)

The CDSs are ORFs of the genome (both strands, at least 300 nt); a share of
them is given as two segments that overlap by one nucleotide, as a -1
frameshift joins them, so that the segments outnumber the CDSs. The output
depends only on the genome and the options.
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from genome_frames import find_orfs, frame_of, revcomp, translate, wrap  # noqa: E402

AMINO_ACIDS = "ACDEFGHIKLMNPQRSTVWY"


def read_genome(path):
    name, letters = None, []
    with open(path) as handle:
        for line in handle:
            if line.startswith(">"):
                if name is not None:
                    break
                name = line[1:].split()[0] if line[1:].split() else "genome"
            else:
                letters.append(line.strip())
    return name, "".join(letters).upper()


def split_segments(orf, rng, share):
    """The segments of one CDS: whole, or two overlapping by one nucleotide."""
    begin, end, _ = orf
    if rng.random() >= share or end - begin < 200:
        return [(begin, end)]
    cut = rng.randint(begin + 90, end - 90)
    return [(begin, cut), (cut, end)]


def write_cds_inputs(out, chrom, genome, orfs, count, share, rng):
    long_orfs = [o for o in orfs if o[1] - o[0] + 1 >= 300]
    chosen = sorted(rng.sample(long_orfs, min(count, len(long_orfs))))
    segments = 0
    with open(os.path.join(out, "cds.txt"), "w") as cds, \
            open(os.path.join(out, "cds.bed"), "w") as bed, \
            open(os.path.join(out, "regions_direct.txt"), "w") as direct, \
            open(os.path.join(out, "regions_reverse.txt"), "w") as reverse:
        for number, orf in enumerate(chosen, 1):
            strand = orf[2]
            parts = split_segments(orf, rng, share)
            segments += len(parts)
            frame = frame_of(strand, orf[0], orf[1], len(genome))
            coords = " ".join("%d %d" % part for part in parts)
            cds.write("cds%05d %d %s\n" % (number, frame, coords))
            regions = direct if strand > 0 else reverse
            for b, e in parts:
                bed.write("%s\t%d\t%d\tcds%05d\t0\t%s\n"
                          % (chrom, b - 1, e, number, "+" if strand > 0 else "-"))
                regions.write("%s:%d-%d\n" % (chrom, b, e))
    return len(chosen), segments


def write_patterns(out, stem, patterns):
    with open(os.path.join(out, stem + ".pat"), "w") as qvx:
        for pattern in patterns:
            qvx.write("%s 1\n" % pattern)
    with open(os.path.join(out, stem + ".emboss"), "w") as emboss:
        for number, pattern in enumerate(patterns, 1):
            emboss.write(">p%d <mismatch=1>\n%s\n" % (number, pattern))


def write_proteins(out, genome, orfs, count):
    longest = sorted(orfs, key=lambda o: (-(o[1] - o[0]), o[0]))[:count]
    residues = 0
    with open(os.path.join(out, "proteins.fa"), "w") as handle:
        for number, (begin, end, strand) in enumerate(sorted(longest), 1):
            dna = genome[begin - 1:end]
            protein = translate(dna if strand > 0 else revcomp(dna)).rstrip("*")
            residues += len(protein)
            handle.write(">orf%05d %d..%d %s\n%s" % (number, begin, end, "+-"[strand < 0],
                                                    wrap(protein)))
    return len(longest), residues


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--genome", required=True, help="genome FASTA file (first record used)")
    parser.add_argument("--out", required=True, help="directory of the inputs (created)")
    parser.add_argument("--cds", type=int, default=5000, help="CDSs for Dexolin and its peers")
    parser.add_argument("--split-share", type=float, default=0.76,
                        help="share of the CDSs given as two segments")
    parser.add_argument("--proteins", type=int, default=20000, help="proteins to translate")
    parser.add_argument("--seed", type=int, default=15, help="random seed")
    args = parser.parse_args(argv)

    os.makedirs(args.out, exist_ok=True)
    rng = random.Random(args.seed)
    chrom, genome = read_genome(args.genome)
    with open(os.path.join(args.out, "genome.fa"), "w") as handle:
        handle.write(">%s\n%s" % (chrom, wrap(genome)))
    orfs = find_orfs(genome)
    cds, segments = write_cds_inputs(args.out, chrom, genome, orfs, args.cds, args.split_share,
                                     rng)
    write_patterns(args.out, "dna", ["".join(rng.choice("ACGT") for _ in range(8))
                                     for _ in range(10)])
    write_patterns(args.out, "prot", ["".join(rng.choice(AMINO_ACIDS) for _ in range(6))
                                      for _ in range(10)])
    proteins, residues = write_proteins(args.out, genome, orfs, args.proteins)
    print("genome %s: %d nt; %d CDSs in %d segments; %d proteins, %d residues"
          % (chrom, len(genome), cds, segments, proteins, residues))


if __name__ == "__main__":
    main()
