#include "lineReader.h"

namespace common {

bool readLine(std::FILE* stream, std::string& line)
{
    line.clear();
    int c;
    // The programs have one thread: the stream needs no lock for each byte.
    while ((c = getc_unlocked(stream)) != EOF) {
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

}  // namespace common
