/*
 * Builds and runs the packed search. sPlacePatterns makes a bit matcher for each pattern, sends
 * those needing several words to the wide list, and packs the rest into words of one field width
 * each. sFormPasses groups up to four consecutive words of one width into passes and allocates
 * their residue table, which sFillTable then fills with shifted mismatch words and biases. The
 * three build steps must run in that order, because the table layout depends on the passes and
 * each placement. SearchPatterns advances each pass once over the residues, then runs the wide
 * matchers one by one and sorts the merged hits.
 */
#include "qvxPackedMatcher.h"

#include <algorithm>
#include <array>

namespace {

using Word = std::uint64_t;

constexpr int kWordBits = 64;
constexpr std::size_t kByteValues = 256;
constexpr int kWordsPerPass = 4;

// Mask of the low `bits` bits.
Word sLowBits(int bits) { return bits >= kWordBits ? ~Word{0} : (Word{1} << bits) - 1; }

// Where a packed pattern's fields lie.
struct Placement {
    std::size_t word;
    int offset;  // bit of its lowest field
    BitMatcher bits;
};

void sAddLane(PackedWord& word, int pattern, const BitMatcher& bits)
{
    const int offset = word.usedBits;
    const int width = bits.size * bits.fieldBits;
    // Every field of the pattern except its lowest goes into keep. Example: size 3 and fieldBits 2
    // at offset 0 give width 6 and add 0b111100.
    word.keep |= (sLowBits(width) & ~sLowBits(bits.fieldBits)) << offset;
    for (int j = 0; j < bits.size; ++j) {
        // With countBits 1, size 3 and offset 0 these are bits 1, 3 and 5; bit 5 becomes the
        // lane's lastBit.
        word.overflowBits |= Word{1} << (offset + j * bits.fieldBits + bits.countBits);
    }
    const Word last = Word{1} << (offset + (bits.size - 1) * bits.fieldBits + bits.countBits);
    word.lastBits |= last;
    word.lanes.push_back(PackedLane{pattern, bits.size, last});
    word.usedBits += width;
}

// Packs the patterns narrow enough for one word (by increasing field width,
// so that the words of one width follow each other); the others go wide.
std::vector<Placement> sPlacePatterns(PackedMatcher& matcher, const std::vector<Pattern*>& patterns,
                                      int kind)
{
    std::vector<std::pair<BitMatcher, int>> narrow;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        BitMatcher bits = NewBitMatcher(*patterns[p], kind);
        if (bits.words == 1) {
            narrow.emplace_back(std::move(bits), static_cast<int>(p));
        } else {
            matcher.wide.push_back(std::move(bits));
            matcher.widePatterns.push_back(static_cast<int>(p));
        }
    }
    // A stable sort keeps file order among patterns of the same field width and places equal
    // widths next to each other so they can share words.
    std::stable_sort(narrow.begin(), narrow.end(), [](const auto& a, const auto& b) {
        return a.first.fieldBits < b.first.fieldBits;
    });
    std::vector<Placement> placed;
    for (const auto& [bits, number] : narrow) {
        const int width = bits.size * bits.fieldBits;
        // A new word starts when the width changes or the pattern would pass bit 64, because one
        // shift advances every field of a word alike.
        if (matcher.words.empty() || matcher.words.back().shift != bits.fieldBits ||
            matcher.words.back().usedBits + width > kWordBits) {
            matcher.words.push_back(PackedWord{bits.fieldBits, 0, 0, 0, 0, {}});
        }
        // The offset is read before sAddLane raises usedBits, so it is the bit of the pattern's
        // lowest field.
        placed.push_back(Placement{matcher.words.size() - 1, matcher.words.back().usedBits, bits});
        sAddLane(matcher.words.back(), number, bits);
    }
    return placed;
}

// Groups up to kWordsPerPass consecutive words of one field width.
void sFormPasses(PackedMatcher& matcher)
{
    const int words = static_cast<int>(matcher.words.size());
    std::size_t table = 0;
    for (int first = 0; first < words;) {
        int count = 1;
        while (count < kWordsPerPass && first + count < words &&
               matcher.words[first + count].shift == matcher.words[first].shift) {
            ++count;
        }
        matcher.passes.push_back(PackedPass{first, count, table});
        // Each pass owns 256 rows of count words. Example: shifts 2,2,2,2,2,3 give passes of 4, 1
        // and 1 words at table offsets 0, 1024 and 1280.
        table += kByteValues * static_cast<std::size_t>(count);
        first += count;
    }
    matcher.table.assign(table, 0);
}

void sFillTable(PackedMatcher& matcher, const std::vector<Placement>& placed)
{
    for (const Placement& place : placed) {
        const int word = static_cast<int>(place.word);
        const PackedPass& pass = *std::find_if(
            matcher.passes.begin(), matcher.passes.end(),
            [word](const PackedPass& p) { return word >= p.first && word < p.first + p.count; });
        // The bias starts the lowest field at 2^countBits - 1 - maxMismatch. With countBits 2 and
        // maxMismatch 1 it is 2, so one mismatch gives 3 and a second gives 4, the overflow bit.
        const Word bias =
            sLowBits(place.bits.countBits) - static_cast<Word>(place.bits.maxMismatch);
        for (std::size_t byte = 0; byte < kByteValues; ++byte) {
            const std::size_t entry = pass.table + byte * static_cast<std::size_t>(pass.count) +
                                      static_cast<std::size_t>(word - pass.first);
            // Patterns of one word use disjoint bits, so adding into the zeroed entry combines
            // them. A byte's entry sits at row byte, column word - first of its pass.
            matcher.table[entry] += (place.bits.mismatch[byte] + bias) << place.offset;
        }
    }
}

