#include "RavomelLoadData.h"

#include "getElementFromString.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string_view>

namespace dexolin {

namespace {

// The buffer getline fills, kept from line to line.
struct LineBuffer {
    LineBuffer() = default;
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;
    ~LineBuffer() { std::free(data); }

    char* data = nullptr;
    std::size_t size = 0;
};

}  // namespace

bool readLine(std::FILE* in, std::string& line)
{
    return orFail("\n erreur de reallocation memoire de la ligne lue\n", [&] {
        // getline finds the line end in the stream's buffer, not byte by
        // byte; at the end of the input (or on a read error) it gives what
        // it read, or nothing.
        static thread_local LineBuffer buffer;
        errno = 0;
        const ssize_t length = getline(&buffer.data, &buffer.size, in);
        if (length < 0) {
            if (errno == ENOMEM) throw std::bad_alloc();
            return false;
        }
        line.assign(buffer.data, static_cast<std::size_t>(length));
        if (line.back() != '\n') line.push_back('\n');
        return true;
    });
}

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t'; }

// The fields of a line one after the other, split as getElementFromLine
// splits them (runs of blanks and tabs between them), in one pass: the last
// field is left out when it holds nothing but CR and LF, as
// getElementFromLine finds it missing then.
class Fields {
public:
    explicit Fields(const std::string& line) : at_(line.data()), end_(line.data() + line.size())
    {
        skipSeparators();
    }

    bool next(std::string_view& field)
    {
        if (at_ == end_) return false;
        const char* first = at_;
        while (at_ < end_ && !isSeparator(*at_)) ++at_;
        field = std::string_view(first, static_cast<std::size_t>(at_ - first));
        skipSeparators();
        return at_ != end_ || field.find_first_not_of("\r\n") != std::string_view::npos;
    }

private:
    void skipSeparators()
    {
        while (at_ < end_ && isSeparator(*at_)) ++at_;
    }

    const char* at_;
    const char* const end_;
};

}  // namespace

CDS& loadDataFromLine(const std::string& line, CDS& cds)
{
    Fields fields(line);
    std::string_view field;
    cds.nbCds = 0;
    cds.label.clear();
    cds.strand = 0;
    if (fields.next(field)) {
        allocString(cds.label, static_cast<int>(field.size()) + 1);
        cds.label.assign(field);
        if (fields.next(field)) cds.strand = readInteger(field);
    }

    // The segments keep their room from line to line.
    orFail("\n erreur d'allocation memoire de la structure cds->pos\n", [&] {
        cds.pos.clear();
        cds.pos.reserve(1);
    });
    std::string_view begin;
    std::string_view end;
    while (fields.next(begin) && fields.next(end)) {
        const POSITION segment{readInteger(begin), readInteger(end)};
        orFail("\n erreur de reallocation memoire de la structure cds->pos\n",
               [&] { cds.pos.push_back(segment); });
        ++cds.nbCds;
    }
    return cds;
}

}  // namespace dexolin
