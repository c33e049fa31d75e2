// Frame pairs to examine: from the candidate open frames, and from the loci
// trevane reported.
//
// A part (candidate, or CDS of a locus) stands for the open frame that holds
// its stop codon. Its partners are the open frames of the two other frames
// of its strand that hold its stop codon (a partner downstream) or its first
// base (a partner upstream), when the two make a FramePair. Open frames of one
// frame never overlap, so a part has at most four partners: the search is
// linear in the candidates, with a binary search per partner.
#ifndef TREVANE_REFINE_LOCUS_PAIRS_H
#define TREVANE_REFINE_LOCUS_PAIRS_H

#include <string>
#include <vector>

#include "locusFiles.h"
#include "locusModel.h"
#include "readingFrames.h"

// The strand (0 direct, 1 reverse) and open frame of a part (frame != 0).
// False when the part lies outside the record or its frame runs off the
// record's end.
bool PartRegion(const RecordStrands& strands, const Part& part, int* strand, OpenRegion* region);

// The part's view of an open frame: direct coordinates, signed frame.
Part RegionPart(const RecordStrands& strands, int strand, const OpenRegion& region,
                const std::string& label);

// Every distinct pair a candidate takes part in, sorted by strand, then the
// up frame's stop, then the down frame's stop.
std::vector<FramePair> PairsOfCandidates(const RecordStrands& strands,
                                         const std::vector<Part>& candidates);

// The pairs a locus stands for: its two parts when they make a pair (in
// either order); with one part missing, the known part and each of its
// partners. Empty when none can be formed.
std::vector<FramePair> PairsOfLocus(const RecordStrands& strands, const TrevaneLocus& locus);

// Orders pairs as PairsOfCandidates sorts them; equal pairs compare equal.
bool PairLess(const FramePair& a, const FramePair& b);

#endif
