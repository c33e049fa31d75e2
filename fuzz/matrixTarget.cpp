/*
 * Reads a fuzzed matrix into one record reused across inputs, as text or binary according to
 * `ascii`. A matrix that ReadMatrix refuses ends the run. One it accepts must have both word
 * lengths within 1..8, and then goes through ProbaCond, ProbaMarkov and ProbaBayes on a fixed
 * sequence.
 */
#include "matrixTarget.h"

#include <memory>

#include "fuzzInput.h"
#include "matrix.h"
#include "proba.h"

namespace fuzz {

void readMatrix(const std::uint8_t* data, std::size_t size, int ascii)
{
    // The record is several MB: one per process, reused.
    static const std::unique_ptr<MarkovMatrix> mat = std::make_unique<MarkovMatrix>();
    std::FILE* stream = inputStream(data, size);
    const int read = ReadMatrix(mat.get(), ascii, stream);
    std::fclose(stream);
    if (!read) return;
    require(mat->codingLen >= 1 && mat->codingLen <= 8 && mat->nonCodingLen >= 1 &&
                mat->nonCodingLen <= 8,
            "word lengths of an accepted matrix lie in 1..8");
    ProbaCond(mat.get());
    double likelihoods[kHypotheses];
    double posteriors[kHypotheses];
    const char sequence[] = "ATGAAACCCGGGTTTACGTACGTAGCTAGCTAGGCTAGCATCGATCGTAA";
    const int wordLength = mat->codingLen > mat->nonCodingLen ? mat->codingLen : mat->nonCodingLen;
    // The fixed sequence has 50 letters, so a longer word length of 8 passes 50 - 8 + 1 = 43.
    ProbaMarkov(sequence, static_cast<int>(sizeof sequence - 1) - wordLength + 1, mat.get(),
                likelihoods);
    ProbaBayes(likelihoods, 0.5, posteriors);
}

}  // namespace fuzz
