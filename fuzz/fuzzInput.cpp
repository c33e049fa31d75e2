#include "fuzzInput.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fuzz {

namespace {

// A directory of this process's own under TMPDIR (or /tmp), made once and
// removed at exit. Its name is kept in a block that outlives the exit
// handlers.
const std::string& workDirectory()
{
    static const std::string* const directory = [] {
        const char* base = std::getenv("TMPDIR");
        auto* name =
            new std::string(std::string(base && *base ? base : "/tmp") + "/suite-fuzz-XXXXXX");
        if (!mkdtemp(name->data())) {
            std::perror("fuzz: cannot make a work directory");
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(workDirectory(), ignored);
        });
        return name;
    }();
    return *directory;
}

void writeFile(const std::string& path, const void* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // An empty input may come without a buffer: nothing to write then.
    const bool written = file && (size == 0 || std::fwrite(data, 1, size, file) == size);
    if (!file || std::fclose(file) != 0 || !written) {
        std::perror("fuzz: cannot write an input file");
        std::abort();
    }
}

}  // namespace

const std::string& inputFile(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = workDirectory() + "/input";
    writeFile(path, data, size);
    return path;
}

std::FILE* inputStream(const std::uint8_t* data, std::size_t size)
{
    std::FILE* stream = std::fopen(inputFile(data, size).c_str(), "rb");
    require(stream != nullptr, "the input file cannot be opened");
    return stream;
}

std::string companionFile(const char* name, const std::string& text)
{
    const std::string path = workDirectory() + "/" + name;
    writeFile(path, text.data(), text.size());
    return path;
}

void silenceStdout()
{
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
}

void require(bool condition, const char* what)
{
    if (condition) return;
    std::fprintf(stderr, "fuzz: property failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz
