#include "RavomelGenomeInPlace.h"

#include <cstdint>
#include <cstring>

namespace dexolin {

namespace {

// Number of bytes below '!' or equal to '>' among the `count` bytes at `at`:
// one pass of byte compares, which the compiler turns into vector code.
long refusedCount(const char* at, long count)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(at);
    unsigned total = 0;
    for (long k = 0; k < count; ++k) total += (bytes[k] < '!') | (bytes[k] == '>');
    return total;
}

// True when each of the `lines` lines from `at` holds `width` letters and a
// line feed: the line feeds stand where expected and no other byte of the
// stretch is refused.
bool fullLines(const char* at, long width, long lines)
{
    for (long k = 0; k < lines; ++k) {
        if (at[k * (width + 1) + width] != '\n') return false;
    }
    return refusedCount(at, lines * (width + 1)) == lines;
}

// True when the `lines` full lines from `at` hold `width` letters each. They
// are checked in blocks from the last one backwards: the start of the text,
// where the records usually begin, is then the part still in the cache.
bool allFullLines(const char* at, long width, long lines)
{
    constexpr long kLinesAtOnce = 64;
    long left = lines;
    for (; left >= kLinesAtOnce; left -= kLinesAtOnce) {
        if (!fullLines(at + (left - kLinesAtOnce) * (width + 1), width, kLinesAtOnce)) return false;
    }
    return fullLines(at, width, left);
}

}  // namespace

std::optional<EqualLines> equalLinesOf(const char* begin, const char* end)
{
    const long size = end - begin;
    long first = 0;
    if (size > 0 && *begin == '>') {
        const void* headerEnd = std::memchr(begin, '\n', static_cast<std::size_t>(size));
        if (headerEnd == nullptr) return std::nullopt;
        first = static_cast<const char*>(headerEnd) - begin + 1;
    }
    const long text = size - first;
    const void* firstEnd = std::memchr(begin + first, '\n', static_cast<std::size_t>(text));
    const long width =
        firstEnd != nullptr ? static_cast<const char*>(firstEnd) - (begin + first) : text;
    if (width <= 0) return std::nullopt;

    // Full lines, then the last one: 1 to `width` letters, its line feed
    // (if any) the last byte of the text.
    const long lines = text / (width + 1);
    const long last = first + lines * (width + 1);
    long rest = size - last;
    if (rest > 0 && begin[size - 1] == '\n') --rest;
    if ((rest == 0 && last < size) || refusedCount(begin + last, rest) != 0 ||
        !allFullLines(begin + first, width, lines)) {
        return std::nullopt;
    }
    return EqualLines{first, width, lines * width + rest};
}

}  // namespace dexolin
