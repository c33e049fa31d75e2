// Files seen whole in memory, and the streams left to be read instead.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "mappedFile.h"
#include "textStream.h"

TEST(MappedFile, ARegularFileWhole)
{
    const std::string content = ">g\nACGT\n" + std::string(100000, 'C');
    std::FILE* file = testing_support::textStream(content);
    {
        const common::MappedFile mapped(file);
        ASSERT_TRUE(mapped.mapped());
        EXPECT_EQ(std::string(mapped.begin(), mapped.end()), content);
    }
    // the stream itself is not read
    EXPECT_EQ(std::ftell(file), 0);
    EXPECT_EQ(std::fgetc(file), '>');
    std::fclose(file);
}

TEST(MappedFile, OtherStreamsAreLeftToBeRead)
{
    // an empty file, a stream already being read, a pipe
    std::FILE* empty = testing_support::textStream("");
    EXPECT_FALSE(common::MappedFile(empty).mapped());
    std::fclose(empty);

    std::FILE* started = testing_support::textStream(">g\nACGT\n");
    std::fgetc(started);
    EXPECT_FALSE(common::MappedFile(started).mapped());
    EXPECT_EQ(std::fgetc(started), 'g');
    std::fclose(started);

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], "ACGT\n", 5), 5);
    close(ends[1]);
    std::FILE* pipeStream = fdopen(ends[0], "r");
    EXPECT_FALSE(common::MappedFile(pipeStream).mapped());
    EXPECT_EQ(std::fgetc(pipeStream), 'A');
    std::fclose(pipeStream);
}
