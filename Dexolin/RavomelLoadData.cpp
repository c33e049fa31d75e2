#include "RavomelLoadData.h"

#include "getElementFromString.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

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

CDS& loadDataFromLine(const std::string& line, CDS& cds)
{
    // The fields and the segments keep their room from line to line.
    static thread_local std::vector<std::string_view> fields;
    orFail("\n erreur d'allocation memoire de la structure cds->pos\n",
           [&] { splitLine(line, fields); });
    cds.nbCds = 0;
    cds.label.clear();
    cds.strand = 0;
    if (const auto label = fieldOf(fields, 1)) {
        allocString(cds.label, static_cast<int>(label->size()) + 1);
        cds.label.assign(*label);
    }
    if (const auto frame = fieldOf(fields, 2)) cds.strand = readInteger(*frame);

    orFail("\n erreur d'allocation memoire de la structure cds->pos\n", [&] {
        cds.pos.clear();
        cds.pos.reserve(std::max<std::size_t>(fields.size() / 2, 1));
    });
    for (int k = 3;; k += 2) {
        const auto begin = fieldOf(fields, k);
        const auto end = fieldOf(fields, k + 1);
        if (!begin || !end) break;
        const POSITION segment{readInteger(*begin), readInteger(*end)};
        orFail("\n erreur de reallocation memoire de la structure cds->pos\n",
               [&] { cds.pos.push_back(segment); });
        ++cds.nbCds;
    }
    return cds;
}

}  // namespace dexolin
