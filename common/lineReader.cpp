#include "lineReader.h"

namespace common {

bool readLine(std::FILE* stream, std::string& line)
{
    line.clear();
    int c;
    while ((c = std::getc(stream)) != EOF) {
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

}  // namespace common
