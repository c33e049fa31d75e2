/*
 * Splits a stream into FASTA records through one reusable block. sRawLine cuts lines out of the
 * block and copies into joined only a line that crosses a block end. sNextLine drops NUL bytes, a
 * carriage return before a line feed, and empty lines. ReadRecord groups the lines into a header
 * and its residues. A header met while reading residues is saved with headerPending set, so the
 * next ReadRecord starts from it without reading a line.
 */
#include "qvxRecordReader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

bool sFillBlock(RecordReader& reader)
{
    reader.begin = 0;
    reader.end = std::fread(reader.block.data(), 1, reader.block.size(), reader.stream);
    // nulRead stays set once any block has held a NUL, so from then on every line is searched for
    // one.
    if (std::memchr(reader.block.data(), '\0', reader.end) != nullptr) reader.nulRead = true;
    return reader.end > 0;
}

// Next line of the stream without its line feed; `fed` tells whether a line
// feed ended it. False at the end of the stream when nothing is left.
bool sRawLine(RecordReader& reader, std::string_view& line, bool& fed)
{
    reader.joined.clear();
    for (;;) {
        const char* from = reader.block.data() + reader.begin;
        const std::size_t available = reader.end - reader.begin;
        const char* feed = static_cast<const char*>(std::memchr(from, '\n', available));
        // Example with a 4-byte block and input "AB\nCDEFG\n": "AB" is a view into the block,
        // while "C" and then "DEFG" are gathered in joined until the next block's line feed ends
        // "CDEFG".
        if (feed != nullptr) {
            const std::size_t size = static_cast<std::size_t>(feed - from);
            reader.begin += size + 1;
            fed = true;
            if (reader.joined.empty()) {
                // The view lasts only until the block is refilled, which is why ReadRecord copies
                // any header it keeps into reader.header.
                line = std::string_view(from, size);
            } else {
                reader.joined.append(from, size);
                line = reader.joined;
            }
            return true;
        }
        reader.joined.append(from, available);
        if (!sFillBlock(reader)) {
            fed = false;
            line = reader.joined;
            return !line.empty();
        }
    }
}

// Next non-empty line, NUL bytes and a carriage return before its line feed
// removed; false at the end of the stream.
bool sNextLine(RecordReader& reader, std::string_view& line)
{
    bool fed = false;
    while (sRawLine(reader, line, fed)) {
        if (reader.nulRead && std::memchr(line.data(), '\0', line.size()) != nullptr) {
            reader.cleaned.assign(line);
            reader.cleaned.erase(std::remove(reader.cleaned.begin(), reader.cleaned.end(), '\0'),
                                 reader.cleaned.end());
            line = reader.cleaned;
        }
        if (fed && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) return true;
    }
    return false;
}

}  // namespace

RecordReader NewRecordReader(std::FILE* stream, std::size_t blockBytes)
{
    return RecordReader{
        stream, std::vector<char>(std::max<std::size_t>(blockBytes, 1)), 0, 0, false, {}, {}, {},
        false};
}

int ReadRecord(RecordReader& reader, FastaSequence* record)
{
    record->ok = 0;
    record->length = 0;
    std::string_view line;
    if (reader.headerPending) {
        reader.headerPending = false;
    } else {
        // sNextLine never returns an empty line, so front is defined. A first line that is not a
        // header is consumed and no record is given.
        if (!sNextLine(reader, line) || line.front() != '>') return 0;
        reader.header.assign(line);
    }
    SetFastaHeader(record, reader.header.c_str());
    while (sNextLine(reader, line)) {
        if (line.front() == '>') {
            reader.header.assign(line);
            reader.headerPending = true;
            break;
        }
        if (!AppendFastaResidues(record, line.data(), line.size())) return 1;
    }
    record->seq[record->length] = '\0';
    record->ok = 1;
    return 1;
}
