// Genome files whose letters can be used where they lie: one optional
// header line, then lines of equal width holding nothing but letters.
#ifndef DEXOLIN_RAVOMEL_GENOME_IN_PLACE_H
#define DEXOLIN_RAVOMEL_GENOME_IN_PLACE_H

#include <optional>

namespace dexolin {

// Letter k (0-based) of such a text is text[first + k + k / width]: the
// lines hold `width` letters each (the last one 1 to `width`), each followed
// by a line feed (the last one may end the text instead).
struct EqualLines {
    long first = 0;
    long width = 0;
    long letters = 0;
};

// The lines of [begin, end) when the text is laid out so: a '>' at the
// start opens a header line, then the lines hold bytes from '!' on other
// than '>' (so no blank, tab, CR or header). The genome loader's rule (every
// record, headers, blanks and line ends dropped) then gives exactly their
// letters, in order. Any other text (no letter at all included): nothing.
std::optional<EqualLines> equalLinesOf(const char* begin, const char* end);

}  // namespace dexolin

#endif
