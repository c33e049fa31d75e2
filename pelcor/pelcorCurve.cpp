/*
 * Reads the per-frame curve: each position from 0 to genomeSize points through rowAt to a row of
 * six values, one column per frame. walk_curve sums one frame's values over an inclusive range,
 * read upward or downward, and counts positions off the curve as 0. It can also record the first
 * position, in reading order, whose value reaches a trigger, at or beyond triggerLimit. sum_curve
 * and mean_of build on it.
 */
#include "pelcorCurve.h"

#include <algorithm>

int curve_index(int frame)
{
    if (frame >= 1 && frame <= 3) return frame - 1;
    // Reverse frames take columns 3 to 5; for example, frame -2 gives 2 - (-2) = 4.
    if (frame >= -3 && frame <= -1) return 2 - frame;
    return -1;
}

float curve_value(const CurveByFrame& curveByFrame, int frame, long position)
{
    int index = curve_index(frame);
    // An unknown frame or a position off the curve reads as 0, as in walk_curve.
    if (index < 0 || position < 0 || position > curveByFrame.genomeSize) return 0.0f;
    const std::uint32_t row = curveByFrame.rowAt[static_cast<std::size_t>(position)];
    return curveByFrame.rows[row][static_cast<std::size_t>(index)];
}

namespace {

// A stretch of positions outside the curve: every value is 0, so the sum
// does not change and only the trigger can fire, at its first allowed place.
void sZeroStretch(CurveWalk& walk, long low, long high, bool descending, bool useTrigger,
                  float trigger, long triggerLimit)
{
    // A zero value fires only when trigger is at most 0; a NaN trigger never fires.
    if (low > high || walk.triggered || !useTrigger || !(0.0f >= trigger)) return;
    // The first allowed place in reading order: for example, going down from -1 to -5 with a limit
    // of -3 gives -3.
    long p = descending ? std::min(high, triggerLimit) : std::max(low, triggerLimit);
    if (p < low || p > high) return;
    walk.triggered = true;
    walk.triggerPosition = p;
}

}  // namespace

CurveWalk walk_curve(const CurveByFrame& curveByFrame, int frame, long first, long last,
                     bool descending, bool useTrigger, float trigger, long triggerLimit)
{
    CurveWalk walk{0.0f, false, 0};
    const long low = descending ? last : first;
    const long high = descending ? first : last;
    if (low > high) return walk;
    const int index = curve_index(frame);
    if (index < 0) {
        sZeroStretch(walk, low, high, descending, useTrigger, trigger, triggerLimit);
        return walk;
    }
    const CurveByFrame::Values* rows = curveByFrame.rows.data();
    const std::uint32_t* rowAt = curveByFrame.rowAt.data();
    const long size = curveByFrame.genomeSize;
    const long inLow = std::max(low, 0L);
    const long inHigh = std::min(high, size);
    // Stretches in reading order: before the curve, on it, after it.
    const long beforeLow = descending ? std::max(low, size + 1) : low;
    const long beforeHigh = descending ? high : std::min(high, -1L);
    const long afterLow = descending ? low : std::max(low, size + 1);
    const long afterHigh = descending ? std::min(high, -1L) : high;

    sZeroStretch(walk, beforeLow, beforeHigh, descending, useTrigger, trigger, triggerLimit);
    float sum = 0.0f;
    if (inLow <= inHigh) {
        const long count = inHigh - inLow + 1;
        for (long k = 0; k < count; ++k) {
            const long p = descending ? inHigh - k : inLow + k;
            const float v = rows[rowAt[p]][static_cast<std::size_t>(index)];
            sum += v;
            if (useTrigger && !walk.triggered && v >= trigger &&
                (descending ? p <= triggerLimit : p >= triggerLimit)) {
                walk.triggered = true;
                walk.triggerPosition = p;
            }
        }
    }
    sZeroStretch(walk, afterLow, afterHigh, descending, useTrigger, trigger, triggerLimit);
    walk.sum = sum;
    return walk;
}

float sum_curve(const CurveByFrame& curveByFrame, int frame, long first, long last)
{
    // No trigger is used, so only the sum matters.
    return walk_curve(curveByFrame, frame, first, last, false, false, 0.0f, 0).sum;
}

float mean_of(float sum, long count) { return count != 0 ? sum / static_cast<float>(count) : 0.0f; }
