#!/usr/bin/env python3
"""Score frameshift reports against a table of planted frameshifts.

  score_frameshifts.py loci  FOUND.tsv TRUTH.tsv [--background UNMUTATED.tsv] [--json | --summary]
  score_frameshifts.py calls FOUND.tsv TRUTH.tsv [--json | --summary]

FOUND is a frameshifts.tsv (tab-separated, header line; columns record strand
start end kind strength up_label up_begin up_end up_frame down_label
down_begin down_end down_frame [site direction score call]); TRUTH is the
table of bench/plant_frameshifts.py.

loci: trevane's own loci (rows with an empty kind are skipped). A locus
matches a planted site when it is on the site's record and strand, its
region start..end overlaps the planted gene, every CDS part it names overlaps
the gene (a missing part, NULL 0 0 0, is not checked; a locus without any part
matches nothing), and min(|site - start|, |site - end|) <= 300.
recall = planted sites matched by a locus / planted; precision = loci that
match a site / all loci; also per kind and per strength. With --background
(the frameshifts.tsv of the same run on the unmutated genome), a locus is
background when a locus of that run lies on the same record and strand with
an overlapping region, coordinates mapped back through the planted indels;
precision is then also given over the loci that are not background.

calls: rows whose call is `frameshift`. A call matches a planted site on the
same record and strand when |call site - planted site| <= 300. recall =
planted sites matched / planted; precision = calls that match a site / all
calls. For each matched site the nearest matching call gives the distance
(median, 90th percentile by nearest rank, share within 10 nt) and the
direction (share equal to the planted one).

Output: a table on standard output; --json prints every figure as JSON,
--summary one line of the overall figures (key=value, tab-separated).
"""

import argparse
import bisect
import json
import math
import statistics
import sys

PROG = "score_frameshifts"
MAX_DISTANCE = 300       # nt between a site and a locus end, or a call's site
CLOSE_DISTANCE = 10      # a call this near the planted site counts as exact
LOCUS_COLUMNS = ("record", "strand", "start", "end", "kind", "strength",
                 "up_label", "up_begin", "up_end", "up_frame",
                 "down_label", "down_begin", "down_end", "down_frame")
CALL_COLUMNS = ("site", "direction", "score", "call")
TRUTH_COLUMNS = ("record", "strand", "gene_begin", "gene_end", "site", "kind", "direction")
LOCI_RULE = ("a locus matches a planted site on its record and strand when its region start..end "
             "and every CDS part it names overlap the planted gene and "
             "min(|site-start|, |site-end|) <= %d" % MAX_DISTANCE)
CALLS_RULE = ("a frameshift call matches a planted site on its record and strand when "
              "|call site - planted site| <= %d; distance and direction from the nearest matching call"
              % MAX_DISTANCE)


class InputError(Exception):
    """Malformed input: reported as one message, status 1."""


# ---------------------------------------------------------------------------
# Reading

def read_rows(path, required):
    """Rows of a tab-separated table with a header line, as (line number, dict)."""
    try:
        with open(path) as lines:
            header = lines.readline().rstrip("\r\n").split("\t")
            missing = [c for c in required if c not in header]
            if missing:
                raise InputError("%s: the header line lacks the column(s) %s" % (path, " ".join(missing)))
            rows = []
            for number, line in enumerate(lines, 2):
                line = line.rstrip("\r\n")
                if not line:
                    continue
                fields = line.split("\t")
                if len(fields) != len(header):
                    raise InputError("%s:%d: %d fields, the header has %d"
                                     % (path, number, len(fields), len(header)))
                rows.append((number, dict(zip(header, fields))))
            return rows
    except (OSError, UnicodeDecodeError) as err:
        raise InputError("cannot read %s: %s" % (path, err))


def to_int(row, column, where):
    try:
        return int(row[column])
    except ValueError:
        raise InputError("%s: column %s must be an integer, not %r" % (where, column, row[column]))


def check_strand(row, where):
    if row["strand"] not in ("+", "-"):
        raise InputError("%s: strand must be + or -, not %r" % (where, row["strand"]))
    return row["strand"]


class Site:
    """One planted frameshift of the truth table."""

    def __init__(self, row, where):
        self.record, self.strand = row["record"], check_strand(row, where)
        self.gene_begin = to_int(row, "gene_begin", where)
        self.gene_end = to_int(row, "gene_end", where)
        self.site = to_int(row, "site", where)
        self.kind = row["kind"]
        if self.kind not in ("insertion", "deletion"):
            raise InputError("%s: kind must be insertion or deletion, not %r" % (where, self.kind))
        self.direction = to_int(row, "direction", where)


