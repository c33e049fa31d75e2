// The curve reader of the pelcor tools, then walks over the curve it loaded.
#include <string>

#include "curveReader.h"
#include "fuzzInput.h"
#include "pelcorCurve.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const long genomeSize = 1000;
    CurveByFrame curve;
    const long bad = load_curve(text, genomeSize, curve);
    fuzz::require(bad >= 0, "a row number or 0");
    // rowAt holds an entry for each position 0..1000, which makes 1001 entries.
    fuzz::require(curve.rowAt.size() == genomeSize + 1, "one row number per position");
    for (const std::uint32_t row : curve.rowAt)
        fuzz::require(row < curve.rows.size(), "every position names a row of the curve");
    for (int frame : {1, 2, 3, -1, -2, -3}) {
        // Each of the six frames is walked over positions 1..1000, flagged as reverse for the
        // negative frames, and then summed over 0..1000.
        walk_curve(curve, frame, 1, genomeSize, frame < 0, true, 0.5f, 10);
        sum_curve(curve, frame, 0, genomeSize);
    }
    return 0;
}
