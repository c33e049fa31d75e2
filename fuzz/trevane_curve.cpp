// trevane's curve loader, then, on a curve it would accept (positions
// increasing), the coding-block map and the frameshift walk over it.
#include <sstream>
#include <string>

#include "fuzzInput.h"
#include "trevaneCodingMap.h"
#include "trevaneLoadFromFile.h"
#include "trevaneWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    PK pk;
    allocPk(pk);
    loadCurveElementFromLine(stream, pk);
    pk.nb -= 1;  // the loader counts the rows; the lists index their last one
    if (pk.nb < 0 || firstUnorderedRow(pk) >= 0) return 0;  // refused by trevane

    CDSBEFOREFILTER none;
    allocCdsBeforeFilter(none);
    none.nb = -1;
    CDS noCds;
    allocCds(noCds);
    noCds.nb = -1;
    const BK bk = booleanAffectation(none, pk.n[pk.nb].posNuc);
    determineFrameShift(pk, bk, none, noCds, 30, 2, 0.5f);
    return 0;
}
