// One line at a time from a C stream, of any length.
#ifndef COMMON_LINE_READER_H
#define COMMON_LINE_READER_H

#include <cstdio>
#include <string>

namespace common {

// Reads the next line into `line`, without its line feed; a last line
// without a line feed is a line too. False at the end of the stream (or on a
// read error) when nothing was read. An exhausted memory throws
// std::bad_alloc (see outOfMemory.h).
bool readLine(std::FILE* stream, std::string& line);

}  // namespace common

#endif
