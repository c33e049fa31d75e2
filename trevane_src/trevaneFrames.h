// Reading frames of trevane. The files number the frames +1 +2 +3 -1 -2 -3;
// every per-frame array is indexed 0 to 5 in that order (frame index).
#ifndef TREVANE_FRAMES_H
#define TREVANE_FRAMES_H

#include <algorithm>

// Index of the last element a list really holds: nb, but never past the
// element array, whatever the list's head says.
template <typename List>
int lastIndex(const List& list)
{
    return std::min(list.nb, static_cast<int>(list.n.size()) - 1);
}

// Frame number to frame index; any number outside the six is read as -3:
// deliberate, candidate lists with a frame 0 or 4 are read that way by
// every earlier run (see docs/compatibility.md).
inline int frame2c(int frame)
{
    switch (frame) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case -1: return 3;
    case -2: return 4;
    default: return 5;
    }
}

// Frame index to frame number; any index outside 0 to 4 gives -3.
inline int c2frame(int frame)
{
    switch (frame) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return -1;
    case 4: return -2;
    default: return -3;
    }
}

// True for the frame indices of the direct strand (0 to 2).
inline bool isDirect(int frame) { return frame >= 0 && frame <= 2; }

#endif
