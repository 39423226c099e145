// The listing lines of pass 2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace asmcore {

// The listing text of a stretch of lines, into which the lines are written where they end up:
// its room is made ahead, and the bytes not written yet are left as they are.
class ListingText {
public:
    void Clear() { size_ = 0; }
    bool Empty() const { return size_ == 0; }
    std::string_view Text() const { return {bytes_.get(), size_}; }
    // Room for so many bytes in all, at least twice the room there was; throws std::bad_alloc.
    void Reserve(std::size_t bytes);
    void Append(std::string_view text);
    // Where so many bytes more go, then Filled with the end of those written; throws
    // std::bad_alloc.
    char* Room(std::size_t bytes) {
        if (capacity_ - size_ < bytes) Reserve(size_ + bytes);
        return bytes_.get() + size_;
    }
    void Filled(const char* end) { size_ = static_cast<std::size_t>(end - bytes_.get()); }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// While set on a thread, ListLine adds the lines to this text instead of handing each to
// Hooks.WriteListing: a worker's piece of pass 2.
extern constinit thread_local ListingText* PieceListing;

// The 7-character line-number field, "+" in front for a line of an include file.
std::string LineNumberField(std::int16_t lineNumber, int includeDepth);
// Lists the current line: its words with their addresses, or its prefix.
void ListLine();

} // namespace asmcore
