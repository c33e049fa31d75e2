"""Frames, strands and sequence text shared by the synthetic genome generators
(examples/generate_example.py and bench/gen_scenario.py) and the benchmark's
inputs (bench/peer_inputs.py). Python 3 standard
library only.

Coordinates are 1-based and inclusive. A CDS's frame is +1..+3 on the direct
strand, counted from its begin, and -1..-3 on the reverse strand, counted from
its end and the genome's end; curves hold the six frames in the order
+1 +2 +3 -1 -2 -3.
"""
import bisect
import re

STOPS = ("TAA", "TAG", "TGA")
COMPLEMENT = str.maketrans("ACGTacgt", "TGCAtgca")
# The standard genetic code (table 11): codon -> amino acid, stops as *.
_AMINO_ACIDS_TCAG = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG"
GENETIC_CODE = {a + b + c: _AMINO_ACIDS_TCAG[16 * i + 4 * j + k]
                for i, a in enumerate("TCAG") for j, b in enumerate("TCAG") for k, c in enumerate("TCAG")}


def revcomp(seq):
    """Reverse complement."""
    return seq.translate(COMPLEMENT)[::-1]


def translate(seq):
    """The codons of `seq` as amino acids (a stop is *), X for a codon with a
    letter other than A, C, G, T."""
    return "".join(GENETIC_CODE.get(seq[k:k + 3], "X") for k in range(0, len(seq) - 2, 3))


def direct_frame(begin):
    """Frame of a direct-strand CDS whose start codon begins at `begin`."""
    return (begin - 1) % 3 + 1


def reverse_frame(end, genome_size):
    """Frame of a reverse-strand CDS whose start codon begins (reading) at `end`."""
    return -((genome_size - end) % 3) - 1


def frame_of(strand, begin, end, genome_size):
    """Frame of a CDS begin..end of the strand (> 0: direct)."""
    return direct_frame(begin) if strand > 0 else reverse_frame(end, genome_size)


def frame_index(frame):
    """Curve column of a frame: +1 +2 +3 -1 -2 -3 -> 0..5."""
    return frame - 1 if frame > 0 else 2 - frame


def wrap(seq, width=60):
    """The sequence in lines of `width` letters, each ending with a line feed."""
    return "".join(seq[k:k + width] + "\n" for k in range(0, len(seq), width))


def find_orfs(genome):
    """Every maximal ORF on both strands: (begin, end, strand), 1-based,
    stop codon included; a direct ORF starts at the first ATG after the
    previous in-frame stop, a reverse one at the last CAT before the next
    in-frame reverse stop (the first ATG in its reading direction)."""
    size = len(genome)

    def positions(pattern):
        by_phase = ([], [], [])
        for m in re.finditer("(?=%s)" % pattern, genome):
            by_phase[m.start() % 3].append(m.start())
        return by_phase

    stops = positions("TAA|TAG|TGA")
    starts = positions("ATG")
    rstops = positions("TTA|CTA|TCA")
    rstarts = positions("CAT")
    orfs = []
    for phase in range(3):
        atg = starts[phase]
        previous = phase - 3
        for stop in stops[phase]:
            k = bisect.bisect_right(atg, previous)
            if k < len(atg) and atg[k] < stop:
                orfs.append((atg[k] + 1, stop + 3, 1))
            previous = stop
        cat = rstarts[phase]
        bounds = rstops[phase] + [size + phase]
        for stop, following in zip(bounds, bounds[1:]):
            k = bisect.bisect_left(cat, following) - 1
            if k >= 0 and cat[k] > stop:
                orfs.append((stop + 1, cat[k] + 3, -1))
    return orfs
