// The table on standard output (see outputFiles.h).
#include "outputFiles.h"

#include <cstdio>

bool WriteStandardOutput(const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 && !std::ferror(stdout);
}
