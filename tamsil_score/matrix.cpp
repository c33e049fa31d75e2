// Markov matrix files, text and binary (see matrix.h).
#include "matrix.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The binary reader compares this string including its terminating NUL, so a file's version block
// must hold exactly these characters followed by a NUL byte.
const char kMatrixVersion[] = "v1.2";

namespace {

// Width of the version block in binary files and of MarkovMatrix::version; one byte is kept for
// the NUL, which leaves 15 characters.
const size_t kVersionSize = 16;

// Byte order: the file holds big-endian words.
uint32_t sEndian(uint32_t word)
{
    // Reverses the four bytes of a word, for example 0x11223344 becomes 0x44332211; applied twice
    // it gives the word back, so reading and writing use the same call.
    return ((word & 0xFFu) << 24) | ((word & 0xFF00u) << 8) | ((word >> 8) & 0xFF00u) |
           (word >> 24);
}

bool sHostIsBigEndian()
{
    // The first byte in memory of the value 1 is zero only when the most significant byte is
    // stored first.
    const uint32_t one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    return first == 0;
}

void sArrayEndian(uint32_t* dest, const uint32_t* src, size_t n)
{
    // A big-endian host already holds words in file order, so they are copied unchanged; any other
    // host byte-swaps each word.
    if (sHostIsBigEndian()) {
        std::memcpy(dest, src, n * sizeof(uint32_t));
        return;
    }
    for (size_t i = 0; i < n; ++i) dest[i] = sEndian(src[i]);
}

// Reinterprets the 32 bits as two's complement, so a count of -1 travels as 0xFFFFFFFF and comes
// back as -1; sToWord is its inverse.
int sToInt(uint32_t word) { return static_cast<int32_t>(word); }
uint32_t sToWord(int value) { return static_cast<uint32_t>(value); }

// Reads one integer as "%d" does (white space skipped, optional sign, digits);
// a value that does not fit in an int is not accepted.
bool sScanInt(FILE* stream, int* value)
{
    int c;
    // Leading white space, newlines included, is skipped; at end of input c stays EOF.
    do {
        c = std::getc(stream);
    } while (c != EOF && std::isspace(c));
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = (c == '-');
        c = std::getc(stream);
    }
    // Only the non-digit is pushed back; a sign read before it stays consumed.
    if (c == EOF || !std::isdigit(c)) {
        if (c != EOF) std::ungetc(c, stream);
        return false;
    }
    long long magnitude = 0;
    bool fits = true;
    for (; c != EOF && std::isdigit(c); c = std::getc(stream)) {
        magnitude = magnitude * 10 + (c - '0');
        // The magnitude is clamped at INT_MAX + 1 so a long run of digits cannot overflow long
        // long; that one extra value lets a 32-bit int accept "-2147483648" while "2147483648" is
        // rejected below.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) {
            fits = false;
            magnitude = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (c != EOF) std::ungetc(c, stream);
    const long long signedValue = negative ? -magnitude : magnitude;
    if (!fits || signedValue > INT_MAX || signedValue < INT_MIN) return false;
    *value = static_cast<int>(signedValue);
    return true;
}

// Reads one white-space-delimited word as "%s" does; false at end of input.
bool sScanWord(FILE* stream, std::string* word)
{
    int c;
    do {
        c = std::getc(stream);
    } while (c != EOF && std::isspace(c));
    word->clear();
    for (; c != EOF && !std::isspace(c); c = std::getc(stream))
        word->push_back(static_cast<char>(c));
    if (c != EOF) std::ungetc(c, stream);
    // Only an empty word fails, meaning nothing but white space was left before end of input.
    return !word->empty();
}

bool sLengthsValid(const MarkovMatrix* mat)
{
    // Each length must be 1 to 8 and each word count must equal 4 to the power of its length, e.g.
    // a coding length of 6 requires 4096 coding words.
    return mat->codingLen >= 1 && mat->codingLen <= 8 && mat->nonCodingLen >= 1 &&
           mat->nonCodingLen <= 8 && mat->codingWords == Pow4(mat->codingLen) &&
           mat->nonCodingWords == Pow4(mat->nonCodingLen);
}

// A count below zero is a damaged matrix: its probabilities would not be numbers.
bool sCountsNonNegative(const MarkovMatrix* mat)
{
    // Only the tables read from the file are checked; negOccurences is derived from occurences.
    const auto nonNegative = [](const int* table, int n) {
        for (int i = 0; i < n; ++i)
            if (table[i] < 0) return false;
        return true;
    };
    for (int p = 0; p < 3; ++p)
        if (!nonNegative(mat->occurences[p], mat->codingWords)) return false;
    return nonNegative(mat->nonCodingOccurences, mat->nonCodingWords);
}

void sCheckOccurences(int* table, int n)
{
    // Raising zeros to 1 keeps every ratio that ProbaCond passes to log10 above zero, so no table
    // entry becomes minus infinity.
    for (int i = 0; i < n; ++i)
        if (table[i] == 0) table[i] = 1;
}

void sCheckAllOccurences(MarkovMatrix* mat)
{
    for (int p = 0; p < 3; ++p) {
        sCheckOccurences(mat->occurences[p], mat->codingWords);
        sCheckOccurences(mat->negOccurences[p], mat->codingWords);
    }
    sCheckOccurences(mat->nonCodingOccurences, mat->nonCodingWords);
}

int sReadMatrixHeaderAscii(MarkovMatrix* mat, FILE* stream)
{
    std::string version;
    if (!sScanWord(stream, &version)) return 0;
    // Fields left unread stay 0, which sLengthsValid then rejects, so a short header fails without
    // a separate check.
    int fields[4] = {0, 0, 0, 0};
    for (int& field : fields)
        if (!sScanInt(stream, &field)) break;
    mat->codingLen = fields[0];
    mat->nonCodingLen = fields[1];
    mat->codingWords = fields[2];
    mat->nonCodingWords = fields[3];
    // The version field holds at most 15 characters and its NUL.
    if (version.size() >= kVersionSize) return 0;
    std::memset(mat->version, 0, kVersionSize);
    std::memcpy(mat->version, version.data(), version.size());
    // The lengths and word counts stay stored even when this returns 0; the version must equal
    // kMatrixVersion exactly.
    return sLengthsValid(mat) && version == kMatrixVersion;
}

int sReadMatrixBodyAscii(MarkovMatrix* mat, FILE* stream)
{
    bool good = true;
    // The text form is word-major: each coding word's line holds its three phase counts, so phases
    // loop inside words, and the first unreadable value stops both loops.
    for (int w = 0; w < mat->codingWords && good; ++w)
        for (int p = 0; p < 3 && good; ++p) good = sScanInt(stream, &mat->occurences[p][w]);
    ComputeNegOccurences(mat->negOccurences, mat->occurences, mat->codingLen);
    for (int w = 0; w < mat->nonCodingWords && good; ++w)
        good = sScanInt(stream, &mat->nonCodingOccurences[w]);
    // Zero raising runs only after the negative-count check, so a negative value is rejected
    // rather than kept.
    good = good && sCountsNonNegative(mat);
    if (good) sCheckAllOccurences(mat);
    return good;
}

bool sReadWord(FILE* stream, int* value)
{
    uint32_t word;
    if (std::fread(&word, sizeof word, 1, stream) != 1) return false;
    uint32_t host;
    sArrayEndian(&host, &word, 1);
    *value = sToInt(host);
    return true;
}

int sReadMatrixHeaderBinary(MarkovMatrix* mat, FILE* stream)
{
    bool good = std::fread(mat->version, 1, kVersionSize, stream) == kVersionSize &&
                std::memcmp(mat->version, kMatrixVersion, sizeof kMatrixVersion) == 0;
    // sReadWord is the left operand of each &&, so all four header integers are read even after an
    // earlier failure, and the stream ends past the whole header.
    good = sReadWord(stream, &mat->codingLen) && good && mat->codingLen >= 1 && mat->codingLen <= 8;
    good = sReadWord(stream, &mat->nonCodingLen) && good && mat->nonCodingLen >= 1 &&
           mat->nonCodingLen <= 8;
    // The stored word counts are read but not trusted: they follow from the lengths.
    good = sReadWord(stream, &mat->codingWords) && good;
    good = sReadWord(stream, &mat->nonCodingWords) && good;
    // The counts read are replaced by 4 to the power of each length, e.g. lengths 6 and 5 give
    // 4096 and 1024.
    if (good) {
        mat->codingWords = Pow4(mat->codingLen);
        mat->nonCodingWords = Pow4(mat->nonCodingLen);
    }
    return good;
}

size_t sReadTable(FILE* stream, int* table, int n, std::vector<uint32_t>& temp)
{
    // The returned count is the number of whole words fread delivered, which can be short at end
    // of file; the scratch words are converted in place before being copied into the int table.
    const size_t count = std::fread(temp.data(), sizeof(uint32_t), static_cast<size_t>(n), stream);
    sArrayEndian(temp.data(), temp.data(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) table[i] = sToInt(temp[static_cast<size_t>(i)]);
    return count;
}

int sReadMatrixBodyBinary(MarkovMatrix* mat, FILE* stream)
{
    // One scratch buffer of kMaxWords entries, the size of every count table in MarkovMatrix, is
    // reused for all four tables.
    std::vector<uint32_t> temp(kMaxWords, 0);
    size_t count = 0;
    // The binary form is phase-major: the whole table of phase 0, then phases 1 and 2, then the
    // non-coding table.
    for (int p = 0; p < 3; ++p)
        count += sReadTable(stream, mat->occurences[p], mat->codingWords, temp);
    ComputeNegOccurences(mat->negOccurences, mat->occurences, mat->codingLen);
    count += sReadTable(stream, mat->nonCodingOccurences, mat->nonCodingWords, temp);
    // A short read anywhere leaves the sum below 3 × codingWords + nonCodingWords, e.g. 3 × 4096 +
    // 1024 = 13312 words for lengths 6 and 5.
    const bool good = count == 3 * static_cast<size_t>(mat->codingWords) +
                                   static_cast<size_t>(mat->nonCodingWords) &&
                      sCountsNonNegative(mat);
    if (good) sCheckAllOccurences(mat);
    return good;
}

int sWriteMatrixHeaderAscii(const MarkovMatrix* mat, FILE* stream)
{
    // Rejecting inconsistent lengths keeps the writer from emitting a header the reader would
    // refuse.
    if (!sLengthsValid(mat)) return 0;
    // The %.15s precision limits the read of version to 15 characters whether or not it ends in a
    // NUL.
    return std::fprintf(stream, "%.15s %d %d %d %d\n", mat->version, mat->codingLen,
                        mat->nonCodingLen, mat->codingWords, mat->nonCodingWords) > 0;
}

int sWriteMatrixBodyAscii(const MarkovMatrix* mat, FILE* stream)
{
    bool good = true;
    // One line per coding word, each phase count followed by a tab, in the word-major order
    // sReadMatrixBodyAscii expects.
    for (int w = 0; w < mat->codingWords; ++w) {
        for (int p = 0; p < 3 && good; ++p)
            good = std::fprintf(stream, "%d\t", mat->occurences[p][w]) > 0;
        std::fputc('\n', stream);
    }
    for (int w = 0; w < mat->nonCodingWords && good; ++w)
        good = std::fprintf(stream, "%d\n", mat->nonCodingOccurences[w]) > 0;
    return good;
}

bool sWriteWord(FILE* stream, int value)
{
    const uint32_t host = sToWord(value);
    uint32_t word;
    sArrayEndian(&word, &host, 1);
    return std::fwrite(&word, sizeof word, 1, stream) == 1;
}

int sWriteMatrixHeaderBinary(const MarkovMatrix* mat, FILE* stream)
{
    if (!sLengthsValid(mat)) return 0;
    char block[kVersionSize] = {};
    // At most 15 characters go into a zeroed block, so the written version is always NUL-padded to
    // 16 bytes.
    std::memcpy(block, mat->version, strnlen(mat->version, kVersionSize - 1));
    bool good = std::fwrite(block, 1, kVersionSize, stream) == kVersionSize;
    // Each write is the left operand, so every field is attempted and the header keeps its fixed
    // length.
    good = sWriteWord(stream, mat->codingLen) && good;
    good = sWriteWord(stream, mat->nonCodingLen) && good;
    good = sWriteWord(stream, mat->codingWords) && good;
    good = sWriteWord(stream, mat->nonCodingWords) && good;
    return good;
}

size_t sWriteTable(FILE* stream, const int* table, int n, std::vector<uint32_t>& temp)
{
    for (int i = 0; i < n; ++i) temp[static_cast<size_t>(i)] = sToWord(table[i]);
    sArrayEndian(temp.data(), temp.data(), static_cast<size_t>(n));
    return std::fwrite(temp.data(), sizeof(uint32_t), static_cast<size_t>(n), stream);
}

int sWriteMatrixBodyBinary(const MarkovMatrix* mat, FILE* stream)
{
    std::vector<uint32_t> temp(kMaxWords, 0);
    size_t count = 0;
    for (int p = 0; p < 3; ++p)
        count += sWriteTable(stream, mat->occurences[p], mat->codingWords, temp);
    count += sWriteTable(stream, mat->nonCodingOccurences, mat->nonCodingWords, temp);
    // Succeeds only if every word of the four tables reached the stream.
    return count ==
           3 * static_cast<size_t>(mat->codingWords) + static_cast<size_t>(mat->nonCodingWords);
}

int sReport(const char* message)
{
    // Returns 0 so a caller can report and fail in one return statement.
    Erreur(message, 0);
    return 0;
}

// The header step, then the body step, of a matrix in one form ("ascii" or
// "binary"); 0 after reporting the step that failed, else 1.
template <typename Matrix>
int sHeaderThenBody(Matrix* mat, FILE* stream, int (*header)(Matrix*, FILE*),
                    int (*body)(Matrix*, FILE*), const char* form)
{
    // The message string lives until the end of the full expression, so its c_str pointer stays
    // valid during sReport; the body step never runs after a header failure.
    if (!header(mat, stream))
        return sReport(("Invalid " + std::string(form) + " matrix header").c_str());
    if (!body(mat, stream))
        return sReport(("Invalid " + std::string(form) + " matrix body").c_str());
    return 1;
}

}  // namespace

// Both forms share the header-then-body sequence; only the step functions and the form named in
// the error differ.
int ReadMatrix(MarkovMatrix* mat, int ascii, FILE* stream)
{
    if (ascii)
        return sHeaderThenBody(mat, stream, sReadMatrixHeaderAscii, sReadMatrixBodyAscii, "ascii");
    return sHeaderThenBody(mat, stream, sReadMatrixHeaderBinary, sReadMatrixBodyBinary, "binary");
}

int WriteMatrix(const MarkovMatrix* mat, int ascii, FILE* stream)
{
    if (ascii)
        return sHeaderThenBody(mat, stream, sWriteMatrixHeaderAscii, sWriteMatrixBodyAscii,
                               "ascii");
    return sHeaderThenBody(mat, stream, sWriteMatrixHeaderBinary, sWriteMatrixBodyBinary, "binary");
}
