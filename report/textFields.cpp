#include "textFields.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "inputFile.h"
#include "lineReader.h"

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t from = 0;
    for (;;) {
        const size_t tab = line.find('\t', from);
        fields.push_back(
            line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return fields;
        from = tab + 1;
    }
}

bool ParseWholeLong(const std::string& text, long* value)
{
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* after = nullptr;
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &after, 10);
    if (errno != 0 || *after != '\0') return false;
    *value = parsed;
    return true;
}

bool ParseWholeDouble(const std::string& text, double* value)
{
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* after = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &after);
    if (errno != 0 || *after != '\0' || !std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>* lines)
{
    std::FILE* file = common::openInputFile(path.c_str());
    if (file == nullptr) return false;
    lines->clear();
    std::string line;
    while (common::readLine(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(line);
    }
    const bool readWell = !std::ferror(file);
    std::fclose(file);
    return readWell;
}
