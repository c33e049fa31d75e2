// Dexolin's genome loader (every record, headers and blanks dropped).
#include "RavomelLoadGenome.h"
#include "fuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* stream = fuzz::inputStream(data, size);
    dexolin::GENOME genome;
    dexolin::loadGenomeSequenceFromFile(stream, genome);
    std::fclose(stream);
    fuzz::require(genome.sequence.size() <= size, "no more letters than bytes");
    fuzz::require(genome.sequence.find_first_of(" \t\n>") == std::string::npos,
                  "no blank, line end or header left");
    return 0;
}
