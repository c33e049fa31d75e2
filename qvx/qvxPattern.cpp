/*
 * Reads pattern lines and turns each pattern text into one letter mask per position. ReadPattern
 * splits a line into text and mismatch count, and CheckPatternSyntax validates the text.
 * CompilePattern then walks the text symbol by symbol with SymbolEnd, OR-ing each symbol's
 * SymbolMask and SymbolStrict; qvx runs the check before compiling.
 */
#include "qvxPattern.h"

#include <cctype>
#include <cstdlib>
#include <new>

#include "integerText.h"
#include "lineReader.h"

namespace {

bool sIsUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool sIsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool sHasLetter(const std::string& line)
{
    for (char c : line) {
        if (std::isalpha(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

}  // namespace

Pattern* NewPattern()
{
    Pattern* pattern = new (std::nothrow) Pattern();
    if (pattern == nullptr) return nullptr;
    pattern->alphabetSize = 26;
    pattern->status = 1;
    pattern->matchPos = -1;
    pattern->matchMismatch = -1;
    return pattern;
}

void FreePattern(Pattern* pattern) { delete pattern; }

Pattern* ReadPattern(std::FILE* stream)
{
    std::string line;
    for (;;) {
        if (!common::readLine(stream, line)) return nullptr;
        // Lines starting with '/' and lines without a letter are skipped. The first other line is
        // taken, even if parsing it then fails.
        if ((!line.empty() && line[0] == '/') || !sHasLetter(line)) continue;
        break;
    }
    std::size_t cut = line.find_first_of(" \t");
    // A line without a space or tab yields null, and the caller takes null as the end of the
    // pattern list.
    if (cut == std::string::npos) return nullptr;
    int maxMismatch = 0;
    if (!common::readClampedInt(line.c_str() + cut, maxMismatch)) return nullptr;

    Pattern* pattern = NewPattern();
    if (pattern == nullptr) return nullptr;
    for (std::size_t k = 0; k < cut; ++k) {
        // Only the text before the first space or tab is the pattern, and any other white space
        // within it is dropped.
        if (!sIsSpace(line[k])) pattern->text.push_back(line[k]);
    }
    pattern->maxMismatch = maxMismatch;
    return pattern;
}

int CheckPatternSyntax(const Pattern& pattern)
{
    const std::string& text = pattern.text;
    const std::size_t size = text.size();
    int depth = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const char c = text[k];
        const char next = k + 1 < size ? text[k + 1] : '\0';
        switch (c) {
        case '#':
            // '#' must follow something and may not stand inside a set.
            if (k == 0 || depth > 0) return 0;
            break;
        case '!':
            // '!' must be followed by more text, so it cannot end the pattern or stand just before
            // ']'.
            if (depth > 0 || k + 1 == size || next == ']') return 0;
            break;
        case '[':
            // Sets do not nest and cannot be empty.
            if (depth > 0 || next == ']') return 0;
            depth = 1;
            break;
        case ']':
            if (depth == 0) return 0;
            depth = 0;
            break;
        default:
            if (!sIsUpper(c)) return 0;
        }
    }
    // An unclosed set leaves depth at 1 and fails the check.
    return depth == 0 ? 1 : 0;
}

std::size_t SymbolEnd(std::string_view text)
{
    // Every leading '!' belongs to the symbol that follows it.
    std::size_t start = 0;
    while (start < text.size() && text[start] == '!') ++start;
    if (start == text.size()) return std::string_view::npos;
    std::size_t end = start;
    if (text[start] == '[') {
        end = text.find(']', start);
        if (end == std::string_view::npos) return end;
    }
    // Example: "![AC]#G" gives 5, the index of '#', so the next symbol starts at G.
    if (end + 1 < text.size() && text[end + 1] == '#') ++end;
    return end;
}

LetterMask SymbolMask(std::string_view symbol, const AlphabetTable& table)
{
    std::size_t k = 0;
    bool complement = false;
    while (k < symbol.size() && symbol[k] == '!') {
        // Each '!' toggles the complement, so "!!A" gives the same mask as "A".
        complement = !complement;
        ++k;
    }
    if (k < symbol.size() && symbol[k] == '[') ++k;
    LetterMask mask = 0;
    for (; k < symbol.size() && sIsUpper(symbol[k]); ++k) mask |= table[symbol[k] - 'A'];
    // The complement is taken within LETTER_BITS, so it never sets STRICT_BIT.
    return complement ? ~mask & LETTER_BITS : mask;
}

LetterMask SymbolStrict(std::string_view symbol)
{
    return !symbol.empty() && symbol.back() == '#' ? STRICT_BIT : 0;
}

int CountSymbols(std::string_view text)
{
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = SymbolEnd(text.substr(start));
        if (end == std::string_view::npos) return 0;
        ++count;
        start += end + 1;
    }
    return count;
}

int CompilePattern(Pattern& pattern, int kind)
{
    pattern.status = 0;
    const AlphabetTable& table = PatternAlphabet(kind);
    const std::string_view text = pattern.text;
    const int n = CountSymbols(text);
    pattern.size = n;
    // On failure status stays 0, and masks keep their earlier contents.
    if (n <= 0) return 0;
    pattern.masks.assign(static_cast<std::size_t>(n), 0);
    std::size_t start = 0;
    for (int position = 0; position < n; ++position) {
        const std::size_t end = SymbolEnd(text.substr(start));
        // The symbol runs from start through end inclusive, including its leading '!' and trailing
        // '#'.
        const std::string_view symbol = text.substr(start, end + 1);
        pattern.masks[position] = SymbolMask(symbol, table) | SymbolStrict(symbol);
        start += end + 1;
    }
    pattern.status = 1;
    return n;
}
