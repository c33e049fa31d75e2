/*
 * Wraps one RecordReader and one FastaSequence in a heap holder: NextSequence reads every record
 * into that same FastaSequence, WriteSequence writes it back as FASTA, and FreeSequenceHolder
 * releases both.
 */
#include "qvxSequence.h"

#include <new>

namespace {

constexpr int kLineWidth = 50;

}  // namespace

SequenceHolder* NewSequenceHolder(std::FILE* stream)
{
    SequenceHolder* holder = nullptr;
    try {
        holder = new SequenceHolder{NewRecordReader(stream), nullptr, {}};
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    holder->record = NewFastaSequence();
    if (holder->record == nullptr) {
        FreeSequenceHolder(holder);
        return nullptr;
    }
    return holder;
}

int NextSequence(SequenceHolder* holder)
{
    if (holder == nullptr) return 0;
    if (ReadRecord(holder->reader, holder->record) == 0) return 0;
    // A record whose buffer could not grow is still consumed, but it yields 0 through record->ok.
    return holder->record->ok;
}

int WriteSequence(std::FILE* stream, const SequenceHolder* holder)
{
    if (holder == nullptr || holder->record == nullptr) return 0;
    WriteFastaSequence(stream, holder->record, kLineWidth);
    return 1;
}

void FreeSequenceHolder(SequenceHolder* holder)
{
    if (holder == nullptr) return;
    FreeFastaSequence(holder->record);
    delete holder;
}
