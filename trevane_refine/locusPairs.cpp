// Frame pairs of candidates and loci (see locusPairs.h).
#include "locusPairs.h"

#include <algorithm>
#include <tuple>

namespace {

// Looks in each of the strand's two other frames for two open frames. One holds the region's stop
// codon, which makes the region the up frame. The other holds the region's first base, which makes
// the region the down frame. Each that IsFramePair accepts is pushed, so there are at most four
// pairs, and duplicates are not removed here.
void sAddPartners(const StrandText& text, int strand, const OpenRegion& region,
                  std::vector<FramePair>* pairs)
{
    for (int g = 1; g <= 3; ++g) {
        if (g == region.frame) continue;
        OpenRegion other;
        // end is the last base of the stop codon, so end - 2 is its first base.
        if (OpenRegionAt(text, g, region.end - 2, &other) && IsFramePair(region, other))
            pairs->push_back({strand, region, other});
        if (OpenRegionAt(text, g, region.begin, &other) && IsFramePair(other, region))
            pairs->push_back({strand, other, region});
    }
}

}  // namespace

bool PartRegion(const RecordStrands& strands, const Part& part, int* strand, OpenRegion* region)
{
    const long n = strands.length;
    if (part.missing() || part.end > n || part.end - part.begin < 2) return false;
    *strand = part.frame > 0 ? 0 : 1;
    const StrandText& text = strands.strand[*strand];
    // This is the stop codon's last base in reading order: part.end on the direct strand,
    // part.begin mirrored on the reverse. With n = 100 and a reverse part 10..40, last = 91, the
    // codon starts at 89 and ReadingFrameOf gives frame 2. The frame is thus taken from the
    // coordinates, not from part.frame.
    const long last = ReadingPosition(text, n, *strand == 0 ? part.end : part.begin);
    return OpenRegionAt(text, ReadingFrameOf(last - 2), last - 2, region);
}

Part RegionPart(const RecordStrands& strands, int strand, const OpenRegion& region,
                const std::string& label)
{
    Part part;
    part.label = label;
    const StrandText& text = strands.strand[strand];
    // Mirroring swaps the order on the reverse strand: with n = 100, reading 11..91 becomes 90 and
    // 10, hence the min and max.
    const long a = ReadingPosition(text, strands.length, region.begin);
    const long b = ReadingPosition(text, strands.length, region.end);
    part.begin = std::min(a, b);
    part.end = std::max(a, b);
    part.frame = strand == 0 ? region.frame : -region.frame;
    return part;
}

bool PairLess(const FramePair& a, const FramePair& b)
{
    // Begins are not compared. OpenRegionAt derives begin from the end and the frame, so equal
    // keys mean equal pairs.
    return std::make_tuple(a.strand, a.up.end, a.up.frame, a.down.end, a.down.frame) <
           std::make_tuple(b.strand, b.up.end, b.up.frame, b.down.end, b.down.frame);
}

std::vector<FramePair> PairsOfCandidates(const RecordStrands& strands,
                                         const std::vector<Part>& candidates)
{
    std::vector<FramePair> pairs;
    for (const Part& candidate : candidates) {
        int strand = 0;
        OpenRegion region;
        if (PartRegion(strands, candidate, &strand, &region))
            sAddPartners(strands.strand[strand], strand, region, &pairs);
    }
    // The two candidates of one pair each find the other, so the list is sorted and equal pairs
    // are dropped.
    std::sort(pairs.begin(), pairs.end(), PairLess);
    const auto same = [](const FramePair& a, const FramePair& b) {
        return !PairLess(a, b) && !PairLess(b, a);
    };
    pairs.erase(std::unique(pairs.begin(), pairs.end(), same), pairs.end());
    return pairs;
}

std::vector<FramePair> PairsOfLocus(const RecordStrands& strands, const TrevaneLocus& locus)
{
    std::vector<FramePair> pairs;
    int s1 = 0, s2 = 0;
    OpenRegion r1, r2;
    const bool has1 = PartRegion(strands, locus.up, &s1, &r1);
    const bool has2 = PartRegion(strands, locus.down, &s2, &r2);
    if (has1 && has2) {
        // Both parts must lie on one strand; up is tried as the up frame first.
        if (s1 == s2 && IsFramePair(r1, r2))
            pairs.push_back({s1, r1, r2});
        else if (s1 == s2 && IsFramePair(r2, r1))
            pairs.push_back({s1, r2, r1});
    } else if (has1 != has2) {
        // Only one part gave an open frame (the other is missing or was rejected), so that part is
        // paired with each of its partners.
        sAddPartners(strands.strand[has1 ? s1 : s2], has1 ? s1 : s2, has1 ? r1 : r2, &pairs);
    }
    return pairs;
}
