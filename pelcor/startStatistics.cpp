/*
 * Computes, for one candidate, its frame and the mean curve value over its coding part. When the
 * curve walk triggers, it also picks an alternative start from the strand's start table and takes
 * the mean and length from that start. retain_fixed and retain_readjusted judge the result, and
 * fixed_rule and readjusted_rule give each tool its constants.
 */
#include "startStatistics.h"

#include <algorithm>
#include <cstdlib>

StartStatistics start_statistics(const CurveByFrame& curveByFrame, const StartTable& directStarts,
                                 const StartTable& reverseStarts, bool direct, long begin, long end,
                                 const StartRule& rule)
{
    StartStatistics stats{};
    // On the reverse strand, end is the first base in reading direction, so the frame comes from
    // end.
    stats.frame = direct ? direct_frame(begin) : reverse_frame(end, curveByFrame.genomeSize);
    const long first = direct ? begin : end;
    // For a direct candidate 100..400 with stopLength 3, the walk covers 100..397 and count is
    // 298.
    const long last = direct ? end - rule.stopLength : begin + rule.stopLength;
    // The candidate 100..400 has length 301 and reaches the fixed minimum of 150.
    const bool useTrigger = std::labs(end - begin + 1) >= rule.triggerMinLength;
    const long triggerLimit = direct ? begin + 3 : end - 3;
    CurveWalk walk = walk_curve(curveByFrame, stats.frame, first, last, !direct, useTrigger,
                                rule.trigger, triggerLimit);
    const long count = direct ? last - begin + 1 : end - last + 1;
    stats.orfMean = mean_of(walk.sum, count);
    stats.found = walk.triggered;
    // Without a trigger, alternateStart stays at end and startMean and startLength stay zero.
    stats.alternateStart = end;
    if (!stats.found) return stats;

    const long p = walk.triggerPosition;
    if (direct) {
        // Direct search: starts strictly inside the candidate and at most p - codonSpan. With p =
        // 250 and codonSpan 2 that is 101..248, and the last qualifying list entry wins.
        long place = find_start(directStarts.index, stats.frame, begin + 1,
                                std::min(end - 1, p - rule.codonSpan));
        if (place >= 0)
            stats.alternateStart = directStarts.entries[static_cast<std::size_t>(place)].start;
        const long stop = end - rule.stopLength;
        stats.startMean = mean_of(sum_curve(curveByFrame, stats.frame, stats.alternateStart, stop),
                                  stop - stats.alternateStart + 1);
        // The length runs from the alternative start through end, so it includes the stop codon.
        stats.startLength = end - stats.alternateStart + 1;
    } else {
        // Reverse search: starts from p + codonSpan up to end - 1, and the first qualifying list
        // entry wins.
        long place = find_start(reverseStarts.index, stats.frame,
                                std::max(begin + 1, p + rule.codonSpan), end - 1);
        if (place >= 0)
            stats.alternateStart = reverseStarts.entries[static_cast<std::size_t>(place)].start;
        const long from = begin + rule.stopLength;
        // The reverse mean runs from just past the stop codon up to the alternative start.
        stats.startMean = mean_of(sum_curve(curveByFrame, stats.frame, from, stats.alternateStart),
                                  stats.alternateStart - from + 1);
        stats.startLength = stats.alternateStart - begin + 1;
    }
    return stats;
}

namespace {

const float FIXED_TRIGGER = 0.95f;
const long FIXED_MIN_LENGTH = 150;  // more than 149 nucleotides
const float FIXED_MIN_GAIN = 0.09f;

}  // namespace

bool retain_fixed(const StartStatistics& stats)
{
    const float gain = stats.startMean - stats.orfMean;
    // Example: orfMean 0.60 and startMean 0.70 give a gain of 0.10, which is above 0.09, so the
    // start is retained if startLength is at least 150.
    return stats.found && gain > FIXED_MIN_GAIN && stats.startLength >= FIXED_MIN_LENGTH;
}

bool retain_readjusted(const StartStatistics& stats, const ReadjustParams& params)
{
    const float gain = stats.startMean - stats.orfMean;
    // With the defaults, a gain of 0.25 over 100 nucleotides passes only if startMean is at least
    // 0.75, since 100 < 195.
    return stats.found && gain > params.PROBA_REAJUST_diff && stats.startLength >= params.L_SUR &&
           (stats.startMean >= params.SURE || stats.startLength >= params.L_PRO);
}

// Fixed rule: stop codon included, trigger 0.95, search only from 150 nucleotides, and the start
// codon must end before the trigger.
StartRule fixed_rule() { return StartRule{3, FIXED_TRIGGER, FIXED_MIN_LENGTH, 2}; }

StartRule readjusted_rule(const ReadjustParams& params)
{
    // Readjusted rule: no stop codon, search at any length, and the start codon may begin at the
    // trigger.
    return StartRule{0, params.PROBA_REAJUST, 0, 0};
}
