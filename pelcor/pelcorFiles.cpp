#include "pelcorFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "genomeFasta.h"
#include "inputFile.h"
#include "output.h"

bool read_file(const std::string& path, std::string& content)
{
    std::FILE* file = common::openInputFile(path.c_str());
    if (file == nullptr) return false;
    // Read straight into the text, sized from the file when it has a size,
    // so that a large file is copied once.
    constexpr std::size_t kBlock = 1 << 16;
    const long size = common::regularFileSize(file);
    content.clear();
    content.reserve(size > 0 ? static_cast<std::size_t>(size) + 1 : kBlock);
    for (;;) {
        const std::size_t at = content.size();
        const std::size_t room = std::max(content.capacity() - at, kBlock);
        content.resize(at + room);
        const std::size_t got = std::fread(&content[at], 1, room, file);
        content.resize(at + got);
        if (got < room) break;
    }
    bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

bool is_missing_file(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) == 0) return false;
    return errno == ENOENT || errno == ENOTDIR;
}

namespace {

// Reads the genome record of a FASTA file into `*sequence` (or only counts
// its letters when it is null); -1 when the file cannot be opened or read.
long read_genome(const std::string& path, std::string* sequence)
{
    std::FILE* file = common::openInputFile(path.c_str());
    if (file == nullptr) return -1;
    const long size = common::readFirstRecordAfterFirstLine(file, sequence);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok ? size : -1;
}

}  // namespace

long fasta_getsize(const std::string& path) { return read_genome(path, nullptr); }

bool load_genome_sequence(const std::string& path, std::string& sequence)
{
    sequence.clear();
    return read_genome(path, &sequence) != -1;
}

void flush_output(std::string& buffer)
{
    std::fwrite(buffer.data(), 1, buffer.size(), stdout);
    buffer.clear();
}

bool finish_output()
{
    if (common::standardOutputWritten()) return true;
    std::fputs("Error while writing the standard output\n", stderr);
    return false;
}

void report_bad_record(const std::string& path, long record)
{
    std::fflush(stdout);
    std::fprintf(stderr,
                 "Bad record %ld in \"%s\": a field is missing, not numeric or out of range\n",
                 record, path.c_str());
}
