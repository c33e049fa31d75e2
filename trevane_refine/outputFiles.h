// Writing the table on standard output.
#ifndef TREVANE_REFINE_OUTPUT_FILES_H
#define TREVANE_REFINE_OUTPUT_FILES_H

#include <string>

// Writes the text on standard output and flushes it; false on any error.
bool WriteStandardOutput(const std::string& text);

#endif
