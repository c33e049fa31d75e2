/*
 * Maps a stream's regular file read-only and private, and unmaps it on destruction; when nothing
 * is mapped, callers read the stream instead.
 */
#include "mappedFile.h"

#include <sys/mman.h>

#include "inputFile.h"

namespace common {

MappedFile::MappedFile(std::FILE* stream)
{
    const long size = regularFileSize(stream);
    // A nonzero position means reading has begun, but the map always starts at offset zero, so
    // such a stream is left unmapped.
    if (size <= 0 || std::ftell(stream) != 0) return;
    int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
    flags |= MAP_POPULATE;  // the pages at once, not one fault at a time
#endif
    void* data = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, flags, fileno(stream), 0);
    if (data == MAP_FAILED) return;
    data_ = static_cast<const char*>(data);
    size_ = static_cast<std::size_t>(size);
}

MappedFile::~MappedFile()
{
    if (data_ != nullptr) munmap(const_cast<char*>(data_), size_);
}

}  // namespace common
