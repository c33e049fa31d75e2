/*
 * Wrappers on stat and fstat that tell directories and regular files apart, and an open that
 * treats a directory like a file that cannot be opened.
 */
#include "inputFile.h"

#include <sys/stat.h>

namespace common {

bool isDirectory(std::FILE* stream)
{
    struct stat info {};
    return fstat(fileno(stream), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isDirectory(const char* path)
{
    struct stat info {};
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

long regularFileSize(std::FILE* stream)
{
    struct stat info {};
    if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long>(info.st_size);
}

std::FILE* openInputFile(const char* path)
{
    std::FILE* stream = std::fopen(path, "r");
    // fopen of a directory for reading can succeed, so the opened stream itself is checked and
    // closed.
    if (stream != nullptr && isDirectory(stream)) {
        std::fclose(stream);
        return nullptr;
    }
    return stream;
}

}  // namespace common
