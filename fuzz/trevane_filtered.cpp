// trevane's loader of the filtered CDS file (-f).
#include <sstream>
#include <string>

#include "fuzzInput.h"
#include "trevaneLoadFromFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The string takes an explicit size, so every input byte, embedded NULs included, reaches the
    // loader.
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    CDS cds;
    allocCds(cds);
    loadCdsElementFromLine(stream, cds);
    // Any input, empty included, must leave cds.n exactly one entry longer than the count held in
    // cds.nb.
    fuzz::require(cds.nb >= 0 && cds.n.size() == static_cast<std::size_t>(cds.nb) + 1,
                  "one element per line and one spare");
    return 0;
}
