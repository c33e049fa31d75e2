// qvx's pattern file reader: every pattern read is checked and, when valid,
// compiled for the three alphabets.
#include "fuzzInput.h"
#include "qvxPattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* stream = fuzz::inputStream(data, size);
    while (Pattern* pattern = ReadPattern(stream)) {
        if (CheckPatternSyntax(*pattern)) {
            for (int kind : {ALPHABET_PLAIN, ALPHABET_NUCLEOTIDE, ALPHABET_PROTEIN}) {
                const int positions = CompilePattern(*pattern, kind);
                fuzz::require(positions == CountSymbols(pattern->text),
                              "one compiled position per symbol");
            }
        }
        FreePattern(pattern);
    }
    std::fclose(stream);
    return 0;
}
