// trevane_refine's reader of trevane's loci.
#include <string>
#include <vector>

#include "fuzzInput.h"
#include "locusFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<TrevaneLocus> loci;
    std::string error;
    // Only a failed read is checked, and it must leave a reason in error. The loci of a successful
    // read are not looked at.
    if (!ReadTrevaneLoci(fuzz::inputFile(data, size), &loci, &error)) {
        fuzz::require(!error.empty(), "a failure comes with its reason");
    }
    return 0;
}
