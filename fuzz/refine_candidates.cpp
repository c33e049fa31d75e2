// trevane_refine's candidate list reader.
#include <string>
#include <vector>

#include "fuzzInput.h"
#include "locusFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<Part> candidates;
    std::string error;
    // Only a failed read is checked, and it must leave a reason in error. The candidates of a
    // successful read are not looked at.
    if (!ReadCandidates(fuzz::inputFile(data, size), &candidates, &error)) {
        fuzz::require(!error.empty(), "a failure comes with its reason");
    }
    return 0;
}
