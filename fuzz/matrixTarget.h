// The matrix reader of tamsil_score in one form, shared by the text and the
// binary matrix targets: a matrix it accepts must be usable for scoring.
#ifndef FUZZ_MATRIX_TARGET_H
#define FUZZ_MATRIX_TARGET_H

#include <cstddef>
#include <cstdint>

namespace fuzz {

void readMatrix(const std::uint8_t* data, std::size_t size, int ascii);

}  // namespace fuzz

#endif
