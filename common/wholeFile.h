// Output files written whole: a reader never sees one half written, and a
// failed run leaves the earlier file as it was.
#ifndef COMMON_WHOLE_FILE_H
#define COMMON_WHOLE_FILE_H

#include <cstdio>
#include <functional>
#include <string>

namespace common {

// Writes `path` with `write`, which fills the stream and says whether it
// could. A new or regular file is written beside its target (same directory,
// hidden name) and renamed over it once complete. A target that exists but is
// not a regular file (a device such as /dev/null, a pipe) is written in
// place: renaming over it would replace it. False with a message naming the
// path and the reason when anything fails; no temporary file is left.
bool writeFileWhole(const std::string& path, const std::function<bool(std::FILE*)>& write,
                    std::string* error);

// The same for a text held whole.
bool writeTextWhole(const std::string& path, const std::string& text, std::string* error);

}  // namespace common

#endif
