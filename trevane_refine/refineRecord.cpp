// Loci of one record (see refineRecord.h).
#include "refineRecord.h"

#include <algorithm>
#include <tuple>

#include "callRule.h"
#include "codingEvidence.h"
#include "locusPairs.h"

namespace {

// A candidate pair whose two parts both passed the coding test, with its full verdict.
struct Evaluated {
    FramePair pair;
    LocusVerdict verdict;
    bool taken = false;  // a trevane locus stands for it
};

// Candidate labels by strand, frame and the last base of the stop codon (reading coordinates).
using LabelKey = std::tuple<int, int, long>;
using LabelIndex = std::vector<std::pair<LabelKey, std::string>>;

// Candidates whose region PartRegion cannot place are left out. The stable sort keeps candidates
// with equal keys in input order, so a lookup returns the first such candidate's label.
LabelIndex sLabels(const RecordStrands& strands, const std::vector<Part>& candidates)
{
    LabelIndex index;
    for (const Part& c : candidates) {
        int strand = 0;
        OpenRegion region;
        if (PartRegion(strands, c, &strand, &region))
            index.emplace_back(LabelKey(strand, region.frame, region.end), c.label);
    }
    std::stable_sort(index.begin(), index.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return index;
}

std::string sLabelOf(const LabelIndex& index, int strand, const OpenRegion& region)
{
    // The binary search relies on the index being sorted by key, as sLabels leaves it; a key that
    // no candidate has gives "-".
    const LabelKey key(strand, region.frame, region.end);
    const auto it =
        std::lower_bound(index.begin(), index.end(), key,
                         [](const auto& entry, const LabelKey& k) { return entry.first < k; });
    return it != index.end() && it->first == key ? it->second : "-";
}

// Builds the row for a coding pair that no trevane locus stood for.
ReportRow sScanRow(const RecordInput& input, const LabelIndex& labels, const Evaluated& e)
{
    ReportRow row;
    const RecordStrands& strands = *input.strands;
    row.locus.record = input.record;
    // Strand 0 is shown as '+', and any other value as '-'.
    row.locus.strand = e.pair.strand == 0 ? '+' : '-';
    row.locus.up =
        RegionPart(strands, e.pair.strand, e.pair.up, sLabelOf(labels, e.pair.strand, e.pair.up));
    row.locus.down = RegionPart(strands, e.pair.strand, e.pair.down,
                                sLabelOf(labels, e.pair.strand, e.pair.down));
    // Taking the min of the begins and the max of the ends gives the span whichever part lies
    // leftmost.
    row.locus.start = std::min(row.locus.up.begin, row.locus.down.begin);
    row.locus.end = std::max(row.locus.up.end, row.locus.down.end);
    row.hasPair = true;
    row.pair = e.pair;
    row.verdict = e.verdict;
    return row;
}

// The best-scoring pair a trevane locus stands for, if any.
bool sBestLocusPair(const RecordInput& input, const CodingEvidence* ev, const TrevaneLocus& locus,
                    const ModelSettings& settings, Evaluated* best)
{
    bool found = false;
    // Each pair is scored with EvaluatePair alone, without the coding test the scan applies, so a
    // locus can report a pair that the scan dropped.
    for (const FramePair& pair : PairsOfLocus(*input.strands, locus)) {
        const LocusVerdict v = EvaluatePair(input.strands->strand[pair.strand], ev[pair.strand],
                                            ev[1 - pair.strand], pair, settings);
        // The first pair is always taken; later pairs replace it only with a strictly higher
        // score, so ties keep the earliest pair.
        if (!found || v.score > best->verdict.score) *best = {pair, v, false};
        found = true;
    }
    return found;
}

ReportRow sLocusRow(const RecordInput& input, const CodingEvidence* ev, const TrevaneLocus& locus,
                    const ModelSettings& settings, std::vector<Evaluated>* scanned, size_t* matched)
{
    ReportRow row;
    row.locus = locus;
    Evaluated best;
    // With no pair, the row keeps only trevane's columns, hasPair stays false and the locus is not
    // counted as matched.
    if (!sBestLocusPair(input, ev, locus, settings, &best)) return row;
    ++*matched;
    row.hasPair = true;
    row.pair = best.pair;
    row.verdict = best.verdict;
    const auto less = [](const Evaluated& a, const Evaluated& b) {
        return PairLess(a.pair, b.pair);
    };
    // The binary search assumes scanned is ordered by PairLess. lower_bound together with
    // !less(best, *it) finds an equal pair, and only the first equal entry is marked taken.
    auto it = std::lower_bound(scanned->begin(), scanned->end(), best, less);
    if (it != scanned->end() && !less(best, *it)) it->taken = true;
    return row;
}

}  // namespace

std::vector<ReportRow> RefineRecord(const RecordInput& input, const ModelSettings& settings,
                                    RecordCounts* counts)
{
    // ev is indexed by strand: a pair's own evidence is ev[strand] and the opposite strand's is
    // ev[1 - strand].
    const CodingEvidence ev[2] = {CodingEvidence(*input.scan, false),
                                  CodingEvidence(*input.scan, true)};
    std::vector<Evaluated> scanned;
    const std::vector<FramePair> pairs = PairsOfCandidates(*input.strands, input.candidates);
    counts->pairs = pairs.size();
    for (const FramePair& pair : pairs) {
        const CodingEvidence& own = ev[pair.strand];
        LocusVerdict v = MeasureFrameshift(own, ev[1 - pair.strand], pair, settings);
        // Pairs whose parts do not both code are dropped before weighing, so codingPairs counts
        // only the survivors.
        if (!BothPartsCoding(v, settings)) continue;
        WeighAlternatives(input.strands->strand[pair.strand], own, pair, settings, &v);
        DecideCall(input.strands->strand[pair.strand], pair, settings, &v);
        scanned.push_back({pair, v, false});
    }
    counts->codingPairs = scanned.size();
    std::vector<ReportRow> rows;
    // Locus rows must be built before the scan rows, because building them sets the taken marks
    // that decide which scanned pairs still get their own row.
    for (const TrevaneLocus& locus : input.loci)
        rows.push_back(sLocusRow(input, ev, locus, settings, &scanned, &counts->lociMatched));
    const LabelIndex labels = sLabels(*input.strands, input.candidates);
    for (const Evaluated& e : scanned)
        if (!e.taken) rows.push_back(sScanRow(input, labels, e));
    // Genes are built for both locus rows and scan rows, but only when the row has a pair called a
    // frameshift.
    for (ReportRow& row : rows)
        if (row.hasPair && row.verdict.call == Call::kFrameshift)
            row.gene =
                MakeFrameshiftGene(input.strands->strand[row.pair.strand], ev[row.pair.strand],
                                   row.pair, row.verdict, settings.signalWeight);
    return rows;
}