class Locus:
    """One row of a frameshifts.tsv: its region and the CDS parts it names."""

    def __init__(self, row, where):
        self.record, self.strand = row["record"], check_strand(row, where)
        self.start, self.end = to_int(row, "start", where), to_int(row, "end", where)
        if self.start > self.end:
            raise InputError("%s: start %d is past end %d" % (where, self.start, self.end))
        self.kind, self.strength = row["kind"], row["strength"]
        self.parts = []
        for side in ("up", "down"):
            begin, end = to_int(row, side + "_begin", where), to_int(row, side + "_end", where)
            if begin != 0 or end != 0:
                self.parts.append((begin, end))


class Call:
    """One frameshift call: a locus row with its site and direction."""

    def __init__(self, row, where):
        self.record, self.strand = row["record"], check_strand(row, where)
        self.site = to_int(row, "site", where)
        self.direction = to_int(row, "direction", where)


def read_truth(path):
    return [Site(row, "%s:%d" % (path, n)) for n, row in read_rows(path, TRUTH_COLUMNS)]


def read_loci(path):
    """trevane's loci of a frameshifts.tsv (rows with a kind)."""
    return [Locus(row, "%s:%d" % (path, n)) for n, row in read_rows(path, LOCUS_COLUMNS) if row["kind"]]


def read_calls(path):
    """The rows of a frameshifts.tsv whose call is `frameshift`."""
    rows = read_rows(path, ("record", "strand") + CALL_COLUMNS)
    return [Call(row, "%s:%d" % (path, n)) for n, row in rows if row["call"] == "frameshift"]


# ---------------------------------------------------------------------------
# Indexes

def overlaps(begin1, end1, begin2, end2):
    return begin1 <= end2 and begin2 <= end1


class SiteIndex:
    """Planted sites by (record, strand), sorted by position, for range queries."""

    def __init__(self, sites):
        self.by_key = {}
        for k, site in enumerate(sites):
            self.by_key.setdefault((site.record, site.strand), []).append((site.site, k))
        for entries in self.by_key.values():
            entries.sort()

    def within(self, record, strand, low, high):
        """Indexes of the sites at positions low..high."""
        entries = self.by_key.get((record, strand), [])
        first = bisect.bisect_left(entries, (low, -1))
        last = bisect.bisect_right(entries, (high, math.inf))
        return [k for _, k in entries[first:last]]


class IntervalIndex:
    """Regions by (record, strand); answers 'does any region overlap a..b'."""

    def __init__(self, regions):
        grouped = {}
        for record, strand, start, end in regions:
            grouped.setdefault((record, strand), []).append((start, end))
        self.by_key = {}
        for key, spans in grouped.items():
            spans.sort()
            highest, reach = [], -math.inf
            for _, end in spans:
                reach = max(reach, end)
                highest.append(reach)
            self.by_key[key] = ([s for s, _ in spans], highest)

    def any_overlap(self, record, strand, start, end):
        starts, highest = self.by_key.get((record, strand), ([], []))
        k = bisect.bisect_right(starts, end)
        return k > 0 and highest[k - 1] >= start


class CoordinateMap:
    """Maps positions of the mutated genome back to the unmutated one.

    Past an insertion's site the mutated genome is one base longer; past a
    deletion's gap (before the site on the + strand, after it on the -
    strand) one base shorter."""

    def __init__(self, sites):
        steps = {}
        for site in sites:
            if site.kind == "insertion":
                boundary, shift = site.site, -1
            else:
                boundary, shift = (site.site - 1 if site.strand == "+" else site.site), 1
            steps.setdefault(site.record, []).append((boundary, shift))
        self.by_record = {}
        for record, pairs in steps.items():
            pairs.sort()
            total, sums = 0, []
            for _, shift in pairs:
                total += shift
                sums.append(total)
            self.by_record[record] = ([b for b, _ in pairs], sums)

    def original(self, record, position):
        boundaries, sums = self.by_record.get(record, ([], []))
        k = bisect.bisect_left(boundaries, position)      # boundaries strictly below position
        return position + (sums[k - 1] if k else 0)


# ---------------------------------------------------------------------------
# Mode a: trevane's loci

def locus_matches(locus, site):
    if (locus.record, locus.strand) != (site.record, site.strand):
        return False
    if not locus.parts or not overlaps(locus.start, locus.end, site.gene_begin, site.gene_end):
        return False
    if any(not overlaps(b, e, site.gene_begin, site.gene_end) for b, e in locus.parts):
        return False
    return min(abs(site.site - locus.start), abs(site.site - locus.end)) <= MAX_DISTANCE


