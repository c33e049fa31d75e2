// pelcor_restat's seq-list reader: the whole tool on the fuzzed list, with a
// fixed genome, curve and start lists.
#include "fuzzInput.h"
#include "pelcorFixtures.h"

int pelcor_restat_main(int argc, char** argv);

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    fuzz::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::PelcorFixtures& fixed = fuzz::pelcorFixtures();
    fuzz::runTool(pelcor_restat_main,
                  {"pelcor_restat", fixed.curve, fuzz::inputFile(data, size), fixed.fasta,
                   fixed.directStarts, fixed.reverseStarts, "0.965", "0.22", "0.75", "195", "60"});
    return 0;
}
