// Word counts of a tamsil_score Markov matrix (see wordCounts.h).
#include "wordCounts.h"

#include <climits>
#include <cstring>

#include "genomeFasta.h"

namespace {

void sAdd(int* count)
{
    if (*count < INT_MAX) ++*count;
}

// Calls add(position, code) for every word of k letters of A, C, G, T: the
// code rolls one letter at a time and restarts after any other letter.
template <typename Add>
long sForEachWord(const char* seq, long length, int k, Add add)
{
    const int mask = Pow4(k) - 1;
    int code = 0;
    int valid = 0;  // letters of A, C, G, T ending at the current position
    long words = 0;
    for (long i = 0; i < length; ++i) {
        const int value = common::nucleotideCode(seq[i]);
        if (value < 0) {
            valid = 0;
            continue;
        }
        code = ((code << 2) | value) & mask;
        if (++valid >= k) {
            add(i - k + 1, code);
            ++words;
        }
    }
    return words;
}

}  // namespace

void ClearMatrix(MarkovMatrix* mat, int codingLen, int nonCodingLen)
{
    std::memset(mat->version, 0, sizeof mat->version);
    std::strncpy(mat->version, kMatrixVersion, sizeof mat->version - 1);
    mat->codingLen = codingLen;
    mat->nonCodingLen = nonCodingLen;
    mat->codingWords = Pow4(codingLen);
    mat->nonCodingWords = Pow4(nonCodingLen);
    std::memset(mat->occurences, 0, sizeof mat->occurences);
    std::memset(mat->negOccurences, 0, sizeof mat->negOccurences);
    std::memset(mat->nonCodingOccurences, 0, sizeof mat->nonCodingOccurences);
}

long CountCodingWords(MarkovMatrix* mat, const char* seq, long length)
{
    return sForEachWord(seq, length, mat->codingLen,
                        [mat](long pos, int code) { sAdd(&mat->occurences[pos % 3][code]); });
}

long CountNonCodingWords(MarkovMatrix* mat, const char* seq, long length)
{
    return sForEachWord(seq, length, mat->nonCodingLen,
                        [mat](long, int code) { sAdd(&mat->nonCodingOccurences[code]); });
}
