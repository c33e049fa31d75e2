/*
 * Implements the allocation helpers as templates over any list with an element vector n and a
 * counter nb. The vector work runs inside orFail, so an exhausted memory prints that list's fixed
 * message and exits. Strings go through reserveOrFail, whose message names the calling function
 * and the requested length. Only head creators touch nb; resizing, element creation and releasing
 * leave it to the caller.
 */
#include "memoryAllocation.h"

#include <cstdio>
#include <cstdlib>

void allocationFailure(const std::string& message)
{
    std::fputs(message.c_str(), stderr);
    std::exit(1);
}

namespace {

// Resize to `count` elements; the elements added are zero-filled.
template <typename List>
List& resizeElements(List& list, int count, const char* message)
{
    // A negative count becomes 0. Existing elements are kept and nb is not updated here.
    orFail(message, [&] { list.n.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); });
    return list;
}

template <typename List>
List& newHead(List& list, const char* message)
{
    // Swapping with a fresh vector frees the capacity, which clear() would keep. nb is set to 0
    // whatever the list held.
    orFail(message, [&] { std::vector<typename decltype(list.n)::value_type>().swap(list.n); });
    list.nb = 0;
    return list;
}

template <typename List>
List& newElement(List& list, const char* message)
{
    // Drops every earlier element and leaves exactly one value-initialized element; nb is left
    // unchanged.
    orFail(message, [&] { list.n.assign(1, typename decltype(list.n)::value_type{}); });
    return list;
}

template <typename List>
int releaseList(List& list)
{
    // Released without orFail, since freeing needs no allocation; nb is left as it was.
    std::vector<typename decltype(list.n)::value_type>().swap(list.n);
    return 1;
}

// For example, allocString asked for 11 bytes yields a message naming allocString and the size 11.
std::string sizeMessage(const char* function, int length)
{
    return std::string("Erreur d'allocation memoire dans fonction ") + function + " de taille " +
           std::to_string(length) + "\n";
}

std::string& reserveOrFail(std::string& s, int length, const char* function)
{
    // A negative length reserves nothing.
    common::orOnOutOfMemory([&] { s.reserve(length < 0 ? 0 : static_cast<std::size_t>(length)); },
                            [&] { allocationFailure(sizeMessage(function, length)); });
    return s;
}

}  // namespace

std::string& allocString(std::string& s, int length)
{
    // Swapping with an empty string first discards the old text and its buffer; reallocString
    // skips this, so it keeps the current contents.
    std::string().swap(s);
    return reserveOrFail(s, length, "allocString");
}

std::string& reallocString(std::string& s, int length)
{
    return reserveOrFail(s, length, "reallocString");
}

PK& allocPk(PK& pk) { return newHead(pk, "Erreur while trying to alloc PK structure \n"); }
PK& allocPkElement(PK& pk) { return newElement(pk, "Error while trying to alloc Pkelement \n"); }
PK& reallocPkElement(PK& pk, int count)
{
    return resizeElements(pk, count, "Error while trying to realloc Pkelement \n");
}

CDS& allocCds(CDS& cds) { return newHead(cds, "Error while trying to alloc memory to CDS \n"); }
CDS& allocCdsElement(CDS& cds)
{
    return newElement(cds, "Error while trying to alloc memory to CDSelement \n");
}
CDS& reallocCdsElement(CDS& cds, int count)
{
    return resizeElements(cds, count, "Error while trying to alloc memory to CDS \n");
}

CDSBEFOREFILTER& allocCdsBeforeFilter(CDSBEFOREFILTER& cds)
{
    return newHead(cds, "Error while trying to alloc memory to CDS \n");
}
CDSBEFOREFILTER& allocCdsBeforeFilterElement(CDSBEFOREFILTER& cds)
{
    return newElement(cds, "Error while trying to alloc memory to CDSelement \n");
}
CDSBEFOREFILTER& reallocCdsBeforeFilterElement(CDSBEFOREFILTER& cds, int count)
{
    return resizeElements(cds, count, "Error while trying to alloc memory to CDS \n");
}

RES& allocRes(RES& res) { return newHead(res, "Error while trying to alloc memory to RES\n"); }
RES& allocResElement(RES& res)
{
    return newElement(res, "Error while trying to alloc memory to RESelement\n");
}
RES& reallocResElement(RES& res, int count)
{
    return resizeElements(res, count, "Error while trying to realloc memory to RESelement\n");
}

int freeBk(BK& bk)
{
    // Assigning a default BK empties all six frame run lists and sets nb to 0.
    bk = BK{};
    return 1;
}
int freePk(PK& pk) { return releaseList(pk); }
int freeCds(CDS& cds) { return releaseList(cds); }
int freeRes(RES& res) { return releaseList(res); }
int freeCdsBeforeFilter(CDSBEFOREFILTER& cds) { return releaseList(cds); }

// Only bk is reset as a whole; the other lists lose their elements but keep their nb values.
int freeAll(BK& bk, PK& pk, CDS& cds, CDSBEFOREFILTER& cdsBeforeFilter, RES& res)
{
    freeBk(bk);
    freeCdsBeforeFilter(cdsBeforeFilter);
    freeCds(cds);
    freeRes(res);
    freePk(pk);
    return 1;
}
