// Files written whole: replaced only once complete, nothing left behind on
// failure, and devices and pipes written in place rather than replaced.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "wholeFile.h"

namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("whole_file_test." + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string contents(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    size_t entries() const
    {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

TEST_F(WholeFileTest, NewAndExistingFilesGetTheWholeText)
{
    std::string error;
    ASSERT_TRUE(common::writeTextWhole(path("out"), "first\n", &error)) << error;
    ASSERT_TRUE(common::writeTextWhole(path("out"), "second\n", &error)) << error;
    EXPECT_EQ(contents(path("out")), "second\n");
    EXPECT_EQ(entries(), 1u);  // no temporary file left
}

TEST_F(WholeFileTest, FailuresLeaveTheTargetAndNoTemporaryFile)
{
    std::string error;
    ASSERT_TRUE(common::writeTextWhole(path("out"), "kept\n", &error)) << error;
    const auto refuse = [](std::FILE* file) { return std::fputs("half", file) < 0; };
    EXPECT_FALSE(common::writeFileWhole(path("out"), refuse, &error));
    EXPECT_NE(error.find("cannot write " + path("out")), std::string::npos) << error;
    EXPECT_EQ(contents(path("out")), "kept\n");
    EXPECT_FALSE(common::writeTextWhole(path("absent/out"), "x", &error));
    EXPECT_NE(error.find("cannot write " + path("absent/out") + ": "), std::string::npos) << error;
    fs::create_directory(path("dir"));
    EXPECT_FALSE(common::writeTextWhole(path("dir"), "x", &error));
    EXPECT_NE(error.find("cannot write " + path("dir")), std::string::npos) << error;
    EXPECT_EQ(entries(), 2u);
}

// Renaming over a device or a pipe would replace it with a regular file
// (run as root over /dev/null, every later write to it would land on disk).
TEST_F(WholeFileTest, APipeIsWrittenInPlaceAndStaysAPipe)
{
    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A reader that does not wait for a writer: the write then finds it open,
    // and the text (smaller than a pipe's buffer) waits in the pipe.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    EXPECT_TRUE(common::writeTextWhole(fifo, "through the pipe\n", &error)) << error;
    char buffer[64] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<size_t>(got) : 0), "through the pipe\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(entries(), 1u);
}

}  // namespace
