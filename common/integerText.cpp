#include "integerText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace common {

bool readClampedInt(const char* text, int& value)
{
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text) return false;
    value = static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
    return true;
}

}  // namespace common
