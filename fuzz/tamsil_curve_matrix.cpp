// tamsil_curve's matrix loading, in both forms on the same bytes.
#include <cstdlib>
#include <string>

#include "fuzzInput.h"
#include "matrixFile.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    unsetenv("TAMSIL_MATDIR");  // the matrix is named by its path
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = fuzz::inputFile(data, size);
    for (int ascii : {1, 0}) {
        std::string error;
        const bool loaded = LoadMatrixFile(path, ascii, &error) != nullptr;
        fuzz::require(loaded || !error.empty(), "a failure comes with its reason");
    }
    return 0;
}
