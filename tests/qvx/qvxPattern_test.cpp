/*
 * Tests the pattern module end to end: the syntax check, where a symbol ends and how many there
 * are, compiling text into one letter mask per position under each alphabet, reading patterns from
 * a stream, and creating and freeing records. Bits and MakePattern build expected masks and bare
 * patterns by hand. ReadAll drains ReadPattern over an in-memory stream, turning each pattern into
 * "text/mismatches" and freeing it at once.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "qvxPattern.h"
#include "textStream.h"

namespace {

// Sets bit k for the k-th upper-case letter, counting A as 0, so "GIV" sets bits 6, 8 and 21; only
// upper-case letters are expected.
LetterMask Bits(const char* letters)
{
    LetterMask mask = 0;
    for (; *letters != '\0'; ++letters) mask |= 1u << (*letters - 'A');
    return mask;
}

Pattern MakePattern(const std::string& text, int maxMismatch = 0)
{
    // Value-initialised, so a test sees only what it sets here and what CompilePattern writes.
    Pattern pattern{};
    pattern.text = text;
    pattern.maxMismatch = maxMismatch;
    return pattern;
}

// Patterns read from the given file content, as "text/mismatches" items.
std::vector<std::string> ReadAll(const std::string& content)
{
    // The content is served as a FILE*, which is closed once the loop ends.
    std::FILE* stream = testing_support::textStream(content);
    std::vector<std::string> read;
    // ReadPattern returns null both at end of input and at the first line that is not a pattern
    // line, so a loop stops at either.
    while (Pattern* pattern = ReadPattern(stream)) {
        read.push_back(pattern->text + "/" + std::to_string(pattern->maxMismatch));
        // Each returned pattern belongs to the caller, which frees it once its text is copied.
        FreePattern(pattern);
    }
    std::fclose(stream);
    return read;
}

TEST(PatternSyntax, AcceptsAndRejectsTheDocumentedForms)
{
    // A symbol is a letter or bracketed set, with any number of leading '!' and an optional
    // trailing '#'; "A##" and "!#" also pass.
    const char* accepted[] = {"A",
                              "A#",
                              "[AB]#",
                              "!A#",
                              "!!A",
                              "A##",
                              "![DE]#",
                              "G[DE]S#[GIV]!HP![DE]#",
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                              "!#"};
    for (const char* text : accepted) EXPECT_EQ(CheckPatternSyntax(MakePattern(text)), 1) << text;

    // Rejected forms include empty, unbalanced or nested brackets, '!' or '#' inside brackets, a
    // leading '#', a trailing '!', lower case, digits and punctuation.
    const char* rejected[] = {"[]",     "[A", "A]", "[!A]", "[A#]", "#A", "[#A]", "!",   "A!", "!]",
                              "[A[B]]", "a",  "Ab", "A1",   "A-B",  "A.", "[a]",  "A]]", "[AB"};
    for (const char* text : rejected) EXPECT_EQ(CheckPatternSyntax(MakePattern(text)), 0) << text;
}

TEST(PatternSymbols, BoundariesAndCounts)
{
    // SymbolEnd gives the index of the first symbol's last character, absorbing a '#'; in
    // "!![DE]G" that is the ']' at index 5, and npos when the symbol is unfinished.
    EXPECT_EQ(SymbolEnd("A"), 0u);
    EXPECT_EQ(SymbolEnd("A#B"), 1u);
    EXPECT_EQ(SymbolEnd("A##"), 1u);  // one '#' is absorbed
    EXPECT_EQ(SymbolEnd("[DE]#G"), 4u);
    EXPECT_EQ(SymbolEnd("!![DE]G"), 5u);
    EXPECT_EQ(SymbolEnd("[DE"), std::string_view::npos);
    EXPECT_EQ(SymbolEnd(""), std::string_view::npos);

    // Seven symbols: G, [DE], S#, [GIV], !H, P, ![DE]#; an unfinished symbol anywhere, as in
    // "AB[C", makes the whole count 0.
    EXPECT_EQ(CountSymbols("G[DE]S#[GIV]!HP![DE]#"), 7);
    EXPECT_EQ(CountSymbols("A##"), 2);
    EXPECT_EQ(CountSymbols("A###"), 2);
    EXPECT_EQ(CountSymbols("AB[C"), 0);
    EXPECT_EQ(CountSymbols(""), 0);
}

TEST(PatternCompile, HelpExampleInTheProteinAlphabet)
{
    Pattern pattern = MakePattern("G[DE]S#[GIV]!HP![DE]#", 1);
    ASSERT_EQ(CompilePattern(pattern, ALPHABET_PROTEIN), 7);
    EXPECT_EQ(pattern.size, 7);
    EXPECT_EQ(pattern.status, 1);
    // In the protein alphabet [DE] widens to B, D, E and Z; '!' complements within LETTER_BITS and
    // '#' adds STRICT_BIT.
    const LetterMask expected[] = {
        Bits("G"),
        Bits("BDEZ"),
        Bits("S") | STRICT_BIT,
        Bits("GIV"),
        ~Bits("H") & LETTER_BITS,
        Bits("P"),
        (~Bits("BDEZ") & LETTER_BITS) | STRICT_BIT,
    };
    for (int j = 0; j < 7; ++j) EXPECT_EQ(pattern.masks[j], expected[j]) << "position " << j + 1;
}

TEST(PatternCompile, ComplementsStrictMarksAndAlphabets)
{
    Pattern doubled = MakePattern("!!A");
    Pattern plain = MakePattern("A");
    ASSERT_EQ(CompilePattern(doubled, ALPHABET_PLAIN), 1);
    ASSERT_EQ(CompilePattern(plain, ALPHABET_PLAIN), 1);
    // Two '!' cancel, giving the same masks as the plain letter.
    EXPECT_EQ(doubled.masks, plain.masks);

    Pattern twoHashes = MakePattern("A##");
    ASSERT_EQ(CompilePattern(twoHashes, ALPHABET_PLAIN), 2);
    EXPECT_EQ(twoHashes.masks[0], Bits("A") | STRICT_BIT);
    EXPECT_EQ(twoHashes.masks[1], STRICT_BIT);  // strict and empty: never agrees

    // In the nucleotide alphabet each letter widens to the codes that share a base with it, and
    // "!Y" complements the widened set; in the plain alphabet "R" stands only for itself.
    Pattern iupac = MakePattern("R!Y");
    ASSERT_EQ(CompilePattern(iupac, ALPHABET_NUCLEOTIDE), 2);
    EXPECT_EQ(iupac.masks[0], Bits("ABDGHKMNRSVW"));
    EXPECT_EQ(iupac.masks[1], ~Bits("BCDHKMNSTUVWY") & LETTER_BITS);
    // Compiling the same record again replaces its masks with those of the new alphabet.
    ASSERT_EQ(CompilePattern(iupac, ALPHABET_PLAIN), 2);
    EXPECT_EQ(iupac.masks[0], Bits("R"));

    Pattern empty = MakePattern("");
    EXPECT_EQ(CompilePattern(empty, ALPHABET_PLAIN), 0);
    EXPECT_EQ(empty.size, 0);
}

TEST(PatternFile, LinesCommentsAndCounts)
{
    // Comment lines starting with '/', blank lines and the digits-only line are skipped; '\v' and
    // '\f' vanish from the text, giving "ACG"; the count takes a sign, ends at whitespace,
    // tolerates '\r' and clamps an overflow to 2147483647.
    const std::string content = "/ a comment line with ABC 1\n"
                                "\n"
                                "  \t \n"
                                "123 4\n"
                                "A\vC\fG\t2 anything after the count\n"
                                "G[DE]S#[GIV]!HP![DE]#  1\n"
                                "TTT -3\n"
                                "CAT\t+1\r\n"
                                "GGG 99999999999\n";
    const std::vector<std::string> expected = {"ACG/2", "G[DE]S#[GIV]!HP![DE]#/1", "TTT/-3",
                                               "CAT/1", "GGG/2147483647"};
    EXPECT_EQ(ReadAll(content), expected);
}

TEST(PatternFile, TheListEndsSilently)
{
    // A line without a space or tab, a line whose count is missing, and a
    // line starting with a space each end the list; later lines are not used.
    EXPECT_EQ(ReadAll("AAA 1\nCCC\nGGG 1\n"), std::vector<std::string>{"AAA/1"});
    // A count that is not a number ends the list, as does a separator with nothing after it on the
    // next line.
    EXPECT_EQ(ReadAll("AAA 1\nCCC x\nGGG 1\n"), std::vector<std::string>{"AAA/1"});
    EXPECT_EQ(ReadAll("AAA 1\nCCC \nGGG 1\n"), std::vector<std::string>{"AAA/1"});
    EXPECT_EQ(ReadAll(" ABC 1\nGGG 1\n"), std::vector<std::string>{});
    EXPECT_EQ(ReadAll(""), std::vector<std::string>{});
    // The last line needs no line feed.
    EXPECT_EQ(ReadAll("AAA 1\nCCC 0"), (std::vector<std::string>{"AAA/1", "CCC/0"}));
}

TEST(PatternFile, LongLinesAreReadWhole)
{
    std::string text;
    // Cycles "[AC]G" to 5000 characters and pairs it with a 3000-character comment line, so both
    // lines must come back whole.
    for (int k = 0; k < 5000; ++k) text += "[AC]G"[k % 5];
    const std::vector<std::string> read =
        ReadAll("/" + std::string(3000, 'x') + "\n" + text + " 7\nT 0\n");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], text + "/7");
    EXPECT_EQ(read[1], "T/0");
}

TEST(PatternRecord, NewAndFree)
{
    // A fresh record has 26 letters, status 1, no positions and -1 in both match fields.
    Pattern* pattern = NewPattern();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->size, 0);
    EXPECT_EQ(pattern->alphabetSize, 26);
    EXPECT_EQ(pattern->status, 1);
    EXPECT_EQ(pattern->matchPos, -1);
    EXPECT_EQ(pattern->matchMismatch, -1);
    EXPECT_TRUE(pattern->text.empty());
    FreePattern(pattern);
    // FreePattern accepts null.
    FreePattern(nullptr);
}

}  // namespace
