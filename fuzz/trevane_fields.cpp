// The field tokenizer shared by trevane and Dexolin, line by line: the fields
// split once must be those read one by one, and the number readers must
// accept any field.
#include <string>
#include <string_view>
#include <vector>

#include "fuzzInput.h"
#include "getElementFromString.h"
#include "trevaneLoadFromFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> fields;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t newline = text.find('\n', from);
        const std::size_t to = newline == std::string::npos ? text.size() : newline + 1;
        const std::string line = text.substr(from, to - from);
        from = to;
        splitLine(line, fields);
        const int count = static_cast<int>(fields.size());
        for (int k = 0; k <= count + 1; ++k) {
            const std::optional<std::string> one = getElementFromLine(line, k);
            if (k == 0) continue;
            const std::optional<std::string_view> split = fieldOf(fields, k);
            fuzz::require(one.has_value() == split.has_value() && (!one || *one == *split),
                          "splitLine gives the fields getElementFromLine gives");
            if (one) {
                readInteger(*one);
                readDecimal(*one);
            }
        }
    }
    return 0;
}
