// Writing a matrix file whole or not at all.
#ifndef TAMSIL_TRAIN_MATRIXOUTPUT_H
#define TAMSIL_TRAIN_MATRIXOUTPUT_H

#include <string>

#include "matrix.h"

// Writes the matrix (text form when `ascii`) through WriteMatrix, whole
// (common::writeFileWhole): on failure `path` is left as it was and `error`
// says why.
bool WriteMatrixFile(const MarkovMatrix* mat, bool ascii, const std::string& path,
                     std::string* error);

#endif
