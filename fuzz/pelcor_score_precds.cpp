// pelcor_score's precds reader: the whole tool on the fuzzed list.
#include "fuzzInput.h"
#include "pelcorFixtures.h"

int pelcor_score_main(int argc, char** argv);

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    fuzz::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::runTool(pelcor_score_main, {"pelcor_score", fuzz::inputFile(data, size)});
    return 0;
}
