/*
 * Answers questions about one coding-probability curve, whose rows the loader keeps in increasing
 * posNuc order: windowed means of a frame's probability, the row where a stretch at or above ftgm
 * / 3 stops, and walks from a row to a target position. The Plus and Minus stretch ends share
 * stretchStopRow and differ only in the direction of the walk.
 */
#include "trevaneCurve.h"

#include "trevaneFrames.h"

float computeMean(const PK& pk, int frame, int nbElement, int fw)
{
    const int last = lastIndex(pk);
    const long long anchor = pk.n[nbElement].posNuc;
    float sum = 0;
    int count = 0;
    if (isDirect(frame)) {
        // The last three rows of the curve never enter a direct window:
        // deliberate, the stored reports of earlier runs rely on the means
        // this gives (see docs/compatibility.md).
        for (int n = nbElement; n + 1 < last - 1 && pk.n[n].posNuc <= anchor + fw; n++) {
            sum += pk.n[n].probaCodage[frame];
            count++;
        }
    } else {
        for (int n = nbElement; n >= 0 && pk.n[n].posNuc >= anchor - fw; n--) {
            sum += pk.n[n].probaCodage[frame];
            count++;
        }
    }
    // An empty window gives 0 instead of dividing by zero.
    return count == 0 ? 0.0f : sum / static_cast<float>(count);
}

int stretchStopRow(const PK& pk, int frame, int i, float ftgm, int direction)
{
    const double level = static_cast<double>(ftgm) / 3.0;
    const int limit = direction > 0 ? lastIndex(pk) : 0;
    // With ftgm 0.5 the level is about 0.167, so a row at 0.17 extends the stretch and one at 0.16
    // stops it.
    while (i != limit && static_cast<double>(pk.n[i].probaCodage[frame]) >= level) {
        i += direction;
    }
    return i;
}

int checkProbabilityCodagePlus(const PK& pk, int frame, int i, float ftgm)
{
    return pk.n[stretchStopRow(pk, frame, i, ftgm, +1)].posNuc;
}

int checkProbabilityCodageMinus(const PK& pk, int frame, int i, float ftgm)
{
    return pk.n[stretchStopRow(pk, frame, i, ftgm, -1)].posNuc;
}

int walkOnTheChromosome(const PK& pk, int i, int end)
{
    const int last = lastIndex(pk);
    while (i < last && pk.n[i].posNuc < end) {
        i++;
    }
    return i;
}

int walkOnTheChromosomeMinus(const PK& pk, int i, int end)
{
    while (i >= 0 && pk.n[i].posNuc >= end) {
        i--;
    }
    return i;
}
