#include "codonTicks.h"

#include <algorithm>

#include "genomeFasta.h"
#include "orfScan.h"

namespace {

enum class CodonKind { kOther, kStop, kStart };

CodonKind KindOf(const std::string& codon)
{
    if (codon == "TAA" || codon == "TAG" || codon == "TGA") return CodonKind::kStop;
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

void AddTick(CodonKind kind, int lane, long position, CodonTicks* ticks)
{
    if (kind == CodonKind::kStop) ticks->stops[lane].push_back(position);
    if (kind == CodonKind::kStart) ticks->starts[lane].push_back(position);
}

}  // namespace

int FrameLane(int frame) { return frame > 0 ? frame - 1 : 2 - frame; }

CodonTicks FindCodonTicks(const std::string& seq, long from, long to)
{
    CodonTicks ticks;
    const long length = static_cast<long>(seq.size());
    from = std::max(from, 1L);
    to = std::min(to, length);
    for (long p = from; p + 2 <= to; ++p) {
        const std::string codon = seq.substr(static_cast<size_t>(p - 1), 3);
        AddTick(KindOf(codon), FrameLane(DirectFrame(p)), p, &ticks);
        AddTick(KindOf(ReverseComplement(codon)), FrameLane(ReverseFrame(p + 2, length)), p,
                &ticks);
    }
    return ticks;
}
