// pelcor_stat's precds reader (strand-letter layout): the whole tool on the
// fuzzed list, with a fixed genome and curve.
#include "fuzzInput.h"
#include "pelcorFixtures.h"

int pelcor_stat_main(int argc, char** argv);

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    fuzz::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::PelcorFixtures& fixed = fuzz::pelcorFixtures();
    fuzz::runTool(pelcor_stat_main,
                  {"pelcor_stat", fixed.curve, fuzz::inputFile(data, size), fixed.fasta});
    return 0;
}
