// tamsil_train: writes a Markov matrix for tamsil_score, from coding and
// non-coding sequences, or self-trained from a genome alone.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "fastaRecords.h"
#include "integerText.h"
#include "matrixOutput.h"
#include "selfTraining.h"
#include "wordCounts.h"

namespace {

const char kProgram[] = "tamsil_train";
const int kStatusUsage = 1;
// Kept equal to the FASTA reader's failure status, so statuses returned by ReadFastaRecords and
// this program's own input failures exit with the same code.
const int kStatusInput = kFastaInputFailure;
const int kStatusOutput = 3;

// Options as parsed; training holds the word lengths and self-training parameters, whose defaults
// stand for any option not given.
struct Settings {
    bool ascii = false;
    bool selfTraining = false;
    SelfTrainingSettings training;
    std::vector<std::string> files;  // inputs, then the matrix
};

void sUsage()
{
    std::fprintf(
        stderr,
        "usage: %s [-a] [-c n] [-n n] coding.fasta noncoding.fasta matrix\n"
        "       %s [-a] [-c n] [-n n] -g [-l n] [-s n] [-r n] [-p nn] genome.fasta matrix\n"
        "type \"%s -h\" for help\n",
        kProgram, kProgram, kProgram);
}

void sHelp()
{
    std::printf("%s: writes a Markov matrix for tamsil_score\n"
                "\n"
                "usage: %s [options] coding.fasta noncoding.fasta matrix\n"
                "       %s [options] -g genome.fasta matrix\n"
                "\n"
                "From sequences: coding.fasta holds coding sequences read 5'->3' from their\n"
                "first codon, stop codon left out; the word starting at position i of a\n"
                "sequence is counted in the phase table i mod 3. Every word of noncoding.fasta\n"
                "is counted in the non-coding table as read (give both strands to count both).\n"
                "Words holding a letter other than A, C, G, T (any case) are not counted.\n"
                "\n"
                "From a genome alone (-g): candidates are the open reading frames of every\n"
                "record (both strands, from the most upstream ATG, GTG or TTG, genetic code\n"
                "11) of at least -l nt. The first round trains on the longest candidates of at\n"
                "least -s nt that overlap no longer one; each round trains the coding tables\n"
                "on its genes and the non-coding table on both strands of every stretch no\n"
                "gene covers, scores every candidate as tamsil_score does (prior -p), and the\n"
                "candidates with P[frame1] >= 0.5 are the next round's genes. Training stops\n"
                "when a round calls exactly its own genes, or after -r rounds; each round is\n"
                "reported on standard error.\n"
                "\n"
                "options:\n"
                "  -a     write the text form (default: binary, read by tamsil_score without -a)\n"
                "  -c n   coding word length, 1 to 8 (default 6)\n"
                "  -n n   non-coding word length, 1 to 8 (default 5)\n"
                "  -g     self-training from genome.fasta\n"
                "  -l n   -g: minimum candidate length in nt, stop codon included (default 300)\n"
                "  -s n   -g: minimum length of the first round's genes (default 900)\n"
                "  -r n   -g: maximum number of rounds (default 10)\n"
                "  -p nn  -g: prior coding probability in %%, 1 to 99 (default 80)\n"
                "  -h     this help\n"
                "\n"
                "The matrix is written to a temporary file beside the target, then renamed:\n"
                "a failed run leaves no partial matrix.\n"
                "exit status: 0 done, 1 wrong command line, 2 unreadable or invalid input or\n"
                "nothing to train on, 3 the matrix could not be written\n",
                kProgram, kProgram, kProgram);
}

// Prints the message after the program name and hands the status back so callers can return it
// directly.
int sFail(int status, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return status;
}

// A whole number within lo .. hi; false after a message.
bool sParseNumber(const char* text, long lo, long hi, const char* what, long* value)
{
    // On failure only the message is printed; the caller sees false.
    if (common::readWholeLong(text, lo, hi, *value)) return true;
    std::fprintf(stderr, "%s: invalid %s \"%s\" (a whole number from %ld to %ld)\n", kProgram, what,
                 text, lo, hi);
    return false;
}

// Returns false for any letter it does not handle, which includes the '?' getopt returns for an
// unknown option or a missing argument.
bool sApplyOption(int opt, const char* value, Settings* set)
{
    SelfTrainingSettings& t = set->training;
    long number = 0;
    bool good = true;
    switch (opt) {
    case 'a': set->ascii = true; break;
    case 'g': set->selfTraining = true; break;
    case 'c':
        // The 1 to 8 range matches what sLengthsValid accepts for a matrix and keeps the narrowing
        // to int exact.
        good = sParseNumber(value, 1, 8, "coding word length", &number);
        t.codingLen = static_cast<int>(number);
        break;
    case 'n':
        good = sParseNumber(value, 1, 8, "non-coding word length", &number);
        t.nonCodingLen = static_cast<int>(number);
        break;
    // -l and -s parse straight into the long fields of the settings.
    case 'l': good = sParseNumber(value, 6, INT_MAX, "candidate length", &t.candidateLength); break;
    case 's': good = sParseNumber(value, 6, INT_MAX, "seed length", &t.seedLength); break;
    case 'r':
        good = sParseNumber(value, 1, 1000, "round limit", &number);
        t.maxRounds = static_cast<int>(number);
        break;
    case 'p':
        good = sParseNumber(value, 1, 99, "prior", &number);
        // A percentage becomes a probability, e.g. -p 80 gives 0.8, always strictly between 0 and
        // 1 as ProbaBayes requires.
        t.prior = static_cast<double>(number) / 100.0;
        break;
    default: return false;
    }
    return good;
}

// -1 when the run goes on, otherwise the exit status.
int sParseArguments(int argc, char** argv, Settings* set)
{
    int opt;
    bool good = true;
    while ((opt = getopt(argc, argv, "ac:ghl:n:p:r:s:")) != -1) {
        // -h prints the help and ends the run with status 0 at once, even when other options are
        // wrong.
        if (opt == 'h') {
            sHelp();
            return 0;
        }
        // good is the right operand, so every option is still applied and each bad one gets its
        // own message.
        good = sApplyOption(opt, optarg, set) && good;
    }
    // Operands after the options keep their order; the last one is the matrix path in both modes.
    for (int i = optind; i < argc; ++i) set->files.emplace_back(argv[i]);
    const size_t wanted = set->selfTraining ? 2 : 3;
    // The operand count is checked only when the options were valid, so a bad option prints the
    // usage without a second message.
    if (good && set->files.size() != wanted) {
        std::fprintf(stderr, "%s: %s expected\n", kProgram,
                     set->selfTraining ? "a genome file and the matrix path"
                                       : "two sequence files and the matrix path");
        good = false;
    }
    // -1 tells main to continue; any other value is an exit status.
    if (good) return -1;
    sUsage();
    return kStatusUsage;
}

bool sEndsWithStop(const FastaSequence* seq)
{
    // Fewer than three letters can hold no stop codon.
    if (seq->length < 3) return false;
    std::string last(seq->seq + seq->length - 3, 3);
    // Case is folded so lower-case sequences are checked too.
    for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return last == "TAA" || last == "TAG" || last == "TGA";
}

// Counts the words of one file; 0 or the exit status after a message.
int sCountFile(const std::string& path, bool coding, MarkovMatrix* counts)
{
    long words = 0, withStop = 0, sequences = 0;
    std::string error;
    const int status = ReadFastaRecords(
        path, false,
        [&](FastaSequence* seq) {
            ++sequences;
            // A trailing stop codon only feeds the warning below; its words are counted like any
            // others.
            if (coding && sEndsWithStop(seq)) ++withStop;
            words += coding ? CountCodingWords(counts, seq->seq, seq->length)
                            : CountNonCodingWords(counts, seq->seq, seq->length);
            return 0;
        },
        &error);
    if (status != 0) return sFail(status, error);
    const int k = coding ? counts->codingLen : counts->nonCodingLen;
    std::fprintf(stderr, "%s: %s: %ld sequences, %ld %s words of %d letters\n", kProgram,
                 path.c_str(), sequences, words, coding ? "coding" : "non-coding", k);
    if (withStop > 0)
        std::fprintf(stderr, "%s: warning: %ld of them end with a stop codon (expected without)\n",
                     kProgram, withStop);
    // A file that yields no countable word fails with the input status even though it was read
    // without error.
    if (words == 0) return sFail(kStatusInput, path + " holds no word to count");
    return 0;
}

int sTrainFromSequences(const Settings& set, MarkovMatrix* counts)
{
    // Sets the word lengths and empties the counts before either file is added.
    ClearMatrix(counts, set.training.codingLen, set.training.nonCodingLen);
    const int status = sCountFile(set.files[0], true, counts);
    // The non-coding file is read only after the coding file succeeded; the first failing status
    // is returned.
    return status != 0 ? status : sCountFile(set.files[1], false, counts);
}

void sReportRound(const RoundReport& r)
{
    std::fprintf(
        stderr,
        "%s: round %d: trained on %ld genes (%ld nt coding, %ld nt non-coding); %ld of %ld candidates "
        "called coding\n",
        kProgram, r.round, r.genes, r.codingNt, r.nonCodingNt, r.calledCoding, r.candidates);
}

int sTrainFromGenome(const Settings& set, MarkovMatrix* counts)
{
    std::vector<GenomeRecord> records;
    std::string error;
    int status = ReadFastaRecords(
        set.files[0], true,
        [&](FastaSequence* seq) {
            // Every record is stored first, since self-training needs all of them before its first
            // round.
            records.push_back(MakeGenomeRecord(seq->name, seq->seq, seq->length));
            return 0;
        },
        &error);
    if (status != 0) return sFail(status, error);
    bool stable = false;
    if (!SelfTrain(records, set.training, sReportRound, counts, &stable, &error))
        return sFail(kStatusInput, error);
    // An unstable run is only a warning: the last round's matrix is still written and the status
    // stays 0.
    if (stable)
        std::fprintf(stderr, "%s: stable: the last round called exactly its own genes\n", kProgram);
    else
        std::fprintf(stderr, "%s: warning: not stable, the matrix of the last round is written\n",
                     kProgram);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Settings set;
    const int parsed = sParseArguments(argc, argv, &set);
    // Help (0) and command-line errors (1) end the run here.
    if (parsed >= 0) return parsed;

    // A MarkovMatrix holds many tables of kMaxWords entries, so it goes on the heap; the
    // parentheses zero-initialize it, and nothrow turns an allocation failure into a reported
    // status instead of an exception.
    std::unique_ptr<MarkovMatrix> counts(new (std::nothrow) MarkovMatrix());
    if (!counts) return sFail(kStatusInput, "not enough memory");
    const int status = set.selfTraining ? sTrainFromGenome(set, counts.get())
                                        : sTrainFromSequences(set, counts.get());
    if (status != 0) return status;

    std::string error;
    // The last operand is the matrix path in both training modes.
    if (!WriteMatrixFile(counts.get(), set.ascii, set.files.back(), &error))
        return sFail(kStatusOutput, error);
    std::fprintf(stderr, "%s: matrix written to %s (%s, word lengths %d and %d)\n", kProgram,
                 set.files.back().c_str(), set.ascii ? "text" : "binary", counts->codingLen,
                 counts->nonCodingLen);
    return 0;
}
