// trevane's loader of the non-filtered CDS list (-l), then the coding-block
// map of the list over a span taken from the input's size, whose runs must be
// ordered and apart.
#include <sstream>
#include <string>

#include "fuzzInput.h"
#include "trevaneCodingMap.h"
#include "trevaneLoadFromFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    CDSBEFOREFILTER list;
    allocCdsBeforeFilter(list);
    loadCdsBeforeFilterFromLine(stream, list);
    list.nb -= 1;
    const BK bk = booleanAffectation(list, static_cast<int>(size * 16));
    for (const std::vector<FlagRun>& runs : bk.frame) {
        for (std::size_t r = 0; r < runs.size(); ++r) {
            fuzz::require(runs[r].first >= 1 && runs[r].first <= runs[r].last &&
                              runs[r].last <= bk.nb + 1,
                          "a run lies within the map");
            fuzz::require(r == 0 || runs[r].first > runs[r - 1].last + 1LL,
                          "runs are ordered and apart");
        }
    }
    return 0;
}
