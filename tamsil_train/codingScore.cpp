// Scoring with a freshly trained matrix (see codingScore.h).
#include "codingScore.h"

#include <algorithm>
#include <cstdio>

#include "codage.h"
#include "proba.h"

bool LoadScoringModel(const MarkovMatrix* counts, MarkovMatrix* model, std::string* error)
{
    // The counts make a real binary round trip (written, flushed, rewound, read back), so the
    // model gets the same derivation and zero raising as a loaded matrix file; the stream is
    // closed whether or not a step failed.
    FILE* stream = std::tmpfile();
    if (!stream) {
        *error = "cannot create a temporary file for the matrix";
        return false;
    }
    const bool loaded = WriteMatrix(counts, 0, stream) && std::fflush(stream) == 0 &&
                        std::fseek(stream, 0, SEEK_SET) == 0 && ReadMatrix(model, 0, stream);
    std::fclose(stream);
    if (!loaded) {
        *error = "cannot load the trained matrix";
        return false;
    }
    ProbaCond(model);
    return true;
}

double FrameOnePosterior(const char* seq, long length, const MarkovMatrix* model, double prior)
{
    const int n = static_cast<int>(length);
    double L[kHypotheses];
    double P[kHypotheses];
    // Only positions where words of both lengths fit are scored, e.g. 300 letters with lengths 6
    // and 5 give 295 positions.
    ProbaMarkov(seq, n - std::max(model->codingLen, model->nonCodingLen) + 1, model, L);
    ProbaBayes(L, prior, P);
    return P[InternalFrame(0, 1, n)];
}
