// A regular file seen whole in memory, read only, without copying it out of
// the page cache.
#ifndef COMMON_MAPPED_FILE_H
#define COMMON_MAPPED_FILE_H

#include <cstddef>
#include <cstdio>

namespace common {

class MappedFile {
public:
    // Maps the file open as `stream` when it is a non-empty regular file
    // whose reading has not begun; anything else (a pipe, a terminal, a
    // special file, a failed mapping) is left unmapped, to be read as a
    // stream.
    explicit MappedFile(std::FILE* stream);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool mapped() const { return data_ != nullptr; }
    const char* begin() const { return data_; }
    const char* end() const { return data_ + size_; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace common

#endif
