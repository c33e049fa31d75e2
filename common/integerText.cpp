/*
 * Parses decimal numbers with strtol and strtod: one lenient reader clamps to int as %d would, and
 * two strict readers accept only a whole field within bounds.
 */
#include "integerText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace common {

bool readClampedInt(const char* text, int& value)
{
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text) return false;
    // On overflow strtol saturates at the long bounds; clamping keeps any out-of-int value out of
    // range, so 5000000000 becomes INT_MAX and fails later range checks.
    value = static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
    return true;
}

namespace {

bool startsAsNumber(const char* text)
{
    // strtol and strtod would skip leading white space, so it and an empty field are refused here.
    return *text != '\0' && !std::isspace(static_cast<unsigned char>(*text));
}

}  // namespace

bool readWholeLong(const char* text, long lo, long hi, long& value)
{
    if (!startsAsNumber(text)) return false;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || number < lo || number > hi) return false;
    value = number;
    return true;
}

bool readWholeDouble(const char* text, double& value)
{
    if (!startsAsNumber(text)) return false;
    char* end = nullptr;
    errno = 0;
    const double number = std::strtod(text, &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(number)) return false;
    value = number;
    return true;
}

}  // namespace common
