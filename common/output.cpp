/*
 * Reports failed writes by combining the stream's error flag with the result of the flush or
 * close.
 */
#include "output.h"

namespace common {

bool standardOutputWritten() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0; }

bool fileWrittenAndClosed(std::FILE* file)
{
    const bool failed = std::ferror(file) != 0;
    return std::fclose(file) == 0 && !failed;
}

}  // namespace common
