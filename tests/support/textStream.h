// What the unit tests share: a stream that holds a given text.
#ifndef TESTS_SUPPORT_TEXT_STREAM_H
#define TESTS_SUPPORT_TEXT_STREAM_H

#include <cstdio>
#include <string>

namespace testing_support {

// A temporary file holding `text`, positioned at its start (the caller
// closes it; it is removed then).
inline std::FILE* textStream(const std::string& text)
{
    std::FILE* stream = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), stream);
    std::rewind(stream);
    return stream;
}

}  // namespace testing_support

#endif
