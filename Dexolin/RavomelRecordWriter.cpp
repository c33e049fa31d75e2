#include "RavomelRecordWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "genomeFasta.h"

namespace dexolin {

namespace {

constexpr long kLineWidth = 60;
constexpr std::size_t kFlushSize = 1 << 16;

// Letter of the direct strand: upper case for A, C, G, T of either case, N
// for any other byte (written with byte masks, as common::complementBase).
inline char directLetter(unsigned char c)
{
    const auto upper = static_cast<std::uint8_t>(c & 0xDF);
    const auto base =
        static_cast<std::uint8_t>(common::byteMask(upper, 'A') | common::byteMask(upper, 'C') |
                                  common::byteMask(upper, 'G') | common::byteMask(upper, 'T'));
    return static_cast<char>((upper & base) | ('N' & ~base));
}

// out[k] = last[-k] for k < count: 8 bytes at a time through a byte swap,
// which reverses the order of a word's bytes in memory on any machine.
void copyReversed(const unsigned char* last, long count, char* out)
{
    long k = 0;
    for (; k + 8 <= count; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, last - k - 7, sizeof word);
        word = __builtin_bswap64(word);
        std::memcpy(out + k, &word, sizeof word);
    }
    for (; k < count; ++k) out[k] = static_cast<char>(last[-k]);
}

}  // namespace

// The letters of one record: gathered as they lie in the genome (a
// reverse record already reversed), turned into output letters in one pass
// and laid out 60 to a line in the writer's text, a block of at most
// kGatherSize letters at a time.
class RecordLetters {
public:
    RecordLetters(RecordWriter& writer, bool reverse) : writer_(writer), reverse_(reverse) {}

    // The `count` letters from `in` upwards.
    void takeDirect(const unsigned char* in, long count)
    {
        while (count > 0) {
            const long n = std::min(count, room());
            std::memcpy(writer_.letters_.extend(static_cast<std::size_t>(n)), in,
                        static_cast<std::size_t>(n));
            in += n;
            count -= n;
            if (room() == 0) layOut();
        }
    }

    // The `count` letters from `last` downwards.
    void takeReversed(const unsigned char* last, long count)
    {
        while (count > 0) {
            const long n = std::min(count, room());
            copyReversed(last, n, writer_.letters_.extend(static_cast<std::size_t>(n)));
            last -= n;
            count -= n;
            if (room() == 0) layOut();
        }
    }

    // Lays the letters gathered so far out: each turned into its output
    // letter, then copied a line at a time.
    void layOut()
    {
        char* letters = writer_.letters_.data();
        const long count = static_cast<long>(writer_.letters_.size());
        if (count == 0) return;
        translate(letters, count);
        char* out =
            writer_.text_.extend(static_cast<std::size_t>(count + (column_ + count) / kLineWidth));
        long k = 0;
        if (column_ > 0) {
            const long n = std::min(count, kLineWidth - column_);
            std::memcpy(out, letters, static_cast<std::size_t>(n));
            out += n;
            k = n;
            column_ += n;
            if (column_ == kLineWidth) {
                *out++ = '\n';
                column_ = 0;
            }
        }
        for (; count - k >= kLineWidth; k += kLineWidth) {
            std::memcpy(out, letters + k, kLineWidth);
            out[kLineWidth] = '\n';
            out += kLineWidth + 1;
        }
        std::memcpy(out, letters + k, static_cast<std::size_t>(count - k));
        column_ += count - k;
        writer_.letters_.clear();
        writer_.flushIfFull();
    }

private:
    static constexpr long kGatherSize = 1 << 16;

    long room() const { return kGatherSize - static_cast<long>(writer_.letters_.size()); }

    void translate(char* letters, long count) const
    {
        auto* bytes = reinterpret_cast<unsigned char*>(letters);
        if (reverse_) {
            for (long k = 0; k < count; ++k) letters[k] = common::complementBase(letters[k]);
        } else {
            for (long k = 0; k < count; ++k) letters[k] = directLetter(bytes[k]);
        }
    }

