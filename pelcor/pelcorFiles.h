// Reading whole input files and the genome FASTA file.
#ifndef PELCOR_FILES_H
#define PELCOR_FILES_H

#include <string>

// Reads the whole file into `content`; false when it cannot be opened or read.
bool read_file(const std::string& path, std::string& content);

// True when nothing exists at `path` (a directory, or a file that cannot be
// read, does exist).
bool is_missing_file(const std::string& path);

// The genome of a FASTA file is its first record after the first line
// (common::readFirstRecordAfterFirstLine).

// Genome size of a FASTA file, counted while reading it, -1 when it cannot be
// opened or read.
long fasta_getsize(const std::string& path);

// Loads the genome sequence of a FASTA file; false when it cannot be opened
// or read.
bool load_genome_sequence(const std::string& path, std::string& sequence);

// Writes `buffer` to standard output and empties it.
void flush_output(std::string& buffer);

// Flushes standard output; false, after a message, when writing failed.
bool finish_output();

// Message for a record whose fields are missing, not numeric or out of
// range; `record` counts the records of the file from 1.
void report_bad_record(const std::string& path, long record);

#endif
