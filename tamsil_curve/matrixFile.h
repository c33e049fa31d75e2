// A tamsil_score Markov matrix loaded from its file, ready for scoring.
#ifndef TAMSIL_MATRIX_FILE_H
#define TAMSIL_MATRIX_FILE_H

#include <memory>
#include <string>

#include "matrix.h"

// Reads the matrix `name` (looked up in $TAMSIL_MATDIR as tamsil_score does;
// text form when `ascii` is non-zero) and fills its log10 tables. On failure
// returns null with the reason in *error.
std::unique_ptr<MarkovMatrix> LoadMatrixFile(const std::string& name, int ascii,
                                             std::string* error);

#endif
