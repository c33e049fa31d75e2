/*
 * grow allocates the largest of the needed size, twice the capacity or 4096 bytes, then copies the
 * used bytes over; swap exchanges all three fields.
 */
#include "RavomelRecordText.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace dexolin {

void RecordText::grow(std::size_t count)
{
    const std::size_t capacity = std::max({size_ + count, 2 * capacity_, std::size_t{1} << 12});
    std::unique_ptr<char[]> bytes(new char[capacity]);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}

void RecordText::swap(RecordText& other) noexcept
{
    std::swap(bytes_, other.bytes_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
}

}  // namespace dexolin
