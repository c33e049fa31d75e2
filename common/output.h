// Checked output: a run whose writes failed (a full disk, a closed pipe) must
// not pass for a complete one. The caller prints its own message.
#ifndef COMMON_OUTPUT_H
#define COMMON_OUTPUT_H

#include <cstdio>

namespace common {

// Flushes standard output; true when every write to it succeeded.
bool standardOutputWritten();

// Closes `file`; true when every write to it and the close succeeded.
bool fileWrittenAndClosed(std::FILE* file);

}  // namespace common

#endif
