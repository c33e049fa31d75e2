// Text of records waiting to be written: bytes appended in place, never
// zero-filled first, so that each stretch of a record is laid out in one
// pass.
#ifndef DEXOLIN_RAVOMEL_RECORD_TEXT_H
#define DEXOLIN_RAVOMEL_RECORD_TEXT_H

#include <cstddef>
#include <memory>

namespace dexolin {

class RecordText {
public:
    // Room for `count` more bytes at the end, which the caller fills. The
    // text grows by doubling (an exhausted memory throws std::bad_alloc).
    char* extend(std::size_t count)
    {
        if (count > capacity_ - size_) grow(count);
        char* at = bytes_.get() + size_;
        size_ += count;
        return at;
    }
    char* data() { return bytes_.get(); }
    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    void clear() { size_ = 0; }
    void swap(RecordText& other) noexcept;

private:
    void grow(std::size_t count);

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace dexolin

#endif
