/*
 * Finds approximate matches of a pattern with bit-parallel counters. Each pattern position has a
 * field in a 64-bit word, with countBits bits of mismatch count and one overflow bit above them.
 * NewBitMatcher precomputes, for each byte value, which fields a residue adds a mismatch to.
 * SearchPatternBits then, for each residue, shifts every field up one position and adds that row.
 * A hit is recorded when the last position's field has no overflow and a count within the limit;
 * hits are appended to `hits`.
 */
#include "qvxBitMatcher.h"

namespace {

using Word = std::uint64_t;

constexpr int kWordBits = 64;

// Mask of the low `bits` bits.
Word sLowBits(int bits) { return bits >= kWordBits ? ~Word{0} : (Word{1} << bits) - 1; }

// 0 gives 0 bits, 3 gives 2 and 4 gives 3.
int sBitLength(int value)
{
    int bits = 0;
    for (; value > 0; value >>= 1) ++bits;
    return bits;
}

// Overflow bits of every field of a word.
Word sOverflowBits(const BitMatcher& matcher)
{
    Word overflow = 0;
    for (int slot = 0; slot < matcher.fieldsPerWord; ++slot) {
        // The overflow bit of each field sits just above its count bits.
        overflow |= Word{1} << (slot * matcher.fieldBits + matcher.countBits);
    }
    return overflow;
}

int sSearchWords(const BitMatcher& matcher, const unsigned char* residues, int length,
                 HitList& hits, int pattern)
{
    const int n = matcher.size;
    const int words = matcher.words;
    const int shift = matcher.fieldBits;
    const int topShift = (matcher.fieldsPerWord - 1) * shift;
    const Word fieldMask = sLowBits(shift);
    const Word wordMask = sLowBits(matcher.fieldsPerWord * shift);
    const Word overflowBits = sOverflowBits(matcher);
    // With maxMismatch 2 and n = 30, fields are 3 bits wide, 21 fit a word, words = 2, lastWord =
    // 1 and lastShift = 29 % 21 * 3 = 24.
    const int lastWord = (n - 1) / matcher.fieldsPerWord;
    const int lastShift = (n - 1) % matcher.fieldsPerWord * shift;
    const Word lastOverflow = Word{1} << (lastShift + matcher.countBits);
    const Word countMask = sLowBits(matcher.countBits);
    const Word limit = static_cast<Word>(matcher.maxMismatch);

    std::vector<Word> counts(words, 0);
    std::vector<Word> overflow(words, 0);
    int found = 0;
    for (int i = 0; i < length; ++i) {
        // The row has one entry per word and marks, for this residue, the pattern positions it
        // disagrees with.
        const Word* row = &matcher.mismatch[static_cast<std::size_t>(residues[i]) * words];
        // From the top word down, so that each word takes the top field of
        // the word below before that one is shifted.
        for (int w = words - 1; w >= 0; --w) {
            // The top field of the word below moves into field 0 of this word. Word 0 takes 0,
            // which starts a fresh alignment at residue i.
            const Word carryCounts = w > 0 ? (counts[w - 1] >> topShift) & fieldMask : 0;
            const Word carryOverflow = w > 0 ? (overflow[w - 1] >> topShift) & fieldMask : 0;
            // After the shift, field j holds the alignment that began j residues earlier, and
            // adding the row counts its mismatch at position j.
            Word c = (((counts[w] << shift) | carryCounts) & wordMask) + row[w];
            overflow[w] =
                (((overflow[w] << shift) | carryOverflow) & wordMask) | (c & overflowBits);
            // The overflow bits are moved to the sticky `overflow` words and cleared here, so a
            // wrapped count stays excluded. For example, a count of 3 plus 1 in 2 bits gives 0,
            // but its overflow flag stays set.
            counts[w] = c & ~overflowBits;
        }
        // A hit needs a full window (i + 1 >= n) and reports its first residue, i + 1 - n.
        if (i + 1 >= n && (overflow[lastWord] & lastOverflow) == 0 &&
            ((counts[lastWord] >> lastShift) & countMask) <= limit) {
            hits.push_back(Hit{i + 1 - n, pattern});
            ++found;
        }
    }
    return found;
}

}  // namespace

BitMatcher NewBitMatcher(const Pattern& pattern, int kind)
{
    BitMatcher matcher{};
    const int n = pattern.size;
    matcher.size = n;
    // The mismatch limit is clamped to 0..n.
    matcher.maxMismatch =
        pattern.maxMismatch < 0 ? 0 : (pattern.maxMismatch > n ? n : pattern.maxMismatch);
    matcher.countBits = sBitLength(matcher.maxMismatch);
    matcher.fieldBits = matcher.countBits + 1;
    // With limit 0 a field is one bit, the overflow bit itself, so any mismatch rules out the
    // alignment.
    matcher.fieldsPerWord = kWordBits / matcher.fieldBits;
    matcher.words = n <= 0 ? 0 : (n + matcher.fieldsPerWord - 1) / matcher.fieldsPerWord;
    matcher.mismatch.assign(static_cast<std::size_t>(256) * matcher.words, 0);

    // Adding 1 << countBits sets the overflow bit directly, so one strict mismatch rules out an
    // alignment whatever its count.
    const Word strictAdd = Word{1} << matcher.countBits;  // sets the overflow bit at once
    for (int byte = 0; byte < 256; ++byte) {
        // A byte that is not A..Z gets code 0 and so counts as a mismatch at every pattern
        // position.
        const LetterMask code = ResidueCode(static_cast<char>(byte), kind);
        for (int j = 0; j < n; ++j) {
            const LetterMask mask = pattern.masks[j];
            // The strict bit is masked off, so only letter bits decide agreement.
            if ((code & mask & LETTER_BITS) != 0) continue;
            const Word add = (mask & STRICT_BIT) != 0 ? strictAdd : 1;
            const int slot = j % matcher.fieldsPerWord;
            matcher.mismatch[static_cast<std::size_t>(byte) * matcher.words +
                             j / matcher.fieldsPerWord] |= add << (slot * matcher.fieldBits);
        }
    }
    return matcher;
}

int SearchPatternBits(const BitMatcher& matcher, const char* residues, int length, HitList& hits,
                      int pattern)
{
    // An empty pattern or a text shorter than it gives no hits; the return value is the number of
    // hits appended.
    if (matcher.size <= 0 || length < matcher.size) return 0;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(residues);
    return sSearchWords(matcher, bytes, length, hits, pattern);
}
