// The FASTA record reader of tamsil_score and qvx, each record written back;
// the first byte's low bit chooses the placeholder texts of one program or
// the other.
#include <cstring>

#include "fasta.h"
#include "fuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    fuzz::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetFastaTexts(size > 0 && (data[0] & 1) ? kFastaTextsQvx : kFastaTextsTamsil);
    RewindFastaDB(nullptr);  // no line left over from the previous input
    std::FILE* stream = fuzz::inputStream(data, size);
    FastaSequence* seq = NewFastaSequence();
    fuzz::require(seq != nullptr, "a new record");
    while (ReadFastaSequence(stream, seq)) {
        if (!seq->ok) continue;
        fuzz::require(seq->length >= 0 && seq->length < seq->bufsize &&
                          std::strlen(seq->seq) <= static_cast<std::size_t>(seq->length),
                      "the residues fit the buffer");
        WriteFastaSequence(stdout, seq, 60);
    }
    FreeFastaSequence(seq);
    std::fclose(stream);
    return 0;
}
