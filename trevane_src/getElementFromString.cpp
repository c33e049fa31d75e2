/*
 * Splits text lines into fields separated only by spaces and tabs, and reads integers from text.
 * getElementFromLine copies one field (1-based) out of a line; splitLine and fieldOf do the same
 * work for repeated lookups, as views into the line that stay valid only while the line is
 * unchanged. In both paths, a last field made only of '\n' and '\r' counts as missing. readInteger
 * parses an optional sign and digits and clamps the result to the int range.
 */
#include "getElementFromString.h"

#include <climits>

#include "memoryAllocation.h"

namespace {

// Field separators are only space and tab, so '\r' and '\n' stay inside the field they end;
// readInteger's whitespace test also covers '\t' through '\r'.
bool isSeparator(char c) { return c == ' ' || c == '\t'; }

bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool onlyLineEnds(const std::string& text, std::size_t from, std::size_t to)
{
    for (std::size_t k = from; k < to; ++k) {
        if (text[k] != '\n' && text[k] != '\r') return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> getElementFromLine(const std::string& line, int element)
{
    const std::size_t size = line.size();
    std::size_t pos = 0;
    while (pos < size && isSeparator(line[pos])) ++pos;
    // An element of 0 or less asks only whether the line holds anything but separators: an empty
    // string if it does, nullopt if it is blank.
    if (element <= 0) {
        if (pos == size) return std::nullopt;
        return std::string();
    }

    std::size_t first = pos;
    std::size_t last = pos;
    // Trace: with "a  bc\n" and element 2, the first pass spans "a" and skips to index 3, and the
    // second gives first 3 and last 6, so the field is "bc\n", newline included. Element 3 finds
    // pos == size and returns nullopt.
    for (int counter = 0; counter < element; ++counter) {
        if (pos == size) return std::nullopt;  // fewer fields than `element`
        first = pos;
        while (pos < size && !isSeparator(line[pos])) ++pos;
        last = pos;
        while (pos < size && isSeparator(line[pos])) ++pos;
    }
    // The requested field is the line's last and holds only line ends; for example, field 3 of "a
    // b \n" is "\n" and is reported missing.
    if (pos == size && onlyLineEnds(line, first, last)) return std::nullopt;

    std::string field;
    // Reserves the length plus 1 before the copy; a failed reservation ends the process instead of
    // returning.
    allocString(field, static_cast<int>(last - first) + 1);
    field.assign(line, first, last - first);
    return field;
}

// Each view points into line's buffer, and a trailing "\r\n" stays part of the last field, which
// is why fieldOf checks for it.
void splitLine(const std::string& line, std::vector<std::string_view>& fields)
{
    fields.clear();
    const std::size_t size = line.size();
    std::size_t pos = 0;
    while (pos < size) {
        while (pos < size && isSeparator(line[pos])) ++pos;
        if (pos == size) break;
        const std::size_t first = pos;
        while (pos < size && !isSeparator(line[pos])) ++pos;
        fields.emplace_back(line.data() + first, pos - first);
    }
}

std::optional<std::string_view> fieldOf(const std::vector<std::string_view>& fields, int element)
{
    // Element numbers are 1-based; 0, negatives and numbers past the field count give nullopt.
    if (element < 1 || static_cast<std::size_t>(element) > fields.size()) return std::nullopt;
    const std::string_view field = fields[static_cast<std::size_t>(element) - 1];
    // the last field is missing when it holds nothing but line-end characters
    if (static_cast<std::size_t>(element) == fields.size() &&
        field.find_first_not_of("\r\n") == std::string_view::npos) {
        return std::nullopt;
    }
    return field;
}

// Parsing stops at the first non-digit, so "12ab" gives 12, and no digits gives 0. No whitespace
// is skipped after the sign.
int readInteger(std::string_view text)
{
    std::size_t k = 0;
    while (k < text.size() && isWhiteSpace(text[k])) ++k;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        negative = text[k] == '-';
        ++k;
    }
    // Capping the magnitude at INT_MAX + 1 keeps value from overflowing and lets "-2147483648"
    // give INT_MIN exactly; longer negative numbers also give INT_MIN, and too-large positive ones
    // give INT_MAX.
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    long long value = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
        value = value * 10 + (text[k] - '0');
        if (value > limit) value = limit;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}
