// Nucleotide coding utilities of tamsil_score (see codage.h).
#include "codage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "inputFile.h"

namespace {

// Powers of four, filled once by the first Pow4 call; sInited records that they are filled.
int sTable[9];
int sInited = 0;

uint32_t sTriplet(const char* p)
{
    // Packs three bytes into one integer with the first byte most significant, so list pieces and
    // sequence codons compare as plain numbers.
    return (static_cast<uint32_t>(static_cast<unsigned char>(p[0])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(p[1])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(p[2]));
}

}  // namespace

int Erreur(const char* message, int status)
{
    std::fprintf(stderr, "*Error* [%d] %s\n", status, message);
    std::fflush(stderr);
    // A status of zero or below only reports; callers pass 0 to go on after the message.
    if (status > 0) std::exit(status);
    return status;
}

int AssignToStdin(const char* path)
{
    // A directory opens for reading but yields no data: refused like a missing file.
    if (std::freopen(path, "r", stdin) && !common::isDirectory(stdin)) return 1;
    const std::string message = std::string("cant open file ") + path + " to read";
    Erreur(message.c_str(), 0);
    return 0;
}

FILE* OpenFile(const char* path, const char* mode)
{
    FILE* stream = std::fopen(path, mode);
    if (!stream) {
        const std::string message = std::string("cant open file ") + path + " in mode " + mode;
        Erreur(message.c_str(), 0);
    }
    return stream;
}

const char* MatrixPathName(const char* name)
{
    // The static string keeps the returned pointer valid after return, until the next call
    // replaces its contents.
    static std::string path;
    const char* dir = std::getenv("TAMSIL_MATDIR");
    path = dir ? std::string(dir) + "/" + name : std::string(name);
    return path.c_str();
}

void Complement(char* text)
{
    for (; *text; ++text) {
        switch (*text) {
        // Only upper-case letters are swapped: "acg" is left unchanged.
        case 'A': *text = 'T'; break;
        case 'T': *text = 'A'; break;
        case 'C': *text = 'G'; break;
        case 'G': *text = 'C'; break;
        default: break;
        }
    }
}

char* Reverse(char* text)
{
    if (!text) return nullptr;
    std::reverse(text, text + std::strlen(text));
    return text;
}

char* Upper(char* text)
{
    for (char* p = text; *p; ++p)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return text;
}

void RNAtoDNA(char* text)
{
    for (; *text; ++text)
        if (*text == 'U') *text = 'T';
}

int Valeur(int c)
{
    switch (c) {
    case 'A': return 0;
    case 'C': return 1;
    case 'G': return 2;
    case 'T': return 3;
    // Every other character, including N and lower-case letters, is coded like A.
    default: return 0;
    }
}

int ValeurComplement(int value) { return (value >= 0 && value <= 3) ? 3 - value : 0; }

int Pow4(int n)
{
    if (!sInited) {
        sTable[0] = 1;
        // The table runs from 4^0 = 1 to 4^8 = 65536, which is kMaxWords.
        for (int i = 1; i <= 8; ++i) sTable[i] = 4 * sTable[i - 1];
        sInited = 1;
    }
    return sTable[n];
}

int Codage(const char* text, int k)
{
    int code = 0;
    for (int i = 0; i < k; ++i) {
        // For example, "CGT" with k 3 gives 1, then 1*4+2 = 6, then 6*4+3 = 27.
        code = code * 4 + Valeur(*text);
        if (*text) ++text;  // past the end every letter reads as the NUL, coded A
    }
    return code;
}

int CodageComplement(int code, int k)
{
    int result = 0;
    for (int i = 0; i < k; ++i) {
        // Letters are taken from the least significant end, complemented, and pushed in most
        // significant first, which reverses the word. For example, "ACG" = 6 gives C, then G, then
        // T, so 27 = "CGT".
        result = result * 4 + ValeurComplement(code % 4);
        code /= 4;
    }
    return result;
}

int SuiteCodage(const char* text, int previous, int k)
{
    // Shifts in the new last letter and keeps 2k bits. For example, with k 3, "CGT" = 27 followed
    // by A gives 27*4 = 108, and 108 & 63 = 44 = "GTA".
    return (previous * 4 + Valeur(text[k - 1])) & (Pow4(k) - 1);
}

// A codon is listed when its three letters occur anywhere in the list text.
// The list's three-letter pieces are sorted once, then each codon is looked
// up by binary search instead of a scan of the whole list.
int FindCodon(const char* seq, int length, const char* codons, int from, int to)
{
    const int last = length - 1;
    // from and to are clamped into 0 .. length-1 with to >= from. The count is the number of whole
    // codons: from 1 to 9 gives 3 codons, at 1, 4 and 7.
    int start = std::min(std::max(from, 0), last);
    int end = std::min(std::max(to, start), last);
    const int count = (end - start + 1) / 3;
    if (count <= 0) return -1;

    std::vector<uint32_t> listed;
    const size_t listLen = std::strlen(codons);
    // Every three-character window of the list is stored, so separator pieces such as "/TA" are
    // kept too; such pieces match no codon made of letters.
    for (size_t i = 0; i + 3 <= listLen; ++i) listed.push_back(sTriplet(codons + i));
    std::sort(listed.begin(), listed.end());

    for (int n = 0; n < count; ++n) {
        const int pos = start + 3 * n;
        // pos + 2 <= end <= length - 1, so the three bytes read lie inside the sequence.
        if (std::binary_search(listed.begin(), listed.end(), sTriplet(seq + pos))) return pos;
    }
    return -1;
}

int InternalFrame(int i, int direct, int length)
{
    // Direct output frames 0, 1, 2 map to slots 0, 2, 1.
    if (direct) return (3 - i) % 3;
    // The reverse mapping depends on length mod 3. For length 10, (11 % 3) = 2, so frames 0, 1, 2
    // map to slots 2, 0, 1.
    return (3 - ((((length + 1) % 3) - i + 5) % 3)) % 3;
}

void ComputeNegOccurences(int neg[3][kMaxWords], const int occ[3][kMaxWords], int k)
{
    const int words = Pow4(k);
    for (int p = 0; p < 3; ++p) {
        // The matching direct phase: with k 3, phases 0, 1, 2 take q = 0, 2, 1.
        const int q = (3 - ((k + p) % 3)) % 3;
        // A word's reverse-strand count is the direct count of its reverse complement in phase q.
        for (int w = 0; w < words; ++w) neg[p][w] = occ[q][CodageComplement(w, k)];
    }
}
