// Open reading frames of one sequence (see orfScan.h).
//
// Each strand is turned once into letter codes (A 0, C 1, G 2, T 3, other 4),
// the reverse strand as the reverse complement; each of its three phases is
// then walked codon by codon, keeping where the current open frame began and
// its first start codon.
#include "orfScan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "genomeFasta.h"

namespace {

const int kOther = 4;
const int kCodonSlots = 125;  // 5 x 5 x 5 letter codes

enum CodonKind : uint8_t { kSense, kStart, kStop };

// A, C, G, T of either case 0 to 3, anything else kOther.
int sLetterCode(char c)
{
    const int code = common::nucleotideCode(c);
    return code < 0 ? kOther : code;
}

int sCodonSlot(int a, int b, int c) { return 25 * a + 5 * b + c; }

int sCodonSlot(const std::string& codon)
{
    return sCodonSlot(sLetterCode(codon[0]), sLetterCode(codon[1]), sLetterCode(codon[2]));
}

bool sIsStop(const std::string& codon)
{
    return codon == "TAA" || codon == "TAG" || codon == "TGA";
}

std::array<CodonKind, kCodonSlots> sCodonKinds(const std::vector<std::string>& startCodons)
{
    std::array<CodonKind, kCodonSlots> kinds;
    kinds.fill(kSense);
    for (const std::string& codon : startCodons) kinds[sCodonSlot(codon)] = kStart;
    for (const char* stop : {"TAA", "TAG", "TGA"}) kinds[sCodonSlot(stop)] = kStop;
    return kinds;
}

// One strand as letter codes, read 5'->3'.
std::vector<uint8_t> sStrandCodes(const char* seq, long length, Strand strand)
{
    std::vector<uint8_t> codes(static_cast<size_t>(length));
    for (long i = 0; i < length; ++i) {
        const int code = sLetterCode(seq[i]);
        if (strand == Strand::kDirect)
            codes[static_cast<size_t>(i)] = static_cast<uint8_t>(code);
        else
            codes[static_cast<size_t>(length - 1 - i)] =
                static_cast<uint8_t>(code == kOther ? kOther : 3 - code);
    }
    return codes;
}

// An ORF from strand-local 0-based positions first .. last, in record coordinates.
Orf sRecordOrf(Strand strand, long first, long last, long length)
{
    if (strand == Strand::kDirect) return Orf{strand, first + 1, last + 1, DirectFrame(first + 1)};
    return Orf{strand, length - last, length - first, ReverseFrame(length - first, length)};
}

struct StrandScan {
    const std::vector<uint8_t>& codes;
    const std::array<CodonKind, kCodonSlots>& kinds;
    const OrfRules& rules;
    Strand strand;
    std::vector<Orf>* out;

    CodonKind kindAt(long p) const
    {
        const size_t i = static_cast<size_t>(p);
        return kinds[static_cast<size_t>(sCodonSlot(codes[i], codes[i + 1], codes[i + 2]))];
    }

    // The ORF ending with the stop codon at `stop`, if it is kept.
    void emit(long begin, long stop) const
    {
        if (begin < 0 || stop - begin < 3) return;
        if (stop + 3 - begin < rules.minLength) return;
        out->push_back(sRecordOrf(strand, begin, stop + 2, static_cast<long>(codes.size())));
    }

    void scanPhase(long phase) const
    {
        const long length = static_cast<long>(codes.size());
        long openBegin = phase;
        long firstStart = -1;
        for (long p = phase; p + 3 <= length; p += 3) {
            const CodonKind kind = kindAt(p);
            if (kind == kStop) {
                emit(rules.begin == BeginRule::kOpenFrame ? openBegin : firstStart, p);
                openBegin = p + 3;
                firstStart = -1;
            } else if (kind == kStart && firstStart < 0) {
                firstStart = p;
            }
        }
    }
};

bool sOrfBefore(const Orf& a, const Orf& b)
{
    if (a.begin != b.begin) return a.begin < b.begin;
    if (a.end != b.end) return a.end < b.end;
    return a.strand == Strand::kDirect && b.strand == Strand::kReverse;
}

}  // namespace

int DirectFrame(long begin) { return static_cast<int>((begin - 1) % 3) + 1; }

int ReverseFrame(long end, long length) { return -static_cast<int>((length - end) % 3) - 1; }

bool ParseStartCodons(const std::string& text, std::vector<std::string>* codons)
{
    codons->clear();
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        std::string codon =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        for (char& c : codon) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (codon.size() != 3 || codon.find_first_not_of("ACGT") != std::string::npos ||
            sIsStop(codon))
            return false;
        codons->push_back(codon);
        if (comma == std::string::npos) return true;
        from = comma + 1;
    }
}

std::vector<Orf> ScanOrfs(const char* seq, long length, const OrfRules& rules)
{
    const std::array<CodonKind, kCodonSlots> kinds = sCodonKinds(rules.startCodons);
    std::vector<Orf> orfs;
    for (Strand strand : {Strand::kDirect, Strand::kReverse}) {
        const std::vector<uint8_t> codes = sStrandCodes(seq, length, strand);
        const StrandScan scan{codes, kinds, rules, strand, &orfs};
        for (long phase = 0; phase < 3; ++phase) scan.scanPhase(phase);
    }
    std::sort(orfs.begin(), orfs.end(), sOrfBefore);
    return orfs;
}
