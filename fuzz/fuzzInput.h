// What every fuzz target shares: the input bytes as a file a parser opens by
// name or as a stream, a silenced standard output, small fixed companion
// files, and a check that aborts (a crash the fuzzer reports) when a
// property of a parser's result does not hold.
#ifndef FUZZ_FUZZ_INPUT_H
#define FUZZ_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzz {

// Writes the bytes to this process's input file and returns its path. The
// same path is rewritten by every call.
const std::string& inputFile(const std::uint8_t* data, std::size_t size);

// The input file opened for reading (binary); the caller closes it.
std::FILE* inputStream(const std::uint8_t* data, std::size_t size);

// Writes `text` to a file of this process named after `name` and returns
// its path (for the fixed inputs a program reads beside the fuzzed one).
std::string companionFile(const char* name, const std::string& text);

// Sends standard output to /dev/null: the programs' results are not looked
// at, only their behaviour.
void silenceStdout();

// Aborts with `what` on standard error when `condition` is false.
void require(bool condition, const char* what);

}  // namespace fuzz

#endif
