#include "genomeFasta.h"

namespace common {

namespace {

constexpr std::size_t kBlock = 1 << 16;

// Calls `take` on every byte of `file`, block by block, until it returns false.
template <typename Take>
void eachByte(std::FILE* file, Take take)
{
    char buffer[kBlock];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        for (std::size_t k = 0; k < count; ++k) {
            if (!take(buffer[k])) return;
        }
    }
}

// Letters kept, or only counted when there is no text.
struct LetterSink {
    std::string* letters;
    long count = 0;
    void put(char c)
    {
        if (letters != nullptr) letters->push_back(c);
        ++count;
    }
};

// Drops the line ends (LF, or CR followed by LF) of a stream of characters
// and passes every other one to `take`; a CR waits until the next character
// shows whether it ends a line. `take` returns false to stop the reading.
class LineEnds {
public:
    template <typename Take>
    bool feed(char c, Take take)
    {
        if (pendingReturn_) {
            pendingReturn_ = false;
            if (c == '\n') return true;
            if (!take('\r')) return false;
        }
        if (c == '\r') {
            pendingReturn_ = true;
            return true;
        }
        return c == '\n' || take(c);
    }
    // A CR at the very end is a letter.
    template <typename Take>
    void finish(Take take)
    {
        if (pendingReturn_) take('\r');
    }

private:
    bool pendingReturn_ = false;
};

// Passes the characters of `file` to `take`, line ends dropped (LineEnds),
// but none of a skipped line: while `skipLine` is set, characters are dropped
// up to a line feed, which clears it. `take` may set `skipLine`; it returns
// false to stop the reading.
template <typename Take>
void eachCharacterOutsideSkippedLines(std::FILE* file, bool& skipLine, Take take)
{
    LineEnds lineEnds;
    eachByte(file, [&](char c) {
        if (skipLine) {
            skipLine = c != '\n';
            return true;
        }
        return lineEnds.feed(c, take);
    });
    lineEnds.finish(take);
}

}  // namespace

long readFirstRecordAfterFirstLine(std::FILE* file, std::string* letters)
{
    LetterSink sink{letters};
    bool inFirstLine = true;
    eachCharacterOutsideSkippedLines(file, inFirstLine, [&](char c) {
        if (c == '>') return false;
        sink.put(c);
        return true;
    });
    return sink.count;
}

void readAllRecordsWithoutHeadersOrBlanks(std::FILE* file, std::string& letters)
{
    letters.clear();
    bool inHeader = false;
    eachCharacterOutsideSkippedLines(file, inHeader, [&](char c) {
        if (c == '>') {
            inHeader = true;
        } else if (c != ' ' && c != '\t') {
            letters.push_back(c);
        }
        return true;
    });
}

std::array<char, 256> letterMap(const char* from, const char* to)
{
    std::array<char, 256> map;
    map.fill('N');
    for (int k = 0; from[k] != '\0'; ++k) map[static_cast<unsigned char>(from[k])] = to[k];
    return map;
}

char complementBase(char base)
{
    static const std::array<char, 256> table = letterMap("AaCcGgTt", "TTGGCCAA");
    return table[static_cast<unsigned char>(base)];
}

}  // namespace common
