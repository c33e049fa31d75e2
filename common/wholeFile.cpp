/*
 * Writes output files whole: an existing non-regular target is written in place, and anything else
 * goes to a hidden temporary beside the target that is renamed over it. Both ways run the caller's
 * write callback, check the stream's errors on close, and turn any failure into a message naming
 * the path and the errno reason.
 */
#include "wholeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "output.h"

namespace common {

namespace {

bool failed(std::string* error, const std::string& what, int code)
{
    *error = what + ": " + std::strerror(code != 0 ? code : EIO);
    return false;
}

// "dir/.name.XXXXXX" for "dir/name": hidden, and on the target's file
// system so that the rename is atomic.
std::string temporaryPattern(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // For example "out/res.txt" gives "out/.res.txt.XXXXXX", and a bare "res.txt" gives
    // ".res.txt.XXXXXX".
    return dir + "." + name + ".XXXXXX";
}

bool isSpecialFile(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // A missing path or a failed status counts as not special, so it is written beside.
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

bool writeInPlace(const std::string& path, const std::function<bool(std::FILE*)>& write,
                  std::string* error)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return failed(error, "cannot write " + path, errno);
    // errno is cleared first, so the code captured after the callback comes from the write.
    errno = 0;
    const bool written = write(file);
    const int code = errno;
    if (!fileWrittenAndClosed(file) || !written) return failed(error, "cannot write " + path, code);
    return true;
}

bool writeBeside(const std::string& path, const std::function<bool(std::FILE*)>& write,
                 std::string* error)
{
    const std::string pattern = temporaryPattern(path);
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    // mkstemp fills in the XXXXXX in place, hence the writable NUL-terminated copy.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return failed(error, "cannot write " + path, errno);
    // mkstemp makes the file private; give it the permissions the umask allows.
    const mode_t mask = umask(0);
    // umask can only be read by setting it, so it is restored at once.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    std::FILE* file = fdopen(fd, "wb");
    errno = 0;
    const bool written = file != nullptr && write(file);
    const int code = errno;
    // When fdopen fails, the descriptor is still open and is closed here.
    if (file == nullptr) close(fd);
    if (file == nullptr || !fileWrittenAndClosed(file) || !written) {
        unlink(temporary.data());
        return failed(error, "cannot write " + path, code);
    }
    if (std::rename(temporary.data(), path.c_str()) != 0) {
        const int renameCode = errno;
        unlink(temporary.data());
        return failed(error, "cannot write " + path, renameCode);
    }
    return true;
}

}  // namespace

bool writeFileWhole(const std::string& path, const std::function<bool(std::FILE*)>& write,
                    std::string* error)
{
    return isSpecialFile(path) ? writeInPlace(path, write, error) : writeBeside(path, write, error);
}

bool writeTextWhole(const std::string& path, const std::string& text, std::string* error)
{
    return writeFileWhole(
        path,
        [&text](std::FILE* file) {
            return std::fwrite(text.data(), 1, text.size(), file) == text.size();
        },
        error);
}

}  // namespace common
