// Whole-file writes (see outputFiles.h).
#include "outputFiles.h"

#include <unistd.h>

#include <cstdio>

bool WriteFileWhole(const std::string& path, const std::string& text, std::string* error)
{
    const std::string temporary = path + ".part" + std::to_string(static_cast<long>(getpid()));
    FILE* out = std::fopen(temporary.c_str(), "w");
    if (!out) {
        *error = "cannot create " + path;
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

bool WriteStandardOutput(const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 && !std::ferror(stdout);
}
