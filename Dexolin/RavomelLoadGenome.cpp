#include "RavomelLoadGenome.h"

#include <array>
#include <cstdlib>
#include <string>

#include "genomeFasta.h"

namespace dexolin {

namespace {

// Letters of the direct strand: upper case, N for anything but A, C, G, T.
const std::array<char, 256> directLetter = common::letterMap("AaCcGgTt", "AACCGGTT");

constexpr std::size_t kFlushSize = 1 << 16;

// Letter of genome position p (1..length) on the strand.
char letterAt(const GENOME& genome, long long p, bool direct)
{
    const char c = genome.sequence[static_cast<std::size_t>(p - 1)];
    return direct ? directLetter[static_cast<unsigned char>(c)] : common::complementBase(c);
}

// Writes `text` on standard output and empties it.
void writeOut(std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    text.clear();
}

}  // namespace

bool insideGenome(const GENOME& genome, const CDS& cds)
{
    for (int s = 0; s < cds.nbCds; ++s) {
        const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
        if (segment.begin <= segment.end && (segment.begin < 1 || segment.end > genome.length)) {
            return false;
        }
    }
    return true;
}

GENOME& loadGenomeSequenceFromFile(std::FILE* file, GENOME& genome)
{
    orFail("\n erreur de reallocation memoire de la structure genome\n",
           [&] { common::readAllRecordsWithoutHeadersOrBlanks(file, genome.sequence); });
    genome.length = static_cast<int>(genome.sequence.size());
    return genome;
}

int printCds(const GENOME& genome, const CDS& cds)
{
    if (!insideGenome(genome, cds)) return 0;
    std::fputc('>', stdout);
    std::fwrite(cds.label.data(), 1, cds.label.size(), stdout);
    std::fputc('\n', stdout);
    if (cds.nbCds == 0) {
        std::fputs("Erreur dans le formatage des donnees\n", stderr);
        std::exit(1);
    }

    std::string text;
    common::SixtyLetterLines lines(text);
    const auto put = [&](long long p, bool direct) {
        lines.put(letterAt(genome, p, direct));
        if (text.size() >= kFlushSize) writeOut(text);
    };
    if (cds.strand > 0) {
        for (int s = 0; s < cds.nbCds; ++s) {
            const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
            for (long long p = segment.begin; p <= segment.end; ++p) put(p, true);
        }
    } else {
        for (int s = cds.nbCds - 1; s >= 0; --s) {
            const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
            for (long long p = segment.end; p >= segment.begin; --p) put(p, false);
        }
    }
    // The record always ends with a line feed of its own, even after a full
    // line (an empty line then): deliberate (see docs/compatibility.md).
    text += '\n';
    writeOut(text);
    return 1;
}

}  // namespace dexolin
