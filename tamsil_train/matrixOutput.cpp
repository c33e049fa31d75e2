// Writing a matrix file whole or not at all (see matrixOutput.h).
#include "matrixOutput.h"

#include "wholeFile.h"

bool WriteMatrixFile(const MarkovMatrix* mat, bool ascii, const std::string& path,
                     std::string* error)
{
    return common::writeFileWhole(
        path, [&](std::FILE* file) { return WriteMatrix(mat, ascii ? 1 : 0, file) != 0; }, error);
}
