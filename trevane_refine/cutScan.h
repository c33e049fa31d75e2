// The most likely place where coding passes from one frame to another.
//
// Given, over the letters 0 .. m-1 of a region, the coding odds of each
// letter in the upstream frame (up) and in the downstream frame (down), the
// score of cut j (0 .. m-1) is that of reading letters before j in the up
// frame and letters from j on in the down frame:
//   S(j) = up[0] + ... + up[j-1] + down[j] + ... + down[m-1].
#ifndef TREVANE_REFINE_CUT_SCAN_H
#define TREVANE_REFINE_CUT_SCAN_H

#include <vector>

struct BestCut {
    long cut = -1;       // the first best j; -1 for an empty region
    double score = 0.0;  // S(cut)
};

// One pass over the letters (the difference of S between neighbouring cuts
// is up[j] - down[j]).
BestCut ScanBestCut(const std::vector<double>& up, const std::vector<double>& down);

// S(j) summed letter by letter for every cut; quadratic, for checking.
BestCut PlainBestCut(const std::vector<double>& up, const std::vector<double>& down);

#endif
