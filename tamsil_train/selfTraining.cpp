// Self-training of a Markov matrix from a genome alone (see selfTraining.h).
#include "selfTraining.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "codingScore.h"
#include "orfScan.h"
#include "wordCounts.h"

namespace {

// A candidate counts as coding when FrameOnePosterior gives it at least this value.
const double kCodingCall = 0.5;

// Indices into the candidate vector built by sCandidates name genes in every round, so that vector
// must stay unchanged between rounds.
struct Candidate {
    size_t record;
    Orf orf;
};

// A candidate's sequence read 5'->3' in its record, stop codon left out.
struct GeneView {
    const char* seq;
    long length;
};

GeneView sView(const std::vector<GenomeRecord>& records, const Candidate& c)
{
    const GenomeRecord& r = records[c.record];
    // ORF coordinates are 1-based on the direct strand with begin <= end, and the length leaves
    // out the 3-nt stop codon.
    const long length = c.orf.end - c.orf.begin + 1 - 3;
    if (c.orf.strand == Strand::kDirect) return GeneView{r.direct.data() + c.orf.begin - 1, length};
    // Direct position p lies at reverse index n - p, so the reverse-strand ORF starts at its end.
    // For example, with n = 10 and the ORF at 4..9, the view starts at reverse index 1 and is 3 nt
    // long.
    return GeneView{r.reverse.data() + (static_cast<long>(r.direct.size()) - c.orf.end), length};
}

std::vector<Candidate> sCandidates(const std::vector<GenomeRecord>& records, long minLength)
{
    OrfRules rules;
    rules.minLength = minLength;
    std::vector<Candidate> all;
    for (size_t r = 0; r < records.size(); ++r)
        for (const Orf& orf :
             ScanOrfs(records[r].direct.data(), static_cast<long>(records[r].direct.size()), rules))
            all.push_back(Candidate{r, orf});
    return all;
}

// Unlike sView, this length keeps the stop codon.
long sLength(const Candidate& c) { return c.orf.end - c.orf.begin + 1; }

// Longest first, each kept when it overlaps nothing kept before; sorted indices.
std::vector<size_t> sSeeds(const std::vector<Candidate>& all, long seedLength)
{
    std::vector<size_t> order;
    for (size_t i = 0; i < all.size(); ++i)
        if (sLength(all[i]) >= seedLength) order.push_back(i);
    // The stable sort keeps scan order among equal lengths, so ties are settled the same way each
    // run.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sLength(all[a]) > sLength(all[b]); });
    // The key holds no strand, so an overlap on either strand excludes a candidate. Kept intervals
    // never overlap each other, so checking the kept interval that starts next and the one just
    // before is enough.
    std::map<std::pair<size_t, long>, long> kept;  // (record, begin) -> end
    std::vector<size_t> seeds;
    for (size_t i : order) {
        const Candidate& c = all[i];
        auto next = kept.lower_bound({c.record, c.orf.begin});
        if (next != kept.end() && next->first.first == c.record && next->first.second <= c.orf.end)
            continue;
        if (next != kept.begin()) {
            const auto prev = std::prev(next);
            // For example, if 100..400 is kept, a candidate at 350..800 is skipped because 400 >=
            // 350.
            if (prev->first.first == c.record && prev->second >= c.orf.begin) continue;
        }
        kept[{c.record, c.orf.begin}] = c.orf.end;
        seeds.push_back(i);
    }
    // SelfTrain compares these indices with sCalledCoding's ascending output, so they must be
    // sorted too.
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

// Counts the non-coding words of every stretch no gene covers, on both strands.
long sCountNonCoding(const std::vector<GenomeRecord>& records, const std::vector<Candidate>& all,
                     const std::vector<size_t>& genes, MarkovMatrix* counts)
{
    // Each record gets a difference array: +1 at a gene's 0-based first position and -1 one past
    // its last, which is why it has n + 1 slots.
    std::vector<std::vector<int>> cover(records.size());
    for (size_t r = 0; r < records.size(); ++r) cover[r].assign(records[r].direct.size() + 1, 0);
    for (size_t i : genes) {
        ++cover[all[i].record][static_cast<size_t>(all[i].orf.begin - 1)];
        --cover[all[i].record][static_cast<size_t>(all[i].orf.end)];
    }
    long nucleotides = 0;
    for (size_t r = 0; r < records.size(); ++r) {
        const long n = static_cast<long>(records[r].direct.size());
        long depth = 0, from = 0;
        for (long p = 0; p <= n; ++p) {
            // The running sum is the number of genes over p. At p == n the && stops before cover
            // is read.
            const bool covered = p < n && (depth += cover[r][static_cast<size_t>(p)]) > 0;
            if (p < n && !covered) continue;
            // Each uncovered stretch [from, p) is flushed at a covered position or at the record's
            // end. For example, with n = 10 and one gene at 3..5, the stretches [0,2) and [5,10)
            // give 7 nt.
            if (p > from) {
                CountNonCodingWords(counts, records[r].direct.data() + from, p - from);
                // The reverse complement of direct [from, p) starts at reverse index n - p.
                CountNonCodingWords(counts, records[r].reverse.data() + (n - p), p - from);
                nucleotides += p - from;
            }
            from = p + 1;
        }
    }
    return nucleotides;
}

void sTrain(const std::vector<GenomeRecord>& records, const std::vector<Candidate>& all,
            const std::vector<size_t>& genes, MarkovMatrix* counts, RoundReport* report)
{
    // Counts are cleared each round, keeping the word lengths SelfTrain set.
    ClearMatrix(counts, counts->codingLen, counts->nonCodingLen);
    report->genes = static_cast<long>(genes.size());
    report->codingNt = 0;
    for (size_t i : genes) {
        const GeneView v = sView(records, all[i]);
        CountCodingWords(counts, v.seq, v.length);
        report->codingNt += v.length;
    }
    report->nonCodingNt = sCountNonCoding(records, all, genes, counts);
}

std::vector<size_t> sCalledCoding(const std::vector<GenomeRecord>& records,
                                  const std::vector<Candidate>& all, const MarkovMatrix* model,
                                  double prior)
{
    std::vector<size_t> called;
    for (size_t i = 0; i < all.size(); ++i) {
        const GeneView v = sView(records, all[i]);
        // Every candidate is scored, not just the round's genes, so genes can be dropped and
        // others added.
        if (FrameOnePosterior(v.seq, v.length, model, prior) >= kCodingCall) called.push_back(i);
    }
    return called;
}

}  // namespace

GenomeRecord MakeGenomeRecord(const std::string& name, const char* seq, long length)
{
    GenomeRecord r{name, std::string(seq, static_cast<size_t>(length)), std::string()};
    for (char& c : r.direct) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    r.reverse.assign(r.direct.rbegin(), r.direct.rend());
    for (char& c : r.reverse)
        c = c == 'A' ? 'T' : c == 'T' ? 'A' : c == 'C' ? 'G' : c == 'G' ? 'C' : c;
    return r;
}

bool SelfTrain(const std::vector<GenomeRecord>& records, const SelfTrainingSettings& settings,
               const std::function<void(const RoundReport&)>& progress, MarkovMatrix* counts,
               bool* stable, std::string* error)
{
    const std::vector<Candidate> all = sCandidates(records, settings.candidateLength);
    std::vector<size_t> genes = sSeeds(all, settings.seedLength);
    if (genes.empty()) {
        *error = "no open reading frame of at least " +
                 std::to_string(std::max(settings.seedLength, settings.candidateLength)) +
                 " nt to start the training from";
        return false;
    }
    std::unique_ptr<MarkovMatrix> model(new (std::nothrow) MarkovMatrix());
    if (!model) {
        *error = "not enough memory";
        return false;
    }
    // These must be set before sTrain's ClearMatrix reads them.
    counts->codingLen = settings.codingLen;
    counts->nonCodingLen = settings.nonCodingLen;
    *stable = false;
    for (int round = 1; round <= settings.maxRounds && !*stable; ++round) {
        RoundReport report{};
        report.round = round;
        report.candidates = static_cast<long>(all.size());
        sTrain(records, all, genes, counts, &report);
        if (!LoadScoringModel(counts, model.get(), error)) return false;
        std::vector<size_t> called = sCalledCoding(records, all, model.get(), settings.prior);
        report.calledCoding = static_cast<long>(called.size());
        progress(report);
        *stable = called == genes;
        // When nothing is called, counts keep the training on this round's genes, and stable stays
        // false.
        if (called.empty()) break;
        genes = std::move(called);
    }
    return true;
}
