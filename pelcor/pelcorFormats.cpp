#include "pelcorFormats.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "genomeFasta.h"

namespace {

// printf-style formatting into `out`, whatever the length of the result.
void sAppendFormat(std::string& out, const char* format, ...)
{
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int needed = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (needed < 0) {
        va_end(again);
        return;
    }
    if (static_cast<std::size_t>(needed) < sizeof small) {
        out.append(small, static_cast<std::size_t>(needed));
    } else {
        std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(&out[at], static_cast<std::size_t>(needed) + 1, format, again);
        out.resize(at + static_cast<std::size_t>(needed));
    }
    va_end(again);
}

void sAppendInteger(std::string& out, long value)
{
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

// "%f" of a float, as printf writes it: six decimals, rounded to the nearest
// and ties to even. A float times 10^6 is exact in a double (24 bits of
// mantissa times 15625 fit in 53), so one rounding to an integer gives the
// six decimals; values beyond 10^12, infinities and NaN go to printf.
void sAppendFixedSix(std::string& out, float value)
{
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude < 1e12)) {
        sAppendFormat(out, "%f", static_cast<double>(value));
        return;
    }
    const auto units = static_cast<long>(std::nearbyint(magnitude * 1e6));
    if (std::signbit(value)) out += '-';
    sAppendInteger(out, units / 1000000);
    char decimals[8];
    long rest = units % 1000000;
    for (int k = 6; k >= 1; --k, rest /= 10) decimals[k] = static_cast<char>('0' + rest % 10);
    decimals[0] = '.';
    out.append(decimals, 7);
}

// " %ld %ld %ld %f %f %d\n", the end of the stat and readjusted rows.
void sAppendRowFields(std::string& out, long begin, long alternateStart, long end, float firstMean,
                      float secondMean, int frame)
{
    for (long field : {begin, alternateStart, end}) {
        out += ' ';
        sAppendInteger(out, field);
    }
    for (float mean : {firstMean, secondMean}) {
        out += ' ';
        sAppendFixedSix(out, mean);
    }
    out += ' ';
    sAppendInteger(out, frame);
    out += '\n';
}

}  // namespace

void append_seq_line(std::string& out, long begin, long end, int frame)
{
    sAppendFormat(out, ">seq %010ld %010ld %d\n", begin, end, frame);
}

void append_stat_row(std::string& out, const std::string& label, long begin, long alternateStart,
                     long end, float firstMean, float secondMean, int frame)
{
    out += label;
    sAppendRowFields(out, begin, alternateStart, end, firstMean, secondMean, frame);
}

void append_restat_row(std::string& out, long begin, long alternateStart, long end, float firstMean,
                       float secondMean, int frame)
{
    out += ">seq";
    sAppendRowFields(out, begin, alternateStart, end, firstMean, secondMean, frame);
}

void append_filtered_header(std::string& out, const std::string& prefix, long number,
                            const FilteredHeader& header)
{
    out += '>';
    out += prefix;
    sAppendFormat(out, "%04ld %ld %ld %ld %ld %ld %f %f %d %c ", number, header.begin,
                  header.alternateStart, header.end, header.firstLength, header.secondLength,
                  static_cast<double>(header.firstProba), static_cast<double>(header.secondProba),
                  header.frame, header.strand);
    // The tag is written as the byte it is, a NUL included.
    out += header.tag;
    out += '\n';
}

void append_sequence_lines(std::string& out, const std::string& genome, long from, long to,
                           bool reverse)
{
    if (to < from) return;
    const long count = to - from + 1;
    common::SixtyLetterLines lines(out);
    for (long k = 0; k < count; ++k) {
        const long position = reverse ? to - k : from + k;
        const char c = genome[static_cast<std::size_t>(position - 1)];
        lines.put(reverse ? common::complementBase(c) : c);
    }
    if (lines.lineOpen()) out += '\n';
}

std::string label_prefix(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    std::size_t first = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return path.substr(first);
    if (slash != std::string::npos && dot < slash) return std::string();
    return path.substr(first, dot - first);
}