    RecordWriter& writer_;
    const bool reverse_;
    long column_ = 0;
};

namespace {

// Asks for the memory `offset` bytes from `at` ahead of its use: a hint,
// which never faults (the address is only computed, as an integer).
inline void askFor(const unsigned char* at, long offset)
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(at) +
                                                     static_cast<std::uintptr_t>(offset)));
}

// Where the genome's letters lie: letter k (0-based) at
// first[k + k / width * gap], in lines of `width` letters.
class LetterPlaces {
public:
    explicit LetterPlaces(const GENOME& genome)
    {
        if (genome.file) {
            first_ = reinterpret_cast<const unsigned char*>(genome.firstLetter);
            width_ = genome.lineWidth;
            gap_ = 1;
        } else {
            first_ = reinterpret_cast<const unsigned char*>(genome.sequence.data());
            width_ = std::max(genome.length, 1);
        }
    }

    // Letters k..k + count - 1, line by line, upwards.
    void takeDirect(long k, long count, RecordLetters& letters) const
    {
        const unsigned char* at = first_ + k + k / width_ * gap_;
        long n = std::min(count, width_ - k % width_);
        while (count > 0) {
            askFor(at, kReadAhead);
            letters.takeDirect(at, n);
            at += n + gap_;
            count -= n;
            n = std::min(count, width_);
        }
    }

    // Letters `last` down to last - count + 1, line by line.
    void takeReversed(long last, long count, RecordLetters& letters) const
    {
        const unsigned char* at = first_ + last + last / width_ * gap_;
        long n = std::min(count, last % width_ + 1);
        while (count > 0) {
            askFor(at, -kReadAhead);
            letters.takeReversed(at, n);
            at -= n + gap_;
            count -= n;
            n = std::min(count, width_);
        }
    }

private:
    // The letters are read a line at a time: the memory this far ahead is
    // asked for meanwhile (a hint, never a fault).
    static constexpr long kReadAhead = 1024;

    const unsigned char* first_ = nullptr;
    long width_ = 1;
    long gap_ = 0;
};

}  // namespace

RecordWriter::RecordWriter(std::FILE* out, bool everyRecord) : out_(out), everyRecord_(everyRecord)
{
}

void RecordWriter::writeHeader(const CDS& cds)
{
    char* out = text_.extend(cds.label.size() + 2);
    out[0] = '>';
    std::copy(cds.label.begin(), cds.label.end(), out + 1);
    out[cds.label.size() + 1] = '\n';
}

void RecordWriter::write(const GENOME& genome, const CDS& cds)
{
    writeHeader(cds);
    RecordLetters letters(*this, cds.strand <= 0);
    const LetterPlaces places(genome);
    if (cds.strand > 0) {
        for (int s = 0; s < cds.nbCds; ++s) {
            const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
            if (segment.begin > segment.end) continue;
            places.takeDirect(segment.begin - 1L, long{segment.end} - segment.begin + 1, letters);
        }
    } else {
        for (int s = cds.nbCds - 1; s >= 0; --s) {
            const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
            if (segment.begin > segment.end) continue;
            places.takeReversed(segment.end - 1L, long{segment.end} - segment.begin + 1, letters);
        }
    }
    letters.layOut();
    // The record always ends with a line feed of its own, even after a full
    // line (an empty line then): deliberate (see docs/compatibility.md).
    *text_.extend(1) = '\n';
    if (everyRecord_) {
        flush();
    } else {
        flushIfFull();
    }
}

void RecordWriter::flushIfFull()
{
    if (text_.size() >= kFlushSize) flush();
}

void RecordWriter::flush()
{
    if (text_.size() > 0) std::fwrite(text_.data(), 1, text_.size(), out_);
    text_.clear();
}

}  // namespace dexolin
