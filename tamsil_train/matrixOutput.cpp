// Writing a matrix file whole or not at all (see matrixOutput.h).
#include "matrixOutput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// "dir/.name.XXXXXX" for "dir/name": hidden, and on the target's file system
// so that the rename is atomic.
std::string sTemporaryPattern(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return dir + "." + name + ".XXXXXX";
}

bool sFail(std::string* error, const std::string& what, int code)
{
    *error = what + ": " + std::strerror(code);
    return false;
}

}  // namespace

bool WriteMatrixFile(const MarkovMatrix* mat, bool ascii, const std::string& path,
                     std::string* error)
{
    const std::string pattern = sTemporaryPattern(path);
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = mkstemp(temp.data());
    if (fd < 0) return sFail(error, "cannot create a temporary file beside " + path, errno);
    // mkstemp creates the file for its owner alone; give it the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    FILE* stream = fdopen(fd, "wb");
    if (!stream) {
        const int code = errno;
        close(fd);
        unlink(temp.data());
        return sFail(error, "cannot write " + std::string(temp.data()), code);
    }
    errno = 0;
    const bool written = WriteMatrix(mat, ascii ? 1 : 0, stream) && std::fflush(stream) == 0 &&
                         !std::ferror(stream) && fsync(fd) == 0;
    const int code = errno != 0 ? errno : EIO;
    if (std::fclose(stream) != 0 || !written) {
        unlink(temp.data());
        return sFail(error, "cannot write " + std::string(temp.data()), code);
    }
    if (std::rename(temp.data(), path.c_str()) != 0) {
        const int renameCode = errno;
        unlink(temp.data());
        return sFail(error, "cannot rename " + std::string(temp.data()) + " to " + path,
                     renameCode);
    }
    return true;
}
