// qvx's block reader of sequence files against the FASTA library's reader:
// the same records, names, comments and residues, whatever the block size
// (the first byte chooses it, so that lines cut at every place are tried).
#include <cstring>
#include <string>

#include "fasta.h"
#include "fuzzInput.h"
#include "qvxRecordReader.h"

namespace {

bool sameRecord(const FastaSequence* a, const FastaSequence* b)
{
    if (a->ok != b->ok) return false;
    if (!a->ok) return true;
    return a->length == b->length && std::strcmp(a->name, b->name) == 0 &&
           std::strcmp(a->comment, b->comment) == 0 &&
           std::memcmp(a->seq, b->seq, static_cast<std::size_t>(a->length)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetFastaTexts(kFastaTextsQvx);
    RewindFastaDB(nullptr);  // no line left over from the previous input
    const std::size_t blockBytes = size > 0 ? 1 + data[0] % 64 : 1;
    const std::string& path = fuzz::inputFile(data, size);
    std::FILE* plainStream = std::fopen(path.c_str(), "rb");
    std::FILE* blockStream = std::fopen(path.c_str(), "rb");
    fuzz::require(plainStream != nullptr && blockStream != nullptr, "the input opens twice");
    RecordReader reader = NewRecordReader(blockStream, blockBytes);
    FastaSequence* plain = NewFastaSequence();
    FastaSequence* block = NewFastaSequence();
    fuzz::require(plain != nullptr && block != nullptr, "two new records");
    for (;;) {
        const int gotPlain = ReadFastaSequence(plainStream, plain);
        const int gotBlock = ReadRecord(reader, block);
        fuzz::require(gotPlain == gotBlock, "both readers find a record or none");
        if (!gotPlain) break;
        fuzz::require(sameRecord(plain, block), "both readers read the same record");
    }
    FreeFastaSequence(plain);
    FreeFastaSequence(block);
    std::fclose(plainStream);
    std::fclose(blockStream);
    return 0;
}
