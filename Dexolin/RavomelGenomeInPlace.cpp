#include "RavomelGenomeInPlace.h"

#include <cstdint>
#include <cstring>

namespace dexolin {

namespace {

// True when none of the `count` bytes at `at` is below '!' or is '>'. The
// flags are gathered with byte operations over the whole stretch, which the
// compiler turns into vector code.
bool onlyLetters(const char* at, long count)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(at);
    std::uint8_t refused = 0;
    for (long k = 0; k < count; ++k) {
        refused |= static_cast<std::uint8_t>((bytes[k] < '!') | (bytes[k] == '>'));
    }
    return refused == 0;
}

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

constexpr long kLinesAtOnce = 64;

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
    const void* firstEnd = std::memchr(begin + first, '\n', static_cast<std::size_t>(size - first));
    const long width =
        (firstEnd != nullptr ? static_cast<const char*>(firstEnd) - begin : size) - first;
    if (width <= 0) return std::nullopt;

    // Full lines, then the last one: 1 to `width` letters, its line feed
    // (if any) the last byte of the text.
    long at = first;
    while ((size - at) / (width + 1) > kLinesAtOnce && fullLines(begin + at, width, kLinesAtOnce)) {
        at += kLinesAtOnce * (width + 1);
    }
    while (size - at > width && begin[at + width] == '\n' && onlyLetters(begin + at, width)) {
        at += width + 1;
    }
    long rest = size - at;
    if (rest > 0 && begin[size - 1] == '\n') --rest;
    if (rest > width || (rest == 0 && at < size) || !onlyLetters(begin + at, rest)) {
        return std::nullopt;
    }
    return EqualLines{first, width, (at - first) / (width + 1) * width + rest};
}

}  // namespace dexolin