// Appends the occurrences ending at residue `end` of the patterns whose last
// overflow bit is clear.
template <int K>
void sReportEnds(const PackedMatcher& matcher, int first, std::array<Word, K> overflow, int end,
                 HitList& hits)
{
    for (int k = 0; k < K; ++k) {
        for (const PackedLane& lane : matcher.words[first + k].lanes) {
            if ((overflow[k] & lane.lastBit) == 0) {
                // The occurrence ends at end, so with size 5 and end 9 it starts at 5.
                hits.push_back(Hit{end + 1 - lane.size, lane.pattern});
            }
        }
    }
}

// One pass over the residues advancing the K words of a pass; S is their
// field width, or 0 for one read from the words.
template <int K, int S>
void sScanWords(const PackedMatcher& matcher, const PackedPass& pass, const unsigned char* residues,
                int length, HitList& hits)
{
    const Word* table = matcher.table.data() + pass.table;
    const int shift = S > 0 ? S : matcher.words[pass.first].shift;
    std::array<Word, K> keep{};
    std::array<Word, K> overflowBits{};
    std::array<Word, K> otherThanLast{};
    std::array<Word, K> counts{};
    std::array<Word, K> overflow{};
    for (int k = 0; k < K; ++k) {
        const PackedWord& word = matcher.words[pass.first + k];
        keep[k] = word.keep;
        overflowBits[k] = word.overflowBits;
        otherThanLast[k] = ~word.lastBits;
        // Every field starts overflowed: no window reaches before the first residue.
        overflow[k] = word.overflowBits;
    }
    for (int i = 0; i < length; ++i) {
        // Rows hold K words, one per word of the pass, matching the count used when the table was
        // laid out.
        const Word* row = table + static_cast<std::size_t>(residues[i]) * K;
        Word closed = ~Word{0};
        for (int k = 0; k < K; ++k) {
            // The shift moves every field up one position. keep clears each pattern's lowest
            // field, which then holds only the row's add and bias.
            const Word c = ((counts[k] << shift) & keep[k]) + row[k];
            overflow[k] = ((overflow[k] << shift) & keep[k]) | (c & overflowBits[k]);
            // With the overflow bits removed from the counters, an add can set at most a field's
            // own overflow bit and never carries into the field above.
            counts[k] = c & ~overflowBits[k];
            // closed stays all ones only while every pattern's last field has overflowed, so most
            // residues cost one comparison.
            closed &= overflow[k] | otherThanLast[k];
        }
        if (closed != ~Word{0}) sReportEnds<K>(matcher, pass.first, overflow, i, hits);
    }
}

template <int S>
void sScanPassOfWidth(const PackedMatcher& matcher, const PackedPass& pass,
                      const unsigned char* residues, int length, HitList& hits)
{
    switch (pass.count) {
    case 1: sScanWords<1, S>(matcher, pass, residues, length, hits); break;
    case 2: sScanWords<2, S>(matcher, pass, residues, length, hits); break;
    case 3: sScanWords<3, S>(matcher, pass, residues, length, hits); break;
    // pass.count runs from 1 to kWordsPerPass, so the default case handles exactly 4 words.
    default: sScanWords<kWordsPerPass, S>(matcher, pass, residues, length, hits); break;
    }
}

void sScanPass(const PackedMatcher& matcher, const PackedPass& pass, const unsigned char* residues,
               int length, HitList& hits)
{
    // Field widths 1 to 4 (up to 7 mismatches) get a scan with a constant shift.
    switch (matcher.words[pass.first].shift) {
    case 1: sScanPassOfWidth<1>(matcher, pass, residues, length, hits); break;
    case 2: sScanPassOfWidth<2>(matcher, pass, residues, length, hits); break;
    case 3: sScanPassOfWidth<3>(matcher, pass, residues, length, hits); break;
    case 4: sScanPassOfWidth<4>(matcher, pass, residues, length, hits); break;
    default: sScanPassOfWidth<0>(matcher, pass, residues, length, hits); break;
    }
}

}  // namespace

PackedMatcher NewPackedMatcher(const std::vector<Pattern*>& patterns, int kind)
{
    PackedMatcher matcher;
    const std::vector<Placement> placed = sPlacePatterns(matcher, patterns, kind);
    sFormPasses(matcher);
    sFillTable(matcher, placed);
    return matcher;
}

void SearchPatterns(const PackedMatcher& matcher, const char* residues, int length, HitList& hits)
{
    hits.clear();
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(residues);
    for (const PackedPass& pass : matcher.passes) sScanPass(matcher, pass, bytes, length, hits);
    for (std::size_t k = 0; k < matcher.wide.size(); ++k) {
        SearchPatternBits(matcher.wide[k], residues, length, hits, matcher.widePatterns[k]);
    }
    // Passes report by end residue within width groups, and wide patterns come last, so this sort
    // restores start order, then pattern order.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.start != b.start ? a.start < b.start : a.pattern < b.pattern;
    });
}
