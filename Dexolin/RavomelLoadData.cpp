#include "RavomelLoadData.h"

#include "getElementFromString.h"
#include "lineReader.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace dexolin {

bool readLine(std::FILE* in, std::string& line)
{
    return orFail("\n erreur de reallocation memoire de la ligne lue\n", [&] {
        if (!common::readLine(in, line)) return false;
        line.push_back('\n');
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
