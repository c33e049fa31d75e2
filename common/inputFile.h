// Input files named on a command line. A directory opens for reading but
// gives no data: it is refused like a file that cannot be opened.
#ifndef COMMON_INPUT_FILE_H
#define COMMON_INPUT_FILE_H

#include <cstdio>

namespace common {

// True when `stream` / `path` is a directory.
bool isDirectory(std::FILE* stream);
bool isDirectory(const char* path);

// Size in bytes of the regular file open as `stream`, -1 for anything else
// (a pipe, a terminal): a hint to reserve room before reading it whole.
long regularFileSize(std::FILE* stream);

// `path` opened for reading, or nullptr when it cannot be opened or is a
// directory.
std::FILE* openInputFile(const char* path);

}  // namespace common

#endif
