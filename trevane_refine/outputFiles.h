// Writing a program's outputs whole or not at all.
#ifndef TREVANE_REFINE_OUTPUT_FILES_H
#define TREVANE_REFINE_OUTPUT_FILES_H

#include <string>

// Writes the text into a temporary file beside `path`, then renames it to
// `path`: the file is never left half written. False with a message.
bool WriteFileWhole(const std::string& path, const std::string& text, std::string* error);

// Writes the text on standard output and flushes it; false on any error.
bool WriteStandardOutput(const std::string& text);

#endif