def matched_sites(locus, sites, index):
    """Indexes of the planted sites the locus matches."""
    near = set(index.within(locus.record, locus.strand, locus.start - MAX_DISTANCE, locus.start + MAX_DISTANCE))
    near.update(index.within(locus.record, locus.strand, locus.end - MAX_DISTANCE, locus.end + MAX_DISTANCE))
    return sorted(k for k in near if locus_matches(locus, sites[k]))


def is_background(locus, earlier, mapping):
    start = mapping.original(locus.record, locus.start)
    end = mapping.original(locus.record, locus.end)
    return earlier.any_overlap(locus.record, locus.strand, start, end)


def ratio(part, whole):
    return part / whole if whole else None


def loci_group(name, loci, hits, background, planted):
    """Figures of one group of loci (all, one kind or one strength)."""
    sites = set()
    for k in loci:
        sites.update(hits[k])
    group = {"group": name, "loci": len(loci), "matched_loci": sum(1 for k in loci if hits[k]),
             "sites_matched": len(sites)}
    group["recall"] = ratio(group["sites_matched"], planted)
    group["precision"] = ratio(group["matched_loci"], len(loci))
    if background is not None:
        kept = [k for k in loci if not background[k]]
        group["background_loci"] = len(loci) - len(kept)
        group["precision_without_background"] = ratio(sum(1 for k in kept if hits[k]), len(kept))
    return group


def score_loci(loci, sites, earlier=None):
    """Mode a figures; `earlier` holds the unmutated run's loci, or None."""
    index = SiteIndex(sites)
    hits = [matched_sites(locus, sites, index) for locus in loci]
    background = None
    if earlier is not None:
        regions = IntervalIndex((l.record, l.strand, l.start, l.end) for l in earlier)
        mapping = CoordinateMap(sites)
        background = [is_background(locus, regions, mapping) for locus in loci]
    groups = [loci_group("all", range(len(loci)), hits, background, len(sites))]
    for field in ("kind", "strength"):
        for value in sorted({getattr(l, field) for l in loci}):
            members = [k for k, l in enumerate(loci) if getattr(l, field) == value]
            groups.append(loci_group("%s=%s" % (field, value or "-"), members, hits, background, len(sites)))
    result = {"mode": "loci", "rule": LOCI_RULE, "planted": len(sites), "groups": groups}
    if background is not None:
        real = set()
        for k, locus_hits in enumerate(hits):
            if not background[k]:
                real.update(locus_hits)
        result["recall_without_background"] = ratio(len(real), len(sites))
    return result


# ---------------------------------------------------------------------------
# Mode b: refined calls

def nearest_rank(values, share):
    """The nearest-rank percentile of sorted values."""
    return values[max(0, math.ceil(share * len(values)) - 1)]


def nearest_call(site, calls, index):
    """(distance, call) of the matching call nearest to the site, or None."""
    best = None
    for k in index.within(site.record, site.strand, site.site - MAX_DISTANCE, site.site + MAX_DISTANCE):
        distance = abs(calls[k].site - site.site)
        if best is None or distance < best[0]:
            best = (distance, calls[k])
    return best


def calls_group(name, nearest):
    """Recall, distance and direction figures over the planted sites of a group."""
    found = [n for n in nearest if n is not None]
    group = {"group": name, "planted": len(nearest), "sites_matched": len(found),
             "recall": ratio(len(found), len(nearest))}
    distances = sorted(n[0] for n in found)
    group["distance_median"] = statistics.median(distances) if distances else None
    group["distance_p90"] = nearest_rank(distances, 0.9) if distances else None
    group["within_%d" % CLOSE_DISTANCE] = ratio(sum(1 for d in distances if d <= CLOSE_DISTANCE), len(found))
    group["direction_right"] = ratio(sum(1 for n in found if n[2]), len(found))
    return group


def score_calls(calls, sites):
    """Mode b figures."""
    call_index = SiteIndex(calls)          # a Call has record, strand and site, as a Site
    site_index = SiteIndex(sites)
    nearest = []
    for site in sites:
        best = nearest_call(site, calls, call_index)
        nearest.append(None if best is None else (best[0], best[1], best[1].direction == site.direction))
    matching = sum(1 for call in calls
                   if site_index.within(call.record, call.strand, call.site - MAX_DISTANCE, call.site + MAX_DISTANCE))
    groups = [calls_group("all", nearest)]
    for kind in sorted({s.kind for s in sites}):
        groups.append(calls_group("planted=" + kind, [n for n, s in zip(nearest, sites) if s.kind == kind]))
    return {"mode": "calls", "rule": CALLS_RULE, "planted": len(sites), "calls": len(calls),
            "matched_calls": matching, "precision": ratio(matching, len(calls)), "groups": groups}


