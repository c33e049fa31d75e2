// tamsil_score's binary matrix reader.
#include "matrixTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::readMatrix(data, size, 0);
    return 0;
}
