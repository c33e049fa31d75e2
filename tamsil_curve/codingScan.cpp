// Prefix sums of the per-word Markov terms of a record (see codingScan.h).
#include "codingScan.h"

#include <algorithm>

#include "codage.h"

namespace {

int sMod3(long long v) { return static_cast<int>(((v % 3) + 3) % 3); }

// Phase table used by hypothesis h for the word at the 1-based position x.
// A direct gene of frame f has codon position (x - f) mod 3 at x. The reverse
// tables of tamsil_score score a direct-strand word by the reverse complement
// of it; for a reverse gene of frame -g the table whose phase matches is
// (x - n + g - 2) mod 3.
int sPhaseAt(int h, long long x, int length)
{
    if (h < 3) return sMod3(x - (h + 1));
    return sMod3(x - length + (h - 3 + 1) - 2);
}

// Code of the k letters at text, letters past the window's `available` ones
// counting as A, as they do past the end of a window's text scored alone.
int sWindowCode(const char* text, int available, int k)
{
    int code = 0;
    for (int i = 0; i < k; ++i) code = code * 4 + (i < available ? Valeur(text[i]) : 0);
    return code;
}

double sInitTerm(const CodingScan& scan, int h, int from, int to)
{
    const MarkovMatrix* mat = scan.mat;
    const char* text = scan.seq + (from - 1);
    const int available = to - from + 1;
    if (h == kNonCodingHypothesis)
        return mat->nonCodingProbaInit[sWindowCode(text, available, mat->nonCodingLen - 1)];
    const int code = sWindowCode(text, available, mat->codingLen - 1);
    const int phase = sPhaseAt(h, from, scan.length);
    return h < 3 ? mat->probaInit[phase][code] : mat->negProbaInit[phase][code];
}

}  // namespace

int ScanPhase(int h, int from, int length) { return sPhaseAt(h, from, length); }

void BuildCodingScan(const MarkovMatrix* mat, const char* seq, int length, CodingScan* scan)
{
    scan->mat = mat;
    scan->seq = seq;
    scan->length = length;
    scan->wordLen = std::max(mat->codingLen, mat->nonCodingLen);
    const int words = std::max(0, length - scan->wordLen + 1);
    for (auto& p : scan->prefix) p.assign(static_cast<size_t>(words) + 1, 0.0);
    const int k = mat->codingLen;
    const int kn = mat->nonCodingLen;
    int c = 0;
    int cn = 0;
    for (int x = 0; x < words; ++x) {
        c = x == 0 ? Codage(seq, k) : SuiteCodage(seq + x, c, k);
        cn = x == 0 ? Codage(seq, kn) : SuiteCodage(seq + x, cn, kn);
        for (int h = 0; h < 6; ++h) {
            const int phase = sPhaseAt(h, x + 1, length);
            const double term = h < 3 ? mat->probaCond[phase][c] : mat->negProbaCond[phase][c];
            scan->prefix[h][x + 1] = scan->prefix[h][x] + term;
        }
        scan->prefix[kNonCodingHypothesis][x + 1] =
            scan->prefix[kNonCodingHypothesis][x] + mat->nonCodingProbaCond[cn];
    }
}

double WordTermSum(const CodingScan& scan, int h, int from, int to)
{
    const int words = static_cast<int>(scan.prefix[h].size()) - 1;
    const int lo = std::max(from, 1);
    const int hi = std::min(to, words);
    if (hi < lo) return 0.0;
    return scan.prefix[h][hi] - scan.prefix[h][lo - 1];
}

void WindowLikelihoods(const CodingScan& scan, int from, int to, double L[kScanHypotheses])
{
    // ProbaMarkov scores length - wordLen + 1 words of the window's text.
    const int lastWord = to - scan.wordLen + 1;
    for (int h = 0; h < kScanHypotheses; ++h)
        L[h] = sInitTerm(scan, h, from, to) + WordTermSum(scan, h, from, lastWord);
}