# ---------------------------------------------------------------------------
# Output

def show(value, percent):
    if value is None:
        return "-"
    if percent:
        return "%.1f%%" % (100 * value)
    return "%g" % value


def print_table(columns, rows, out):
    """columns: (title, key, is a share); first column left-aligned, others right-aligned."""
    cells = [[title for title, _, _ in columns]]
    cells += [[row["group"]] + [show(row.get(key), percent) for _, key, percent in columns[1:]] for row in rows]
    widths = [max(len(r[c]) for r in cells) for c in range(len(columns))]
    for r in cells:
        out.write("  ".join([r[0].ljust(widths[0])] + [r[c].rjust(widths[c]) for c in range(1, len(r))]) + "\n")


def print_loci(result, out):
    out.write("trevane loci against %d planted sites\n%s\n" % (result["planted"], result["rule"]))
    columns = [("group", "group", False), ("loci", "loci", False), ("matched", "matched_loci", False),
               ("sites", "sites_matched", False), ("recall", "recall", True), ("precision", "precision", True)]
    if "recall_without_background" in result:
        columns += [("background", "background_loci", False),
                    ("precision-bg", "precision_without_background", True)]
    print_table(columns, result["groups"], out)
    if "recall_without_background" in result:
        out.write("recall counting non-background loci only: %s\n"
                  % show(result["recall_without_background"], True))


def print_calls(result, out):
    out.write("frameshift calls against %d planted sites\n%s\n" % (result["planted"], result["rule"]))
    out.write("calls %d, matching %d, precision %s\n"
              % (result["calls"], result["matched_calls"], show(result["precision"], True)))
    columns = [("group", "group", False), ("planted", "planted", False), ("found", "sites_matched", False),
               ("recall", "recall", True), ("median-nt", "distance_median", False),
               ("p90-nt", "distance_p90", False), ("within-%d" % CLOSE_DISTANCE, "within_%d" % CLOSE_DISTANCE, True),
               ("direction", "direction_right", True)]
    print_table(columns, result["groups"], out)


SUMMARY_KEYS = {"loci": (("count", "loci"), ("recall", "recall"), ("precision", "precision"),
                         ("precision_bg", "precision_without_background"), ("background", "background_loci")),
                "calls": (("recall", "recall"), ("median", "distance_median"), ("p90", "distance_p90"),
                          ("within%d" % CLOSE_DISTANCE, "within_%d" % CLOSE_DISTANCE),
                          ("direction", "direction_right"))}


def print_summary(result, out):
    """One line of the overall figures, key=value, tab-separated (for scripts)."""
    overall = dict(result["groups"][0])
    if result["mode"] == "calls":
        overall.update(count=result["calls"], precision=result["precision"])
        keys = (("count", "count"), ("precision", "precision")) + SUMMARY_KEYS["calls"]
    else:
        keys = SUMMARY_KEYS["loci"]
    shares = {"recall", "precision", "precision_without_background",
              "within_%d" % CLOSE_DISTANCE, "direction_right"}
    fields = ["%s=%s" % (name, show(overall.get(key), key in shares)) for name, key in keys]
    out.write("\t".join(fields) + "\n")


def parse_args(argv):
    parser = argparse.ArgumentParser(prog=PROG, description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 1)[1])
    parser.add_argument("mode", choices=("loci", "calls"), help="what to score")
    parser.add_argument("found", help="frameshifts.tsv of the mutated genome")
    parser.add_argument("truth", help="truth table of plant_frameshifts.py")
    parser.add_argument("--background", help="loci: frameshifts.tsv of the same run on the unmutated genome")
    output = parser.add_mutually_exclusive_group()
    output.add_argument("--json", action="store_true", help="print the figures as JSON")
    output.add_argument("--summary", action="store_true",
                        help="print one line of the overall figures, key=value, tab-separated")
    args = parser.parse_args(argv)
    if args.background and args.mode != "loci":
        parser.error("--background belongs to the loci mode")
    return args


def main(argv=None):
    args = parse_args(argv)
    try:
        sites = read_truth(args.truth)
        if args.mode == "loci":
            earlier = read_loci(args.background) if args.background else None
            result = score_loci(read_loci(args.found), sites, earlier)
        else:
            result = score_calls(read_calls(args.found), sites)
    except InputError as err:
        print("%s: %s" % (PROG, err), file=sys.stderr)
        return 1
    if args.json:
        json.dump(result, sys.stdout, indent=1)
        sys.stdout.write("\n")
    elif args.summary:
        print_summary(result, sys.stdout)
    elif args.mode == "loci":
        print_loci(result, sys.stdout)
    else:
        print_calls(result, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
