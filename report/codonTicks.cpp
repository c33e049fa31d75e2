/*
 * Marks the start and stop codons of both strands in a stretch of a record. A 64-entry table,
 * built once, gives each ACGT codon's kind read directly and read as its reverse complement.
 * FindCodonTicks slides over the stretch one base at a time and files each codon's lowest
 * coordinate under the lane of its frame.
 */
#include "codonTicks.h"

#include <algorithm>

#include "genomeFasta.h"
#include "orfScan.h"

namespace {

enum class CodonKind { kOther, kStop, kStart };

CodonKind KindOf(const std::string& codon)
{
    if (codon == "TAA" || codon == "TAG" || codon == "TGA") return CodonKind::kStop;
    // The start codons are copied from OrfRules on the first call and reused afterwards.
    static const std::vector<std::string> starts = OrfRules().startCodons;
    if (std::find(starts.begin(), starts.end(), codon) != starts.end()) return CodonKind::kStart;
    return CodonKind::kOther;
}

std::string ReverseComplement(const std::string& codon)
{
    std::string reverse(codon.rbegin(), codon.rend());
    for (char& base : reverse) base = common::complementBase(base);
    return reverse;
}

int BaseCode(char base)
{
    static const std::string bases = "ACGT";
    const size_t code = bases.find(base);
    return code == std::string::npos ? -1 : static_cast<int>(code);
}

// The kind of each ACGT codon (index 16 a + 4 b + c) read on the direct
// strand and read on the other one; classified once, so the scan of a
// stretch allocates nothing per codon.
struct CodonKinds {
    CodonKind direct[64];
    CodonKind reverse[64];
};

const CodonKinds& KindsOfCodons()
{
    static const CodonKinds kinds = [] {
        CodonKinds k{};
        static const std::string bases = "ACGT";
        for (int i = 0; i < 64; ++i) {
            // Index i spells its codon in base 4 with A=0, C=1, G=2, T=3. For example, i = 46
            // gives G, T, G.
            const std::string codon = {bases[i / 16], bases[i / 4 % 4], bases[i % 4]};
            k.direct[i] = KindOf(codon);
            // Example: direct CAT reads ATG on the other strand, so it counts as a reverse start.
            k.reverse[i] = KindOf(ReverseComplement(codon));
        }
        return k;
    }();
    return kinds;
}

// Index of the codon at seq[at..at+2], or -1 when a letter is not ACGT.
int CodonIndex(const std::string& seq, size_t at)
{
    const int a = BaseCode(seq[at]), b = BaseCode(seq[at + 1]), c = BaseCode(seq[at + 2]);
    return a < 0 || b < 0 || c < 0 ? -1 : a * 16 + b * 4 + c;
}

void AddTick(CodonKind kind, int lane, long position, CodonTicks* ticks)
{
    if (kind == CodonKind::kStop) ticks->stops[lane].push_back(position);
    if (kind == CodonKind::kStart) ticks->starts[lane].push_back(position);
}

}  // namespace

// Example: frame +2 gives lane 1, and frame -2 gives 2 - (-2) = 4.
int FrameLane(int frame) { return frame > 0 ? frame - 1 : 2 - frame; }

CodonTicks FindCodonTicks(const std::string& seq, long from, long to)
{
    CodonTicks ticks;
    const long length = static_cast<long>(seq.size());
    from = std::max(from, 1L);
    to = std::min(to, length);
    const CodonKinds& kinds = KindsOfCodons();
    // p stops at to - 2 so the codon's last base, p + 2, stays within the stretch; seq is indexed
    // from 0, hence p - 1.
    for (long p = from; p + 2 <= to; ++p) {
        const int codon = CodonIndex(seq, static_cast<size_t>(p - 1));
        if (codon < 0) continue;
        AddTick(kinds.direct[codon], FrameLane(DirectFrame(p)), p, &ticks);
        AddTick(kinds.reverse[codon], FrameLane(ReverseFrame(p + 2, length)), p, &ticks);
    }
    return ticks;
}
