// FASTA genome records through the suite's FASTA library (see genomeRecords.h).
#include "genomeRecords.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>

#include "fasta.h"

namespace {

std::string sNormalised(const char *residues, int length) {
  std::string seq(residues, static_cast<size_t>(length));
  for (char &c : seq) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c == 'U') c = 'T';
  }
  return seq;
}

bool sIsDirectory(const char *path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool LoadGenomeRecords(const char *path, std::vector<GenomeRecord> *records, std::string *error) {
  if (sIsDirectory(path)) {
    *error = std::string("cannot read ") + path + ": it is a directory";
    return false;
  }
  FILE *stream = std::fopen(path, "r");
  if (!stream) {
    *error = std::string("cannot open ") + path;
    return false;
  }
  FastaSequence *seq = NewFastaSequence();
  bool ok = seq != nullptr;
  while (ok && ReadFastaSequence(stream, seq)) {
    if (!seq->ok) {
      *error = std::string("record ") + seq->name + " of " + path + " is too large to hold";
      ok = false;
      break;
    }
    records->push_back({seq->name, sNormalised(seq->seq, seq->length)});
  }
  if (ok && std::ferror(stream)) {
    *error = std::string("read error on ") + path;
    ok = false;
  }
  if (ok && records->empty()) {
    *error = std::string("no FASTA record in ") + path;
    ok = false;
  }
  if (!seq) *error = "not enough memory";
  FreeFastaSequence(seq);
  std::fclose(stream);
  return ok;
}

const GenomeRecord *FindGenomeRecord(const std::vector<GenomeRecord> &records, const std::string &id) {
  for (const GenomeRecord &r : records)
    if (r.id == id) return &r;
  return nullptr;
}
