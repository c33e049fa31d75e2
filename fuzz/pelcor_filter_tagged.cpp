// pelcor_filter_bis's tagged-list reader: the whole tool on the fuzzed list,
// with a fixed genome.
#include "fuzzInput.h"
#include "pelcorFixtures.h"

int pelcor_filter_bis_main(int argc, char** argv);

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    fuzz::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::runTool(pelcor_filter_bis_main,
                  {"pelcor_filter_bis", fuzz::inputFile(data, size), fuzz::pelcorFixtures().fasta,
                   "0.1", "0.4", "150", "60", "0.1", "0.3", "0.5", "0.8"});
    return 0;
}
