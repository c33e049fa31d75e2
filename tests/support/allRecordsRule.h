// The genome rule that reads every record, in its plainest form: the
// reference the block readers and the in-place genome are checked against.
#ifndef TESTS_SUPPORT_ALL_RECORDS_RULE_H
#define TESTS_SUPPORT_ALL_RECORDS_RULE_H

#include <string>

namespace testing_support {

// The letters of `text`, one character at a time: every record, header
// lines, blanks, tabs and line ends (LF, CR LF) dropped.
inline std::string lettersOfAllRecords(const std::string& text)
{
    std::string letters;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '>') {
            while (k < text.size() && text[k] != '\n') ++k;
        } else if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') {
            ++k;
        } else if (c != ' ' && c != '\t' && c != '\n') {
            letters += c;
        }
    }
    return letters;
}

}  // namespace testing_support

#endif
