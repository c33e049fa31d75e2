#include "pelcorScan.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "integerText.h"

TextScanner make_scanner(const std::string& text) { return TextScanner{&text, 0}; }

bool scan_at_end(const TextScanner& sc) { return sc.pos >= sc.text->size(); }

bool is_scan_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void skip_space(TextScanner& sc)
{
    while (!scan_at_end(sc) && is_scan_space((*sc.text)[sc.pos])) ++sc.pos;
}

void skip_line(TextScanner& sc)
{
    std::size_t newline = sc.text->find('\n', sc.pos);
    sc.pos = newline == std::string::npos ? sc.text->size() : newline + 1;
}

bool scan_literal(TextScanner& sc, const char* literal)
{
    for (; *literal != '\0'; ++literal) {
        if (scan_at_end(sc) || (*sc.text)[sc.pos] != *literal) return false;
        ++sc.pos;
    }
    return true;
}

namespace {

// The number after the white space at the scanner's place, read by
// `convert` (a C conversion function: text, end pointer); false when there
// is none. The text is NUL-terminated (std::string guarantees it), so the C
// conversion functions stop at its end at the latest.
template <typename T, typename Convert>
bool scan_number(TextScanner& sc, T& value, Convert convert)
{
    skip_space(sc);
    if (scan_at_end(sc)) return false;
    const char* start = sc.text->c_str() + sc.pos;
    char* stop = nullptr;
    const T v = convert(start, &stop);
    if (stop == start) return false;
    sc.pos += static_cast<std::size_t>(stop - start);
    value = v;
    return true;
}

bool sIsDigit(char c) { return c >= '0' && c <= '9'; }

bool sIsLetter(char c)
{
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z';
}

// Powers of ten that a float holds exactly.
const float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                   1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The plain decimal forms that fill the tools' files ("0.8158", "-12",
// "0000000120") are read here without the general C conversion, to the same
// value; any other form (an exponent, hexadecimal, inf, nan, many digits) is
// left to it: these return nullptr then.
//
// A run of digits from `s`: its end.
const char* sDigitsEnd(const char* s)
{
    while (sIsDigit(*s)) ++s;
    return s;
}

// The digits of [from, to) read as a whole number (at most 19 digits).
std::uint64_t sDigitsValue(const char* from, const char* to, std::uint64_t value = 0)
{
    for (; from < to; ++from) value = value * 10 + static_cast<std::uint64_t>(*from - '0');
    return value;
}

// [+-]digits[.digits] with at most 7 significant digits (a mantissa below
// 10^7) and at most 10 decimals: mantissa and power of ten are both exact
// floats, so their quotient, one IEEE division, is the correctly rounded
// value that strtof gives.
const char* sPlainFloat(const char* s, float& value)
{
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    // The curve files' form, one digit, a point and four decimals, at once.
    if (sIsDigit(s[0]) && s[1] == '.' && sIsDigit(s[2]) && sIsDigit(s[3]) && sIsDigit(s[4]) &&
        sIsDigit(s[5]) && !sIsDigit(s[6]) && !sIsLetter(s[6])) {
        const int mantissa = (s[0] - '0') * 10000 + (s[2] - '0') * 1000 + (s[3] - '0') * 100 +
                             (s[4] - '0') * 10 + (s[5] - '0');
        const float magnitude = static_cast<float>(mantissa) / kExactPowersOfTen[4];
        value = negative ? -magnitude : magnitude;
        return s + 6;
    }
    const char* whole = s;
    const char* wholeEnd = sDigitsEnd(whole);
    const char* fraction = *wholeEnd == '.' ? wholeEnd + 1 : wholeEnd;
    const char* end = sDigitsEnd(fraction);
    const long decimals = end - fraction;
    const long digits = (wholeEnd - whole) + decimals;
    if (digits == 0 || digits > 19 || decimals > 10 || sIsLetter(*end)) return nullptr;
    const std::uint64_t mantissa = sDigitsValue(fraction, end, sDigitsValue(whole, wholeEnd));
    if (mantissa >= 10000000) return nullptr;
    const float magnitude = static_cast<float>(mantissa) / kExactPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return end;
}

// [+-]digits with at most 18 significant digits: within SCAN_LONG_LIMIT.
const char* sPlainLong(const char* s, long& value)
{
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    while (*s == '0' && sIsDigit(s[1])) ++s;  // leading zeros
    const char* end = sDigitsEnd(s);
    if (end == s || end - s > 18) return nullptr;
    const auto magnitude = static_cast<long>(sDigitsValue(s, end));
    value = negative ? -magnitude : magnitude;
    return end;
}

// The number at the scanner's place, after white space, read by `plain`
// when it has a plain form; false when there is no number.
template <typename T, typename Plain, typename Convert>
bool scan_plain_number(TextScanner& sc, T& value, Plain plain, Convert convert)
{
    skip_space(sc);
    if (scan_at_end(sc)) return false;
    const char* start = sc.text->c_str() + sc.pos;
    if (const char* stop = plain(start, value)) {
        sc.pos += static_cast<std::size_t>(stop - start);
        return true;
    }
    return scan_number(sc, value, convert);
}

}  // namespace

ScanNumber scan_long(TextScanner& sc, long& value)
{
    long v = 0;
    errno = 0;
    if (!scan_plain_number(sc, v, sPlainLong,
                           [](const char* s, char** e) { return std::strtol(s, e, 10); })) {
        return SCAN_NONE;
    }
    if (errno == ERANGE || v > SCAN_LONG_LIMIT || v < -SCAN_LONG_LIMIT) return SCAN_OUT_OF_RANGE;
    value = v;
    return SCAN_READ;
}

ScanNumber scan_int(TextScanner& sc, int& value)
{
    long v = 0;
    ScanNumber result = scan_long(sc, v);
    if (result != SCAN_READ) return result;
    if (v > INT_MAX || v < INT_MIN) return SCAN_OUT_OF_RANGE;
    value = static_cast<int>(v);
    return SCAN_READ;
}

bool scan_float(TextScanner& sc, float& value)
{
    return scan_plain_number(sc, value, sPlainFloat,
                             [](const char* s, char** e) { return std::strtof(s, e); });
}

bool scan_token(TextScanner& sc, std::string& token)
{
    skip_space(sc);
    std::size_t first = sc.pos;
    while (!scan_at_end(sc) && !is_scan_space((*sc.text)[sc.pos])) ++sc.pos;
    if (sc.pos == first) return false;
    token.assign(*sc.text, first, sc.pos - first);
    return true;
}

bool scan_char_after_space(TextScanner& sc, char& c)
{
    skip_space(sc);
    if (scan_at_end(sc)) return false;
    c = (*sc.text)[sc.pos++];
    return true;
}

void parse_float_argument(const char* argument, float& value)
{
    char* stop = nullptr;
    float v = std::strtof(argument, &stop);
    if (stop != argument) value = v;
}

void parse_int_argument(const char* argument, int& value)
{
    common::readClampedInt(argument, value);
}
