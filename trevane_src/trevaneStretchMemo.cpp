// The remembered coding stretch of the frameshift walk. The trevane_plain
// benchmark build links a version that walks every time in place of this file.
#include <algorithm>

#include "trevaneCurve.h"

int codingStretchEnd(const PK& pk, int frame, int i, float ftgm, int direction, StretchMemo& memo)
{
    const bool known = std::min(memo.from, memo.stop) <= i && i <= std::max(memo.from, memo.stop);
    if (!known) {
        memo.from = i;
        memo.stop = stretchStopRow(pk, frame, i, ftgm, direction);
    }
    return pk.n[memo.stop].posNuc;
}
