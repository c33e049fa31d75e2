#include "genomeFasta.h"

#include <cstdint>
#include <cstring>

#include "hugePages.h"
#include "inputFile.h"

namespace common {

namespace {

constexpr std::size_t kBlock = 1 << 16;

void readGenome(std::FILE* file, GenomeTextReader& text)
{
    char buffer[kBlock];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (!text.feed(buffer, buffer + got)) return;
    }
    text.finish();
}

// Room for the whole file, so that the letters are never moved.
void reserveFileSize(std::FILE* file, std::string& letters)
{
    const long size = regularFileSize(file);
    if (size <= 0) return;
    letters.reserve(static_cast<std::size_t>(size));
    adviseHugePages(&letters[0], letters.capacity());
}

}  // namespace

GenomeTextReader::GenomeTextReader(bool allRecords, std::string* letters)
    : allRecords_(allRecords), letters_(letters), skipLine_(!allRecords)
{
    special_.fill(false);
    for (unsigned char c : {'\n', '\r', '>'}) special_[c] = true;
    if (allRecords_) special_[' '] = special_['\t'] = true;
}

bool GenomeTextReader::feed(const char* at, const char* end)
{
    while (at < end) {
        if (skipLine_) {
            const void* lineEnd = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
            if (lineEnd == nullptr) return true;
            at = static_cast<const char*>(lineEnd) + 1;
            skipLine_ = false;
            continue;
        }
        if (pendingReturn_) {
            pendingReturn_ = false;
            if (*at == '\n') {
                ++at;
                continue;
            }
            put("\r", 1);
        }
        const char* run = at;
        at = plainRunEnd(at, end);
        put(run, static_cast<std::size_t>(at - run));
        if (at < end && !decide(*at++)) return false;
    }
    return true;
}

namespace {

// True when none of the 8 bytes at `at` can be special: none is below '!'
// (line ends, blanks and other control bytes) and none is '>'. Word tests
// of bytes below a bound and of a zero byte (after x-or with '>').
bool plainWord(const char* at)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    const std::uint64_t below = (word - ones * '!') & ~word & highs;
    const std::uint64_t header = word ^ (ones * '>');
    const std::uint64_t isHeader = (header - ones) & ~header & highs;
    return (below | isHeader) == 0;
}

}  // namespace

const char* GenomeTextReader::plainRunEnd(const char* at, const char* end) const
{
    for (;;) {
        while (end - at >= 8 && plainWord(at)) at += 8;
        // A word that may hold a special byte, or the last bytes: one by one.
        const char* stop = end - at >= 8 ? at + 8 : end;
        for (; at < stop; ++at) {
            if (special_[static_cast<unsigned char>(*at)]) return at;
        }
        if (at == end) return at;
    }
}

void GenomeTextReader::finish()
{
    if (pendingReturn_) put("\r", 1);
    pendingReturn_ = false;
}

bool GenomeTextReader::decide(char c)
{
    if (c == '\r') {
        pendingReturn_ = true;
    } else if (c == '>') {
        if (!allRecords_) return false;
        skipLine_ = true;
    }
    return true;  // a LF, or a blank the all-records rule drops
}

void GenomeTextReader::put(const char* run, std::size_t length)
{
    if (letters_ != nullptr) letters_->append(run, length);
    count_ += static_cast<long>(length);
}

long readFirstRecordAfterFirstLine(std::FILE* file, std::string* letters)
{
    if (letters != nullptr) reserveFileSize(file, *letters);
    GenomeTextReader text(false, letters);
    readGenome(file, text);
    return text.count();
}

void readAllRecordsWithoutHeadersOrBlanks(std::FILE* file, std::string& letters)
{
    letters.clear();
    reserveFileSize(file, letters);
    GenomeTextReader text(true, &letters);
    readGenome(file, text);
}

}  // namespace common
