// Dexolin's genome loader (every record, headers and blanks dropped): the
// letters it holds, in a sequence or in place in the mapped file, are those
// of the plain stream reading.
#include <string>

#include "RavomelLoadGenome.h"
#include "fuzzInput.h"
#include "genomeFasta.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* stream = fuzz::inputStream(data, size);
    dexolin::GENOME genome;
    dexolin::loadGenomeSequenceFromFile(stream, genome);
    std::fclose(stream);
    std::string letters = genome.sequence;
    for (long k = 0; genome.file && k < genome.length; ++k) {
        letters += genome.firstLetter[k + k / genome.lineWidth];
    }
    fuzz::require(static_cast<int>(letters.size()) == genome.length,
                  "the length counts the letters");
    fuzz::require(letters.size() <= size, "no more letters than bytes");
    fuzz::require(letters.find_first_of(" \t\n>") == std::string::npos,
                  "no blank, line end or header left");

    std::FILE* again = fuzz::inputStream(data, size);
    std::string plain;
    common::readAllRecordsWithoutHeadersOrBlanks(again, plain);
    std::fclose(again);
    fuzz::require(letters == plain, "the letters of the plain reading");
    return 0;
}
