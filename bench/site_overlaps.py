#!/usr/bin/env python3
"""Planted sites by the overlap of their gene's two open frames.

  site_overlaps.py FOUND.tsv TRUTH.tsv CANDIDATES [--limit N]

FOUND is a frameshifts.tsv (trevane's loci are its rows with a kind), TRUTH
the table of bench/plant_frameshifts.py, CANDIDATES the open-frame list the
pipeline gave trevane (work/<record>/precds_frame.txt: label begin end frame,
the stop codon included). For each planted site: the up part is the open
frame of the site's strand in the gene's first frame that holds the gene's
first codon and ends inside the gene, the down part the open frame that ends with the gene; their
overlap runs from the down part's first base to the up part's last (on the
- strand mirrored). trevane rates a frame change between two CDSs only when
they overlap by more than LIMIT (60) nt. Prints, for the sites above and at
or below LIMIT (and those without both parts in the list), how many there
are and how many a locus matches (the rule of score_frameshifts.py loci).
"""

import argparse
import sys

import score_frameshifts as scoring

PROG = "site_overlaps"


def read_open_frames(path):
    """(begin, end, frame) of every candidate, by strand sign."""
    frames = {"+": [], "-": []}
    with open(path) as f:
        for n, line in enumerate(f, 1):
            fields = line.split()
            if len(fields) != 4:
                raise scoring.InputError("%s:%d: not `label begin end frame`" % (path, n))
            begin, end, frame = int(fields[1]), int(fields[2]), int(fields[3])
            frames["+" if frame > 0 else "-"].append((begin, end))
    return frames


def part_overlap(site, frames):
    """The overlap of the gene's two open frames, or None when one is missing."""
    spans = frames[site.strand]
    if site.strand == "+":
        up = [e for b, e in spans if b <= site.gene_begin <= e < site.gene_end and (site.gene_begin - b) % 3 == 0]
        down = [b for b, e in spans if e == site.gene_end]
        return min(up) - down[0] + 1 if up and down else None
    up = [b for b, e in spans if site.gene_begin < b <= site.gene_end <= e and (e - site.gene_end) % 3 == 0]
    down = [e for b, e in spans if b == site.gene_begin]
    return down[0] - max(up) + 1 if up and down else None


def group_of(overlap, limit):
    if overlap is None:
        return "no two open frames"
    return "more than %d nt" % limit if overlap > limit else "%d nt or less" % limit


def tally(loci, sites, frames, limit):
    index = scoring.SiteIndex(sites)
    found = set()
    for locus in loci:
        found.update(scoring.matched_sites(locus, sites, index))
    groups = {}
    for k, site in enumerate(sites):
        name = group_of(part_overlap(site, frames), limit)
        counts = groups.setdefault(name, [0, 0])
        counts[0] += 1
        counts[1] += k in found
    return groups


def main(argv=None):
    ap = argparse.ArgumentParser(prog=PROG, description="Planted sites by the overlap of their two open frames.")
    ap.add_argument("found")
    ap.add_argument("truth")
    ap.add_argument("candidates")
    ap.add_argument("--limit", type=int, default=60)
    args = ap.parse_args(argv)
    try:
        groups = tally(scoring.read_loci(args.found), scoring.read_truth(args.truth),
                       read_open_frames(args.candidates), args.limit)
    except (OSError, ValueError, scoring.InputError) as e:
        sys.exit("%s: %s" % (PROG, e))
    print("overlap of the two open frames\tsites\tfound by a locus")
    for name, (sites, found) in sorted(groups.items()):
        print("%s\t%d\t%d" % (name, sites, found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
