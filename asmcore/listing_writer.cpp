#include "asmcore/listing_writer.h"

#include "asmcore/core_state.h"
#include "common/hex_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace asmcore {

namespace {

constexpr std::size_t PrefixWidth = 22; // also the width of an address and its word
constexpr std::size_t NumberWidth = 7;
constexpr std::size_t LineEndWidth = 2;

// Every listing line is built in this buffer; the first line of a source line is the
// longest.
constinit thread_local std::array<char, PrefixWidth + NumberWidth + 2 + MaxLineText + LineEndWidth>
    Line{};

char* PutLineEnd(char* out) {
    out[0] = '\r';
    out[1] = '\n';
    return out + LineEndWidth;
}

char* PutAddressAndWord(char* out, unsigned address, unsigned word) {
    out = common::PutHex4(out, address);
    *out++ = ' ';
    return common::PutBin14(out, word);
}

char* PutPrefix(char* out) {
    std::memset(out, ' ', PrefixWidth);
    switch (ListPrefix) {
    case ListPrefixKind::PrefixBlank:
        break;
    case ListPrefixKind::PrefixAddress:
        common::PutHex4(out, LocationCounter);
        break;
    case ListPrefixKind::PrefixValue:
        out[0] = '=';
        common::PutHex4(out + 2, static_cast<std::uint32_t>(ListValue) & 0xFFFF);
        break;
    }
    return out + PrefixWidth;
}

// "00" to "99", so that a line number takes one division for every two digits.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Right-aligned in its field; a 16-bit number takes at most six of its seven places.
char* PutLineNumberField(char* out, std::int16_t lineNumber, int includeDepth) {
    std::memset(out, ' ', NumberWidth);
    unsigned magnitude = static_cast<unsigned>(lineNumber < 0 ? -lineNumber : lineNumber);
    char* digit = out + NumberWidth;
    for (; magnitude >= 10; magnitude /= 100) {
        digit -= 2;
        std::memcpy(digit, &DigitPairs[2 * (magnitude % 100)], 2);
    }
    if (magnitude != 0 || digit == out + NumberWidth) *--digit = static_cast<char>('0' + magnitude);
    if (lineNumber < 0) *--digit = '-';
    if (includeDepth != 0) out[0] = '+';
    return out + NumberWidth;
}

// Each listing line goes to the hook in a call of its own.
void WriteLine(const char* end) {
    Hooks.WriteListing({Line.data(), static_cast<std::size_t>(end - Line.data())});
}

// The first line of the current line, whose text takes so many characters.
char* PutFirstLine(char* out, std::size_t textLength) {
    if (LineWordCount >= 1)
        out = PutAddressAndWord(out, LocationCounter, LineWords[1]);
    else
        out = PutPrefix(out);
    out = PutLineNumberField(out, ListedLineNumber, ListedIncludeDepth);
    *out++ = ' ';
    *out++ = ' ';
    out = std::copy_n(LineText.data(), textLength, out);
    return PutLineEnd(out);
}

// The line of word i (2 to LineWordCount).
char* PutFurtherLine(char* out, unsigned i) {
    return PutLineEnd(PutAddressAndWord(out, LocationCounter + i - 1, LineWords[i]));
}

} // namespace

constinit thread_local ListingText* PieceListing = nullptr;

void ListingText::Reserve(std::size_t bytes) {
    if (bytes <= capacity_) return;
    // At least twice the room: the next stretch, a little longer, finds its pages made.
    std::size_t capacity = std::max(bytes, 2 * capacity_);
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(bytes_.get(), size_, larger.get());
    bytes_ = std::move(larger);
    capacity_ = capacity;
}

void ListingText::Append(std::string_view text) {
    Filled(std::copy_n(text.data(), text.size(), Room(text.size())));
}

std::string LineNumberField(std::int16_t lineNumber, int includeDepth) {
    std::string field(NumberWidth, ' ');
    PutLineNumberField(field.data(), lineNumber, includeDepth);
    return field;
}

void ListLine() {
    std::size_t textLength = std::min(LineText.size(), MaxLineText);
    if (PieceListing != nullptr) {
        constexpr std::size_t firstWidth = PrefixWidth + NumberWidth + 2 + LineEndWidth;
        constexpr std::size_t furtherWidth = PrefixWidth + LineEndWidth;
        std::size_t further = LineWordCount > 1 ? LineWordCount - 1u : 0;
        char* out = PieceListing->Room(firstWidth + textLength + further * furtherWidth);
        out = PutFirstLine(out, textLength);
        for (unsigned i = 2; i <= LineWordCount; ++i)
            out = PutFurtherLine(out, i);
        PieceListing->Filled(out);
        return;
    }
    WriteLine(PutFirstLine(Line.data(), textLength));
    for (unsigned i = 2; i <= LineWordCount; ++i)
        WriteLine(PutFurtherLine(Line.data(), i));
}

} // namespace asmcore
