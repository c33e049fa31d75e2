#include "RavomelLoadGenome.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "genomeFasta.h"

namespace dexolin {

namespace {

// Letter of the direct strand: upper case for A, C, G, T of either case, N
// for any other byte. Clearing bit 5 turns a, c, g, t (and only them) into
// A, C, G, T; written with byte masks, the loops over a line become vector
// code.
inline char directLetter(unsigned char c)
{
    const auto upper = static_cast<std::uint8_t>(c & 0xDF);
    const auto is = [upper](std::uint8_t letter) {
        return static_cast<std::uint8_t>(-static_cast<int>(upper == letter));
    };
    const auto base = static_cast<std::uint8_t>(is('A') | is('C') | is('G') | is('T'));
    return static_cast<char>((upper & base) | ('N' & ~base));
}

constexpr long kLineWidth = 60;
constexpr std::size_t kFlushSize = 1 << 16;

// Writes `text` on standard output and empties it.
void writeOut(std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    text.clear();
}

// The letters of a record, 60 to a line, gathered in a text that is written
// out whenever it grows past kFlushSize; each stretch of a line is filled in
// one pass.
class RecordLetters {
public:
    explicit RecordLetters(std::string& text) : text_(text) {}

    // `count` letters of `sequence` from index `first` upwards.
    void putDirect(const char* sequence, long first, long count)
    {
        const auto* in = reinterpret_cast<const unsigned char*>(sequence) + first;
        put(count, [&](char* out, long n) {
            for (long k = 0; k < n; ++k) out[k] = directLetter(in[k]);
            in += n;
        });
    }

    // `count` letters of `sequence` from index `last` downwards, each
    // complemented through the table.
    void putReverse(const char* sequence, long last, long count)
    {
        const auto* in = reinterpret_cast<const unsigned char*>(sequence) + last;
        const std::array<char, 256>& complement = common::complementTable();
        put(count, [&](char* out, long n) {
            for (long k = 0; k < n; ++k) out[k] = complement[*(in - k)];
            in -= n;
        });
    }

private:
    // Lays `count` letters out in lines; `fill(out, n)` writes the next n.
    template <typename Fill>
    void put(long count, Fill fill)
    {
        while (count > 0) {
            const long n = std::min(count, kLineWidth - column_);
            const std::size_t at = text_.size();
            text_.resize(at + static_cast<std::size_t>(n));
            fill(&text_[at], n);
            count -= n;
            column_ += n;
            if (column_ == kLineWidth) {
                text_ += '\n';
                column_ = 0;
            }
            if (text_.size() >= kFlushSize) writeOut(text_);
        }
    }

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
            letters.putDirect(sequence, segment.begin - 1L, long{segment.end} - segment.begin + 1);
        }
    } else {
        for (int s = cds.nbCds - 1; s >= 0; --s) {
            const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
            letters.putReverse(sequence, segment.end - 1L, long{segment.end} - segment.begin + 1);
        }
    }
    // The record always ends with a line feed of its own, even after a full
    // line (an empty line then): deliberate (see docs/compatibility.md).
    text += '\n';
    writeOut(text);
    return 1;
}

}  // namespace dexolin
