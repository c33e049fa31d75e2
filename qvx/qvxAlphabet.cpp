/*
 * Builds at compile time the letter-mask tables for the plain, nucleotide and protein alphabets,
 * each with a pattern side and a sequence side. It also maps residues to their sequence-side
 * masks. A pattern and a sequence letter agree when their masks share a bit.
 */
#include "qvxAlphabet.h"

namespace {

// Mask of the letters listed in `letters`.
constexpr LetterMask sMaskOf(const char* letters)
{
    LetterMask mask = 0;
    // Each letter sets bit letter - 'A', so the lists must hold only A..Z.
    for (; *letters != '\0'; ++letters) mask |= 1u << (*letters - 'A');
    return mask;
}

// Table from one letter list per letter A..Z ("" for an empty mask).
constexpr AlphabetTable sTableOf(const std::array<const char*, 26>& lists)
{
    AlphabetTable table{};
    for (int k = 0; k < 26; ++k) table[k] = sMaskOf(lists[k]);
    return table;
}

constexpr AlphabetTable sPlainTable()
{
    AlphabetTable table{};
    // In the plain table each letter agrees only with itself.
    for (int k = 0; k < 26; ++k) table[k] = 1u << k;
    return table;
}

constexpr AlphabetTable sPlain = sPlainTable();

// Laid out by hand, letters A to Z along the rows.
// clang-format off
constexpr AlphabetTable sNucleotidePattern = sTableOf({
    "ADHMNRVW",           "BCDGHKMNRSTUVWY",    "BCHMNSVY",         "ABDGHKMNRSTUVWY",
    "",                   "",                   "BDGKNRSV",         "ABCDHKMNRSTUVWY",
    "",                   "",                   "BDGHKNRSTUVWY",    "",
    "ABCDHMNRSVWY",       "ABCDGHKMNRSTUVWY",   "",                 "",
    "",                   "ABDGHKMNRSVW",       "BCDGHKMNRSVY",     "BDHKNTUWY",
    "BDHKNTUWY",          "ABCDGHKMNRSVWY",     "ABDHKMNRTUVWY",    "ABCDGHKMNRSTUVWY",
    "BCDHKMNSTUVWY",      ""});

// Each nucleotide code maps to the bases it stands for, for example N to ACGT and R to AG. Letters
// with an empty list get mask 0 and agree with nothing.
constexpr AlphabetTable sNucleotideSequence = sTableOf({
    "A",    "CGT",  "C",    "AGT",  "",     "",     "G",    "ACT",  "",     "",
    "GT",   "",     "AC",   "ACGT", "",     "",     "",     "AG",   "CG",   "T",
    "T",    "ACG",  "AT",   "ACGT", "CT",   ""});

// This list has every letter except X, which is used for the X entry of both protein tables.
constexpr const char* sAllButX = "ABCDEFGHIJKLMNOPQRSTUVWYZ";

// Pattern B holds B, D and N, so it agrees with sequence D, N and B, since sequence B is DN.
constexpr AlphabetTable sProteinPattern = sTableOf({
    "A",    "BDN",  "C",    "BD",   "EZ",   "F",    "G",    "H",    "I",    "",
    "K",    "L",    "M",    "BN",   "",     "P",    "QZ",   "R",    "S",    "T",
    "",     "V",    "W",    sAllButX, "Y",  "EQZ"});

constexpr AlphabetTable sProteinSequence = sTableOf({
    "A",    "DN",   "C",    "D",    "E",    "F",    "G",    "H",    "I",    "",
    "K",    "L",    "M",    "N",    "",     "P",    "Q",    "R",    "S",    "T",
    "",     "V",    "W",    sAllButX, "Y",  "EQ"});
// clang-format on

}  // namespace

const AlphabetTable& PatternAlphabet(int kind)
{
    switch (kind) {
    case ALPHABET_NUCLEOTIDE: return sNucleotidePattern;
    case ALPHABET_PROTEIN: return sProteinPattern;
    default: return sPlain;
    }
}

const AlphabetTable& SequenceAlphabet(int kind)
{
    switch (kind) {
    case ALPHABET_NUCLEOTIDE: return sNucleotideSequence;
    case ALPHABET_PROTEIN: return sProteinSequence;
    default: return sPlain;
    }
}

LetterMask ResidueCode(char residue, int kind)
{
    // Lower case and any non-letter give 0.
    if (residue < 'A' || residue > 'Z') return 0;
    return SequenceAlphabet(kind)[residue - 'A'];
}

void EncodeSequence(const char* residues, int length, std::vector<LetterMask>& codes, int kind)
{
    // The extra entry holds the terminator; length 0 leaves only END_OF_CODES.
    codes.resize(static_cast<std::size_t>(length) + 1);
    for (int k = 0; k < length; ++k) codes[k] = ResidueCode(residues[k], kind);
    codes[length] = END_OF_CODES;
}
