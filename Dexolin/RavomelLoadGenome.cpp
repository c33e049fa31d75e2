#include "RavomelLoadGenome.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "genomeFasta.h"

namespace dexolin {

namespace {

// Letters of the direct strand: upper case, N for anything but A, C, G, T.
const std::array<char, 256> directLetter = common::letterMap("AaCcGgTt", "AACCGGTT");

constexpr long kLineWidth = 60;
constexpr std::size_t kFlushSize = 1 << 16;

// Writes `text` on standard output and empties it.
void writeOut(std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    text.clear();
}

// The letters of a record, 60 to a line, gathered in a text that is written
// out whenever it grows past kFlushSize. Each stretch of a line is filled in
// one pass through a letter table.
class RecordLetters {
public:
    explicit RecordLetters(std::string& text) : text_(text) {}

    // `count` letters of `sequence` from index `first` upwards, or
    // downwards when `downwards`, each mapped by `table`.
    void put(const char* sequence, long first, long count, bool downwards,
             const std::array<char, 256>& table)
    {
        while (count > 0) {
            const long n = std::min(count, kLineWidth - column_);
            const std::size_t at = text_.size();
            text_.resize(at + static_cast<std::size_t>(n));
            char* out = &text_[at];
            const unsigned char* in = reinterpret_cast<const unsigned char*>(sequence) + first;
            if (downwards) {
                for (long k = 0; k < n; ++k) out[k] = table[*(in - k)];
                first -= n;
            } else {
                for (long k = 0; k < n; ++k) out[k] = table[in[k]];
                first += n;
            }
            count -= n;
            column_ += n;
            if (column_ == kLineWidth) {
                text_ += '\n';
                column_ = 0;
            }
            if (text_.size() >= kFlushSize) writeOut(text_);
        }
    }

private:
    std::string& text_;
    long column_ = 0;
};

// Letters of the segments of `cds` (all inside the genome), with the line
// feeds after every 60th letter.
long letterCount(const CDS& cds)
{
    long count = 0;
    for (int s = 0; s < cds.nbCds; ++s) {
        const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
        if (segment.begin <= segment.end) count += long{segment.end} - segment.begin + 1;
    }
    return count + count / kLineWidth;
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
    text.reserve(std::min(static_cast<std::size_t>(letterCount(cds)), kFlushSize) + kLineWidth + 2);
    RecordLetters letters(text);
    const char* sequence = genome.sequence.data();
    if (cds.strand > 0) {
        for (int s = 0; s < cds.nbCds; ++s) {
            const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
            letters.put(sequence, segment.begin - 1L, long{segment.end} - segment.begin + 1, false,
                        directLetter);
        }
    } else {
        for (int s = cds.nbCds - 1; s >= 0; --s) {
            const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
            letters.put(sequence, segment.end - 1L, long{segment.end} - segment.begin + 1, true,
                        common::complementTable());
        }
    }
    // The record always ends with a line feed of its own, even after a full
    // line (an empty line then): deliberate (see docs/compatibility.md).
    text += '\n';
    writeOut(text);
    return 1;
}

}  // namespace dexolin
