/*
 * Reference scans for the CDS and coding-map lookups. Each CDS lookup walks the filtered list from
 * element 0 in stored order, comparing element frames with the frame that c2frame gives. next and
 * previous jump to a neighbour of the same frame, clamped to the last or first element.
 * plainByteMap sets a bit for each frame at every covered position one by one, and flagOf reads a
 * bit back, or 0 outside the map.
 */
#include "plain_scans.h"

#include "trevaneCdsIndex.h"
#include "trevaneCodingMap.h"
#include "trevaneFrames.h"

namespace {

// Half-open: begin is covered, end is not, so an element 10..20 contains 10 through 19.
bool contains(const CDSelement& e, int p) { return e.begin <= p && p < e.end; }

// Next element of frame F after i, or element nb when none comes before it.
int next(const CDS& cds, int i, int F)
{
    const int nb = lastIndex(cds);
    int k = i + 1;
    while (k < nb && cds.n[k].frame != F) k++;
    return k;
}

// Previous element of frame F before i, or element 0 when none comes after it.
int previous(const CDS& cds, int i, int F)
{
    int k = i - 1;
    while (k > 0 && cds.n[k].frame != F) k--;
    return k;
}

}  // namespace

// The last element is only ever examined as a successor, element 0 only as a
// predecessor.

cdsRes scanGetCdsInfo(const CDS& cds, int posNuc, int frame)
{
    const int F = c2frame(frame);
    const int nb = lastIndex(cds);
    // The last element nb is never tested here; the loop stops before it.
    for (int i = 0; i < nb; i++) {
        const CDSelement& e = cds.n[i];
        if (e.frame != F) continue;
        if (contains(e, posNuc)) return cdsResOf(e);
        // Same-frame elements are taken to follow in increasing begin, so the first one starting
        // after posNuc ends the search.
        if (posNuc < e.begin) break;
    }
    return emptyCdsRes();
}

int scanCheckCds(const CDS& cds, int frame, int posNuc)
{
    const int F = c2frame(frame);
    const int nb = lastIndex(cds);
    for (int i = 0; i < nb; i++) {
        const CDSelement& e = cds.n[i];
        if (e.frame != F) continue;
        if (contains(e, posNuc)) return e.begin;
        // posNuc lies past this element's end. The element still counts when the very next element
        // of any frame begins after posNuc, or when the next one of the same frame ends after it.
        if (e.begin <= posNuc && e.end < posNuc) {
            if (cds.n[i + 1].begin > posNuc) return e.begin;
            if (cds.n[next(cds, i, F)].end > posNuc) return e.begin;
            continue;
        }
        if (posNuc < e.begin) return -1;
    }
    return -1;
}

cdsRes scanLookForCdsL(const CDS& cds, int frame, int posNuc)
{
    const int F = c2frame(frame);
    const int nb = lastIndex(cds);
    for (int i = 0; i < nb; i++) {
        if (cds.n[i].frame != F) continue;
        // Returns the first element of the frame whose same-frame successor, or the last element,
        // begins after posNuc.
        if (cds.n[next(cds, i, F)].begin > posNuc) return cdsResOf(cds.n[i]);
    }
    return emptyCdsRes();
}

cdsRes scanLookForCdsR(const CDS& cds, int frame, int posNuc)
{
    const int F = c2frame(frame);
    for (int i = lastIndex(cds); i >= 1; i--) {
        if (cds.n[i].frame != F) continue;
        if (cds.n[previous(cds, i, F)].end < posNuc) return cdsResOf(cds.n[i]);
    }
    return emptyCdsRes();
}

ByteMap plainByteMap(const CDSBEFOREFILTER& cds, int lastPosition)
{
    ByteMap map;
    // Sized lastPosition + 1 and empty when lastPosition is negative; position q lives in flags[q
    // - 1].
    map.flags.assign(lastPosition < 0 ? 0 : static_cast<std::size_t>(lastPosition) + 1, 0);
    for (int k = 0; k <= lastIndex(cds); k++) {
        const CDSBEFOREFILTERelement& e = cds.n[k];
        // Both ends are inclusive here, unlike contains, and positions outside 1..size are
        // dropped.
        for (long long q = e.begin; q <= e.end; q++) {
            if (q >= 1 && q <= static_cast<long long>(map.flags.size()))
                map.flags[q - 1] |= static_cast<unsigned char>(1u << frame2c(e.frame));
        }
    }
    return map;
}

int flagOf(const ByteMap& map, long long position, int frame)
{
    // A frame outside 0..5 or a position outside 1..size reads as 0.
    if (frame < 0 || frame > 5 || position < 1 ||
        position > static_cast<long long>(map.flags.size())) {
        return 0;
    }
    return (map.flags[position - 1] >> frame) & 1;
}
